/*
 * Turns operations into lines of the client's text protocol, and the client's lines back into
 * values and virtual callbacks. A command goes through `Execute` or `SendCommand`, which attach
 * first when necessary; a read by key is answered from the cache when it can be. Replies and
 * notifications come in through `OnReplyReceived`, which updates the cache, calls `OnReply` and,
 * when nobody waits for the record, dispatches the line to its handler and callback. Since waiting
 * pumps messages, all of this can be re-entered, and the queues and record pointers at the end of
 * the class keep the order right.
 */
#pragma once

#include "platform/Win32.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "link/ClientVersion.h"
#include "link/NotificationQueue.h"
#include "link/OrvixClient.h"
#include "link/commands/Line.h"
#include "platform/Result.h"

#include "OrvixAuto.h"

namespace OrvixLink {

/// The connection to the client: it negotiates, executes commands, keeps the cache and turns notifications into
/// callbacks.
///
/// Whatever talks to the client attaches first when needed, and pumps while it waits, so a callback can run inside any
/// operation and may call any operation. Outputs are written only on success. Lack of memory throws.
class COrvixApi : public COrvixClient {
 public:
  /// Asks for a protocol: at once when attached, otherwise as soon as a client accepts.
  HRESULT Attach(WORD protocol, bool wait);

  /// Negotiates. The protocol in force is the one that the client grants.
  HRESULT SetProtocol(WORD protocol);
  // From the call of `Attach` until the client has answered, this is the version asked for and not
  // yet the one granted. Asking for 8 and being granted 7 gives 8 first and 7 afterwards.
  WORD GetProtocol() const noexcept { return m_protocol; }

  /// Fails unless the protocol in force is at least `minimum`.
  HRESULT RequireProtocol(WORD minimum);

  /// The time-out of every command that names none, in milliseconds.
  LONG GetTimeout() const noexcept { return m_timeout; }
  // `Execute` hands the time-out to the record it makes, so a change does not affect a command
  // that is already waiting. Attaching uses the same value.
  void SetTimeout(LONG timeout) noexcept { m_timeout = timeout; }

  /// Whether blocking commands carry their id, where the client knows of ids.
  bool GetCommandId() const noexcept { return m_commandId; }
  // `Execute` obeys this only for blocking commands to a client above 1.2.48. A record passed to
  // `SendCommand` is numbered by its own id, whatever is set here.
  void SetCommandId(bool on) noexcept { m_commandId = on; }

  /// Whether values are kept, and reads answered from them.
  bool GetCache() const noexcept { return m_cache; }
  void SetCache(bool on) noexcept;
  // Also called when the client becomes unavailable, so that values of the old session are not
  // taken for those of the next one.
  void ClearCache() noexcept { m_propertyCache.clear(); }

  /// As of the last attach.
  const CClientVersion& GetClientVersion() const noexcept { return m_clientVersion; }

  /// Sends a command. `value` receives what follows the echo in the reply, and is left alone when nothing does.
  /// A time-out of 0 is the connection's.
  HRESULT Execute(Text command, Text expected, std::wstring* value = nullptr, LONG timeout = 0, bool blocking = true);

  /// Sends a caller's record. An id other than 0 is put in front of its command and its echo, in place.
  HRESULT SendCommand(COrvixCommand& record);

  // Raw access: nothing here looks at what the texts hold.
  HRESULT GetVariable(Text name, std::wstring& value);
  // The name is trimmed and put in capitals, the value goes out as it is. The name " mute " with
  // the value "ON" sends "SET MUTE ON" and expects an echo of "MUTE"; an empty value sends "SET
  // MUTE" without a trailing blank.
  HRESULT SetVariable(Text name, Text value);
  // The three parts form one key, trimmed and in capitals: "user", "echo123" and "fullname" give
  // "USER ECHO123 FULLNAME". The same key serves the cache and the question, so parts that differ
  // only in case still find the cached value.
  HRESULT GetProperty(Text object, Text id, Text property, std::wstring& value);
  // Unlike a read, this puts only the object in capitals and sends id and property as given, apart
  // from outer blanks. The echo it waits for may name another property: for a call,
  // `JOIN_CONFERENCE` is confirmed by `CONF_ID`.
  HRESULT SetProperty(Text object, Text id, Text property, Text value);

  // ClientProcess.cpp
  HRESULT GetClientPath(std::wstring& path);
  HRESULT CreateClientProcess(std::wstring commandLine);
  HRESULT StartClient(bool minimized, bool nosplash);
  HRESULT ShutdownClient();
  HRESULT AllowClientForeground();

