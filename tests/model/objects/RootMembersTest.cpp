// The members of the root that list, look up and make things.
#include "platform/Bstr.h"
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using Platform::CBstr;
using RootMembers = ObjectFixture;

TEST_F(RootMembers, MakeChildrenWithoutAClient) {
  client.Vanish();
  const LateBound detached(CreateInstance(CLSID_Orvix));
  ExpectLocal(detached, {
                            {Get("Application", " Chess "), "Application  Chess "},
                            {Get("Call", -1), "Call -1"},
                            {Get("Chat", "#a/$b;1"), "Chat #a/$b;1"},
                            {Get("Conference", -5), "Conference -5"},
                            {Get("Message", 8), "ChatMessage 8"},
                            {Get("User", "Bob"), "User Bob"},
                            {Get("Voicemail", 9), "Voicemail 9"},
                            {"Call", "Call 0"},
                            {"Chat", "Chat "},
                            {"Conference", "Conference 0"},
                            {"Message", "ChatMessage 0"},
                            {"User", "User "},
                            {"Client", "Client"},
                            {"Convert", "Conversion"},
                            {"CurrentUserProfile", "Profile"},
                            {"Settings", "Settings"},
                        });
  EXPECT_EQ(detached.Get("AttachmentStatus").text, "-1");
  EXPECT_NE(detached.Get("Call", 7).object.Get(), detached.Get("Call", 7).object.Get());
}

TEST_F(RootMembers, ReadAndChangeTheAccount) {
  ExpectReadings(orvix, "",
                 {
                     {"ConnectionStatus", "CONNSTATUS", "PAUSING", "2"},
                     {"CurrentUser", "CURRENTUSERHANDLE", "alice", "User alice"},
                     {"CurrentUserHandle", "CURRENTUSERHANDLE"},
                     {"CurrentUserStatus", "USERSTATUS", "ORVIXME", "7"},
                     {"Mute", "MUTE", "on ", "True"},
                     {"PredictiveDialerCountry", "PREDICTIVE_DIALER_COUNTRY"},
                     {Get("Privilege", "OrvixOut"), "PRIVILEGE ORVIXOUT", "true ", "True"},
                     {Get("Profile", "city"), "PROFILE CITY"},
                     {"SilentMode", "SILENT_MODE", "on ", "True"},
                 });
  ExpectExchanges(orvix, {
                             {Put("CurrentUserStatus", cusNotAvailable), "SET USERSTATUS NA"},
                             {Put("FriendlyName", "My Tool"), "NAME My Tool"},
                             {Put("Mute", true), "SET MUTE ON"},
                             {Put("Mute", kOne), "SET MUTE OFF"},
                             {Put("Profile", "city", "Old Town"), "SET PROFILE CITY Old Town"},
                             {Put("SilentMode", true), "SET SILENT_MODE ON"},
                         });
  client.SetVersion("6.1.0.7");
  ExpectLocal(orvix, {{"Version", "6.1.0.7"}, {Put("CurrentUserStatus", 8), kInvalidArgument}});
}

