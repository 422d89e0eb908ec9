// Calls: their properties, the actions on them, their devices and the call history.
#include "link/OrvixApi.h"
#include "link/Text.h"
#include "link/Values.h"
#include "link/Words.h"

namespace OrvixLink {
namespace {

/// Older clients have no ALTER CALL for the changes of state, and take a write of a property instead.
bool CanAlterCalls(const CClientVersion& version) { return version.IsAtLeastText(L"2.0.0.69"); }

CLine WithDevices(CLine command, Text soundCard, Text file, Text port) {
  const std::pair<const wchar_t*, Text> fields[] = {{L"SOUNDCARD=", soundCard}, {L"FILE=", file}, {L"PORT=", port}};
  for (const wchar_t* separator = L" "; const auto& [key, value] : fields) {
    if (!value.empty()) command.Append({std::exchange(separator, L", "), key, Quoted(value)});
  }
  return command;
}

}  // namespace

HRESULT COrvixApi::GetCallProperty(Text callId, Text property, std::wstring& value) {
  return ReadProperty(L"CALL", callId, property, value);
}

HRESULT COrvixApi::GetCallStatusText(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"STATUS", value);
}

HRESULT COrvixApi::GetCallStatus(Text callId, TCallStatus& value) {
  return ReadAs(ParseCallStatus, value, &COrvixApi::GetCallStatusText, callId);
}

HRESULT COrvixApi::GetCallTransferStatus(Text callId, TCallStatus& value) {
  return ReadAs(ParseCallStatus, value, &COrvixApi::GetCallStatusText, callId);
}

HRESULT COrvixApi::GetCallTypeText(Text callId, std::wstring& value) { return GetCallProperty(callId, L"TYPE", value); }

HRESULT COrvixApi::GetCallType(Text callId, TCallType& value) {
  return ReadAs(ParseCallType, value, &COrvixApi::GetCallTypeText, callId);
}

HRESULT COrvixApi::GetCallFailureReasonText(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"FAILUREREASON", value);
}

HRESULT COrvixApi::GetCallFailureReason(Text callId, LONG& value) {
  return ReadAs(ToNumber, value, &COrvixApi::GetCallFailureReasonText, callId);
}

HRESULT COrvixApi::GetCallVideoStatusText(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"VIDEO_STATUS", value);
}

HRESULT COrvixApi::GetCallVideoStatus(Text callId, TCallVideoStatus& value) {
  return ReadAs(ParseCallVideoStatus, value, &COrvixApi::GetCallVideoStatusText, callId);
}

HRESULT COrvixApi::GetCallVideoSendStatusText(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"VIDEO_SEND_STATUS", value);
}

HRESULT COrvixApi::GetCallVideoSendStatus(Text callId, TCallVideoSendStatus& value) {
  return ReadAs(ParseCallVideoSendStatus, value, &COrvixApi::GetCallVideoSendStatusText, callId);
}

HRESULT COrvixApi::GetCallVideoReceiveStatusText(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"VIDEO_RECEIVE_STATUS", value);
}

HRESULT COrvixApi::GetCallVideoReceiveStatus(Text callId, TCallVideoSendStatus& value) {
  return ReadAs(ParseCallVideoSendStatus, value, &COrvixApi::GetCallVideoReceiveStatusText, callId);
}

HRESULT COrvixApi::GetCallTimestamp(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"TIMESTAMP", value);
}

HRESULT COrvixApi::GetCallPartnerHandle(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"PARTNER_HANDLE", value);
}

HRESULT COrvixApi::GetCallPartnerDispName(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"PARTNER_DISPNAME", value);
}

HRESULT COrvixApi::GetCallConfId(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"CONF_ID", value);
}

HRESULT COrvixApi::GetCallConfParticipantsCount(Text callId, LONG& value) {
  RETURN_IF_FAILED(RequireProtocol(4));
  return ReadAs(ToNumber, value, &COrvixApi::GetCallProperty, callId, L"CONF_PARTICIPANTS_COUNT");
}

HRESULT COrvixApi::GetCallDuration(Text callId, LONG& value) {
  return ReadAs(ToNumber, value, &COrvixApi::GetCallProperty, callId, L"DURATION");
}

HRESULT COrvixApi::GetCallPstnNumber(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"PSTN_NUMBER", value);
}

HRESULT COrvixApi::GetCallPstnStatus(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"PSTN_STATUS", value);
}

