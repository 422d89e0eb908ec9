// Voicemails: their properties, the actions on them, sending and searching them.
#include "link/OrvixApi.h"
#include "link/Text.h"
#include "link/Values.h"
#include "link/Words.h"

namespace OrvixLink {

HRESULT COrvixApi::GetVoicemailProperty(Text id, Text property, std::wstring& value) {
  return ReadProperty(L"VOICEMAIL", id, property, value);
}

HRESULT COrvixApi::GetVoicemailTypeText(Text id, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetVoicemailProperty(id, L"TYPE", value);
}

HRESULT COrvixApi::GetVoicemailType(Text id, TVoicemailType& value) {
  return ReadAs(ParseVoicemailType, value, &COrvixApi::GetVoicemailTypeText, id);
}

HRESULT COrvixApi::GetVoicemailStatusText(Text id, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetVoicemailProperty(id, L"STATUS", value);
}

HRESULT COrvixApi::GetVoicemailStatus(Text id, TVoicemailStatus& value) {
  return ReadAs(ParseVoicemailStatus, value, &COrvixApi::GetVoicemailStatusText, id);
}

HRESULT COrvixApi::GetVoicemailFailureReasonText(Text id, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetVoicemailProperty(id, L"FAILUREREASON", value);
}

HRESULT COrvixApi::GetVoicemailFailureReason(Text id, TVoicemailFailureReason& value) {
  return ReadAs(ParseVoicemailFailureReason, value, &COrvixApi::GetVoicemailFailureReasonText, id);
}

HRESULT COrvixApi::GetVoicemailPartnerHandle(Text id, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetVoicemailProperty(id, L"PARTNER_HANDLE", value);
}

HRESULT COrvixApi::GetVoicemailPartnerDispName(Text id, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetVoicemailProperty(id, L"PARTNER_DISPNAME", value);
}

HRESULT COrvixApi::GetVoicemailTimestamp(Text id, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetVoicemailProperty(id, L"TIMESTAMP", value);
}

HRESULT COrvixApi::GetVoicemailDuration(Text id, LONG& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return ReadAs(ToNumber, value, &COrvixApi::GetVoicemailProperty, id, L"DURATION");
}

HRESULT COrvixApi::GetVoicemailAllowedDuration(Text id, LONG& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return ReadAs(ToNumber, value, &COrvixApi::GetVoicemailProperty, id, L"ALLOWED_DURATION");
}

HRESULT COrvixApi::SearchVoicemails(std::wstring& list) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Ask({L"SEARCH VOICEMAILS"}, {L"VOICEMAILS "}, list);
}

HRESULT COrvixApi::SearchMissedVoicemails(std::wstring& list) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Ask({L"SEARCH MISSEDVOICEMAILS"}, {L"VOICEMAILS "}, list);
}

HRESULT COrvixApi::SearchGreeting(Text user, std::wstring& list) {
  return Ask({L"SEARCH GREETING ", Word(user)}, {L"VOICEMAILS "}, list);
}

HRESULT COrvixApi::ClearVoicemailHistory() {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"CLEAR VOICEMAILHISTORY"});
}

HRESULT COrvixApi::OpenVoicemail(Text id) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"OPEN VOICEMAIL ", Word(id)});
}

HRESULT COrvixApi::AlterVoicemailStartRecording(Text id) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"ALTER VOICEMAIL ", Word(id), L" STARTRECORDING"}, {L"ALTER VOICEMAIL STARTRECORDING"});
}

HRESULT COrvixApi::AlterVoicemailStopRecording(Text id) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"ALTER VOICEMAIL ", Word(id), L" STOPRECORDING"});
}

HRESULT COrvixApi::AlterVoicemailStartPlayback(Text id) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"ALTER VOICEMAIL ", Word(id), L" STARTPLAYBACK"});
}

HRESULT COrvixApi::AlterVoicemailStopPlayback(Text id) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"ALTER VOICEMAIL ", Word(id), L" STOPPLAYBACK"});
}

HRESULT COrvixApi::AlterVoicemailUpload(Text id) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"ALTER VOICEMAIL ", Word(id), L" UPLOAD"});
}

HRESULT COrvixApi::AlterVoicemailDownload(Text id) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"ALTER VOICEMAIL ", Word(id), L" DOWNLOAD"});
}

HRESULT COrvixApi::AlterVoicemailDelete(Text id) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"ALTER VOICEMAIL ", Word(id), L" DELETE"});
}

HRESULT COrvixApi::AlterVoicemailStartPlaybackInCall(Text id) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Act({L"ALTER VOICEMAIL ", Word(id), L" STARTPLAYBACKINCALL"});
}

HRESULT COrvixApi::AlterVoicemailSetUnplayed(Text id) { return Act({L"ALTER VOICEMAIL ", Word(id), L" SETUNPLAYED"}); }

HRESULT COrvixApi::SendVoicemail(Text user, LONG& id) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return AskAs([](Text value) { return ToNumber(FirstWord(value)); }, id, {L"VOICEMAIL ", Word(user)}, {L"VOICEMAIL "});
}

}  // namespace OrvixLink
