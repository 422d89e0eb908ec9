// The registered DLL under the script host, with the client as a third process.
#include <gmock/gmock.h>

#include "tests/client/StandInProcess.h"
#include "tests/support/Dll.h"
#include "tests/support/ScriptHost.h"

namespace Testing {
namespace {

/// Both scripts tell the same story.
void ExpectTheStory(Lines (*run)(std::string_view), std::string_view script) {
  // The scripts create their objects by ProgID, so the DLL has to be registered before either
  // engine runs.
  RegisterDll();
  CStandInProcess client;
  // The first echo shows attachment status 0 and protocol 5. FULLNAME and USERSTATUS are each
  // echoed before and after the script sets them. The Groups read under protocol 1 fails with its
  // number and text, yet the script carries on to the last two lines.
  EXPECT_EQ(run(script),
            (Lines{"attached 0 5", "Bob Baker", "Bobby", "ONLINE", "AWAY", "#7 PONG", "[ GET: invalid WHAT]",
                   "80040205 Method or property not available in current protocol version.", "4", "done"}));
  // FULLNAME and USERSTATUS are each read twice but have one GET here, so the read after the SET
  // is answered without asking the client again. Groups leaves no command at all, which shows that
  // the protocol check comes before any traffic.
  EXPECT_EQ(client.TakeCommands(), (Lines{"GET USER BOB FULLNAME", "SET USER bob FULLNAME Bobby", "GET USERSTATUS",
                                          "SET USERSTATUS AWAY", "PING", "GET NOTHING"}));
}

// The command comes from the root's factory with all its fields given at once. Under On Error
// Resume Next a failed statement leaves its details in Err, which is cleared between the two
// failures so that the second is not mistaken for the first.
TEST(Script, VBScriptDrivesTheClient) {
  ExpectTheStory(RunVBScript, R"vbs(
Set orvix = CreateObject("OrvixAuto.Orvix")
orvix.Attach
WScript.Echo "attached " & orvix.AttachmentStatus & " " & orvix.Protocol
WScript.Echo orvix.Property("USER", "bob", "FULLNAME")
orvix.Property("USER", "bob", "FULLNAME") = "Bobby"
WScript.Echo orvix.Property("USER", "bob", "FULLNAME")
WScript.Echo orvix.Variable("USERSTATUS")
orvix.Variable("USERSTATUS") = "AWAY"
WScript.Echo orvix.Variable("USERSTATUS")

Set ping = orvix.Command(7, "PING", "PONG", True)
orvix.SendCommand ping
WScript.Echo ping.Reply

On Error Resume Next
value = orvix.Variable("NOTHING")
WScript.Echo "[" & Err.Description & "]"
Err.Clear
orvix.Protocol = 1
Set groups = orvix.Groups
WScript.Echo Hex(Err.Number) & " " & Err.Description
On Error GoTo 0

WScript.Echo CreateObject("OrvixAuto.Conversion").TextToCallStatus("RINGING")
WScript.Echo "done"
)vbs");
}

// Here the command is created on its own and filled in field by field, without an expected reply.
// JScript holds error numbers as signed 32-bit values, so the shift by zero makes the number
// unsigned before it is written in hex; otherwise a minus sign would appear.
TEST(Script, JScriptDrivesTheClient) {
  ExpectTheStory(RunJScript, R"js(
var orvix = new ActiveXObject("OrvixAuto.Orvix");
orvix.Attach();
WScript.Echo("attached " + orvix.AttachmentStatus + " " + orvix.Protocol);
WScript.Echo(orvix.Property("USER", "bob", "FULLNAME"));
orvix.Property("USER", "bob", "FULLNAME") = "Bobby";
WScript.Echo(orvix.Property("USER", "bob", "FULLNAME"));
WScript.Echo(orvix.Variable("USERSTATUS"));
orvix.Variable("USERSTATUS") = "AWAY";
WScript.Echo(orvix.Variable("USERSTATUS"));

var ping = new ActiveXObject("OrvixAuto.Command");
ping.Id = 7;
ping.Command = "PING";
ping.Blocking = true;
orvix.SendCommand(ping);
WScript.Echo(ping.Reply);

try {
  var value = orvix.Variable("NOTHING");
} catch (error) {
  WScript.Echo("[" + error.description + "]");
}
orvix.Protocol = 1;
try {
  var groups = orvix.Groups;
} catch (error) {
  WScript.Echo((error.number >>> 0).toString(16) + " " + error.description);
}

WScript.Echo(new ActiveXObject("OrvixAuto.Conversion").TextToCallStatus("RINGING"));
WScript.Echo("done");
)js");
}

}  // namespace
}  // namespace Testing
