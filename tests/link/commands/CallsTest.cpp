#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

constexpr Id kCall{L"12"};

TEST(Calls, Properties) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetCallStatusText, kCall}, "GET CALL 12 STATUS"},
      {{&Api::GetCallStatus, kCall}, "GET CALL 12 STATUS", "BUSY", clsBusy},
      {{&Api::GetCallTransferStatus, kCall}, "GET CALL 12 STATUS", "BUSY", clsBusy},
      {{&Api::GetCallTypeText, kCall}, "GET CALL 12 TYPE"},
      {{&Api::GetCallType, kCall}, "GET CALL 12 TYPE", "INCOMING_P2P", cltIncomingP2P},
      {{&Api::GetCallFailureReasonText, kCall}, "GET CALL 12 FAILUREREASON"},
      {{&Api::GetCallFailureReason, kCall}, "GET CALL 12 FAILUREREASON", "42", 42},
      {{&Api::GetCallVideoStatusText, kCall}, "GET CALL 12 VIDEO_STATUS"},
      {{&Api::GetCallVideoStatus, kCall}, "GET CALL 12 VIDEO_STATUS", "VIDEO_SEND_ENABLED", cvsSendEnabled},
      {{&Api::GetCallVideoSendStatusText, kCall}, "GET CALL 12 VIDEO_SEND_STATUS"},
      {{&Api::GetCallVideoSendStatus, kCall}, "GET CALL 12 VIDEO_SEND_STATUS", "PAUSED", vssPaused},
      {{&Api::GetCallVideoReceiveStatusText, kCall}, "GET CALL 12 VIDEO_RECEIVE_STATUS"},
      {{&Api::GetCallVideoReceiveStatus, kCall}, "GET CALL 12 VIDEO_RECEIVE_STATUS", "PAUSED", vssPaused},
      {{&Api::GetCallTimestamp, kCall}, "GET CALL 12 TIMESTAMP"},
      {{&Api::GetCallPartnerHandle, kCall}, "GET CALL 12 PARTNER_HANDLE"},
      {{&Api::GetCallPartnerDispName, kCall}, "GET CALL 12 PARTNER_DISPNAME"},
      {{&Api::GetCallConfId, kCall}, "GET CALL 12 CONF_ID"},
      {{&Api::GetCallDuration, kCall}, "GET CALL 12 DURATION", "42", 42},
      {{&Api::GetCallPstnNumber, kCall}, "GET CALL 12 PSTN_NUMBER"},
      {{&Api::GetCallPstnStatus, kCall}, "GET CALL 12 PSTN_STATUS"},
      {{&Api::GetCallSubject, kCall}, "GET CALL 12 SUBJECT"},
      {{&Api::GetCallSeen, kCall}, "GET CALL 12 SEEN"},
      {{&Api::GetCallRatePrecision, kCall}, "GET CALL 12 RATE_PRECISION", "42", 42},
      {{&Api::GetCallForwardedBy, kCall}, "GET CALL 12 FORWARDED_BY"},
      {{&Api::GetCallTransferredBy, kCall}, "GET CALL 12 TRANSFERRED_BY"},
      {{&Api::GetCallTransferredTo, kCall}, "GET CALL 12 TRANSFERRED_TO"},
      {{&Api::GetCallTargetIdentity, kCall}, "GET CALL 12 TARGET_IDENTITY"},
      {{&Api::GetCallVaaInputStatus, kCall}, "GET CALL 12 VAA_INPUT_STATUS", " true\t", true},
      {{&Api::GetCallTransferActive, kCall}, "GET CALL 12 TRANSFER_ACTIVE", " true\t", true},
  });
  rig.ExpectReadings<4>({
      {{&Api::GetCallConfParticipantsCount, kCall}, "GET CALL 12 CONF_PARTICIPANTS_COUNT", "42", 42},
  });
  rig.ExpectReadings<5>({
      {{&Api::GetCallVmDuration, kCall}, "GET CALL 12 VM_DURATION", "42", 42},
      {{&Api::GetCallVmAllowedDuration, kCall}, "GET CALL 12 VM_ALLOWED_DURATION", "42", 42},
      {{&Api::GetCallRate, kCall}, "GET CALL 12 RATE", "42", 42},
      {{&Api::GetCallRateCurrency, kCall}, "GET CALL 12 RATE_CURRENCY"},
  });
}