  // commands/Calls.cpp
  HRESULT GetCallProperty(Text callId, Text property, std::wstring& value);
  HRESULT GetCallStatusText(Text callId, std::wstring& value);
  HRESULT GetCallStatus(Text callId, TCallStatus& value);
  // Uses the enumeration of the call's own status, as does the callback for a changed transfer
  // status.
  HRESULT GetCallTransferStatus(Text callId, TCallStatus& value);
  HRESULT GetCallTypeText(Text callId, std::wstring& value);
  HRESULT GetCallType(Text callId, TCallType& value);
  HRESULT GetCallFailureReasonText(Text callId, std::wstring& value);
  // A plain number, where text messages, voicemails and file transfers have an enumeration of
  // their own for the reason.
  HRESULT GetCallFailureReason(Text callId, LONG& value);
  HRESULT GetCallVideoStatusText(Text callId, std::wstring& value);
  HRESULT GetCallVideoStatus(Text callId, TCallVideoStatus& value);
  HRESULT GetCallVideoSendStatusText(Text callId, std::wstring& value);
  HRESULT GetCallVideoSendStatus(Text callId, TCallVideoSendStatus& value);
  HRESULT GetCallVideoReceiveStatusText(Text callId, std::wstring& value);
  // There is one enumeration for both directions of video: the receiving side is reported in the
  // type of the sending side, here and in the callback.
  HRESULT GetCallVideoReceiveStatus(Text callId, TCallVideoSendStatus& value);
  HRESULT GetCallTimestamp(Text callId, std::wstring& value);
  HRESULT GetCallPartnerHandle(Text callId, std::wstring& value);
  HRESULT GetCallPartnerDispName(Text callId, std::wstring& value);
  HRESULT GetCallConfId(Text callId, std::wstring& value);
  HRESULT GetCallConfParticipantsCount(Text callId, LONG& value);
  HRESULT GetCallDuration(Text callId, LONG& value);
  HRESULT GetCallPstnNumber(Text callId, std::wstring& value);
  HRESULT GetCallPstnStatus(Text callId, std::wstring& value);
  HRESULT GetCallSubject(Text callId, std::wstring& value);
  HRESULT GetCallSeen(Text callId, std::wstring& value);
  HRESULT GetCallVmDuration(Text callId, LONG& value);
  HRESULT GetCallVmAllowedDuration(Text callId, LONG& value);
  HRESULT GetCallRate(Text callId, LONG& value);
  HRESULT GetCallRateCurrency(Text callId, std::wstring& value);
  HRESULT GetCallRatePrecision(Text callId, LONG& value);
  HRESULT GetCallForwardedBy(Text callId, std::wstring& value);
  HRESULT GetCallTransferredBy(Text callId, std::wstring& value);
  HRESULT GetCallTransferredTo(Text callId, std::wstring& value);
  HRESULT GetCallTargetIdentity(Text callId, std::wstring& value);
  HRESULT GetCallVaaInputStatus(Text callId, bool& value);
  HRESULT GetCallTransferActive(Text callId, bool& value);
  HRESULT SetCallProperty(Text callId, Text property, Text value);
  HRESULT SetCallSeen(Text callId);
  HRESULT SetCallStatus(Text callId, TCallStatus status);
  HRESULT AlterCallStartVideoSend(Text callId);
  HRESULT AlterCallStopVideoSend(Text callId);
  HRESULT AlterCallStartVideoReceive(Text callId);
  HRESULT AlterCallStopVideoReceive(Text callId);
  HRESULT AlterCallEndRedirectToVoicemail(Text callId);
  HRESULT AlterCallEndForwardCall(Text callId);
  HRESULT AlterCallTransfer(Text callId, Text target);
  // The answer is in `can`, while the return value tells only whether the question succeeded, so a
  // caller has to look at both.
  HRESULT GetCallCanTransfer(Text callId, Text target, bool& can);
  HRESULT AlterCallAnswer(Text callId);
  HRESULT AlterCallHangup(Text callId);
  HRESULT AlterCallResume(Text callId);
  HRESULT AlterCallHold(Text callId);
  HRESULT AlterCallJoinConference(Text callId, Text otherId);
  HRESULT AlterCallDtmf(Text callId, Text tones);
  HRESULT AlterCallSetDevices(Text callId, Text direction, Text soundCard, Text file, Text port);
  HRESULT AlterCallSetCaptureMic(Text callId, Text file, Text port);
  // The new call's id is returned as text, in the form that the other call methods take.
  HRESULT PlaceCall(Text first, Text second, Text third, Text fourth, std::wstring& callId);
  HRESULT ClearCallHistoryAll(Text user);
  HRESULT ClearCallHistoryMissed(Text user);
  HRESULT ClearCallHistoryIncoming(Text user);
  HRESULT ClearCallHistoryOutgoing(Text user);
  HRESULT SearchCallList(Text search, Text target, std::wstring& list);
  HRESULT SearchCalls(Text target, std::wstring& list);
  HRESULT SearchActiveCalls(std::wstring& list);
  HRESULT SearchMissedCalls(std::wstring& list);

  // commands/Chats.cpp
  HRESULT GetChatProperty(Text name, Text property, std::wstring& value);
  HRESULT GetChatFriendlyName(Text name, std::wstring& value);
  HRESULT GetChatActiveMembers(Text name, std::wstring& value);
  HRESULT GetChatTopic(Text name, std::wstring& value);
  HRESULT GetChatTopicXML(Text name, std::wstring& value);
  HRESULT GetChatMembers(Text name, std::wstring& value);
  HRESULT GetChatPosters(Text name, std::wstring& value);
  HRESULT GetChatChatMessages(Text name, std::wstring& value);
  HRESULT GetChatRecentChatMessages(Text name, std::wstring& value);
  HRESULT GetChatAdder(Text name, std::wstring& value);
  HRESULT GetChatTimestamp(Text name, std::wstring& value);
  HRESULT GetChatStatusText(Text name, std::wstring& value);
  HRESULT GetChatStatus(Text name, TChatStatus& value);
  HRESULT GetChatMyRoleText(Text name, std::wstring& value);
  HRESULT GetChatMyRole(Text name, TChatMemberRole& value);
  HRESULT GetChatTypeText(Text name, std::wstring& value);
  HRESULT GetChatType(Text name, TChatType& value);
  HRESULT GetChatMyStatusText(Text name, std::wstring& value);
  HRESULT GetChatMyStatus(Text name, TChatMyStatus& value);
  HRESULT GetChatBookmarked(Text name, std::wstring& value);
  HRESULT GetChatMemberObjects(Text name, std::wstring& value);
  HRESULT GetChatBlob(Text name, std::wstring& value);
  HRESULT GetChatOptions(Text name, std::wstring& value);
  HRESULT GetChatPasswordHint(Text name, std::wstring& value);
  HRESULT GetChatGuidelines(Text name, std::wstring& value);
  HRESULT GetChatDescription(Text name, std::wstring& value);
  HRESULT GetChatDialogPartner(Text name, std::wstring& value);
  HRESULT GetChatActivityTimestamp(Text name, std::wstring& value);
  HRESULT GetChatApplicants(Text name, std::wstring& value);
  HRESULT SearchChats(std::wstring& list);
  HRESULT SearchActiveChats(std::wstring& list);
  HRESULT SearchMissedChats(std::wstring& list);
  HRESULT SearchRecentChats(std::wstring& list);
  HRESULT SearchBookmarkedChats(std::wstring& list);
  HRESULT ClearChatHistory();
  HRESULT AlterChatSetTopic(Text name, Text topic);
  HRESULT AlterChatSetTopicXML(Text name, Text topic);
  HRESULT AlterChatAddMembers(Text name, Text users);
  HRESULT AlterChatLeave(Text name);
  HRESULT AlterChatBookmark(Text name);
  HRESULT AlterChatUnbookmark(Text name);
  HRESULT AlterChatSetOptions(Text name, Text options);
  HRESULT AlterChatSetPassword(Text name, Text password, Text hint);
  HRESULT AlterChatSetGuidelines(Text name, Text text);
  HRESULT AlterChatSetDescription(Text name, Text text);
  HRESULT AlterChatJoin(Text name);
  HRESULT AlterChatKick(Text name, Text users);
  HRESULT AlterChatKickBan(Text name, Text users);
  HRESULT AlterChatDisband(Text name);
  HRESULT AlterChatEnterPassword(Text name, Text password);
  HRESULT AlterChatClearRecentMessages(Text name);
  HRESULT AlterChatAcceptAdd(Text name);
  HRESULT AlterChatSetAlertString(Text name, Text text);
  HRESULT CreateChat(Text users, std::wstring& name);
  HRESULT FindChatUsingBlob(Text blob, std::wstring& name);
  HRESULT CreateChatUsingBlob(Text blob, std::wstring& name);
  HRESULT OpenChat(Text name);