HRESULT COrvixApi::GetCallSubject(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"SUBJECT", value);
}

HRESULT COrvixApi::GetCallSeen(Text callId, std::wstring& value) { return GetCallProperty(callId, L"SEEN", value); }

HRESULT COrvixApi::GetCallVmDuration(Text callId, LONG& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return ReadAs(ToNumber, value, &COrvixApi::GetCallProperty, callId, L"VM_DURATION");
}

HRESULT COrvixApi::GetCallVmAllowedDuration(Text callId, LONG& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return ReadAs(ToNumber, value, &COrvixApi::GetCallProperty, callId, L"VM_ALLOWED_DURATION");
}

HRESULT COrvixApi::GetCallRate(Text callId, LONG& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return ReadAs(ToNumber, value, &COrvixApi::GetCallProperty, callId, L"RATE");
}

HRESULT COrvixApi::GetCallRateCurrency(Text callId, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetCallProperty(callId, L"RATE_CURRENCY", value);
}

HRESULT COrvixApi::GetCallRatePrecision(Text callId, LONG& value) {
  return ReadAs(ToNumber, value, &COrvixApi::GetCallProperty, callId, L"RATE_PRECISION");
}

HRESULT COrvixApi::GetCallForwardedBy(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"FORWARDED_BY", value);
}

HRESULT COrvixApi::GetCallTransferredBy(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"TRANSFERRED_BY", value);
}

HRESULT COrvixApi::GetCallTransferredTo(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"TRANSFERRED_TO", value);
}

HRESULT COrvixApi::GetCallTargetIdentity(Text callId, std::wstring& value) {
  return GetCallProperty(callId, L"TARGET_IDENTITY", value);
}

HRESULT COrvixApi::GetCallVaaInputStatus(Text callId, bool& value) {
  return ReadAs(IsTrue, value, &COrvixApi::GetCallProperty, callId, L"VAA_INPUT_STATUS");
}

HRESULT COrvixApi::GetCallTransferActive(Text callId, bool& value) {
  return ReadAs(IsTrue, value, &COrvixApi::GetCallProperty, callId, L"TRANSFER_ACTIVE");
}

HRESULT COrvixApi::SetCallProperty(Text callId, Text property, Text value) {
  return WriteProperty(L"CALL", callId, property, Rest(value));
}

HRESULT COrvixApi::SetCallSeen(Text callId) { return SetCallProperty(callId, L"SEEN", {}); }

HRESULT COrvixApi::SetCallStatus(Text callId, TCallStatus status) {
  if (status != clsInProgress && status != clsOnHold && status != clsFinished) return E_INVALIDARG;
  return SetCallProperty(callId, L"STATUS", WordOf(status));
}

HRESULT COrvixApi::AlterCallStartVideoSend(Text callId) {
  return Act({L"ALTER CALL ", Word(callId), L" START_VIDEO_SEND"});
}

HRESULT COrvixApi::AlterCallStopVideoSend(Text callId) {
  return Act({L"ALTER CALL ", Word(callId), L" STOP_VIDEO_SEND"});
}

HRESULT COrvixApi::AlterCallStartVideoReceive(Text callId) {
  return Act({L"ALTER CALL ", Word(callId), L" START_VIDEO_RECEIVE"});
}

HRESULT COrvixApi::AlterCallStopVideoReceive(Text callId) {
  return Act({L"ALTER CALL ", Word(callId), L" STOP_VIDEO_RECEIVE"});
}

HRESULT COrvixApi::AlterCallEndRedirectToVoicemail(Text callId) {
  return Act({L"ALTER CALL ", Word(callId), L" END REDIRECT_TO_VOICEMAIL"});
}

HRESULT COrvixApi::AlterCallEndForwardCall(Text callId) {
  return Act({L"ALTER CALL ", Word(callId), L" END FORWARD_CALL"});
}

HRESULT COrvixApi::AlterCallTransfer(Text callId, Text target) {
  return Act({L"ALTER CALL ", Word(callId), L" TRANSFER ", Rest(target)});
}

HRESULT COrvixApi::GetCallCanTransfer(Text callId, Text target, bool& can) {
  return AskAs(IsTrue, can, {L"GET CALL ", Word(callId), L" CAN_TRANSFER ", Rest(target)},
               {L"CALL ", Word(callId), L" CAN_TRANSFER ", Rest(target)});
}

