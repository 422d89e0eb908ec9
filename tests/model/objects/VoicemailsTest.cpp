// Voicemails.
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using Voicemails = ObjectFixture;

TEST_F(Voicemails, Members) {
  const LateBound voicemail = orvix.Get("Voicemail", 9);
  // A row holds the member's name, the property's name on the wire and, where given, a value the
  // client sends and the text the member then reads. So FAILED must read as 12 and MISC_ERROR as
  // 1. LocalDate works out the date, because a local time depends on the machine's zone.
  ExpectReadings(voicemail, "VOICEMAIL 9 ",
                 {
                     {"Type", "TYPE", "CUSTOM_GREETING", "2"},
                     {"PartnerHandle", "PARTNER_HANDLE"},
                     {"PartnerDisplayName", "PARTNER_DISPNAME"},
                     {"Status", "STATUS", "FAILED", "12"},
                     {"FailureReason", "FAILUREREASON", "MISC_ERROR", "1"},
                     {"Timestamp", "TIMESTAMP", "1000000000", LocalDate(1'000'000'000)},
                     {"Duration", "DURATION", "12"},
                     {"AllowedDuration", "ALLOWED_DURATION", "600"},
                 });
  // Open has a command of its own, with the object right after the verb. The others send ALTER
  // VOICEMAIL 9 and then their own name in capitals.
  ExpectExchanges(voicemail, {
                                 {Do("Open"), "OPEN VOICEMAIL 9"},
                                 {Do("StartPlayback"), "ALTER VOICEMAIL 9 STARTPLAYBACK"},
                                 {Do("StopPlayback"), "ALTER VOICEMAIL 9 STOPPLAYBACK"},
                                 {Do("Upload"), "ALTER VOICEMAIL 9 UPLOAD"},
                                 {Do("Download"), "ALTER VOICEMAIL 9 DOWNLOAD"},
                                 {Do("StartRecording"), "ALTER VOICEMAIL 9 STARTRECORDING"},
                                 {Do("StopRecording"), "ALTER VOICEMAIL 9 STOPRECORDING"},
                                 {Do("Delete"), "ALTER VOICEMAIL 9 DELETE"},
                                 {Do("StartPlaybackInCall"), "ALTER VOICEMAIL 9 STARTPLAYBACKINCALL"},
                                 {Do("SetUnplayed"), "ALTER VOICEMAIL 9 SETUNPLAYED"},
                             });
}

}  // namespace
}  // namespace Testing