  // commands/ChatMessages.cpp
  HRESULT GetChatMessageProperty(Text messageId, Text property, std::wstring& value);
  HRESULT GetChatMessageTimestamp(Text messageId, std::wstring& value);
  HRESULT GetChatMessageFromHandle(Text messageId, std::wstring& value);
  HRESULT GetChatMessageFromDispName(Text messageId, std::wstring& value);
  HRESULT GetChatMessageBody(Text messageId, std::wstring& value);
  HRESULT GetChatMessageChatName(Text messageId, std::wstring& value);
  HRESULT GetChatMessageUsers(Text messageId, std::wstring& value);
  HRESULT GetChatMessageIsEditableText(Text messageId, std::wstring& value);
  HRESULT GetChatMessageIsEditable(Text messageId, bool& value);
  HRESULT GetChatMessageEditedBy(Text messageId, std::wstring& value);
  HRESULT GetChatMessageEditedTimestamp(Text messageId, std::wstring& value);
  HRESULT GetChatMessageOptions(Text messageId, std::wstring& value);
  HRESULT GetChatMessageGuid(Text messageId, std::wstring& value);
  HRESULT GetChatMessageTypeText(Text messageId, std::wstring& value);
  HRESULT GetChatMessageType(Text messageId, TChatMessageType& value);
  HRESULT GetChatMessageStatusText(Text messageId, std::wstring& value);
  HRESULT GetChatMessageStatus(Text messageId, TChatMessageStatus& value);
  HRESULT GetChatMessageLeaveReasonText(Text messageId, std::wstring& value);
  HRESULT GetChatMessageLeaveReason(Text messageId, TChatLeaveReason& value);
  HRESULT GetChatMessageRoleText(Text messageId, std::wstring& value);
  HRESULT GetChatMessageRole(Text messageId, TChatMemberRole& value);
  HRESULT SetChatMessageProperty(Text messageId, Text property, Text value);
  HRESULT SetChatMessageBody(Text messageId, Text body);
  HRESULT SetChatMessageSeen(Text messageId);
  HRESULT SendChatMessage(Text chatName, Text text, std::wstring& messageId);
  // The Windows headers define this name as a macro. Declaration, definition and callers must all
  // see it in the same state, or they end up with different method names, so platform/Win32.h has
  // to stay included ahead of the class.
  HRESULT SendMessage(Text user, Text text, std::wstring& messageId);
  HRESULT SearchMessageList(Text search, Text target, std::wstring& list);
  HRESULT SearchChatMessages(Text target, std::wstring& list);
  HRESULT SearchMissedChatMessages(std::wstring& list);

  // commands/ChatMembers.cpp
  HRESULT GetChatMemberProperty(Text memberId, Text property, std::wstring& value);
  HRESULT GetChatMemberIdentity(Text memberId, std::wstring& value);
  HRESULT GetChatMemberChatName(Text memberId, std::wstring& value);
  HRESULT GetChatMemberRoleText(Text memberId, std::wstring& value);
  HRESULT GetChatMemberRole(Text memberId, TChatMemberRole& value);
  HRESULT GetChatMemberIsActive(Text memberId, bool& value);
  HRESULT AlterChatMemberSetRoleTo(Text memberId, TChatMemberRole role);
  HRESULT AlterChatMemberCanSetRoleTo(Text memberId, TChatMemberRole role, bool& can);

