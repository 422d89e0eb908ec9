#include "conversion/Conversion.h"

#include "link/Words.h"

using Platform::Output;
using Platform::TextOf;

HRESULT CConversion::get_Language(BSTR* code) noexcept {
  const std::lock_guard guard(m_lock);
  return m_code.CopyTo(code);
}

HRESULT CConversion::put_Language(BSTR code) noexcept {
  if (!code) return E_POINTER;
  return Platform::Barrier([&] {
    const std::lock_guard guard(m_lock);
    m_code = Platform::CBstr::CopyOf(code);
    m_localization.SetLanguage(m_code.View());
  });
}

HRESULT CConversion::ValueToText(unsigned value, BSTR* text, Text prefix,
                                 std::initializer_list<const wchar_t*> suffixes, Text otherSuffix) noexcept {
  return Platform::Barrier([&] {
    const std::wstring key =
        std::wstring(prefix).append(value < suffixes.size() ? suffixes.begin()[value] : otherSuffix);
    const std::lock_guard guard(m_lock);
    return Platform::OutputText(m_localization.Translate(key), text);
  });
}

HRESULT CConversion::AttachmentStatusToText(TAttachmentStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sATTACHMENT_STATUS_",
                     {L"SUCCESS", L"PENDING", L"REFUSED", L"NOT_AVAILABLE", L"AVAILABLE"});
}

HRESULT CConversion::BuddyStatusToText(TBuddyStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sBUDDY_STATUS_", {L"NEVER", L"DELETED", L"PENDING", L"FRIEND"});
}

HRESULT CConversion::CallFailureReasonToText(TCallFailureReason reason, BSTR* text) noexcept {
  return ValueToText(reason, text, L"sCALL_FAILREASON_",
                     {L"MISC", L"NO_USER", L"USER_OFFLINE", L"NO_PROXY", L"SESSION_TERMINATED", L"NO_CODEC",
                      L"IO_ERROR", L"DEVICE_ERROR", L"BLOCKED", L"NOT_FRIEND", L"NOT_AUTHORIZED", L"SOUND_ERROR"},
                     L"SOUND_UNKNOWN");
}

HRESULT CConversion::CallStatusToText(TCallStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sCALL_STATUS_",
                     {L"NEVER_PLACED",
                      L"ROUTING",
                      L"EARLY_MEDIA",
                      L"FAILED",
                      L"RINGING",
                      L"IN_PROGRESS",
                      L"ON_HOLD",
                      L"FINISHED",
                      L"MISSED",
                      L"REFUSED",
                      L"BUSY",
                      L"CANCELLED",
                      L"ON_LOCALHOLD",
                      L"ON_REMOTEHOLD",
                      L"VOICEMAIL_BUFFER_GREETING",
                      L"VOICEMAIL_PLAY_GREETING",
                      L"VOICEMAIL_RECORD",
                      L"VOICEMAIL_UPLOAD",
                      L"VOICEMAIL_SENT",
                      L"VOICEMAIL_CANCELLED",
                      L"VOICEMAIL_FAILED"});
}

HRESULT CConversion::CallTypeToText(TCallType type, BSTR* text) noexcept {
  return ValueToText(type, text, L"sCALL_TYPE_",
                     {L"INCOMING_PSTN", L"OUTGOING_PSTN", L"INCOMING_P2P", L"OUTGOING_P2P"});
}

HRESULT CConversion::CallVideoSendStatusToText(TCallVideoSendStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sCALL_VIDEO_SEND_STATUS_",
                     {L"NA", L"AVAILABLE", L"STARTING", L"REJECTED", L"RUNNING", L"STOPPING", L"PAUSED"});
}

HRESULT CConversion::CallVideoStatusToText(TCallVideoStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sCALL_VIDEO_STATUS_",
                     {L"NONE", L"SEND_ENABLED", L"RECEIVE_ENABLED", L"BOTH_ENABLED"});
}

HRESULT CConversion::ChatLeaveReasonToText(TChatLeaveReason reason, BSTR* text) noexcept {
  return ValueToText(reason, text, L"sCHAT_LEAVEREASON_",
                     {L"NOT_FOUND", L"USER_INCAPABLE", L"ADDER_NOT_FRIEND", L"ADDED_NOT_AUTHORIZED", L"ADD_DECLINED",
                      L"UNSUBSCRIBED"});
}

HRESULT CConversion::ChatMessageStatusToText(TChatMessageStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sCHATMESSAGE_STATUS_", {L"SENDING", L"SENT", L"RECEIVED", L"READ"});
}

HRESULT CConversion::ChatMessageTypeToText(TChatMessageType type, BSTR* text) noexcept {
  return ValueToText(type, text, L"sCHATMESSAGE_TYPE_",
                     {L"CREATED_CHAT", L"SAW_MEMBERS", L"ADDED_MEMBERS", L"SET_TOPIC", L"SAID", L"LEFT", L"EMOTED"});
}

HRESULT CConversion::ChatStatusToText(TChatStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sCHAT_STATUS_",
                     {L"LEGACY_DIALOG", L"DIALOG", L"MULTI_ACCEPT", L"MULTI_SUBSCRIBED", L"UNSUBSCRIBED"});
}

HRESULT CConversion::ConnectionStatusToText(TConnectionStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sCONNECTION_STATUS_", {L"OFFLINE", L"CONNECTING", L"PAUSING", L"ONLINE"});
}