TEST_F(RootMembers, List) {
  ExpectExchanges(
      orvix, {
                 {"Calls", "SEARCH CALLS", "CALLS , 12,, 14,15 ,", "[Call 12, Call 14, Call 15]"},
                 {Get("Calls", "Bob"), "SEARCH CALLS bob", "CALLS ", "[]"},
                 {"ActiveCalls", "SEARCH ACTIVECALLS", "CALLS 1", "[Call 1]"},
                 {"MissedCalls", "SEARCH MISSEDCALLS", "CALLS 1", "[Call 1]"},
                 {"Messages", "SEARCH CHATMESSAGES", "CHATMESSAGES 1,2", "[ChatMessage 1, ChatMessage 2]"},
                 {Get("Messages", "Bob"), "SEARCH CHATMESSAGES bob", "CHATMESSAGES ", "[]"},
                 {"MissedMessages", "SEARCH MISSEDCHATMESSAGES", "CHATMESSAGES 1", "[ChatMessage 1]"},
                 {"Chats", "SEARCH CHATS", "CHATS #a,b, #c", "[Chat #a,b, Chat #c]"},
                 {"ActiveChats", "SEARCH ACTIVECHATS", "CHATS #a", "[Chat #a]"},
                 {"MissedChats", "SEARCH MISSEDCHATS", "CHATS #a", "[Chat #a]"},
                 {"RecentChats", "SEARCH RECENTCHATS", "CHATS #a", "[Chat #a]"},
                 {"BookmarkedChats", "SEARCH BOOKMARKEDCHATS", "CHATS ", "[]"},
                 {"Voicemails", "SEARCH VOICEMAILS", "VOICEMAILS 1,2", "[Voicemail 1, Voicemail 2]"},
                 {"MissedVoicemails", "SEARCH MISSEDVOICEMAILS", "VOICEMAILS 1", "[Voicemail 1]"},
                 {"Greeting", "SEARCH GREETING ", "VOICEMAILS 4", "Voicemail 4"},
                 {Get("Greeting", "Bob"), "SEARCH GREETING Bob", "VOICEMAILS   42x, 5", "Voicemail 42"},
                 {"Smss", "SEARCH SMSS", "SMSS 1,2", "[SmsMessage 1, SmsMessage 2]"},
                 {"MissedSmss", "SEARCH MISSEDSMSS", "SMSS 1", "[SmsMessage 1]"},
                 {"FileTransfers", "SEARCH FILETRANSFERS", "FILETRANSFERS 01,x", "[FileTransfer 01, FileTransfer x]"},
                 {"ActiveFileTransfers", "SEARCH ACTIVEFILETRANSFERS", "FILETRANSFERS 1", "[FileTransfer 1]"},
                 {"Friends", "SEARCH FRIENDS", "USERS a, b c,d", "[User a, User b, User c,d]"},
                 {"Friends", "SEARCH FRIENDS", "USERS a  b, ", "[User a, User , User b, User ]"},
                 {Do("SearchForUsers", "Bob B"), "SEARCH USERS Bob B", "USERS bob", "[User bob]"},
                 {"UsersWaitingAuthorization", "SEARCH USERSWAITINGMYAUTHORIZATION", "USERS ", "[]"},
                 {"FocusedContacts", "GET CONTACTS_FOCUSED", "CONTACTS FOCUSED bob", "[User bob]"},
                 {"Groups", "SEARCH GROUPS ALL", "GROUPS 1,x,99999999999", "[Group 1, Group 0, Group 2147483647]"},
                 {"CustomGroups", "SEARCH GROUPS CUSTOM", "GROUPS 1", "[Group 1]"},
                 {"HardwiredGroups", "SEARCH GROUPS HARDWIRED", "GROUPS 1", "[Group 1]"},
             });
}

TEST_F(RootMembers, MakeAndClear) {
  const LateBound users = CollectUsers({orvix.Get("User", "Bob"), orvix.Get("User", "al")});
  ExpectExchanges(
      orvix,
      {
          {Do("PlaceCall", "bob"), "CALL bob", "CALL 7 STATUS UNPLACED", "Call 7"},
          {Do("PlaceCall", "a", "b", "c", "d"), "CALL a, b, c, d", "CALL 7 STATUS UNPLACED", "Call 7"},
          {Do("SendMessage", "Bob", "Hi you"), "MESSAGE bob Hi you", "CHATMESSAGE 8 STATUS SENDING", "ChatMessage 8"},
          {Do("SendVoicemail", "Bob"), "VOICEMAIL Bob", "VOICEMAIL 9 STATUS BLANK", "Voicemail 9"},
          {Do("CreateChatWith", "Bob"), "CHAT CREATE bob", "CHAT #c STATUS DIALOG", "Chat #c"},
          {Do("CreateChatMultiple", users), "CHAT CREATE bob, al", "CHAT #c STATUS DIALOG", "Chat #c"},
          {Do("CreateChatMultiple", CollectUsers({})), "CHAT CREATE ", "CHAT #c STATUS DIALOG", "Chat #c"},
          {Do("CreateChatMultiple", CollectUsers({orvix.Get("User", ""), orvix.Get("User", "b")})), "CHAT CREATE , b",
           "CHAT #c STATUS DIALOG", "Chat #c"},
          {Do("FindChatUsingBlob", "Xy"), "CHAT FINDUSINGBLOB Xy", "CHAT #c STATUS DIALOG", "Chat #c"},
          {Do("CreateChatUsingBlob", "Xy"), "CHAT CREATEUSINGBLOB Xy", "CHAT #c STATUS DIALOG", "Chat #c"},
          {Do("CreateSms", 3, "+1"), "CREATE SMS CONFIRMATION_CODE_SUBMIT +1", "SMS 3 STATUS COMPOSING",
           "SmsMessage 3"},
          {Do("CreateGroup", "Old pals"), "CREATE GROUP Old pals", "GROUP 6 NROFUSERS 0", "Group 6"},
          {Do("DeleteGroup", 0), "DELETE GROUP 0"},
          {Do("ClearChatHistory"), "CLEAR CHATHISTORY"},
          {Do("ClearVoicemailHistory"), "CLEAR VOICEMAILHISTORY"},
          {Do("ClearCallHistory"), "CLEAR CALLHISTORY ALL all"},
          {Do("ClearCallHistory", "Bob", 1), "CLEAR CALLHISTORY MISSED bob"},
          {Do("ClearCallHistory", "Bob", 2), "CLEAR CALLHISTORY INCOMING bob"},
          {Do("ClearCallHistory", "Bob", 3), "CLEAR CALLHISTORY OUTGOING bob"},
      });
  ExpectLocal(orvix, {
                         {Do("PlaceCall", ""), kInvalidArgument},
                         {Do("CreateChatMultiple", CollectUsers({orvix.Get("User", "bob"), orvix.Get("Call", 7)})),
                          kUnexpected},
                         {Do("CreateSms", smsMessageTypeIncoming, "+1"), kInvalidArgument},
                         {Do("CreateSms", -1, "+1"), kInvalidArgument},
                         {Do("DeleteGroup", -1), kInvalidArgument},
                         {Do("ClearCallHistory", "Bob", 4), kInvalidArgument},
                     });
}