  // commands/Users.cpp
  HRESULT GetUserProperty(Text handle, Text property, std::wstring& value);
  HRESULT GetUserDisplayName(Text handle, std::wstring& value);
  HRESULT GetUserFullName(Text handle, std::wstring& value);
  HRESULT GetUserBirthday(Text handle, std::wstring& value);
  HRESULT GetUserSexText(Text handle, std::wstring& value);
  HRESULT GetUserSex(Text handle, TUserSex& value);
  HRESULT GetUserProvince(Text handle, std::wstring& value);
  HRESULT GetUserCity(Text handle, std::wstring& value);
  HRESULT GetUserPhoneHome(Text handle, std::wstring& value);
  HRESULT GetUserPhoneOffice(Text handle, std::wstring& value);
  HRESULT GetUserPhoneMobile(Text handle, std::wstring& value);
  HRESULT GetUserHomepage(Text handle, std::wstring& value);
  HRESULT GetUserAbout(Text handle, std::wstring& value);
  HRESULT GetUserHasCallEquipment(Text handle, std::wstring& value);
  HRESULT GetUserBuddyStatusText(Text handle, std::wstring& value);
  HRESULT GetUserBuddyStatus(Text handle, TBuddyStatus& value);
  HRESULT GetUserIsAuthorized(Text handle, std::wstring& value);
  HRESULT GetUserIsBlocked(Text handle, std::wstring& value);
  HRESULT GetUserOnlineStatusText(Text handle, std::wstring& value);
  HRESULT GetUserOnlineStatus(Text handle, TOnlineStatus& value);
  HRESULT GetUserLastOnlineTimestamp(Text handle, std::wstring& value);
  HRESULT GetUserSpeedDial(Text handle, std::wstring& value);
  HRESULT GetUserReceivedAuthRequest(Text handle, std::wstring& value);
  HRESULT GetUserCanLeaveVm(Text handle, std::wstring& value);
  HRESULT GetUserMoodText(Text handle, std::wstring& value);
  HRESULT GetUserRichMoodText(Text handle, std::wstring& value);
  HRESULT GetUserAliases(Text handle, std::wstring& value);
  HRESULT GetUserTimezone(Text handle, std::wstring& value);
  HRESULT GetUserIsCfActive(Text handle, std::wstring& value);
  HRESULT GetUserIsVideoCapable(Text handle, std::wstring& value);
  HRESULT GetUserIsVoicemailCapable(Text handle, std::wstring& value);
  HRESULT GetUserNrofAuthedBuddies(Text handle, LONG& value);
  HRESULT GetUserCountry(Text handle, std::wstring& value);
  HRESULT GetUserCountryCode(Text handle, std::wstring& value);
  HRESULT GetUserLanguage(Text handle, std::wstring& value);
  HRESULT GetUserLanguageCode(Text handle, std::wstring& value);
  HRESULT SetUserProperty(Text handle, Text property, Text value);
  HRESULT SetUserDisplayName(Text handle, Text name);
  HRESULT SetUserIsBlocked(Text handle, bool blocked);
  HRESULT SetUserIsAuthorized(Text handle, bool authorized);
  HRESULT SetUserSpeedDial(Text handle, Text code);
  HRESULT SetUserBuddyStatus(Text handle, TBuddyStatus status);
  HRESULT SearchFriends(std::wstring& list);
  HRESULT SearchUsersWaitingMyAuthorization(std::wstring& list);
  HRESULT SearchUsers(Text target, std::wstring& list);
  HRESULT GetContactsFocused(std::wstring& list);
  // The users do not come back from this call but later, through `OnAsyncSearchUsersFinished`.
  // That callback gives the cookie as text, so 12 here has to be compared with "12" there.
  HRESULT AsyncSearchUsers(Text target, LONG& cookie);

  // commands/CurrentUser.cpp
  HRESULT GetCurrentUserHandle(std::wstring& value);
  HRESULT GetUserStatusText(std::wstring& value);
  HRESULT GetUserStatus(TUserStatus& value);
  HRESULT SetUserStatus(TUserStatus status);
  HRESULT GetConnStatusText(std::wstring& value);
  HRESULT GetConnStatus(TConnectionStatus& value);
  HRESULT GetPrivilege(Text name, bool& value);
  HRESULT GetProfile(Text property, std::wstring& value);
  HRESULT SetProfile(Text property, Text value);
  HRESULT GetAvatar(Text file, Text number);
  HRESULT SetAvatar(Text file, Text number);

  // commands/Sms.cpp
  HRESULT GetSmsProperty(Text smsId, Text property, std::wstring& value);
  HRESULT GetSmsTypeText(Text smsId, std::wstring& value);
  HRESULT GetSmsType(Text smsId, TSmsMessageType& value);
  HRESULT GetSmsStatusText(Text smsId, std::wstring& value);
  HRESULT GetSmsStatus(Text smsId, TSmsMessageStatus& value);
  HRESULT GetSmsFailureReasonText(Text smsId, std::wstring& value);
  HRESULT GetSmsFailureReason(Text smsId, TSmsFailureReason& value);
  HRESULT GetSmsIsFailedUnseenText(Text smsId, std::wstring& value);
  HRESULT GetSmsIsFailedUnseen(Text smsId, bool& value);
  HRESULT GetSmsTimestamp(Text smsId, std::wstring& value);
  HRESULT GetSmsPriceText(Text smsId, std::wstring& value);
  HRESULT GetSmsPrice(Text smsId, LONG& value);
  HRESULT GetSmsPricePrecisionText(Text smsId, std::wstring& value);
  HRESULT GetSmsPricePrecision(Text smsId, LONG& value);
  HRESULT GetSmsPriceCurrency(Text smsId, std::wstring& value);
  HRESULT GetSmsReplyToNumber(Text smsId, std::wstring& value);
  HRESULT GetSmsTargetNumbers(Text smsId, std::wstring& value);
  HRESULT GetSmsTargetStatuses(Text smsId, std::wstring& value);
  HRESULT GetSmsBody(Text smsId, std::wstring& value);
  HRESULT GetSmsChunking(Text smsId, std::wstring& value);
  HRESULT GetSmsChunk(Text smsId, Text index, std::wstring& value);
  HRESULT GetSmsChunkCount(Text smsId, LONG& value);
  HRESULT GetSmsChunkCharactersLeft(Text smsId, Text index, LONG& value);
  HRESULT SetSmsProperty(Text smsId, Text property, Text value);
  HRESULT SetSmsSeen(Text smsId);
  HRESULT SetSmsReplyToNumber(Text smsId, Text number);
  HRESULT SetSmsTargetNumbers(Text smsId, Text numbers);
  HRESULT SetSmsBody(Text smsId, Text body);
  HRESULT CreateSms(TSmsMessageType type, Text targets, std::wstring& smsId);
  HRESULT AlterSmsSend(Text smsId);
  HRESULT DeleteSms(Text smsId);
  HRESULT SearchSmss(std::wstring& list);
  HRESULT SearchMissedSmss(std::wstring& list);