HRESULT CConversion::GroupTypeToText(TGroupType type, BSTR* text) noexcept {
  return ValueToText(type, text, L"sGROUP_TYPE_",
                     {L"CUSTOM", L"ALL_USERS", L"ALL_FRIENDS", L"ORVIX_FRIENDS", L"ORVIXOUT_FRIENDS", L"ONLINE_FRIENDS",
                      L"PENDING_AUTHORIZATION", L"RECENTLY_CONTACTED", L"WAIT_MY_AUTHORIZATION", L"AUTHORIZED_BY_ME",
                      L"BLOCKED_BY_ME", L"UNGROUPED_FRIENDS", L"SHARED_GROUP", L"PROPOSED_SHARED_GROUP"});
}

HRESULT CConversion::OnlineStatusToText(TOnlineStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sONLINE_STATUS_",
                     {L"OFFLINE", L"ONLINE", L"AWAY", L"NA", L"DND", L"ORVIXOUT", L"ORVIXME"});
}

HRESULT CConversion::SmsMessageStatusToText(TSmsMessageStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sSMS_MESSAGE_STATUS_",
                     {L"RECEIVED", L"READ", L"COMPOSING", L"SENDING_TO_SERVER", L"SENT_TO_SERVER", L"DELIVERED",
                      L"SOME_FAILED", L"FAILED"});
}

HRESULT CConversion::SmsMessageTypeToText(TSmsMessageType type, BSTR* text) noexcept {
  return ValueToText(type, text, L"sSMS_MESSAGE_TYPE_", {L"INCOMING", L"OUTGOING", L"CCREQUEST", L"CCSUBMIT"});
}

HRESULT CConversion::SmsTargetStatusToText(TSmsTargetStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sSMS_TARGET_STATUS_",
                     {L"UNDEFINED", L"ANALYZING", L"ACCEPTABLE", L"NOT_ROUTABLE", L"DELIVERY_PENDING",
                      L"DELIVERY_SUCCESS", L"DELIVERY_FAILED"});
}

HRESULT CConversion::UserSexToText(TUserSex sex, BSTR* text) noexcept {
  return ValueToText(sex, text, L"sUSER_SEX_", {L"MALE", L"FEMALE"});
}

HRESULT CConversion::UserStatusToText(TUserStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sUSER_STATUS_",
                     {L"OFFLINE", L"ONLINE", L"AWAY", L"NA", L"DND", L"INVISIBLE", L"LOGGEDOUT", L"ORVIXME"});
}

HRESULT CConversion::VoicemailFailureReasonToText(TVoicemailFailureReason reason, BSTR* text) noexcept {
  return ValueToText(reason, text, L"sVOICEMAIL_FAIL_",
                     {L"NOERROR", L"MISC", L"CONNECT", L"NO_PRIVILEGE", L"NO_VOICEMAIL", L"READ_ERROR", L"WRITE_ERROR",
                      L"RECORDING_ERROR", L"PLAYBACK_ERROR"});
}

HRESULT CConversion::VoicemailStatusToText(TVoicemailStatus status, BSTR* text) noexcept {
  return ValueToText(status, text, L"sVOICEMAIL_STATUS_",
                     {L"NOT_DOWNLOADED", L"DOWNLOADING", L"UNPLAYED", L"BUFFREING", L"PLAYING", L"PLAYED", L"BLANK",
                      L"RECORDING", L"RECORDED", L"UPLOADING", L"UPLOADED", L"DELETING", L"FAILED"});
}

HRESULT CConversion::VoicemailTypeToText(TVoicemailType type, BSTR* text) noexcept {
  return ValueToText(type, text, L"sVOICEMAIL_TYPE_",
                     {L"INCOMING", L"DEFAULT_GREETING", L"CUSTOM_GREETING", L"OUTGOING"});
}

HRESULT CConversion::TextToAttachmentStatus(BSTR word, TAttachmentStatus* status) noexcept {
  return Output(OrvixLink::ParseAttachmentStatus(TextOf(word)), status);
}

HRESULT CConversion::TextToBuddyStatus(BSTR word, TBuddyStatus* status) noexcept {
  return Output(OrvixLink::ParseBuddyStatus(TextOf(word)), status);
}

HRESULT CConversion::TextToCallStatus(BSTR word, TCallStatus* status) noexcept {
  return Output(OrvixLink::ParseCallStatus(TextOf(word)), status);
}

HRESULT CConversion::TextToCallType(BSTR word, TCallType* type) noexcept {
  return Output(OrvixLink::ParseCallType(TextOf(word)), type);
}

HRESULT CConversion::TextToChatMessageStatus(BSTR word, TChatMessageStatus* status) noexcept {
  return Output(OrvixLink::ParseChatMessageStatus(TextOf(word)), status);
}

HRESULT CConversion::TextToChatMessageType(BSTR word, TChatMessageType* type) noexcept {
  return Output(OrvixLink::ParseChatMessageType(TextOf(word)), type);
}

HRESULT CConversion::TextToConnectionStatus(BSTR word, TConnectionStatus* status) noexcept {
  return Output(OrvixLink::ParseConnectionStatus(TextOf(word)), status);
}

HRESULT CConversion::TextToGroupType(BSTR word, TGroupType* type) noexcept {
  return Output(OrvixLink::ParseGroupType(TextOf(word)), type);
}

HRESULT CConversion::TextToOnlineStatus(BSTR word, TOnlineStatus* status) noexcept {
  return Output(OrvixLink::ParseOnlineStatus(TextOf(word)), status);
}

HRESULT CConversion::TextToUserSex(BSTR word, TUserSex* sex) noexcept {
  return Output(OrvixLink::ParseUserSex(TextOf(word)), sex);
}

HRESULT CConversion::TextToUserStatus(BSTR word, TUserStatus* status) noexcept {
  return Output(OrvixLink::ParseUserStatus(TextOf(word)), status);
}

HRESULT CConversion::TextToVoicemailStatus(BSTR word, TVoicemailStatus* status) noexcept {
  return Output(OrvixLink::ParseVoicemailStatus(TextOf(word)), status);
}
