#include "link/Words.h"

#include "link/Text.h"

namespace OrvixLink {
namespace {

template <class Enumeration>
struct Entry {
  Text word;
  Enumeration value;
};

template <class Enumeration, size_t kCount>
Enumeration Parse(const Entry<Enumeration> (&table)[kCount], Text text) noexcept {
  text = Trim(text);
  for (const auto& entry : table) {
    if (EqualsNoCase(text, entry.word)) return entry.value;
  }
  return static_cast<Enumeration>(-1);
}

template <class Enumeration, size_t kCount>
Text Find(const Entry<Enumeration> (&table)[kCount], Enumeration value) noexcept {
  for (const auto& entry : table) {
    if (entry.value == value) return entry.word;
  }
  return {};
}

constexpr Entry<TAttachmentStatus> kAttachmentStatus[] = {
    {L"SUCCESS", apiAttachSuccess},     {L"PENDING", apiAttachPendingAuthorization},
    {L"REFUSED", apiAttachRefused},     {L"NOTAVAILABLE", apiAttachNotAvailable},
    {L"AVAILABLE", apiAttachAvailable},
};

constexpr Entry<TBuddyStatus> kBuddyStatus[] = {
    {L"0", budNeverBeenFriend},
    {L"1", budDeletedFriend},
    {L"2", budPendingAuthorization},
    {L"3", budFriend},
};

constexpr Entry<TCallStatus> kCallStatus[] = {
    {L"UNPLACED", clsUnplaced},
    {L"ROUTING", clsRouting},
    {L"EARLYMEDIA", clsEarlyMedia},
    {L"FAILED", clsFailed},
    {L"RINGING", clsRinging},
    {L"INPROGRESS", clsInProgress},
    {L"ONHOLD", clsOnHold},
    {L"FINISHED", clsFinished},
    {L"MISSED", clsMissed},
    {L"REFUSED", clsRefused},
    {L"BUSY", clsBusy},
    {L"CANCELLED", clsCancelled},
    {L"LOCALHOLD", clsLocalHold},
    {L"REMOTEHOLD", clsRemoteHold},
    {L"VM_BUFFERING_GREETING", clsVoicemailBufferingGreeting},
    {L"VM_PLAYING_GREETING", clsVoicemailPlayingGreeting},
    {L"VM_RECORDING", clsVoicemailRecording},
    {L"VM_UPLOADING", clsVoicemailUploading},
    {L"VM_SENT", clsVoicemailSent},
    {L"VM_CANCELLED", clsVoicemailCancelled},
    {L"VM_FAILED", clsVoicemailFailed},
    {L"TRANSFERRING", clsTransferring},
    {L"TRANSFERRED", clsTransferred},
};

constexpr Entry<TCallType> kCallType[] = {
    {L"INCOMING_PSTN", cltIncomingPSTN},
    {L"OUTGOING_PSTN", cltOutgoingPSTN},
    {L"INCOMING_P2P", cltIncomingP2P},
    {L"OUTGOING_P2P", cltOutgoingP2P},
};

constexpr Entry<TCallVideoSendStatus> kCallVideoSendStatus[] = {
    {L"NOT_AVAILABLE", vssNotAvailable},
    {L"AVAILABLE", vssAvailable},
    {L"STARTING", vssStarting},
    {L"REJECTED", vssRejected},
    {L"RUNNING", vssRunning},
    {L"STOPPING", vssStopping},
    {L"PAUSED", vssPaused},
};

constexpr Entry<TCallVideoStatus> kCallVideoStatus[] = {
    {L"VIDEO_NONE", cvsNone},
    {L"VIDEO_SEND_ENABLED", cvsSendEnabled},
    {L"VIDEO_RECV_ENABLED", cvsReceiveEnabled},
    {L"VIDEO_BOTH_ENABLED", cvsBothEnabled},
};

constexpr Entry<TChatLeaveReason> kChatLeaveReason[] = {
    {L"USER_NOT_FOUND", leaUserNotFound},
    {L"USER_INCAPABLE", leaUserIncapable},
    {L"ADDER_MUST_BE_FRIEND", leaAdderNotFriend},
    {L"ADDED_MUST_BE_AUTHORIZED", leaAddedNotAuthorized},
    {L"DECLINE_ADD", leaAddDeclined},
    {L"UNSUBSCRIBE", leaUnsubscribe},
};

constexpr Entry<TChatMemberRole> kChatMemberRole[] = {
    {L"CREATOR", chatMemberRoleCreator}, {L"MASTER", chatMemberRoleMaster},     {L"HELPER", chatMemberRoleHelper},
    {L"USER", chatMemberRoleUser},       {L"LISTENER", chatMemberRoleListener}, {L"APPLICANT", chatMemberRoleApplicant},
};

constexpr Entry<TChatMessageStatus> kChatMessageStatus[] = {
    {L"SENDING", cmsSending},
    {L"SENT", cmsSent},
    {L"RECEIVED", cmsReceived},
    {L"READ", cmsRead},
};

constexpr Entry<TChatMessageType> kChatMessageType[] = {
    {L"CREATEDCHATWITH", cmeCreatedChatWith},
    {L"SAWMEMBERS", cmeSawMembers},
    {L"ADDEDMEMBERS", cmeAddedMembers},
    {L"SETTOPIC", cmeSetTopic},
    {L"SAID", cmeSaid},
    {L"LEFT", cmeLeft},
    {L"EMOTED", cmeEmoted},
    {L"POSTEDCONTACTS", cmePostedContacts},
    {L"GAP_IN_CHAT", cmeGapInChat},
    {L"SETROLE", cmeSetRole},
    {L"KICKED", cmeKicked},
    {L"SETOPTIONS", cmeSetOptions},
    {L"KICKBANNED", cmeKickBanned},
    {L"JOINEDASAPPLICANT", cmeJoinedAsApplicant},
    {L"SETPICTURE", cmeSetPicture},
    {L"SETGUIDELINES", cmeSetGuidelines},
};

constexpr Entry<TChatMyStatus> kChatMyStatus[] = {
    {L"CONNECTING", chatStatusConnecting},
    {L"WAITING_REMOTE_ACCEPT", chatStatusWaitingRemoteAccept},
    {L"ACCEPT_REQUIRED", chatStatusAcceptRequired},
    {L"PASSWORD_REQUIRED", chatStatusPasswordRequired},
    {L"SUBSCRIBED", chatStatusSubscribed},
    {L"UNSUBSCRIBED", chatStatusUnsubscribed},
    {L"CHAT_DISBANDED", chatStatusDisbanded},
    {L"QUEUED_BECAUSE_CHAT_IS_FULL", chatStatusQueuedBecauseChatIsFull},
    {L"APPLICATION_DENIED", chatStatusApplicationDenied},
    {L"KICKED", chatStatusKicked},
    {L"BANNED", chatStatusBanned},
    {L"RETRY_CONNECTING", chatStatusRetryConnecting},
};

constexpr Entry<TChatStatus> kChatStatus[] = {
    {L"LEGACY_DIALOG", chsLegacyDialog},       {L"DIALOG", chsDialog},
    {L"MULTI_NEEDACCEPT", chsMultiNeedAccept}, {L"MULTI_SUBSCRIBED", chsMultiSubscribed},
    {L"UNSUBSCRIBED", chsUnsubscribed},
};

constexpr Entry<TChatType> kChatType[] = {
    {L"DIALOG", chatTypeDialog},
    {L"LEGACY_DIALOG", chatTypeLegacyDialog},
    {L"LEGACY_UNSUBSCRIBED", chatTypeLegacyUnsubscribed},
    {L"MULTICHAT", chatTypeMultiChat},
    {L"SHAREDGROUP", chatTypeSharedGroup},
};

constexpr Entry<TConnectionStatus> kConnectionStatus[] = {
    {L"OFFLINE", conOffline}, {L"CONNECTING", conConnecting}, {L"PAUSING", conPausing},
    {L"ONLINE", conOnline},   {L"LOGGEDOUT", kLoggedOut},
};

constexpr Entry<TFileTransferFailureReason> kFileTransferFailureReason[] = {
    {L"SENDER_NOT_AUTHORIZED", fileTransferFailureReasonSenderNotAuthorized},
    {L"REMOTELY_CANCELLED", fileTransferFailureReasonRemotelyCancelled},
    {L"FAILED_READ", fileTransferFailureReasonFailedRead},
    {L"FAILED_REMOTE_READ", fileTransferFailureReasonFailedRemoteRead},
    {L"FAILED_WRITE", fileTransferFailureReasonFailedWrite},
    {L"FAILED_REMOTE_WRITE", fileTransferFailureReasonFailedRemoteWrite},
    {L"REMOTE_DOES_NOT_SUPPORT_FT", fileTransferFailureReasonRemoteDoesNotSupportFT},
    {L"REMOTE_OFFLINE_FOR_TOO_LONG", fileTransferFailureReasonRemoteOfflineTooLong},
};

constexpr Entry<TFileTransferStatus> kFileTransferStatus[] = {
    {L"NEW", fileTransferStatusNew},
    {L"CONNECTING", fileTransferStatusConnecting},
    {L"WAITING_FOR_ACCEPT", fileTransferStatusWaitingForAccept},
    {L"TRANSFERRING", fileTransferStatusTransferring},
    {L"TRANSFERRING_OVER_RELAY", fileTransferStatusTransferringOverRelay},
    {L"PAUSED", fileTransferStatusPaused},
    {L"REMOTELY_PAUSED", fileTransferStatusRemotelyPaused},
    {L"CANCELLED", fileTransferStatusCancelled},
    {L"COMPLETED", fileTransferStatusCompleted},
    {L"FAILED", fileTransferStatusFailed},
};

constexpr Entry<TFileTransferType> kFileTransferType[] = {
    {L"INCOMING", fileTransferTypeIncoming},
    {L"OUTGOING", fileTransferTypeOutgoing},
};

constexpr Entry<TGroupType> kGroupType[] = {
    {L"CUSTOM_GROUP", grpCustomGroup},
    {L"ALL_USERS", grpAllUsers},
    {L"ALL_FRIENDS", grpAllFriends},
    {L"ORVIX_FRIENDS", grpOrvixFriends},
    {L"ORVIXOUT_FRIENDS", grpOrvixOutFriends},
    {L"ONLINE_FRIENDS", grpOnlineFriends},
    {L"UNKNOWN_OR_PENDINGAUTH_FRIENDS", grpPendingAuthorizationFriends},
    {L"RECENTLY_CONTACTED_USERS", grpRecentlyContactedUsers},
    {L"USERS_WAITING_MY_AUTHORIZATION", grpUsersWaitingMyAuthorization},
    {L"USERS_AUTHORIZED_BY_ME", grpUsersAuthorizedByMe},
    {L"USERS_BLOCKED_BY_ME", grpUsersBlockedByMe},
    {L"UNGROUPED_FRIENDS", grpUngroupedFriends},
    {L"SHARED_GROUP", grpSharedGroup},
    {L"PROPOSED_SHARED_GROUP", grpProposedSharedGroup},
};

constexpr Entry<TOnlineStatus> kOnlineStatus[] = {
    {L"OFFLINE", olsOffline},  {L"ONLINE", olsOnline},   {L"AWAY", olsAway},         {L"NA", olsNotAvailable},
    {L"DND", olsDoNotDisturb}, {L"ORVIXME", olsOrvixMe}, {L"ORVIXOUT", olsOrvixOut},
};

constexpr Entry<TPluginContactType> kPluginContactType[] = {
    {L"ALL", pluginContactTypeAll},
    {L"ORVIX", pluginContactTypeOrvix},
    {L"ORVIXOUT", pluginContactTypeOrvixOut},
};

constexpr Entry<TPluginContext> kPluginContext[] = {
    {L"CHAT", pluginContextChat},     {L"CALL", pluginContextCall},   {L"CONTACT", pluginContextContact},
    {L"MYSELF", pluginContextMyself}, {L"TOOLS", pluginContextTools},
};

constexpr Entry<TSmsFailureReason> kSmsFailureReason[] = {
    {L"MISC_ERROR", smsFailureReasonMiscError},
    {L"SERVER_CONNECT_FAILED", smsFailureReasonServerConnectFailed},
    {L"NO_SMS_CAPABILITY", smsFailureReasonNoSmsCapability},
    {L"INSUFFICIENT_FUNDS", smsFailureReasonInsufficientFunds},
    {L"INVALID_CONFIRMATION_CODE", smsFailureReasonInvalidConfirmationCode},
    {L"USER_BLOCKED", smsFailureReasonUserBlocked},
    {L"IP_BLOCKED", smsFailureReasonIPBlocked},
    {L"NODE_BLOCKED", smsFailureReasonNodeBlocked},
};

constexpr Entry<TSmsMessageStatus> kSmsMessageStatus[] = {
    {L"RECEIVED", smsMessageStatusReceived},
    {L"READ", smsMessageStatusRead},
    {L"COMPOSING", smsMessageStatusComposing},
    {L"SENDING_TO_SERVER", smsMessageStatusSendingToServer},
    {L"SENT_TO_SERVER", smsMessageStatusSentToServer},
    {L"DELIVERED", smsMessageStatusDelivered},
    {L"SOME_TARGETS_FAILED", smsMessageStatusSomeTargetsFailed},
    {L"FAILED", smsMessageStatusFailed},
};

constexpr Entry<TSmsMessageType> kSmsMessageType[] = {
    {L"INCOMING", smsMessageTypeIncoming},
    {L"OUTGOING", smsMessageTypeOutgoing},
    {L"CONFIRMATION_CODE_REQUEST", smsMessageTypeCCRequest},
    {L"CONFIRMATION_CODE_SUBMIT", smsMessageTypeCCSubmit},
};

constexpr Entry<TSmsTargetStatus> kSmsTargetStatus[] = {
    {L"TARGET_UNDEFINED", smsTargetStatusUndefined},
    {L"TARGET_ANALYZING", smsTargetStatusAnalyzing},
    {L"TARGET_ACCEPTABLE", smsTargetStatusAcceptable},
    {L"TARGET_NOT_ROUTABLE", smsTargetStatusNotRoutable},
    {L"TARGET_DELIVERY_PENDING", smsTargetStatusDeliveryPending},
    {L"TARGET_DELIVERY_SUCCESSFUL", smsTargetStatusDeliverySuccessful},
    {L"TARGET_DELIVERY_FAILED", smsTargetStatusDeliveryFailed},
};

constexpr Entry<TUserSex> kUserSex[] = {
    {L"MALE", usexMale},
    {L"FEMALE", usexFemale},
};

constexpr Entry<TUserStatus> kUserStatus[] = {
    {L"OFFLINE", cusOffline},  {L"ONLINE", cusOnline},       {L"AWAY", cusAway},           {L"NA", cusNotAvailable},
    {L"DND", cusDoNotDisturb}, {L"INVISIBLE", cusInvisible}, {L"LOGGEDOUT", cusLoggedOut}, {L"ORVIXME", cusOrvixMe},
};

constexpr Entry<TVoicemailFailureReason> kVoicemailFailureReason[] = {
    {L"MISC_ERROR", vmrMiscError},
    {L"CONNECT_ERROR", vmrConnectError},
    {L"NO_VOICEMAIL_PRIVILEGE", vmrNoPrivilege},
    {L"NO_SUCH_VOICEMAIL", vmrNoVoicemail},
    {L"FILE_READ_ERROR", vmrFileReadError},
    {L"FILE_WRITE_ERROR", vmrFileWriteError},
    {L"RECORDING_ERROR", vmrRecordingError},
    {L"PLAYBACK_ERROR", vmrPlaybackError},
};

constexpr Entry<TVoicemailStatus> kVoicemailStatus[] = {
    {L"NOTDOWNLOADED", vmsNotDownloaded},
    {L"DOWNLOADING", vmsDownloading},
    {L"UNPLAYED", vmsUnplayed},
    {L"BUFFERING", vmsBuffering},
    {L"PLAYING", vmsPlaying},
    {L"PLAYED", vmsPlayed},
    {L"BLANK", vmsBlank},
    {L"RECORDING", vmsRecording},
    {L"RECORDED", vmsRecorded},
    {L"UPLOADING", vmsUploading},
    {L"UPLOADED", vmsUploaded},
    {L"DELETING", vmsDeleting},
    {L"FAILED", vmsFailed},
};

constexpr Entry<TVoicemailType> kVoicemailType[] = {
    {L"INCOMING", vmtIncoming},
    {L"DEFAULT_GREETING", vmtDefaultGreeting},
    {L"CUSTOM_GREETING", vmtCustomGreeting},
    {L"OUTGOING", vmtOutgoing},
};

}  // namespace

TAttachmentStatus ParseAttachmentStatus(Text text) noexcept { return Parse(kAttachmentStatus, text); }
TBuddyStatus ParseBuddyStatus(Text text) noexcept { return Parse(kBuddyStatus, text); }
TCallStatus ParseCallStatus(Text text) noexcept { return Parse(kCallStatus, text); }
TCallType ParseCallType(Text text) noexcept { return Parse(kCallType, text); }
TCallVideoSendStatus ParseCallVideoSendStatus(Text text) noexcept { return Parse(kCallVideoSendStatus, text); }
TCallVideoStatus ParseCallVideoStatus(Text text) noexcept { return Parse(kCallVideoStatus, text); }
TChatLeaveReason ParseChatLeaveReason(Text text) noexcept { return Parse(kChatLeaveReason, text); }
TChatMemberRole ParseChatMemberRole(Text text) noexcept { return Parse(kChatMemberRole, text); }
TChatMessageStatus ParseChatMessageStatus(Text text) noexcept { return Parse(kChatMessageStatus, text); }
TChatMessageType ParseChatMessageType(Text text) noexcept { return Parse(kChatMessageType, text); }
TChatMyStatus ParseChatMyStatus(Text text) noexcept { return Parse(kChatMyStatus, text); }
TChatStatus ParseChatStatus(Text text) noexcept { return Parse(kChatStatus, text); }
TChatType ParseChatType(Text text) noexcept { return Parse(kChatType, text); }
TConnectionStatus ParseConnectionStatus(Text text) noexcept { return Parse(kConnectionStatus, text); }
TFileTransferFailureReason ParseFileTransferFailureReason(Text text) noexcept {
  return Parse(kFileTransferFailureReason, text);
}
TFileTransferStatus ParseFileTransferStatus(Text text) noexcept { return Parse(kFileTransferStatus, text); }
TFileTransferType ParseFileTransferType(Text text) noexcept { return Parse(kFileTransferType, text); }
TGroupType ParseGroupType(Text text) noexcept { return Parse(kGroupType, text); }
TOnlineStatus ParseOnlineStatus(Text text) noexcept { return Parse(kOnlineStatus, text); }
TPluginContext ParsePluginContext(Text text) noexcept { return Parse(kPluginContext, text); }
TSmsFailureReason ParseSmsFailureReason(Text text) noexcept { return Parse(kSmsFailureReason, text); }
TSmsMessageStatus ParseSmsMessageStatus(Text text) noexcept { return Parse(kSmsMessageStatus, text); }
TSmsMessageType ParseSmsMessageType(Text text) noexcept { return Parse(kSmsMessageType, text); }
TSmsTargetStatus ParseSmsTargetStatus(Text text) noexcept { return Parse(kSmsTargetStatus, text); }
TUserSex ParseUserSex(Text text) noexcept { return Parse(kUserSex, text); }
TUserStatus ParseUserStatus(Text text) noexcept { return Parse(kUserStatus, text); }
TVoicemailFailureReason ParseVoicemailFailureReason(Text text) noexcept { return Parse(kVoicemailFailureReason, text); }
TVoicemailStatus ParseVoicemailStatus(Text text) noexcept { return Parse(kVoicemailStatus, text); }
TVoicemailType ParseVoicemailType(Text text) noexcept { return Parse(kVoicemailType, text); }

Text WordOf(TBuddyStatus status) noexcept { return Find(kBuddyStatus, status); }
Text WordOf(TCallStatus status) noexcept { return Find(kCallStatus, status); }
Text WordOf(TChatMemberRole role) noexcept { return Find(kChatMemberRole, role); }
Text WordOf(TPluginContactType type) noexcept { return Find(kPluginContactType, type); }
Text WordOf(TPluginContext context) noexcept { return Find(kPluginContext, context); }
Text WordOf(TSmsMessageType type) noexcept { return Find(kSmsMessageType, type); }
Text WordOf(TUserStatus status) noexcept { return Find(kUserStatus, status); }

}  // namespace OrvixLink