  // commands/Voicemails.cpp
  HRESULT GetVoicemailProperty(Text id, Text property, std::wstring& value);
  HRESULT GetVoicemailTypeText(Text id, std::wstring& value);
  HRESULT GetVoicemailType(Text id, TVoicemailType& value);
  HRESULT GetVoicemailStatusText(Text id, std::wstring& value);
  HRESULT GetVoicemailStatus(Text id, TVoicemailStatus& value);
  HRESULT GetVoicemailFailureReasonText(Text id, std::wstring& value);
  HRESULT GetVoicemailFailureReason(Text id, TVoicemailFailureReason& value);
  HRESULT GetVoicemailPartnerHandle(Text id, std::wstring& value);
  HRESULT GetVoicemailPartnerDispName(Text id, std::wstring& value);
  HRESULT GetVoicemailTimestamp(Text id, std::wstring& value);
  HRESULT GetVoicemailDuration(Text id, LONG& value);
  HRESULT GetVoicemailAllowedDuration(Text id, LONG& value);
  HRESULT SearchVoicemails(std::wstring& list);
  HRESULT SearchMissedVoicemails(std::wstring& list);
  HRESULT SearchGreeting(Text user, std::wstring& list);
  HRESULT ClearVoicemailHistory();
  HRESULT OpenVoicemail(Text id);
  HRESULT AlterVoicemailStartRecording(Text id);
  HRESULT AlterVoicemailStopRecording(Text id);
  HRESULT AlterVoicemailStartPlayback(Text id);
  HRESULT AlterVoicemailStopPlayback(Text id);
  HRESULT AlterVoicemailUpload(Text id);
  HRESULT AlterVoicemailDownload(Text id);
  HRESULT AlterVoicemailDelete(Text id);
  HRESULT AlterVoicemailStartPlaybackInCall(Text id);
  HRESULT AlterVoicemailSetUnplayed(Text id);
  // The id comes back as a number, while the voicemail methods that take an id want it as text, so
  // it has to be converted before it is passed on.
  HRESULT SendVoicemail(Text user, LONG& id);

  // commands/Applications.cpp
  HRESULT GetApplicationProperty(Text name, Text property, std::wstring& value);
  HRESULT GetApplicationStreams(Text name, std::wstring& value);
  HRESULT GetApplicationConnectable(Text name, std::wstring& value);
  HRESULT GetApplicationConnecting(Text name, std::wstring& value);
  HRESULT GetApplicationSending(Text name, std::wstring& value);
  HRESULT GetApplicationReceiving(Text name, std::wstring& value);
  HRESULT CreateApplication(Text name);
  HRESULT DeleteApplication(Text name);
  HRESULT AlterApplicationConnect(Text name, Text user);
  HRESULT AlterApplicationDisconnect(Text name, Text stream);
  HRESULT AlterApplicationRead(Text name, Text stream, std::wstring& data);
  HRESULT AlterApplicationWrite(Text name, Text stream, Text text);
  HRESULT AlterApplicationDatagram(Text name, Text stream, Text text);

  // commands/Groups.cpp
  HRESULT GetGroupProperty(Text groupId, Text property, std::wstring& value);
  HRESULT GetGroupTypeText(Text groupId, std::wstring& value);
  HRESULT GetGroupType(Text groupId, TGroupType& value);
  HRESULT GetGroupCustomGroupId(Text groupId, std::wstring& value);
  HRESULT GetGroupDisplayName(Text groupId, std::wstring& value);
  // `HandleGroupNrOfUsers` calls this in the middle of a notification, so it can wait and pump
  // while another operation further up the stack is still under way.
  HRESULT GetGroupUsers(Text groupId, std::wstring& value);
  HRESULT GetGroupVisibleText(Text groupId, std::wstring& value);
  HRESULT GetGroupVisible(Text groupId, bool& value);
  HRESULT GetGroupExpandedText(Text groupId, std::wstring& value);
  HRESULT GetGroupExpanded(Text groupId, bool& value);
  HRESULT SetGroupProperty(Text groupId, Text property, Text value);
  HRESULT SetGroupDisplayName(Text groupId, Text name);
  HRESULT SearchAllGroups(std::wstring& list);
  HRESULT SearchCustomGroups(std::wstring& list);
  HRESULT SearchHardwiredGroups(std::wstring& list);
  HRESULT DeleteGroup(Text groupId);
  HRESULT AlterGroupShare(Text groupId, Text message);
  HRESULT AlterGroupAccept(Text groupId);
  HRESULT AlterGroupDecline(Text groupId);
  HRESULT AlterGroupAddUser(Text groupId, Text user);
  HRESULT AlterGroupRemoveUser(Text groupId, Text user);
  HRESULT CreateGroup(Text name, std::wstring& groupId);

  // commands/ClientWindows.cpp
  HRESULT OpenDialog(Text window, Text first, Text second);
  HRESULT OpenProfile();
  HRESULT OpenUserInfo(Text user);
  HRESULT OpenConference();
  HRESULT OpenSearch();
  HRESULT OpenOptions(Text page);
  HRESULT OpenCallHistory();
  HRESULT OpenContacts();
  HRESULT OpenLiveTab();
  HRESULT OpenDialpad();
  HRESULT OpenSendContacts(Text user);
  HRESULT OpenBlockedUsers();
  HRESULT OpenImportContacts();
  HRESULT OpenGettingStarted();
  HRESULT OpenAuthorization(Text user);
  HRESULT OpenVideoTest();
  HRESULT OpenAddAFriend(Text user);
  HRESULT OpenIm(Text user, Text text);
  HRESULT OpenSms(Text smsId);
  HRESULT OpenFileTransfer(Text user, Text folder);
  HRESULT Focus();
  HRESULT Minimize();
  HRESULT BtnPressed(Text key);
  HRESULT BtnReleased(Text key);
  HRESULT Name(Text program);
  HRESULT ResetIdleTimer();
  // `OnAttachmentStatus` reads this right after negotiating and parses it into `m_clientVersion`,
  // on which command ids and the handler of group sizes depend.
  HRESULT GetOrvixVersion(std::wstring& value);
  HRESULT GetWallpaper(std::wstring& value);
  HRESULT SetWallpaper(Text value);
  HRESULT GetSilentMode(bool& on);
  HRESULT SetSilentMode(bool on);
  HRESULT GetUiLanguage(std::wstring& value);
  HRESULT SetUiLanguage(Text value);