TEST(Calls, Actions) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::SetCallSeen, kCall}, "SET CALL 12 SEEN", "CALL 12 STATUS"},
      {{&Api::SetCallStatus, kCall, clsOnHold}, "SET CALL 12 STATUS ONHOLD", "CALL 12 STATUS"},
      {{&Api::AlterCallStartVideoSend, kCall}, "ALTER CALL 12 START_VIDEO_SEND"},
      {{&Api::AlterCallStopVideoSend, kCall}, "ALTER CALL 12 STOP_VIDEO_SEND"},
      {{&Api::AlterCallStartVideoReceive, kCall}, "ALTER CALL 12 START_VIDEO_RECEIVE"},
      {{&Api::AlterCallStopVideoReceive, kCall}, "ALTER CALL 12 STOP_VIDEO_RECEIVE"},
      {{&Api::AlterCallEndRedirectToVoicemail, kCall}, "ALTER CALL 12 END REDIRECT_TO_VOICEMAIL"},
      {{&Api::AlterCallEndForwardCall, kCall}, "ALTER CALL 12 END FORWARD_CALL"},
      {{&Api::AlterCallTransfer, kCall, L"Bob, Eve"}, "ALTER CALL 12 TRANSFER Bob, Eve"},
      {{&Api::GetCallCanTransfer, kCall, L"Bob"},
       "GET CALL 12 CAN_TRANSFER Bob",
       "CALL 12 CAN_TRANSFER Bob",
       " true ",
       true},
  });
  rig.ExpectInvalid({
      {&Api::SetCallStatus, kCall, clsUnknown},
      {&Api::SetCallStatus, kCall, clsRinging},
      {&Api::SetCallStatus, kCall, clsMissed},
  });
}

TEST(Calls, NewerClientsAlterTheState) {
  CCommandRig rig("2.0.0.69");
  rig.ExpectExchanges({
      {{&Api::AlterCallAnswer, kCall}, "ALTER CALL 12 ANSWER"},
      {{&Api::AlterCallHangup, kCall}, "ALTER CALL 12 HANGUP"},
      {{&Api::AlterCallResume, kCall}, "ALTER CALL 12 RESUME"},
      {{&Api::AlterCallHold, kCall}, "ALTER CALL 12 HOLD"},
  });
  rig.ExpectExchanges<3>({{{&Api::AlterCallDtmf, kCall, L"1 #"}, "ALTER CALL 12 DTMF 1 #"}});
  rig.ExpectExchanges<4>({{{&Api::AlterCallJoinConference, kCall, L"13"}, "ALTER CALL 12 JOIN_CONFERENCE 13"}});
}

TEST(Calls, OlderClientsGetAWriteOfAProperty) {
  CCommandRig rig("2.0.7.68");
  rig.ExpectExchanges({
      {{&Api::AlterCallAnswer, kCall}, "SET CALL 12 STATUS INPROGRESS", "CALL 12 STATUS"},
      {{&Api::AlterCallHangup, kCall}, "SET CALL 12 STATUS FINISHED", "CALL 12 STATUS"},
      {{&Api::AlterCallResume, kCall}, "SET CALL 12 STATUS INPROGRESS", "CALL 12 STATUS"},
      {{&Api::AlterCallHold, kCall}, "SET CALL 12 STATUS ONHOLD", "CALL 12 STATUS"},
  });
  rig.ExpectExchanges<3>({{{&Api::AlterCallDtmf, kCall, L"1 #"}, "SET CALL 12 DTMF 1 #", "SET CALL 12 DTMF"}});
  rig.ExpectExchanges<4>({
      {{&Api::AlterCallJoinConference, kCall, L"13"}, "SET CALL 12 JOIN_CONFERENCE 13", "CALL 12 CONF_ID"},
  });
}

