// Which events a sink gets, in which order and with what.
#include "platform/Object.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Member.h"
#include "tests/support/Notifications.h"
#include "tests/support/Pump.h"
#include "tests/support/RootFixture.h"

namespace Testing {
namespace {

/// A text in quotes, an object as its interface and what identifies it, a collection as its items.
std::string Describe(const LateBound& value) {
  // A text is quoted so that an empty one still shows, as ''. A value of a type not listed here
  // fails the test.
  if (!value.object) {
    EXPECT_THAT(value.type, testing::AnyOf(VT_BSTR, VT_I4, VT_BOOL));
    return value.type == VT_BSTR ? '\'' + value.text + '\'' : value.text;
  }
  // The interface decides which property stands for the object, as in ICall 12 or IUser bob. A
  // collection is known by the end of its name; its items are counted from 1 and described in
  // turn, which gives [IUser al; IUser amy].
  const std::string kind = InterfaceOf(value.object.Get());
  const auto get = [&](const char* name) { return value.Get(name).text; };
  if (kind.ends_with("Collection")) {
    std::string items;
    for (int i = 1; i <= std::stoi(get("Count")); ++i) items += (i == 1 ? "" : "; ") + Describe(value.Get("Item", i));
    return '[' + items + ']';
  }
  if (kind == "ICommand") return '<' + get("Command") + '|' + get("Reply") + '>';
  if (kind == "IApplicationStream") return kind + ' ' + get("ApplicationName") + '/' + get("Handle");
  if (kind == "ISmsTarget") return kind + ' ' + value.Get("Message").Get("Id").text + '/' + get("Number");
  return kind + ' ' + get(kind == "IUser" ? "Handle" : kind == "IApplication" || kind == "IChat" ? "Name" : "Id");
}

class Events : public RootFixture {
 protected:
  /// The events since the last call, each after its dispid.
  Lines Take() {
    // Events may still be waiting in the queue, so it is emptied before they are taken.
    PumpMessages();
    Lines described;
    for (RecordedEvent& event : events.Take()) {
      // The texts are replaced before ToString joins them, which gives lines such as 8
      // CallStatus(ICall 12, -1), with the dispid in front.
      for (LateBound& argument : event.arguments) argument.text = Describe(argument);
      described.push_back(std::to_string(event.id) + ' ' + event.ToString());
    }
    return described;
  }

  Lines Notify(std::string_view line) {
    // Drops what earlier steps raised, so that the result belongs to this line alone.
    Take();
    client.Send(line);
    return Take();
  }