  // commands/Settings.cpp
  HRESULT GetAudioIn(std::wstring& value);
  HRESULT SetAudioIn(Text value);
  HRESULT GetAudioOut(std::wstring& value);
  HRESULT SetAudioOut(Text value);
  HRESULT GetRinger(std::wstring& value);
  HRESULT SetRinger(Text value);
  HRESULT GetVideoIn(std::wstring& value);
  HRESULT SetVideoIn(Text value);
  HRESULT GetPcSpeaker(bool& on);
  HRESULT SetPcSpeaker(bool on);
  HRESULT GetAgc(bool& on);
  HRESULT SetAgc(bool on);
  HRESULT GetAec(bool& on);
  HRESULT SetAec(bool on);
  HRESULT GetMute(bool& on);
  HRESULT SetMute(bool on);
  HRESULT GetAutoAway(bool& on);
  HRESULT SetAutoAway(bool on);
  HRESULT GetPredictiveDialerCountry(std::wstring& value);
  HRESULT SetRingtone(Text id, Text file);
  HRESULT SetRingtoneStatus(Text id, bool on);
  HRESULT GetRingtoneStatus(Text id, std::wstring& value);

  // commands/Plugins.cpp
  HRESULT CreateEvent(Text id, Text caption, Text hint);
  HRESULT DeleteEvent(Text id);
  HRESULT CreateMenuItem(Text id, TPluginContext context, Text caption, Text hint, Text iconPath, bool enabled,
                         TPluginContactType contactType, bool multipleContacts);
  HRESULT DeleteMenuItem(Text id);
  HRESULT SetMenuItemCaption(Text id, Text caption);
  HRESULT SetMenuItemHint(Text id, Text hint);
  HRESULT SetMenuItemEnable(Text id, bool enabled);

  // commands/FileTransfers.cpp
  HRESULT GetFileTransferProperty(Text id, Text property, std::wstring& value);
  HRESULT GetFileTransferTypeText(Text id, std::wstring& value);
  HRESULT GetFileTransferType(Text id, TFileTransferType& value);
  HRESULT GetFileTransferStatusText(Text id, std::wstring& value);
  HRESULT GetFileTransferStatus(Text id, TFileTransferStatus& value);
  HRESULT GetFileTransferFailureReasonText(Text id, std::wstring& value);
  HRESULT GetFileTransferFailureReason(Text id, TFileTransferFailureReason& value);
  HRESULT GetFileTransferPartnerHandle(Text id, std::wstring& value);
  HRESULT GetFileTransferPartnerDispName(Text id, std::wstring& value);
  HRESULT GetFileTransferStartTime(Text id, std::wstring& value);
  HRESULT GetFileTransferFinishTime(Text id, std::wstring& value);
  HRESULT GetFileTransferFilePath(Text id, std::wstring& value);
  HRESULT GetFileTransferFileName(Text id, std::wstring& value);
  HRESULT GetFileTransferBytesPerSecond(Text id, std::wstring& value);
  HRESULT GetFileTransferBytesTransferred(Text id, std::wstring& value);
  HRESULT SearchFileTransfers(std::wstring& list);
  HRESULT SearchActiveFileTransfers(std::wstring& list);

 protected:
  // An override has to call this one too. Otherwise the protocol is not negotiated and the client
  // version not read after a success, and the cache keeps old values when the client goes.
  void OnAttachmentStatus(TAttachmentStatus status) override;
  void OnCommandSent(const COrvixCommand& record) override { OnCommand(record); }
  // A record that somebody waits for updates the cache and reaches `OnReply`, but raises no
  // notification. The record must live until this returns, since only its address is kept while
  // `OnReply` runs.
  void OnReplyReceived(const COrvixCommand& record) override;
  void OnErrorReceived(const COrvixCommand& record) override { OnErrorReply(record); }

  // Every command, every reply or notification, and every error line.
  virtual void OnCommand(const COrvixCommand& /*record*/) {}
  // Runs before the callbacks that the same line leads to, unless it pumps messages. A newer line
  // may then come in and raise the older line's callback first, so that callback can run before
  // this method has returned.
  virtual void OnReply(const COrvixCommand& /*record*/) {}
  virtual void OnErrorReply(const COrvixCommand& /*record*/) {}

