// Edits the profile, sends a raw command, and shows how the client's errors reach a script.
var orvix = new ActiveXObject("OrvixAuto.Orvix");
orvix.Attach();

var profile = orvix.CurrentUserProfile;
profile.MoodText = "Writing scripts";
WScript.Echo(profile.FullName + " is now: " + profile.MoodText);

var friends = orvix.Friends;
for (var i = 1; i <= friends.Count; i++) {
  var user = friends.Item(i);
  WScript.Echo(user.Handle + " is: " + (user.MoodText || "(no mood)"));
}

var ping = orvix.Command(1, "PING", "PONG", true);
orvix.SendCommand(ping);
WScript.Echo("The client answers " + ping.Command + " with: " + ping.Reply);

try {
  WScript.Echo(orvix.Variable("NO_SUCH_THING"));
} catch (error) {
  WScript.Echo("The client refuses:" + error.description);
}

WScript.Echo("Done.");
