// Missing arguments and missing roots. Every method that the type library lists is tried; only those that depart from
// their family are named here.
#include "platform/Bstr.h"
#include "platform/Object.h"
#include "tests/model/objects/ObjectFixture.h"
#include "tests/model/objects/Vtable.h"

namespace Testing {
namespace {

using Platform::CBstr;
using Platform::Query;
using testing::UnorderedElementsAreArray;

std::string NameOf(HRESULT code) {
  switch (code) {
    case S_OK: return "S_OK";
    case E_FAIL: return "E_FAIL";
    case E_INVALIDARG: return "E_INVALIDARG";
    case E_POINTER: return "E_POINTER";
    default: return std::to_string(code);
  }
}

/// The client answers every line with an error, so no call makes an object.
class MissingArguments : public ObjectFixture {
 protected:
  /// As a rule a missing text gives `textCode` and any other missing pointer E_POINTER, and nothing is sent. A
  /// departure reads "Method 2 CODE" for the second argument, "Method 2 empty" when it is taken as an empty text, and
  /// "Method 2 late" when the client is asked all the same. With all of them missing the first one that is checked
  /// decides, or else there is a departure "Method all CODE".
  Lines DeparturesOf(const CVtable& vtable, HRESULT textCode) {
    Lines departures;
    for (const Slot& slot : vtable.Slots()) {
      std::string first;
      for (size_t i = 0; i < slot.parameters.size(); ++i) {
        const Slot::Parameter kind = slot.parameters[i];
        if (kind == Slot::kNumber || kind == Slot::kOptionalObject) continue;
        const std::string outcome = Outcome(vtable, slot, 1 << i);
        if (first.empty() && outcome.starts_with("E_")) first = outcome;
        if (outcome == NameOf(kind == Slot::kText ? textCode : E_POINTER)) continue;
        departures.push_back(slot.name + ' ' + std::to_string(i + 1) + ' ' + outcome);
      }
      if (first.empty()) continue;
      if (const auto all = Outcome(vtable, slot, ~0u); all != first) departures.push_back(slot.name + " all " + all);
    }
    return departures;
  }

