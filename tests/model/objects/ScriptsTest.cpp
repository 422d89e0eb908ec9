// Whole uses: a script in one process, the client in another, and everything as a user finds it.
#include <gmock/gmock.h>

#include "tests/client/StandInProcess.h"
#include "tests/support/Dll.h"
#include "tests/support/ScriptHost.h"

namespace Testing {
namespace {

/// What the stand-in's own account does not know.
constexpr const char* kAnswers = R"(
> GET CALL 101 CONF_ID
CALL 101 CONF_ID 5
> GET CALL 102 CONF_ID
CALL 102 CONF_ID 5
> ALTER CHAT #alice/$bob;1 ADDMEMBERS carol, dave
ALTER CHAT ADDMEMBERS
> CREATE SMS OUTGOING +1, +2
SMS 3 STATUS COMPOSING
> SET SMS 3 BODY Hi
SMS 3 BODY Hi
> ALTER SMS 3 SEND
ALTER SMS 3 SEND
SMS 3 TARGET_NUMBERS +1, +2
SMS 3 TARGET_STATUSES +1=TARGET_DELIVERY_SUCCESSFUL, +2=TARGET_NOT_ROUTABLE
> ALTER APPLICATION go CONNECT bob
ALTER APPLICATION go CONNECT bob
APPLICATION go STREAMS bob:1
> ALTER APPLICATION go DATAGRAM bob:1 e4
ALTER APPLICATION go DATAGRAM bob:1
> SET RINGTONE 1 a.wav
RINGTONE 1 a.wav
> SET RINGTONE 2 b.wav
RINGTONE 2 b.wav
)";

/// The same tour in each language prints the same and sends the same.
class Scripts : public testing::Test {
 protected:
  Scripts() { RegisterDll(); }

  void ExpectTour(const Lines& printed) {
    EXPECT_EQ(printed, (Lines{
                           "alice 1250",
                           "bob 1 Gone fishing",
                           "carol 2 Back at three",
                           "dave 0 ",
                           "Bob Baker 3",
                           "101 5",
                           "conference 5: 12 12",
                           "0 active of 2",
                           "alice wrote Hello in #alice/$bob;1",
                           "+1 5",
                           "+2 3",
                           "Home at last",
                           " Invalid user handle",
                           "done",
                       }));
    EXPECT_THAT(client.TakeCommands(), testing::IsSupersetOf({
                                           "ALTER CALL 102 HANGUP",
                                           "ALTER CHAT #alice/$bob;1 ADDMEMBERS carol, dave",
                                           "ALTER APPLICATION go DATAGRAM bob:1 e4",
                                           "SET RINGTONE 1 a.wav",
                                           "SET RINGTONE 2 b.wav",
                                       }));
  }

  CStandInProcess client{kAnswers};
};

TEST_F(Scripts, VBScript) {
  ExpectTour(RunVBScript(R"(
    Set orvix = CreateObject("OrvixAuto.Orvix")
    orvix.Attach
    WScript.Echo orvix.CurrentUser.Handle & " " & orvix.CurrentUserProfile.Balance
    Set friends = orvix.Friends
    For Each user In friends
      WScript.Echo user.Handle & " " & user.OnlineStatus & " " & user.MoodText
    Next
    WScript.Echo friends(1).FullName & " " & friends.Count

    Set placed = orvix.PlaceCall("bob")
    orvix.PlaceCall "carol"
    WScript.Echo placed.Id & " " & orvix.Call(102).ConferenceId
    For Each conference In orvix.Conferences
      conference.Hold
      WScript.Echo "conference " & conference.Id & ": " & placed.Status & " " & conference.Calls.Item(2).Status
      conference.Finish
    Next
    WScript.Echo orvix.ActiveCalls.Count & " active of " & orvix.Calls.Count

    Set chat = orvix.CreateChatWith("bob")
    Set guests = CreateObject("OrvixAuto.UserCollection")
    guests.Add orvix.User("carol")
    guests.Add friends(3)
    chat.AddMembers guests
    Set message = chat.SendMessage("Hello")
    WScript.Echo message.Sender.Handle & " wrote " & message.Body & " in " & message.Chat.Name

    For Each target In orvix.SendSms("+1, +2", "Hi").Targets
      WScript.Echo target.Number & " " & target.Status
    Next

    Set game = orvix.Application("go")
    game.Connect "bob"
    game.SendDatagram "e4"

    orvix.Settings.RingTone = "a.wav"
    orvix.Settings.RingTone("2") = "b.wav"
    orvix.CurrentUserProfile.MoodText = "Home at last"
    WScript.Echo orvix.Profile("MOOD_TEXT")

    On Error Resume Next
    orvix.PlaceCall "nobody"
    WScript.Echo Err.Description
    WScript.Echo "done"
  )"));
}

TEST_F(Scripts, JScript) {
  ExpectTour(RunJScript(R"(
    function each(collection, visit) {
      try {
        var items = new Enumerator(collection);
      } catch (error) {  // Wine 8 cannot make one, not even for its own collection of drives.
        for (var i = 1; i <= collection.Count; ++i) visit(collection(i));
        return;
      }
      for (; !items.atEnd(); items.moveNext()) visit(items.item());
    }

    var orvix = new ActiveXObject("OrvixAuto.Orvix");
    orvix.Attach();
    WScript.Echo(orvix.CurrentUser.Handle + " " + orvix.CurrentUserProfile.Balance);
    var friends = orvix.Friends;
    each(friends, function (user) { WScript.Echo(user.Handle + " " + user.OnlineStatus + " " + user.MoodText); });
    WScript.Echo(friends(1).FullName + " " + friends.Count);

    var placed = orvix.PlaceCall("bob");
    orvix.PlaceCall("carol");
    WScript.Echo(placed.Id + " " + orvix.Call(102).ConferenceId);
    each(orvix.Conferences, function (conference) {
      conference.Hold();
      WScript.Echo("conference " + conference.Id + ": " + placed.Status + " " + conference.Calls.Item(2).Status);
      conference.Finish();
    });
    WScript.Echo(orvix.ActiveCalls.Count + " active of " + orvix.Calls.Count);

    var chat = orvix.CreateChatWith("bob");
    var guests = new ActiveXObject("OrvixAuto.UserCollection");
    guests.Add(orvix.User("carol"));
    guests.Add(friends(3));
    chat.AddMembers(guests);
    var message = chat.SendMessage("Hello");
    WScript.Echo(message.Sender.Handle + " wrote " + message.Body + " in " + message.Chat.Name);

    each(orvix.SendSms("+1, +2", "Hi").Targets, function (target) {
      WScript.Echo(target.Number + " " + target.Status);
    });

    var game = orvix.Application("go");
    game.Connect("bob");
    game.SendDatagram("e4");

    orvix.Settings.RingTone = "a.wav";
    orvix.Settings.RingTone("2") = "b.wav";
    orvix.CurrentUserProfile.MoodText = "Home at last";
    WScript.Echo(orvix.Profile("MOOD_TEXT"));

    try {
      orvix.PlaceCall("nobody");
    } catch (error) {
      WScript.Echo(error.description);
    }
    WScript.Echo("done");
  )"));
}

}  // namespace
}  // namespace Testing