  // Connected before a test attaches, so that the events of the handshake are recorded too.
  CEventRecorder events{root.Get(), DIID__IOrvixEvents};
};

TEST_F(Events, EachNotificationRaisesReplyAndThenItsOwnEvent) {
  Attach();
  for (const auto& [line, context, id, event] : kNotifications) {
    // The client speaks unasked here, so the Reply event's command has an empty text and just the
    // line as its reply.
    EXPECT_EQ(Notify(line), (Lines{"2 Reply(<|" + std::string(line) + ">)", std::to_string(id) + ' ' + event}));
  }
  // Neither raising these events nor describing their objects may ask the client anything.
  EXPECT_EQ(client.TakeLines(), Lines{});
}

TEST_F(Events, TheHandshakesCommandsComeBeforeTheAttachmentStatus) {
  Attach();
  // Both commands give a Command and then a Reply event. Status 0 comes last, when the handshake
  // is over.
  EXPECT_EQ(Take(),
            (Lines{"1 Command(<PROTOCOL 8|>)", "2 Reply(<PROTOCOL 8|PROTOCOL 8>)", "1 Command(<GET ORVIXVERSION|>)",
                   "2 Reply(<GET ORVIXVERSION|ORVIXVERSION 5.5.0.124>)", "4 AttachmentStatus(0)"}));
  client.Announce(CStandInClient::kNotAvailable);
  client.Announce(CStandInClient::kAvailable);
  EXPECT_EQ(Take(), (Lines{"4 AttachmentStatus(3)", "4 AttachmentStatus(4)"}));
}

TEST_F(Events, AnErrorThatAnswersAnIdRaisesReplyAndThenError) {
  Attach();
  Take();
  orvix.Get("Variable", "ODD");
  // The reply keeps its mark #3, while the Error event also gets the number 2 and the text cut out
  // of that line.
  EXPECT_EQ(Take(), (Lines{"1 Command(<#3 GET ODD|>)", "2 Reply(<#3 GET ODD|#3 ERROR 2 Unknown command>)",
                           "3 Error(<#3 GET ODD|#3 ERROR 2 Unknown command>, 2, 'Unknown command')"}));
}

TEST_F(Events, ASearchFinishesUnderItsCookie) {
  Attach();
  events.Ignore({"Command", "Reply"});
  Take();
  client.Answer("SEARCH USERS a", "USERS al, amy");
  // The cookie is not a fixed number, so the event is compared with the one that the call
  // returned.
  const std::string cookie = orvix.Call("AsyncSearchUsers", "a").text;
  EXPECT_EQ(Take(), Lines{"30 AsyncSearchUsersFinished(" + cookie + ", [IUser al; IUser amy])"});
}

TEST_F(Events, AnErrorLineGivesItsNumberAndItsTrimmedFirstLine) {
  Attach();
  const struct {
    // The second word is taken as the number whatever it holds: 68: counts as 68, many as 0, and
    // -99999999999 stops at the smallest LONG. The rest of the first line is the text, trimmed at
    // both ends but not inside.
    std::string line, arguments;
  } cases[] = {
      {"ERROR 68 \t Access  denied \nmore", "68, 'Access  denied'"},
      {"ERROR", "0, ''"},
      {"error 68: ", "68, ''"},
      {"ERRORS\t-99999999999 x", "-2147483648, 'x'"},
      {"ERROR many things", "0, 'things'"},
  };
  for (const auto& [line, arguments] : cases) {
    // An error line without an id raises Error alone, without the Reply that other lines get.
    EXPECT_EQ(Notify(line), Lines{"3 Error(<|" + line + ">, " + arguments + ')'});
  }
}

TEST_F(Events, OddValuesArriveAsTheyAre) {
  Attach();
  events.Ignore({"Reply"});
  // A group id that is no number becomes 0, a status that is not known becomes -1, and a list
  // without names becomes an empty collection rather than null.
  EXPECT_EQ(Notify("DELETED GROUP x"), Lines{"25 GroupDeleted(0)"});
  EXPECT_EQ(Notify("CALL 12 STATUS NEW"), Lines{"8 CallStatus(ICall 12, -1)"});
  EXPECT_EQ(Notify("GROUP 7 USERS"), Lines{"24 GroupUsers(IGroup 7, [])"});
}

TEST_F(Events, ASinkReadsTheNotifiedValueFromTheCacheAndOthersFromTheClient) {
  Attach();
  client.Answer("GET CALL 12 PARTNER_HANDLE", "CALL 12 PARTNER_HANDLE bob");
  std::string seen;
  events.OnEvent([&](const RecordedEvent& event) {
    if (event.name != "CallStatus") return;
    seen += event.arguments[0].Get("Status").text;
    seen += event.arguments[0].Get("PartnerHandle").text;
  });
  Notify("CALL 12 STATUS RINGING");
  // RINGING reads as 4 without a GET, so the cache must be filled before the event is raised. The
  // partner was not in the line, so reading it asks the client from inside the event.
  EXPECT_EQ(seen, "4bob");
  EXPECT_EQ(client.TakeCommands(), Lines{"GET CALL 12 PARTNER_HANDLE"});
}

TEST_F(Events, NoneIsRaisedWhileTheyAreFrozenOrAfterwardsForThatTime) {
  const auto control = Platform::Query<IOleControl>(root.Get());
  // Frozen before attaching, so that the handshake, an error, a search and the notifications all
  // fall into the silent time.
  control->FreezeEvents(TRUE);
  Attach();
  orvix.Get("Variable", "ODD");
  client.Answer("SEARCH USERS a", "USERS al");
  orvix.Call("AsyncSearchUsers", "a");
  for (const NotificationCase& notification : kNotifications) client.Send(notification.line);
  EXPECT_EQ(Take(), Lines{});
  control->FreezeEvents(FALSE);
  // Events run again now, so a GET would raise Command and Reply. The empty list below therefore
  // shows that the value came from the cache.
  EXPECT_EQ(orvix.Get("Mute").text, "True");  // The cache has kept up.
  EXPECT_EQ(Take(), Lines{});
}

}  // namespace
}  // namespace Testing
