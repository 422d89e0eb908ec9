// Chats, their messages and their members.
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using Chats = ObjectFixture;

TEST_F(Chats, Properties) {
  ExpectReadings(orvix.Get("Chat", "#c"), "CHAT #C ",
                 {
                     {"Messages", "CHATMESSAGES", "1,2", "[ChatMessage 1, ChatMessage 2]"},
                     {"Timestamp", "TIMESTAMP", "1000000000", LocalDate(1'000'000'000)},
                     {"Adder", "ADDER", "bob", "User bob"},
                     {"Adder", "ADDER", "", "User "},
                     {"Status", "STATUS", "MULTI_SUBSCRIBED", "3"},
                     {"Posters", "POSTERS", "a b,c", "[User a, User b,c]"},
                     {"Members", "MEMBERS", "a b,c", "[User a, User b,c]"},
                     {"Topic", "TOPIC"},
                     {"ActiveMembers", "ACTIVEMEMBERS", "a b,c", "[User a, User b,c]"},
                     {"FriendlyName", "FRIENDLYNAME"},
                     {"RecentMessages", "RECENTCHATMESSAGES", "1", "[ChatMessage 1]"},
                     {"Bookmarked", "BOOKMARKED", "true", "True"},
                     {"TopicXML", "TOPICXML"},
                     {"MemberObjects", "MEMBEROBJECTS", "4,05", "[ChatMember 4, ChatMember 05]"},
                     {"Blob", "BLOB"},
                     {"Options", "OPTIONS", "+12", "12"},
                     {"Options", "OPTIONS", "-2147483648"},
                     {"Options", "OPTIONS", "2147483648", kMalformed},
                     {"Options", "OPTIONS", "12 ", kMalformed},
                     {"Options", "OPTIONS", "", kMalformed},
                     {"PasswordHint", "PASSWORDHINT"},
                     {"GuideLines", "GUIDELINES"},
                     {"Description", "DESCRIPTION"},
                     {"DialogPartner", "DIALOG_PARTNER"},
                     {"ActivityTimestamp", "ACTIVITY_TIMESTAMP", "2147483647", LocalDate(2'147'483'647)},
                     {"MyRole", "MYROLE", "HELPER", "2"},
                     {"Applicants", "APPLICANTS", "a b,c", "[User a, User b,c]"},
                     {"Type", "TYPE", "SHAREDGROUP", "4"},
                     {"MyStatus", "MYSTATUS", "BANNED", "10"},
                 });
}

TEST_F(Chats, Actions) {
  const LateBound chat = orvix.Get("Chat", "#c"), bob = orvix.Get("User", "Bob");
  ExpectExchanges(
      chat, {
                {Do("OpenWindow"), "OPEN CHAT #c"},
                {Do("SendMessage", "Hi all"), "CHATMESSAGE #c Hi all", "CHATMESSAGE 8 STATUS SENDING", "ChatMessage 8"},
                {Do("Leave"), "ALTER CHAT #c LEAVE"},
                {Do("AddMembers", CollectUsers({bob, orvix.Get("User", "al")})), "ALTER CHAT #c ADDMEMBERS Bob, al"},
                {Do("AddMembers", CollectUsers({})), "ALTER CHAT #c ADDMEMBERS "},
                {Do("AddMembers", CollectUsers({orvix.Get("User", ""), bob})), "ALTER CHAT #c ADDMEMBERS Bob"},
                {Do("Bookmark"), "ALTER CHAT #c BOOKMARK"},
                {Do("Unbookmark"), "ALTER CHAT #c UNBOOKMARK"},
                {Do("SetPassword", "secret"), "ALTER CHAT #c SETPASSWORD secret "},
                {Do("SetPassword", "secret", "A hint"), "ALTER CHAT #c SETPASSWORD secret A hint"},
                {Do("Join"), "ALTER CHAT #c JOIN"},
                {Do("Kick", "bob"), "ALTER CHAT #c KICK bob"},
                {Do("KickBan", "bob"), "ALTER CHAT #c KICKBAN bob"},
                {Do("Disband"), "ALTER CHAT #c DISBAND"},
                {Do("EnterPassword", "secret"), "ALTER CHAT #c ENTERPASSWORD secret"},
                {Do("ClearRecentMessages"), "ALTER CHAT #c CLEARRECENTMESSAGES "},
                {Do("AcceptAdd"), "ALTER CHAT #c ACCEPTADD"},
                {Put("Topic", "A b"), "ALTER CHAT #c SETTOPIC A b"},
                {Put("TopicXML", "<b/>"), "ALTER CHAT #c SETTOPICXML <b/>"},
                {Put("Options", -12), "ALTER CHAT #c SETOPTIONS -12"},
                {Put("GuideLines", "A b"), "ALTER CHAT #c SETGUIDELINES A b"},
                {Put("Description", "A b"), "ALTER CHAT #c SETDESCRIPTION A b"},
                {Put("AlertString", "A b"), "ALTER CHAT #c SETALERTSTRING =A b"},
            });
  ExpectLocal(chat, {
                        {Do("AddMembers", CollectUsers({bob, chat})), kUnexpected},
                        {Do("AddMembers", nullptr), "0x80004003"},
                    });
  EXPECT_HRESULT_FAILED(chat.Call("AddMembers", bob).result);  // The code is the dispatcher's own.
  EXPECT_EQ(client.TakeCommands(), Lines{});
}

TEST_F(Chats, Messages) {
  const LateBound message = orvix.Get("Message", 8);
  ExpectReadings(message, "CHATMESSAGE 8 ",
                 {
                     {"Timestamp", "TIMESTAMP", "1000000000", LocalDate(1'000'000'000)},
                     {"FromHandle", "FROM_HANDLE"},
                     {"FromDisplayName", "FROM_DISPNAME"},
                     {"Type", "TYPE", "EMOTED", "6"},
                     {"Status", "STATUS", "READ", "3"},
                     {"LeaveReason", "LEAVEREASON", "UNSUBSCRIBE", "5"},
                     {"Body", "BODY", "Two\r\nlines \u00E9 \U0001F600"},
                     {"ChatName", "CHATNAME"},
                     {"Users", "USERS", "a,\tb\nc  d", "[User a, User b, User c, User d]"},
                     {"Users", "USERS", "", "[]"},
                     {"Chat", "CHATNAME", "#c", "Chat #c"},
                     {"Sender", "FROM_HANDLE", "bob", "User bob"},
                     {"EditedBy", "EDITED_BY"},
                     {"EditedTimestamp", "EDITED_TIMESTAMP", "1000000000", LocalDate(1'000'000'000)},
                     {"Role", "ROLE", "LISTENER", "4"},
                     {"Options", "OPTIONS", "12"},
                     {"Options", "OPTIONS", "12x", kMalformed},
                     {"IsEditable", "IS_EDITABLE", "true ", "True"},
                     {"Guid", "GUID"},
                 });
  ExpectExchanges(message, {
                               {Put("Seen", kOne), "SET CHATMESSAGE 8 SEEN"},
                               {Put("Body", "A b"), "SET CHATMESSAGE 8 BODY A b"},
                           });
  ExpectLocal(message, {{Put("Seen", false), kInvalidArgument}});
}

TEST_F(Chats, Members) {
  const LateBound member = EveryChild().at("IChatMember");
  ExpectReadings(member, "CHATMEMBER 4 ",
                 {
                     {"Handle", "IDENTITY"},
                     {"Role", "ROLE", "APPLICANT", "5"},
                     {"IsActive", "IS_ACTIVE", "TRUE", "True"},
                     {"IsActive", "IS_ACTIVE", "true", "False"},
                     {"Chat", "CHATNAME", "#c", "Chat #c"},
                 });
  ExpectExchanges(member, {
                              {Put("Role", 2), "ALTER CHATMEMBER 4 SETROLETO HELPER"},
                              {Get("CanSetRoleTo", 0), "ALTER CHATMEMBER 4 CANSETROLETO CREATOR",
                               "ALTER CHATMEMBER CANSETROLETO TRUE", "True"},
                          });
  ExpectLocal(member, {{Put("Role", 0), kInvalidArgument}, {Get("CanSetRoleTo", 6), kInvalidArgument}});
}

}  // namespace
}  // namespace Testing