HRESULT COrvixApi::AlterCallAnswer(Text callId) {
  if (!CanAlterCalls(m_clientVersion)) return SetCallStatus(callId, clsInProgress);
  return Act({L"ALTER CALL ", Word(callId), L" ANSWER"});
}

HRESULT COrvixApi::AlterCallHangup(Text callId) {
  if (!CanAlterCalls(m_clientVersion)) return SetCallStatus(callId, clsFinished);
  return Act({L"ALTER CALL ", Word(callId), L" HANGUP"});
}

HRESULT COrvixApi::AlterCallResume(Text callId) {
  if (!CanAlterCalls(m_clientVersion)) return SetCallStatus(callId, clsInProgress);
  return Act({L"ALTER CALL ", Word(callId), L" RESUME"});
}

HRESULT COrvixApi::AlterCallHold(Text callId) {
  if (!CanAlterCalls(m_clientVersion)) return SetCallStatus(callId, clsOnHold);
  return Act({L"ALTER CALL ", Word(callId), L" HOLD"});
}

HRESULT COrvixApi::AlterCallJoinConference(Text callId, Text otherId) {
  RETURN_IF_FAILED(RequireProtocol(4));
  if (!CanAlterCalls(m_clientVersion)) return SetCallProperty(callId, L"JOIN_CONFERENCE", otherId);
  return Act({L"ALTER CALL ", Word(callId), L" JOIN_CONFERENCE ", Word(otherId)});
}

HRESULT COrvixApi::AlterCallDtmf(Text callId, Text tones) {
  RETURN_IF_FAILED(RequireProtocol(3));
  if (!CanAlterCalls(m_clientVersion)) return SetCallProperty(callId, L"DTMF", tones);
  return Act({L"ALTER CALL ", Word(callId), L" DTMF ", Rest(tones)});
}

HRESULT COrvixApi::AlterCallSetDevices(Text callId, Text direction, Text soundCard, Text file, Text port) {
  return Act(WithDevices({L"ALTER CALL ", Word(callId), L" SET_", Word(direction)}, soundCard, file, port));
}

HRESULT COrvixApi::AlterCallSetCaptureMic(Text callId, Text file, Text port) {
  return AlterCallSetDevices(callId, L"CAPTURE_MIC", {}, file, port);
}

HRESULT COrvixApi::PlaceCall(Text first, Text second, Text third, Text fourth, std::wstring& callId) {
  if (first.empty()) return E_INVALIDARG;
  CLine command{L"CALL ", Rest(first)};
  for (const Text further : {second, third, fourth}) {
    if (further.empty()) continue;
    RETURN_IF_FAILED(RequireProtocol(4));
    command.Append({L", ", Rest(further)});
  }
  return AskAs(FirstWord, callId, command, {L"CALL"});
}

HRESULT COrvixApi::ClearCallHistoryAll(Text user) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"CLEAR CALLHISTORY ALL ", Word(ToLower(user))}, {L"CLEAR CALLHISTORY ALL"});
}

HRESULT COrvixApi::ClearCallHistoryMissed(Text user) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"CLEAR CALLHISTORY MISSED ", Word(ToLower(user))}, {L"CLEAR CALLHISTORY MISSED"});
}

HRESULT COrvixApi::ClearCallHistoryIncoming(Text user) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"CLEAR CALLHISTORY INCOMING ", Word(ToLower(user))}, {L"CLEAR CALLHISTORY INCOMING"});
}

HRESULT COrvixApi::ClearCallHistoryOutgoing(Text user) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"CLEAR CALLHISTORY OUTGOING ", Word(ToLower(user))}, {L"CLEAR CALLHISTORY OUTGOING"});
}

HRESULT COrvixApi::SearchCallList(Text search, Text target, std::wstring& list) {
  return SearchList(search, target, {L"CALLS "}, list);
}

HRESULT COrvixApi::SearchCalls(Text target, std::wstring& list) { return SearchCallList(L"CALLS", target, list); }

HRESULT COrvixApi::SearchActiveCalls(std::wstring& list) { return SearchCallList(L"ACTIVECALLS", {}, list); }

HRESULT COrvixApi::SearchMissedCalls(std::wstring& list) { return SearchCallList(L"MISSEDCALLS", {}, list); }

}  // namespace OrvixLink