 private:
  std::string Outcome(const CVtable& vtable, const Slot& slot, unsigned missing) {
    const HRESULT code = vtable.Invoke(slot, missing);
    const Lines sent = client.TakeCommands();
    if (sent.empty()) return NameOf(code);
    if (slot.parameters.back() == Slot::kOutput && missing >> (slot.parameters.size() - 1)) return "late";
    vtable.Invoke(slot, 0, missing);
    return client.TakeCommands() == sent ? "empty" : "sent " + sent.front();
  }
};

struct Family {
  const char* interfaceName;
  HRESULT code;
  Lines departures = {};
};

TEST_F(MissingArguments, AtTheRoot) {
  const Family families[] = {
      {"IOrvix",
       E_INVALIDARG,
       {"PlaceCall 2 empty", "PlaceCall 3 empty", "PlaceCall 4 empty", "PlaceCall 5 late", "ClearCallHistory 1 empty",
        "put_FriendlyName 1 empty", "SendSms 3 empty", "FindChatUsingBlob 1 E_POINTER",
        "CreateChatUsingBlob 1 E_POINTER"}},
      {"IOrvixApplication", E_POINTER},
      {"IOrvixCall",
       E_INVALIDARG,
       {"put_CallInputDevice 3 empty", "put_CallOutputDevice 3 empty", "put_CallCaptureMicDevice 3 empty",
        "get_CallSeenStatus all E_POINTER"}},
      {"IOrvixChat",
       E_INVALIDARG,
       {"OpenChatWindow 1 E_POINTER", "put_ChatTopic 2 empty", "put_ChatTopicXML 2 empty", "SetChatPassword 2 empty",
        "SetChatPassword 3 empty", "put_ChatGuideLines 2 empty", "put_ChatDescription 2 empty",
        "EnterChatPassword 2 empty", "put_ChatAlertString 2 empty"}},
      {"IOrvixChatMember", E_INVALIDARG},
      {"IOrvixChatMessage",
       E_POINTER,
       {"get_ChatMessageIsEditable 1 E_INVALIDARG", "get_ChatMessageEditedBy 1 E_INVALIDARG",
        "get_ChatMessageEditedTimestamp 1 E_INVALIDARG", "put_ChatMessageBody 1 E_INVALIDARG",
        "put_ChatMessageBody 2 empty", "get_ChatMessageRole 1 E_INVALIDARG", "get_ChatMessageOptons 1 E_INVALIDARG",
        "get_ChatMessageGuid 1 E_INVALIDARG"}},
      {"IOrvixConference", E_INVALIDARG},
      {"IOrvixFileTransfer", E_INVALIDARG},
      {"IOrvixPlugin",
       E_INVALIDARG,
       {"CreatePluginEvent all E_POINTER", "CreatePluginMenuItem 4 empty", "CreatePluginMenuItem 5 empty",
        "CreatePluginMenuItem 9 late"}},
      {"IOrvixSms",
       E_INVALIDARG,
       {"get_SmsTargets 2 E_INVALIDARG", "get_SmsTargetNumbers 2 E_INVALIDARG", "put_SmsReplyToNumber 2 empty",
        "put_SmsBody 2 empty", "put_SmsTargetNumbers 2 empty"}},
      {"IOrvixUser", E_INVALIDARG, {"put_UserSpeedDial 2 empty"}},
      {"IOrvixVoicemail", E_INVALIDARG},
  };
  for (const auto& [name, code, departures] : families) {
    CVtable vtable(root.Get(), name);
    vtable.Omit({"get_Command", "SendCommand"});  // Raw commands have tests of their own.
    EXPECT_THAT(DeparturesOf(vtable, code), UnorderedElementsAreArray(departures)) << name;
  }
}

// Those that check for themselves, or whose interface of the root the type library does not list.
TEST_F(MissingArguments, AtTheChildren) {
  const Family families[] = {
      {"IApplication", E_POINTER},
      {"IApplicationStream", E_POINTER},
      {"ICall", E_INVALIDARG, {"put_InputDevice 2 empty", "put_OutputDevice 2 empty", "put_CaptureMicDevice 2 empty"}},
      {"IChatMessage", E_INVALIDARG, {"get_Chat 1 late", "put_Body 1 empty"}},
      {"IClient",
       E_POINTER,
       {"OpenUserInfoDialog 1 E_INVALIDARG", "OpenOptionsDialog 1 E_INVALIDARG", "OpenSendContactsDialog 1 empty",
        "OpenAuthorizationDialog 1 empty", "OpenDialog 2 empty", "OpenDialog 3 empty", "OpenAddContactDialog 1 empty",
        "OpenMessageDialog 2 empty", "OpenSmsDialog 1 empty", "put_Wallpaper 1 E_INVALIDARG",
        "CreateEvent 1 E_INVALIDARG", "CreateEvent 2 E_INVALIDARG", "CreateEvent 3 E_INVALIDARG",
        "CreateEvent all E_POINTER", "CreateMenuItem 1 E_INVALIDARG", "CreateMenuItem 3 E_INVALIDARG",
        "CreateMenuItem 4 empty", "CreateMenuItem 5 empty"}},
      {"IFileTransfer", E_INVALIDARG},
      {"IGroup", E_POINTER, {"get_OnlineUsers 1 E_FAIL", "Share 1 empty"}},
      {"IParticipant", E_INVALIDARG},
      {"IProfile", E_POINTER, {"put_MoodText 1 empty"}},
      {"ISettings",
       E_POINTER,
       {"put_AudioIn 1 empty", "put_AudioOut 1 empty", "put_Ringer 1 empty", "put_Language 1 empty"}},
      {"ISmsChunk", E_INVALIDARG},
      {"ISmsTarget", E_INVALIDARG},
  };
  const auto children = EveryChild();
  for (const auto& [name, code, departures] : families) {
    const CVtable vtable(children.at(name).object.Get(), name);
    EXPECT_THAT(DeparturesOf(vtable, code), UnorderedElementsAreArray(departures)) << name;
  }
}

TEST_F(MissingArguments, AGroupIdMayBeMissingOnlyForSharing) {
  const auto groups = Query<IOrvixGroup>(root.Get());
  CBstr name;
  EXPECT_EQ(groups->get_GroupDisplayName(nullptr, name.Put()), E_POINTER);
  groups->ShareGroup(nullptr, nullptr);
  groups->AcceptSharedGroup(nullptr);
  groups->DeclineSharedGroup(nullptr);
  EXPECT_EQ(client.TakeCommands(), (Lines{"ALTER GROUP  SHARE ", "ALTER GROUP  ACCEPT", "ALTER GROUP  DECLINE"}));
}

TEST_F(MissingArguments, AnOutputThatIsCheckedLateFailsAfterTheDeed) {
  client.AnswerOthers([](const std::string&) { return Lines{"CALL 7 STATUS UNPLACED"}; });
  const CBstr text(L"x");
  EXPECT_EQ(root->PlaceCall(text.Get(), nullptr, nullptr, nullptr, nullptr), E_POINTER);
  EXPECT_EQ(Query<IOrvixPlugin>(root.Get())
                ->CreatePluginMenuItem(text.Get(), pluginContextTools, text.Get(), nullptr, nullptr, VARIANT_TRUE,
                                       pluginContactTypeAll, VARIANT_FALSE, nullptr),
            E_POINTER);
  EXPECT_EQ(client.TakeCommands().size(), 2u);
}

TEST_F(MissingArguments, AUserMayLoseItsHandle) {
  const auto user = Query<IUser>(orvix.Get("User", "bob").object.Get());
  CBstr text;
  EXPECT_EQ(user->put_Handle(nullptr), S_OK);
  EXPECT_EQ(user->get_Handle(text.Put()), S_OK);
  EXPECT_EQ(text.Get(), nullptr);
  EXPECT_EQ(user->get_FullName(text.Put()), E_INVALIDARG);
  EXPECT_EQ(user->get_Timezone(nullptr), E_POINTER);
  EXPECT_EQ(user->get_IsOrvixOutContact(nullptr), E_POINTER);
  EXPECT_EQ(client.TakeCommands(), Lines{});
}

TEST(MissingRoot, FailsAllButWhatAChildKnowsByItself) {
  const std::pair<CLSID, Family> classes[] = {
      {CLSID_Application, {"IApplication", E_FAIL, {"get_Name S_OK"}}},
      {CLSID_ApplicationStream,
       {"IApplicationStream",
        E_FAIL,
        {"get_ApplicationName S_OK", "get_Handle S_OK", "get_DataLength S_OK", "get_PartnerHandle S_OK"}}},
      {CLSID_Call, {"ICall", E_FAIL, {"get_Id S_OK"}}},
      {CLSID_Chat, {"IChat", E_FAIL, {"get_Name S_OK"}}},
      {CLSID_ChatMessage, {"IChatMessage", E_FAIL, {"get_Id S_OK"}}},
      {CLSID_Client, {"IClient", E_FAIL}},
      {CLSID_Conference, {"IConference", E_FAIL, {"get_Id S_OK"}}},
      {CLSID_Group, {"IGroup", E_FAIL, {"get_Id S_OK"}}},
      {CLSID_Participant, {"IParticipant", E_FAIL}},
      {CLSID_PluginEvent, {"IPluginEvent", E_FAIL, {"get_Id S_OK"}}},
      {CLSID_PluginMenuItem, {"IPluginMenuItem", E_FAIL, {"get_Id S_OK"}}},
      {CLSID_Profile, {"IProfile", E_POINTER}},
      {CLSID_Settings, {"ISettings", E_FAIL}},
      {CLSID_SmsChunk, {"ISmsChunk", E_FAIL, {"get_Id S_OK", "get_Message E_POINTER"}}},
      {CLSID_SmsMessage, {"ISmsMessage", E_FAIL, {"get_Id S_OK"}}},
      {CLSID_SmsTarget, {"ISmsTarget", E_FAIL, {"get_Number S_OK", "get_Message E_POINTER"}}},
      {CLSID_User, {"IUser", E_FAIL, {"get_Handle S_OK", "put_Handle S_OK"}}},
      {CLSID_Voicemail, {"IVoicemail", E_FAIL, {"get_Id S_OK"}}},
  };
  for (const auto& [clsid, family] : classes) {
    const CVtable vtable(CreateInstance(clsid).Get(), family.interfaceName);
    Lines departures;
    for (const Slot& slot : vtable.Slots()) {
      if (const HRESULT code = vtable.Invoke(slot); code != family.code)
        departures.push_back(slot.name + ' ' + NameOf(code));
    }
    EXPECT_EQ(departures, family.departures) << family.interfaceName;
  }
}

TEST(MissingRoot, IsFoundBeforeOrAfterABadArgument) {
  EXPECT_EQ(CreateInstance<ICall>(CLSID_Call)->get_ConferenceId(nullptr), E_FAIL);
  EXPECT_EQ(CreateInstance<IUser>(CLSID_User)->get_Timezone(nullptr), E_FAIL);
  EXPECT_EQ(CreateInstance<IChatMessage>(CLSID_ChatMessage)->put_Seen(VARIANT_FALSE), E_FAIL);
  EXPECT_EQ(CreateInstance<ISmsMessage>(CLSID_SmsMessage)->put_Seen(VARIANT_FALSE), E_FAIL);
  EXPECT_EQ(CreateInstance<IApplication>(CLSID_Application)->SendDatagram(nullptr, nullptr), E_FAIL);
  EXPECT_EQ(CreateInstance<IUser>(CLSID_User)->get_IsOrvixOutContact(nullptr), E_POINTER);
  EXPECT_EQ(CreateInstance<IParticipant>(CLSID_Participant)->get_Handle(nullptr), E_POINTER);
  EXPECT_EQ(CreateInstance<IProfile>(CLSID_Profile)->put_Sex(usexUnknown), E_INVALIDARG);
}

}  // namespace
}  // namespace Testing