TEST(Calls, OnlyTheDevicesThatAreGivenGoOut) {
  CCommandRig rig;
  constexpr auto kSet = &Api::AlterCallSetDevices;
  rig.ExpectExchanges({
      {{kSet, kCall, L"INPUT", L"A b", L"c", L"5"}, R"(ALTER CALL 12 SET_INPUT SOUNDCARD="A b", FILE="c", PORT="5")"},
      {{kSet, kCall, L"OUTPUT", L"A", L"", L"5"}, R"(ALTER CALL 12 SET_OUTPUT SOUNDCARD="A", PORT="5")"},
      {{kSet, kCall, L"INPUT", L"", L"", L"5"}, R"(ALTER CALL 12 SET_INPUT PORT="5")"},
      {{kSet, kCall, L"INPUT", L"", L"", L""}, "ALTER CALL 12 SET_INPUT"},
      {{&Api::AlterCallSetCaptureMic, kCall, L"c", L"5"}, R"(ALTER CALL 12 SET_CAPTURE_MIC FILE="c", PORT="5")"},
  });
  rig.ExpectInvalid({
      {kSet, kCall, L"INPUT", LR"(A", FILE="secret.wav)", L"", L""},
      {kSet, kCall, L"INPUT", L"", L"\"", L""},
      {&Api::AlterCallSetCaptureMic, kCall, L"", L"5\""},
  });
}

TEST(Calls, PlacingOne) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::PlaceCall, L"+1 555", L"", L"", L""}, "CALL +1 555", "CALL", " 12 STATUS ROUTING", "12"},
  });
  rig.ExpectExchanges<4>({
      {{&Api::PlaceCall, L"Al", L"Bob", L"Cy", L"Di"}, "CALL Al, Bob, Cy, Di", "CALL", " 12 STATUS ROUTING", "12"},
      {{&Api::PlaceCall, L"Al", L"", L"", L"Di"}, "CALL Al, Di", "CALL", " 12", "12"},
  });
  rig.ExpectInvalid({{&Api::PlaceCall, L"", L"Bob", L"", L""}});
}

TEST(Calls, SearchesAndHistory) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::SearchCalls, L"Bob"}, "SEARCH CALLS bob", "CALLS ", "1, 2", "1, 2"},
      {{&Api::SearchCalls, L""}, "SEARCH CALLS", "CALLS ", "1, 2", "1, 2"},
      {{&Api::SearchActiveCalls}, "SEARCH ACTIVECALLS", "CALLS ", "1, 2", "1, 2"},
      {{&Api::SearchMissedCalls}, "SEARCH MISSEDCALLS", "CALLS ", "1, 2", "1, 2"},
  });
  rig.ExpectExchanges<5>({
      {{&Api::ClearCallHistoryAll, L"Bob"}, "CLEAR CALLHISTORY ALL bob", "CLEAR CALLHISTORY ALL"},
      {{&Api::ClearCallHistoryAll, L""}, "CLEAR CALLHISTORY ALL ", "CLEAR CALLHISTORY ALL"},
      {{&Api::ClearCallHistoryMissed, L"Bob"}, "CLEAR CALLHISTORY MISSED bob", "CLEAR CALLHISTORY MISSED"},
      {{&Api::ClearCallHistoryIncoming, L"Bob"}, "CLEAR CALLHISTORY INCOMING bob", "CLEAR CALLHISTORY INCOMING"},
      {{&Api::ClearCallHistoryOutgoing, L"Bob"}, "CLEAR CALLHISTORY OUTGOING bob", "CLEAR CALLHISTORY OUTGOING"},
  });
}

}  // namespace
}  // namespace Testing
