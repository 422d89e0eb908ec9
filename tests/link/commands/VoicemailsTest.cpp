#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

constexpr Id kVoicemail{L"9"};

TEST(Voicemails, Properties) {
  CCommandRig rig;
  rig.ExpectReadings<5>({
      {{&Api::GetVoicemailTypeText, kVoicemail}, "GET VOICEMAIL 9 TYPE"},
      {{&Api::GetVoicemailType, kVoicemail}, "GET VOICEMAIL 9 TYPE", "OUTGOING", vmtOutgoing},
      {{&Api::GetVoicemailStatusText, kVoicemail}, "GET VOICEMAIL 9 STATUS"},
      {{&Api::GetVoicemailStatus, kVoicemail}, "GET VOICEMAIL 9 STATUS", "BLANK", vmsBlank},
      {{&Api::GetVoicemailFailureReasonText, kVoicemail}, "GET VOICEMAIL 9 FAILUREREASON"},
      {{&Api::GetVoicemailFailureReason, kVoicemail}, "GET VOICEMAIL 9 FAILUREREASON", "MISC_ERROR", vmrMiscError},
      {{&Api::GetVoicemailPartnerHandle, kVoicemail}, "GET VOICEMAIL 9 PARTNER_HANDLE"},
      {{&Api::GetVoicemailPartnerDispName, kVoicemail}, "GET VOICEMAIL 9 PARTNER_DISPNAME"},
      {{&Api::GetVoicemailTimestamp, kVoicemail}, "GET VOICEMAIL 9 TIMESTAMP"},
      {{&Api::GetVoicemailDuration, kVoicemail}, "GET VOICEMAIL 9 DURATION", "42", 42},
      {{&Api::GetVoicemailAllowedDuration, kVoicemail}, "GET VOICEMAIL 9 ALLOWED_DURATION", "42", 42},
  });
}

TEST(Voicemails, Actions) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::SearchGreeting, L"Bob"}, "SEARCH GREETING Bob", "VOICEMAILS ", "1, 2", "1, 2"},
      {{&Api::AlterVoicemailSetUnplayed, kVoicemail}, "ALTER VOICEMAIL 9 SETUNPLAYED"},
  });
  rig.ExpectExchanges<5>({
      {{&Api::SearchVoicemails}, "SEARCH VOICEMAILS", "VOICEMAILS ", "1, 2", "1, 2"},
      {{&Api::SearchMissedVoicemails}, "SEARCH MISSEDVOICEMAILS", "VOICEMAILS ", "1, 2", "1, 2"},
      {{&Api::ClearVoicemailHistory}, "CLEAR VOICEMAILHISTORY"},
      {{&Api::OpenVoicemail, L"9"}, "OPEN VOICEMAIL 9"},
      {{&Api::AlterVoicemailStartRecording, kVoicemail},
       "ALTER VOICEMAIL 9 STARTRECORDING",
       "ALTER VOICEMAIL STARTRECORDING"},
      {{&Api::AlterVoicemailStopRecording, kVoicemail}, "ALTER VOICEMAIL 9 STOPRECORDING"},
      {{&Api::AlterVoicemailStartPlayback, kVoicemail}, "ALTER VOICEMAIL 9 STARTPLAYBACK"},
      {{&Api::AlterVoicemailStopPlayback, kVoicemail}, "ALTER VOICEMAIL 9 STOPPLAYBACK"},
      {{&Api::AlterVoicemailUpload, kVoicemail}, "ALTER VOICEMAIL 9 UPLOAD"},
      {{&Api::AlterVoicemailDownload, kVoicemail}, "ALTER VOICEMAIL 9 DOWNLOAD"},
      {{&Api::AlterVoicemailDelete, kVoicemail}, "ALTER VOICEMAIL 9 DELETE"},
      {{&Api::AlterVoicemailStartPlaybackInCall, kVoicemail}, "ALTER VOICEMAIL 9 STARTPLAYBACKINCALL"},
      {{&Api::SendVoicemail, L"Bob"}, "VOICEMAIL Bob", "VOICEMAIL ", "9 STATUS BLANK", 9},
      {{&Api::SendVoicemail, L"Bob"}, "VOICEMAIL Bob", "VOICEMAIL ", " 9", 0},
  });
}

}  // namespace
}  // namespace Testing
