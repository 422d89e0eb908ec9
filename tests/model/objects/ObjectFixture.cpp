#include "tests/model/objects/ObjectFixture.h"

#include "platform/Bstr.h"
#include "platform/Utf8.h"

namespace Testing {
namespace {

constexpr const char* kError = "ERROR 9 Not now";

/// The name of the object's interface without its "I".
std::string KindOf(IDispatch& object) {
  ComPtr<ITypeInfo> info;
  Platform::CBstr name;
  object.GetTypeInfo(0, LOCALE_INVARIANT, &info);
  info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr);
  return Platform::ToUtf8(name.View().substr(1));
}

/// The properties that tell a child from others without asking the client.
Lines IdentityOf(const std::string& kind) {
  if (kind == "ApplicationStream") return {"ApplicationName", "Handle", "DataLength"};
  if (kind == "Application" || kind == "Chat") return {"Name"};
  if (kind == "SmsTarget") return {"Number"};
  if (kind == "User") return {"Handle"};
  return {"Id"};
}

}  // namespace

std::string Describe(const LateBound& value) {
  if (!value.object) return value.text;
  std::string text = KindOf(*value.object.Get());
  if (text.ends_with("Collection")) {
    text.clear();
    for (int i = 1, count = std::stoi(value.Get("Count").text); i <= count; ++i) {
      text += (i > 1 ? ", " : "") + Describe(value.Get("Item", i));
    }
    return '[' + text + ']';
  }
  for (const std::string& name : IdentityOf(text)) {
    if (const LateBound id = value.Get(name); id.result != DISP_E_UNKNOWNNAME) text += ' ' + id.text;
  }
  return text;
}

std::string LocalDate(LONG seconds) {
  constexpr double kEpoch = 25569;
  TIME_ZONE_INFORMATION zone;
  const bool summer = GetTimeZoneInformation(&zone) == TIME_ZONE_ID_DAYLIGHT;
  const LONG minutesWest = zone.Bias + (summer ? zone.DaylightBias : zone.StandardBias);
  VARIANT date{};
  date.vt = VT_DATE;
  date.date = kEpoch + (seconds - minutesWest * 60.0) / 86400;
  return LateBound(date).text;
}

void ObjectFixture::SetUp() {
  root->put_Cache(VARIANT_FALSE);
  Attach();
}

void ObjectFixture::AnswerInTurn(Lines replies) {
  client.AnswerOthers([replies = std::move(replies), next = size_t{0}](const std::string&) mutable {
    return Lines{next < replies.size() ? replies[next++] : kError};
  });
}

void ObjectFixture::Expect(const LateBound& object, const Use& use, const std::vector<Step>& steps,
                           const std::string& result) {
  SCOPED_TRACE(Describe(object) + ": " + use.name);
  Lines lines, replies;
  for (const auto& [line, reply] : steps) {
    lines.push_back(line);
    replies.push_back(reply);
  }
  AnswerInTurn(replies);
  EXPECT_EQ(Describe(use.on(object)), result);
  ASSERT_EQ(client.TakeCommands(), lines);

  for (; !lines.empty(); lines.pop_back()) {
    replies.pop_back();
    AnswerInTurn(replies);
    EXPECT_THAT(use.on(object).text, testing::AllOf(testing::StartsWith("0x8"), testing::EndsWith(" Not now")));
    EXPECT_EQ(client.TakeCommands(), lines);
  }
}

void ObjectFixture::ExpectLocal(const LateBound& object, const std::vector<Local>& rows) {
  for (const auto& [use, result] : rows) Expect(object, use, {}, result);
}

void ObjectFixture::ExpectExchanges(const LateBound& object, const std::vector<Exchange>& rows) {
  for (const auto& [use, line, reply, result] : rows) Expect(object, use, {{line, reply}}, result);
}

void ObjectFixture::ExpectReadings(const LateBound& object, const std::string& owner,
                                   const std::vector<Reading>& rows) {
  for (const auto& [use, word, value, result] : rows) Expect(object, use, {Read(owner + word, value)}, result);
}

LateBound ObjectFixture::Obtain(const LateBound& object, const Use& use, Lines replies) {
  AnswerInTurn(std::move(replies));
  LateBound value = use.on(object);
  client.TakeLines();
  return value;
}

std::map<std::string, LateBound> ObjectFixture::EveryChild() {
  const auto first = [&](const LateBound& object, const char* list, const char* reply) {
    return Obtain(object, list, {reply}).Get("Item", 1);
  };
  const LateBound call = orvix.Get("Call", 7), chat = orvix.Get("Chat", "c"), sms = first(orvix, "Smss", "SMSS 3");
  const LateBound application = orvix.Get("Application", "a"), program = orvix.Get("Client");
  std::map<std::string, LateBound> children;
  for (const LateBound& child : {
           application,
           first(application, "Streams", "APPLICATION A STREAMS bob:1"),
           call,
           first(call, "Participants", "CALL 7 CONF_PARTICIPANTS_COUNT 2"),
           chat,
           first(chat, "MemberObjects", "CHAT C MEMBEROBJECTS 4"),
           program,
           Obtain(program, Do("CreateEvent", "e", "", ""), {"EVENT e CREATED"}),
           Obtain(program, Do("CreateMenuItem", "m", 0, ""), {"MENU_ITEM m CREATED"}),
           sms,
           first(sms, "Chunks", "SMS 3 CHUNKING 1 0"),
           first(sms, "Targets", "SMS 3 TARGET_NUMBERS +1"),
           first(orvix, "FileTransfers", "FILETRANSFERS 2"),
           first(orvix, "Groups", "GROUPS 6"),
           orvix.Get("Conference", 5),
           orvix.Get("CurrentUserProfile"),
           orvix.Get("Message", 8),
           orvix.Get("Settings"),
           orvix.Get("User", "bob"),
           orvix.Get("Voicemail", 9),
       }) {
    if (!child.object) throw std::runtime_error("A child is missing: " + child.text);
    children.emplace('I' + KindOf(*child.object.Get()), child);
  }
  return children;
}

}  // namespace Testing