  // The notifications. Each follows its line's `OnReply`, with the cache already up to date.
  virtual void OnConnectionStatus(TConnectionStatus) {}
  // These lines have no id, so the status is the second word: "USERSTATUS AWAY" arrives as the
  // value for AWAY.
  virtual void OnUserStatus(TUserStatus) {}
  // Carries no data, as the handler ignores the rest of the line. A listener that wants the calls
  // has to search for them anew.
  virtual void OnCallHistory() {}
  virtual void OnMessageHistory() {}
  virtual void OnMute(bool /*mute*/) {}
  virtual void OnOnlineStatus(Text /*user*/, TOnlineStatus) {}
  // From "CALL 42 STATUS RINGING" come the id "42" and the value for RINGING. The id points into
  // the queued line, which is removed once the handler is done, so an override that needs it later
  // has to copy it.
  virtual void OnCallStatus(Text /*callId*/, TCallStatus) {}
  virtual void OnCallTransferStatusChanged(Text /*callId*/, TCallStatus) {}
  virtual void OnCallDtmfReceived(Text /*callId*/, Text /*code*/) {}
  virtual void OnMessageStatus(Text /*messageId*/, TChatMessageStatus) {}
  virtual void OnAutoAway(bool /*automatic*/) {}
  virtual void OnVoicemailStatus(Text /*id*/, TVoicemailStatus) {}
  // The users are joined by single blanks whatever white space separated them: "APPLICATION chess
  // CONNECTING ann   bob" gives "ann bob". The line may also end after CONNECTING, and then the
  // list is empty.
  virtual void OnApplicationConnecting(Text /*name*/, Text /*users*/) {}
  virtual void OnApplicationStreams(Text /*name*/, Text /*streams*/) {}
  // From "APPLICATION chess DATAGRAM ann:1 good move" come "chess", "ann:1" and "good move". The
  // text keeps its inner blanks and loses those at its ends.
  virtual void OnApplicationDatagram(Text /*name*/, Text /*stream*/, Text /*text*/) {}
  virtual void OnApplicationSending(Text /*name*/, Text /*streams*/) {}
  // Raised by lines whose property reads RECEIVED, although the method says receiving.
  virtual void OnApplicationReceiving(Text /*name*/, Text /*streams*/) {}
  virtual void OnContactsFocused(Text /*user*/) {}
  // Only the first line of the value is looked at, so text after a line break does not disturb the
  // test for true.
  virtual void OnGroupVisible(Text /*groupId*/, bool /*visible*/) {}
  virtual void OnGroupExpanded(Text /*groupId*/, bool /*expanded*/) {}
  virtual void OnGroupUsers(Text /*groupId*/, Text /*users*/) {}
  virtual void OnGroupDeleted(Text /*groupId*/) {}
  // The mood is everything after the third word, blanks between its words included. It may be
  // empty, since the line is accepted with nothing after MOOD_TEXT.
  virtual void OnUserMood(Text /*user*/, Text /*mood*/) {}
  // Only the user is passed on; whatever follows the property name in the line is dropped.
  virtual void OnUserAuthorizationRequestReceived(Text /*user*/) {}
  virtual void OnSmsMessageStatusChanged(Text /*smsId*/, TSmsMessageStatus) {}
  // Called once for each target found in the line, so a message to three numbers can lead to three
  // calls with the same id.
  virtual void OnSmsTargetStatusChanged(Text /*smsId*/, Text /*number*/, TSmsTargetStatus) {}
  // This flag is read by `IsExactlyTrue`, while the seen, visible and expanded flags go through
  // `IsTrue`. The two must not be swapped without comparing what they accept.
  virtual void OnCallInputStatusChanged(Text /*callId*/, bool /*active*/) {}
  // The cookie is the number without its "#": the reply "#12 USERS ann, bob" gives "12" and "ann,
  // bob".
  virtual void OnAsyncSearchUsersFinished(Text /*cookie*/, Text /*users*/) {}
  virtual void OnCallSeenStatusChanged(Text /*callId*/, bool /*seen*/) {}
  virtual void OnPluginEventClicked(Text /*id*/) {}
  // From "MENU_ITEM play CLICKED ann CONTEXT CHAT CONTEXT_ID 7" come "play", "ann", the value for
  // CHAT and "7". Users and context id may be missing and are then empty. A line whose context is
  // a word such as FOO does not match and makes no call.
  virtual void OnPluginMenuItemClicked(Text /*id*/, Text /*users*/, TPluginContext, Text /*contextId*/) {}
  // The path is everything after the keyword, so a path with blanks arrives whole.
  virtual void OnWallpaperChanged(Text /*path*/) {}
  virtual void OnFileTransferStatusChanged(Text /*id*/, TFileTransferStatus) {}
  virtual void OnChatMembersChanged(Text /*name*/, Text /*members*/) {}
  // The id must consist of digits and the role must be the last word, or the line is dropped.
  virtual void OnChatMemberRoleChanged(Text /*memberId*/, TChatMemberRole) {}
  virtual void OnCallVideoStatusChanged(Text /*callId*/, TCallVideoStatus) {}
  virtual void OnCallVideoSendStatusChanged(Text /*callId*/, TCallVideoSendStatus) {}
  virtual void OnCallVideoReceiveStatusChanged(Text /*callId*/, TCallVideoSendStatus) {}
  virtual void OnSilentModeStatusChanged(bool /*silent*/) {}
  virtual void OnUILanguageChanged(Text /*code*/) {}

  /// For a guard that switches command ids off around a command.
  bool m_commandId = true;

 private:
  using PropertyCache = std::map<std::wstring, std::wstring>;

  // Equals the number of rows in the table of `DispatchNotification`, where a static_assert
  // compares the two. Each row has its own queue, so a new kind needs both a new row and a higher
  // number here.
  static constexpr size_t kNotificationKinds = 40;

  HRESULT EnsureAttached();
  // The ids start at 1, and `Execute` draws one for each record it makes, whether or not the
  // number is sent. After 2147483647 the signed result goes on at -2147483648, while the unsigned
  // counter behind it simply counts on.
  LONG NextCommandId() noexcept;
  // Takes the key by value because it is put in capitals in place. The key must already be
  // trimmed, since the same text is looked up in the cache.
  HRESULT GetByKey(std::wstring key, std::wstring& value);

  // Cache.cpp
  void UpdateCache(Text line);
  void StoreInCache(Text object, Text property, Text value);
  // False leaves the question to the client. The key has to be in capitals, as `GetByKey` makes
  // it.
  bool LookUp(const std::wstring& key, std::wstring& value);

  // ClientProcess.cpp
  static BOOL CALLBACK MinimizeClientWindowProc(HWND window, LPARAM process) noexcept;
  DWORD GetClientProcessId() const noexcept;
  HRESULT RunClient(Text switches);