// The client names no group in its answer, only a group's user count, which may be any group's.
TEST_F(RootMembers, ANewGroupIsKnownByACountOfNoUsers) {
  client.Answer("CREATE GROUP Pals", Lines{"GROUP 77 NROFUSERS 2", "GROUP 6 NROFUSERS 0"});
  EXPECT_EQ(Describe(orvix.Call("CreateGroup", "Pals")), "Group 6");
  EXPECT_EQ(client.TakeCommands().at(0), "CREATE GROUP Pals");
}

TEST_F(RootMembers, SendAnSmsInOneCall) {
  const Step create{"CREATE SMS OUTGOING +1, +2", "SMS 3 STATUS COMPOSING"};
  const Step body{"SET SMS 3 BODY Hi you"}, send{"ALTER SMS 3 SEND"};
  Expect(orvix, Do("SendSms", "+1, +2", "Hi you"), {create, body, send}, "SmsMessage 3");
  Expect(orvix, Do("SendSms", "+1, +2", "Hi you", "+9"), {create, body, {"SET SMS 3 REPLY_TO_NUMBER +9"}, send},
         "SmsMessage 3");

  client.Answer(create.line, create.reply);
  client.Answer(body.line, "SMS 3 BODY Hi you");
  ComPtr<ISmsMessage> unsent;
  EXPECT_HRESULT_FAILED(root->SendSms(CBstr(L"+1, +2").Get(), CBstr(L"Hi you").Get(), nullptr, &unsent));
  EXPECT_EQ(client.TakeCommands(), (Lines{create.line, body.line, send.line}));
  EXPECT_FALSE(unsent);
}

TEST_F(RootMembers, TheCookieOfASearchIsTheIdOfItsCommand) {
  client.Answer("SEARCH USERS Bob", Lines{});
  const std::string first = orvix.Call("AsyncSearchUsers", "Bob").text;
  const std::string second = orvix.Call("AsyncSearchUsers", "Bob").text;
  EXPECT_EQ(client.TakeLines(), (Lines{'#' + first + " SEARCH USERS Bob", '#' + second + " SEARCH USERS Bob"}));
  EXPECT_EQ(std::stoi(second), std::stoi(first) + 1);
}

TEST_F(RootMembers, TextsEndAtTheirFirstNulAndEmptyOnesAreNotNull) {
  ExpectExchanges(orvix, {{Put("FriendlyName", std::string("Tool\0box", 8)), "NAME Tool"}});
  client.Answer("GET CURRENTUSERHANDLE", "CURRENTUSERHANDLE");
  CBstr handle;
  EXPECT_EQ(root->get_CurrentUserHandle(handle.Put()), S_OK);
  EXPECT_STREQ(handle.Get(), L"");
}

}  // namespace
}  // namespace Testing