  // Dispatcher.cpp and Notifications.cpp
  void CacheLastReply() noexcept;
  // An empty command marks a notification. Otherwise the line answers a command that nobody waited
  // for, and of those only user searches lead to a callback.
  void Dispatch(Text command, Text line);
  // The rows are tried from the top and the first that fits takes the line; a line that fits none
  // is dropped without a call. "CALL 42 STATUS BUSY" passes the prefix "CALL " and is then decided
  // by its third word.
  void DispatchNotification(Text line);
  // Calls the callback first. Then, if the client still runs although its user has logged out, it
  // sets the attachment to not available, so the owner hears of both in that order.
  void HandleConnStatus(Text line);
  void HandleUserStatus(Text line);
  // The line is ignored; the parameter is needed because all rows of the table hold one type of
  // member pointer.
  void HandleCallHistoryChanged(Text line);
  void HandleImHistoryChanged(Text line);
  void HandleMute(Text line);
  void HandleAutoAway(Text line);
  void HandleSilentMode(Text line);
  void HandleUILanguage(Text line);
  // Needs a line that begins with "WALLPAPER ", because it cuts off that many characters without
  // looking. The table's prefix makes sure of that.
  void HandleWallpaper(Text line);
  void HandleContactsFocused(Text line);
  void HandleOnlineStatus(Text line);
  void HandleUserMoodText(Text line);
  void HandleUserAuthRequest(Text line);
  void HandleCallStatus(Text line);
  void HandleCallDtmf(Text line);
  void HandleCallSeen(Text line);
  void HandleCallInputStatus(Text line);
  void HandleCallTransferStatus(Text line);
  void HandleCallVideoStatus(Text line);
  void HandleCallVideoSendStatus(Text line);
  void HandleCallVideoReceiveStatus(Text line);
  void HandleVoicemailStatus(Text line);
  void HandleChatMessageStatus(Text line);
  void HandleSmsStatus(Text line);
  void HandleEventClicked(Text line);
  void HandleFileTransferStatus(Text line);
  void HandleApplicationConnecting(Text line);
  void HandleApplicationStreams(Text line);
  void HandleApplicationSending(Text line);
  void HandleApplicationReceived(Text line);
  void HandleApplicationDatagram(Text line);
  void HandleGroupVisible(Text line);
  void HandleGroupExpanded(Text line);
  void HandleGroupUsers(Text line);
  void HandleGroupDeleted(Text line);
  // Builds a USERS line and dispatches it as if the client had sent it. The two properties have
  // different rows and so different queues, which lets the new line be handled although this
  // handler is still running.
  void HandleGroupNrOfUsers(Text line);
  void HandleSmsTargetStatuses(Text line);
  void HandleMenuItemClicked(Text line);
  void HandleChatMembers(Text line);
  void HandleChatMemberRole(Text line);
  // Looks at the command first and takes the reply only if the command was a user search. The
  // reply is then matched when its turn in the queue comes, and one that does not fit makes no
  // call.
  void HandleSearchUsersResult(Text command, Text reply);

  // commands/Shapes.cpp: what the typed commands are made of.
  HRESULT ReadProperty(Text object, Text id, Text property, std::wstring& value);
  HRESULT WriteProperty(Text object, Text id, Text property, Piece value);

  /// Writes one of a `family` of variables, such as "PROFILE ".
  HRESULT WriteVariable(Text family, Text name, Text value);

  /// An action. Unless another echo is given, the client confirms it by repeating it.
  HRESULT Act(const CLine& command);
  HRESULT Act(const CLine& command, const CLine& echo);

  /// A question: the value is what follows the echo, or empty.
  HRESULT Ask(const CLine& command, const CLine& echo, std::wstring& value);
  HRESULT SearchList(Text search, Text target, const CLine& echo, std::wstring& list);

  /// Sends a command in a record that the caller has prepared, and takes an error reply as a failure.
  HRESULT SendRecord(const CLine& command, COrvixCommand& record);

  /// Runs a reader of text and converts its result.
  template <class Convert, class Value, class Reader, class... Arguments>
  HRESULT ReadAs(Convert convert, Value& value, Reader reader, const Arguments&... arguments) {
    // The text goes to a local first, so `value` keeps its old content when the reader fails.
    std::wstring text;
    RETURN_IF_FAILED((this->*reader)(arguments..., text));
    // `convert` has no way to report a failure here, so an unknown word counts as success with
    // whatever `convert` makes of it. Its result must not point into `text`, which ends with this
    // method.
    value = convert(text);
    return S_OK;
  }

  template <class Convert, class Value>
  HRESULT AskAs(Convert convert, Value& value, const CLine& command, const CLine& echo) {
    // `Ask` fits as a reader because its output is its last parameter, where `ReadAs` puts its own
    // text.
    return ReadAs(convert, value, &COrvixApi::Ask, command, echo);
  }

  // Steps that a few typed commands of one family share.
  HRESULT GetUserNamed(Text handle, Text property, std::wstring& name);
  HRESULT GetUserCoded(Text handle, Text property, std::wstring& code);
  HRESULT ChangeGroupUsers(Text groupId, const CLine& command);
  HRESULT SendGroupRecord(const CLine& command, const CPattern& reply, COrvixCommand& record);

  bool m_cache = true;
  // While this is false, replies are not handed to `UpdateCache`; values already kept stay where
  // they are.
  bool m_cacheUpdate = true;
  CClientVersion m_clientVersion;
  WORD m_protocol = 8;
  ULONG m_lastCommandId = 0;  // Unsigned, so that it may wrap.
  LONG m_timeout = kDefaultTimeout;
  // Values are looked up under keys in capitals, such as "USER ECHO123 FULLNAME" for a property or
  // "MUTE" for a variable.
  PropertyCache m_propertyCache;
  // Indexed by the row of the table in `DispatchNotification`. With one queue per row, a call
  // status that arrives while another is being handled waits its turn, whereas a mute line
  // arriving then can be handled at once.
  std::array<NotificationQueue, kNotificationKinds> m_queues;
  // Search results come outside the table and so have a queue of their own, which keeps one
  // result's callback from running inside another's.
  NotificationQueue m_searchResults;

  // Records whose `OnReply` has begun further up the stack.
  const COrvixCommand* m_uncached = nullptr;
  std::vector<const COrvixCommand*> m_undispatched;  // Oldest first.
};

}  // namespace OrvixLink
