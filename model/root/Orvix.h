#pragma once

#include "platform/Win32.h"

#include <functional>
#include <initializer_list>
#include <string>

#include "browser/IESecurity.h"
#include "link/Deadline.h"
#include "link/OrvixApi.h"
#include "model/root/EventProxy.h"
#include "model/root/Rule.h"
#include "platform/ClassInfo.h"
#include "platform/Control.h"
#include "platform/Dispatch.h"
#include "platform/ErrorInfo.h"
#include "platform/ObjectSafety.h"

#include "OrvixAuto.h"

template <class... Interfaces>
using CDispatchEach = Platform::CInterfaces<Platform::CDispatch<Interfaces>...>;

using COrvixObject = Platform::CObject<
    CDispatchEach<IOrvix, IOrvixCall, IOrvixChat, IOrvixChatMessage, IOrvixChatMember, IOrvixClient, IOrvixConference,
                  IOrvixUser, IOrvixVoicemail, IOrvixApplication, IOrvixGroup, IOrvixSettings, IOrvixSms, IOrvixPlugin,
                  IOrvixFileTransfer>,
    Platform::CControl<Orvix>, Platform::CClassInfo<Orvix, _IOrvixEvents>,
    Platform::CSupportErrorInfo<IOrvix, IOrvixApplication, IOrvixCall, IOrvixChat, IOrvixChatMessage, IOrvixClient,
                                IOrvixConference, IOrvixGroup, IOrvixSettings, IOrvixSms, IOrvixUser, IOrvixVoicemail>,
    CProxy_IOrvixEvents, Platform::CObjectSafety>;

/// The root object: the connection to the client, an ActiveX control, and what every child forwards to.
/// The hidden interfaces are defined in a file each, and IOrvix in one file for each concern.
class COrvix final : public COrvixObject, public OrvixLink::COrvixApi, private CIESecurity {
 public:
  // IOrvix
  STDMETHODIMP get_Timeout(LONG* result) noexcept override;
  STDMETHODIMP put_Timeout(LONG value) noexcept override;
  STDMETHODIMP get_Property(BSTR objectType, BSTR objectId, BSTR propName, BSTR* result) noexcept override;
  STDMETHODIMP put_Property(BSTR objectType, BSTR objectId, BSTR propName, BSTR value) noexcept override;
  STDMETHODIMP get_Variable(BSTR name, BSTR* result) noexcept override;
  STDMETHODIMP put_Variable(BSTR name, BSTR value) noexcept override;
  STDMETHODIMP get_CurrentUserHandle(BSTR* result) noexcept override;
  STDMETHODIMP get_CurrentUserStatus(TUserStatus* result) noexcept override;
  STDMETHODIMP put_CurrentUserStatus(TUserStatus value) noexcept override;
  STDMETHODIMP get_ConnectionStatus(TConnectionStatus* result) noexcept override;
  STDMETHODIMP get_Mute(VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_Mute(VARIANT_BOOL value) noexcept override;
  STDMETHODIMP get_Version(BSTR* result) noexcept override;
  STDMETHODIMP get_Privilege(BSTR name, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_CurrentUser(IUser** result) noexcept override;
  STDMETHODIMP get_Convert(IConversion** result) noexcept override;
  STDMETHODIMP get_Friends(IUserCollection** result) noexcept override;
  STDMETHODIMP SearchForUsers(BSTR target, IUserCollection** result) noexcept override;
  STDMETHODIMP get_Calls(BSTR target, ICallCollection** result) noexcept override;
  STDMETHODIMP get_ActiveCalls(ICallCollection** result) noexcept override;
  STDMETHODIMP get_MissedCalls(ICallCollection** result) noexcept override;
  STDMETHODIMP get_Messages(BSTR target, IChatMessageCollection** result) noexcept override;
  STDMETHODIMP get_MissedMessages(IChatMessageCollection** result) noexcept override;
  STDMETHODIMP get_AttachmentStatus(TAttachmentStatus* result) noexcept override;
  STDMETHODIMP get_Protocol(LONG* result) noexcept override;
  STDMETHODIMP put_Protocol(LONG value) noexcept override;
  STDMETHODIMP Attach(LONG protocol, VARIANT_BOOL wait) noexcept override;
  STDMETHODIMP PlaceCall(BSTR target, BSTR target2, BSTR target3, BSTR target4, ICall** result) noexcept override;
  STDMETHODIMP SendMessage(BSTR username, BSTR text, IChatMessage** result) noexcept override;
  STDMETHODIMP get_User(BSTR username, IUser** result) noexcept override;
  STDMETHODIMP get_Message(LONG id, IChatMessage** result) noexcept override;
  STDMETHODIMP get_Call(LONG id, ICall** result) noexcept override;
  STDMETHODIMP SendCommand(ICommand* command) noexcept override;
  STDMETHODIMP get_Chats(IChatCollection** result) noexcept override;
  STDMETHODIMP get_Chat(BSTR name, IChat** result) noexcept override;
  STDMETHODIMP ChangeUserStatus(TUserStatus value) noexcept override;
  STDMETHODIMP get_Conference(LONG id, IConference** result) noexcept override;
  STDMETHODIMP get_Conferences(IConferenceCollection** result) noexcept override;
  STDMETHODIMP get_Profile(BSTR property, BSTR* result) noexcept override;
  STDMETHODIMP put_Profile(BSTR property, BSTR value) noexcept override;
  STDMETHODIMP get_ActiveChats(IChatCollection** result) noexcept override;
  STDMETHODIMP get_MissedChats(IChatCollection** result) noexcept override;
  STDMETHODIMP get_RecentChats(IChatCollection** result) noexcept override;
  STDMETHODIMP get_BookmarkedChats(IChatCollection** result) noexcept override;
  STDMETHODIMP CreateChatWith(BSTR username, IChat** result) noexcept override;
  STDMETHODIMP CreateChatMultiple(IUserCollection* members, IChat** result) noexcept override;
  STDMETHODIMP get_Voicemails(IVoicemailCollection** result) noexcept override;
  STDMETHODIMP SendVoicemail(BSTR username, IVoicemail** result) noexcept override;
  STDMETHODIMP get_UsersWaitingAuthorization(IUserCollection** result) noexcept override;
  STDMETHODIMP ClearChatHistory() noexcept override;
  STDMETHODIMP ClearVoicemailHistory() noexcept override;
  STDMETHODIMP ClearCallHistory(BSTR username, TCallHistory type) noexcept override;
  STDMETHODIMP get_CommandId(VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_CommandId(VARIANT_BOOL value) noexcept override;
  STDMETHODIMP get_Application(BSTR name, IApplication** result) noexcept override;
  STDMETHODIMP get_Greeting(BSTR username, IVoicemail** result) noexcept override;
  STDMETHODIMP get_Cache(VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_Cache(VARIANT_BOOL value) noexcept override;
  STDMETHODIMP ResetCache() noexcept override;
  STDMETHODIMP get_CurrentUserProfile(IProfile** result) noexcept override;
  STDMETHODIMP get_Groups(IGroupCollection** result) noexcept override;
  STDMETHODIMP get_CustomGroups(IGroupCollection** result) noexcept override;
  STDMETHODIMP get_HardwiredGroups(IGroupCollection** result) noexcept override;
  STDMETHODIMP CreateGroup(BSTR groupName, IGroup** result) noexcept override;
  STDMETHODIMP DeleteGroup(LONG groupId) noexcept override;
  STDMETHODIMP get_Settings(ISettings** result) noexcept override;
  STDMETHODIMP get_Client(IClient** result) noexcept override;
  STDMETHODIMP put_FriendlyName(BSTR value) noexcept override;
  STDMETHODIMP get_Command(LONG id, BSTR command, BSTR reply, VARIANT_BOOL block, LONG timeout,
                           ICommand** result) noexcept override;
  STDMETHODIMP get_Voicemail(LONG id, IVoicemail** result) noexcept override;
  STDMETHODIMP get_MissedVoicemails(IVoicemailCollection** result) noexcept override;
  STDMETHODIMP EnableApiSecurityContext(TApiSecurityContext context) noexcept override;
  STDMETHODIMP get_ApiSecurityContextEnabled(TApiSecurityContext context, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP CreateSms(TSmsMessageType messageType, BSTR targetNumbers, ISmsMessage** result) noexcept override;
  STDMETHODIMP get_Smss(ISmsMessageCollection** result) noexcept override;
  STDMETHODIMP get_MissedSmss(ISmsMessageCollection** result) noexcept override;
  STDMETHODIMP SendSms(BSTR targetNumbers, BSTR messageText, BSTR replyToNumber,
                       ISmsMessage** result) noexcept override;
  STDMETHODIMP AsyncSearchUsers(BSTR target, LONG* result) noexcept override;
  STDMETHODIMP get_ApiWrapperVersion(BSTR* result) noexcept override;
  STDMETHODIMP get_SilentMode(VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_SilentMode(VARIANT_BOOL value) noexcept override;
  STDMETHODIMP get_FileTransfers(IFileTransferCollection** result) noexcept override;
  STDMETHODIMP get_ActiveFileTransfers(IFileTransferCollection** result) noexcept override;
  STDMETHODIMP get_FocusedContacts(IUserCollection** result) noexcept override;
  STDMETHODIMP FindChatUsingBlob(BSTR blob, IChat** result) noexcept override;
  STDMETHODIMP CreateChatUsingBlob(BSTR blob, IChat** result) noexcept override;
  STDMETHODIMP get_PredictiveDialerCountry(BSTR* result) noexcept override;

  // IOrvixCall
  STDMETHODIMP get_CallTimestamp(BSTR callId, DATE* result) noexcept override;
  STDMETHODIMP get_CallPartnerHandle(BSTR callId, BSTR* result) noexcept override;
  STDMETHODIMP get_CallPartnerDisplayName(BSTR callId, BSTR* result) noexcept override;
  STDMETHODIMP get_CallConferenceId(BSTR callId, BSTR* result) noexcept override;
  STDMETHODIMP get_CallType(BSTR callId, TCallType* result) noexcept override;
  STDMETHODIMP get_CallStatus(BSTR callId, TCallStatus* result) noexcept override;
  STDMETHODIMP put_CallStatus(BSTR callId, TCallStatus value) noexcept override;
  STDMETHODIMP get_CallFailureReason(BSTR callId, TCallFailureReason* result) noexcept override;
  STDMETHODIMP get_CallSubject(BSTR callId, BSTR* result) noexcept override;
  STDMETHODIMP get_CallPstnNumber(BSTR callId, BSTR* result) noexcept override;
  STDMETHODIMP get_CallDuration(BSTR callId, LONG* result) noexcept override;
  STDMETHODIMP get_CallPstnStatus(BSTR callId, BSTR* result) noexcept override;
  STDMETHODIMP put_CallSeenStatus(BSTR callId, VARIANT_BOOL value) noexcept override;
  STDMETHODIMP CallHold(BSTR callId) noexcept override;
  STDMETHODIMP CallResume(BSTR callId) noexcept override;
  STDMETHODIMP CallFinish(BSTR callId) noexcept override;
  STDMETHODIMP CallAnswer(BSTR callId) noexcept override;
  STDMETHODIMP put_CallDTMF(BSTR callId, BSTR value) noexcept override;
  STDMETHODIMP get_CallParticipants(BSTR callId, IParticipantCollection** result) noexcept override;
  STDMETHODIMP CallJoin(BSTR callId1, BSTR callId2) noexcept override;
  STDMETHODIMP get_CallVmDuration(BSTR callId, LONG* result) noexcept override;
  STDMETHODIMP get_CallVmAllowedDuration(BSTR callId, LONG* result) noexcept override;
  STDMETHODIMP get_CallVideoStatus(BSTR callId, TCallVideoStatus* result) noexcept override;
  STDMETHODIMP get_CallVideoSendStatus(BSTR callId, TCallVideoSendStatus* result) noexcept override;
  STDMETHODIMP get_CallVideoReceiveStatus(BSTR callId, TCallVideoSendStatus* result) noexcept override;
  STDMETHODIMP StartCallVideoSend(BSTR callId) noexcept override;
  STDMETHODIMP StopCallVideoSend(BSTR callId) noexcept override;
  STDMETHODIMP StartCallVideoReceive(BSTR callId) noexcept override;
  STDMETHODIMP StopCallVideoReceive(BSTR callId) noexcept override;
  STDMETHODIMP RedirectCallToVoicemail(BSTR callId) noexcept override;
  STDMETHODIMP ForwardCall(BSTR callId) noexcept override;
  STDMETHODIMP get_CallRate(BSTR callId, LONG* result) noexcept override;
  STDMETHODIMP get_CallRateCurrency(BSTR callId, BSTR* result) noexcept override;
  STDMETHODIMP get_CallRatePrecision(BSTR callId, LONG* result) noexcept override;
  STDMETHODIMP get_CallInputDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR* result) noexcept override;
  STDMETHODIMP put_CallInputDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR value) noexcept override;
  STDMETHODIMP get_CallOutputDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR* result) noexcept override;
  STDMETHODIMP put_CallOutputDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR value) noexcept override;
  STDMETHODIMP get_CallCaptureMicDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR* result) noexcept override;
  STDMETHODIMP put_CallCaptureMicDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR value) noexcept override;
  STDMETHODIMP get_CallInputStatus(BSTR callId, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_CallForwardedBy(BSTR callId, BSTR* result) noexcept override;
  STDMETHODIMP get_CallSeenStatus(BSTR callId, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_CallCanTransfer(BSTR callId, BSTR target, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_CallTransferStatus(BSTR callId, TCallStatus* result) noexcept override;
  STDMETHODIMP get_CallTransferActive(BSTR callId, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_CallTransferredBy(BSTR callId, BSTR* result) noexcept override;
  STDMETHODIMP get_CallTransferredTo(BSTR callId, BSTR* result) noexcept override;
  STDMETHODIMP TransferCall(BSTR callId, BSTR target) noexcept override;
  STDMETHODIMP get_CallTargetIdentity(BSTR callId, BSTR* result) noexcept override;

  // IOrvixChat
  STDMETHODIMP get_ChatTimestamp(BSTR chatName, DATE* result) noexcept override;
  STDMETHODIMP get_ChatAdder(BSTR chatName, IUser** result) noexcept override;
  STDMETHODIMP get_ChatStatus(BSTR chatName, TChatStatus* result) noexcept override;
  STDMETHODIMP get_ChatPosters(BSTR chatName, IUserCollection** result) noexcept override;
  STDMETHODIMP get_ChatMembers(BSTR chatName, IUserCollection** result) noexcept override;
  STDMETHODIMP get_ChatTopic(BSTR chatName, BSTR* result) noexcept override;
  STDMETHODIMP put_ChatTopic(BSTR chatName, BSTR value) noexcept override;
  STDMETHODIMP get_ChatActiveMembers(BSTR chatName, IUserCollection** result) noexcept override;
  STDMETHODIMP get_ChatFriendlyName(BSTR chatName, BSTR* result) noexcept override;
  STDMETHODIMP get_ChatMessages(BSTR chatName, IChatMessageCollection** result) noexcept override;
  STDMETHODIMP OpenChatWindow(BSTR chatName) noexcept override;
  STDMETHODIMP SendChatMessage(BSTR chatName, BSTR messageText, IChatMessage** result) noexcept override;
  STDMETHODIMP LeaveChat(BSTR chatName) noexcept override;
  STDMETHODIMP AddChatMembers(BSTR chatName, IUserCollection* members) noexcept override;
  STDMETHODIMP get_ChatRecentMessages(BSTR chatName, IChatMessageCollection** result) noexcept override;
  STDMETHODIMP get_ChatBookmarked(BSTR chatName, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP BookmarkChat(BSTR chatName) noexcept override;
  STDMETHODIMP UnbookmarkChat(BSTR chatName) noexcept override;
  STDMETHODIMP get_ChatTopicXML(BSTR chatName, BSTR* result) noexcept override;
  STDMETHODIMP put_ChatTopicXML(BSTR chatName, BSTR value) noexcept override;
  STDMETHODIMP get_ChatMemberObjects(BSTR chatName, IChatMemberCollection** result) noexcept override;
  STDMETHODIMP get_ChatBlob(BSTR chatName, BSTR* result) noexcept override;
  STDMETHODIMP get_ChatOptions(BSTR chatName, LONG* result) noexcept override;
  STDMETHODIMP put_ChatOptions(BSTR chatName, LONG value) noexcept override;
  STDMETHODIMP get_ChatPasswordHint(BSTR chatName, BSTR* result) noexcept override;
  STDMETHODIMP SetChatPassword(BSTR chatName, BSTR password, BSTR hint) noexcept override;
  STDMETHODIMP get_ChatGuideLines(BSTR chatName, BSTR* result) noexcept override;
  STDMETHODIMP put_ChatGuideLines(BSTR chatName, BSTR value) noexcept override;
  STDMETHODIMP get_ChatDescription(BSTR chatName, BSTR* result) noexcept override;
  STDMETHODIMP put_ChatDescription(BSTR chatName, BSTR value) noexcept override;
  STDMETHODIMP get_ChatDialogPartner(BSTR chatName, BSTR* result) noexcept override;
  STDMETHODIMP get_ChatActivityTimestamp(BSTR chatName, DATE* result) noexcept override;
  STDMETHODIMP get_ChatMyRole(BSTR chatName, TChatMemberRole* result) noexcept override;
  STDMETHODIMP get_ChatApplicants(BSTR chatName, IUserCollection** result) noexcept override;
  STDMETHODIMP JoinChat(BSTR chatName) noexcept override;
  STDMETHODIMP KickChatMember(BSTR chatName, BSTR handle) noexcept override;
  STDMETHODIMP KickBanChatMember(BSTR chatName, BSTR handle) noexcept override;
  STDMETHODIMP DisbandChat(BSTR chatName) noexcept override;
  STDMETHODIMP EnterChatPassword(BSTR chatName, BSTR password) noexcept override;
  STDMETHODIMP ClearChatRecentMessages(BSTR chatName) noexcept override;
  STDMETHODIMP AcceptSharedGroupAdd(BSTR chatName) noexcept override;
  STDMETHODIMP put_ChatAlertString(BSTR chatName, BSTR value) noexcept override;
  STDMETHODIMP get_ChatType(BSTR chatName, TChatType* result) noexcept override;
  STDMETHODIMP get_ChatMyStatus(BSTR chatName, TChatMyStatus* result) noexcept override;

  // IOrvixChatMessage
  STDMETHODIMP get_ChatMessageTimestamp(BSTR messageId, DATE* result) noexcept override;
  STDMETHODIMP get_ChatMessageFromHandle(BSTR messageId, BSTR* result) noexcept override;
  STDMETHODIMP get_ChatMessageFromDisplayName(BSTR messageId, BSTR* result) noexcept override;
  STDMETHODIMP get_ChatMessageType(BSTR messageId, TChatMessageType* result) noexcept override;
  STDMETHODIMP get_ChatMessageStatus(BSTR messageId, TChatMessageStatus* result) noexcept override;
  STDMETHODIMP get_ChatMessageLeaveReason(BSTR messageId, TChatLeaveReason* result) noexcept override;
  STDMETHODIMP get_ChatMessageBody(BSTR messageId, BSTR* result) noexcept override;
  STDMETHODIMP get_ChatMessageChatname(BSTR messageId, BSTR* result) noexcept override;
  STDMETHODIMP get_ChatMessageUsers(BSTR messageId, IUserCollection** result) noexcept override;
  STDMETHODIMP put_ChatMessageSeen(BSTR messageId) noexcept override;
  STDMETHODIMP get_ChatMessageSender(BSTR messageId, IUser** result) noexcept override;
  STDMETHODIMP get_ChatMessageIsEditable(BSTR messageId, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_ChatMessageEditedBy(BSTR messageId, BSTR* result) noexcept override;
  STDMETHODIMP get_ChatMessageEditedTimestamp(BSTR messageId, DATE* result) noexcept override;
  STDMETHODIMP put_ChatMessageBody(BSTR messageId, BSTR value) noexcept override;
  STDMETHODIMP get_ChatMessageRole(BSTR messageId, TChatMemberRole* result) noexcept override;
  STDMETHODIMP get_ChatMessageOptons(BSTR messageId, LONG* result) noexcept override;
  STDMETHODIMP get_ChatMessageGuid(BSTR messageId, BSTR* result) noexcept override;

  // IOrvixChatMember
  STDMETHODIMP get_ChatMemberHandle(BSTR memberId, BSTR* result) noexcept override;
  STDMETHODIMP get_ChatMemberRole(BSTR memberId, TChatMemberRole* result) noexcept override;
  STDMETHODIMP put_ChatMemberRole(BSTR memberId, TChatMemberRole value) noexcept override;
  STDMETHODIMP get_CanSetChatMemberRoleTo(BSTR memberId, TChatMemberRole role, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_IsChatMemberActive(BSTR memberId, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_ChatMemberChat(BSTR memberId, IChat** result) noexcept override;

  // IOrvixClient
  STDMETHODIMP Start(VARIANT_BOOL minimized, VARIANT_BOOL nosplash) noexcept override;
  STDMETHODIMP Minimize() noexcept override;
  STDMETHODIMP Shutdown() noexcept override;
  STDMETHODIMP get_IsRunning(VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP OpenProfileDialog() noexcept override;
  STDMETHODIMP OpenUserInfoDialog(BSTR username) noexcept override;
  STDMETHODIMP OpenConferenceDialog() noexcept override;
  STDMETHODIMP OpenSearchDialog() noexcept override;
  STDMETHODIMP OpenOptionsDialog(BSTR page) noexcept override;
  STDMETHODIMP OpenCallHistoryTab() noexcept override;
  STDMETHODIMP OpenContactsTab() noexcept override;
  STDMETHODIMP OpenDialpadTab() noexcept override;
  STDMETHODIMP OpenSendContactsDialog(BSTR username) noexcept override;
  STDMETHODIMP OpenBlockedUsersDialog() noexcept override;
  STDMETHODIMP OpenImportContactsWizard() noexcept override;
  STDMETHODIMP OpenGettingStartedWizard() noexcept override;
  STDMETHODIMP OpenAuthorizationDialog(BSTR username) noexcept override;
  STDMETHODIMP OpenDialog(BSTR name, BSTR param1, BSTR param2) noexcept override;
  STDMETHODIMP OpenVideoTestDialog() noexcept override;
  STDMETHODIMP OpenAddContactDialog(BSTR username) noexcept override;
  STDMETHODIMP OpenMessageDialog(BSTR username, BSTR text) noexcept override;
  STDMETHODIMP OpenFileTransferDialog(BSTR user, BSTR folder) noexcept override;
  STDMETHODIMP Focus() noexcept override;
  STDMETHODIMP ButtonPressed(BSTR key) noexcept override;
  STDMETHODIMP ButtonReleased(BSTR key) noexcept override;
  STDMETHODIMP OpenSmsDialog(BSTR smsId) noexcept override;
  STDMETHODIMP get_Wallpaper(BSTR* result) noexcept override;
  STDMETHODIMP put_Wallpaper(BSTR value) noexcept override;
  STDMETHODIMP OpenLiveTab() noexcept override;

  // IOrvixConference
  STDMETHODIMP get_ConferenceCalls(BSTR confId, ICallCollection** result) noexcept override;
  STDMETHODIMP get_ConferenceActiveCalls(BSTR confId, ICallCollection** result) noexcept override;

  // IOrvixUser
  STDMETHODIMP get_UserFullName(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserBirthday(BSTR username, DATE* result) noexcept override;
  STDMETHODIMP get_UserSex(BSTR username, TUserSex* result) noexcept override;
  STDMETHODIMP get_UserCountry(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserProvince(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserCity(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserPhoneHome(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserPhoneOffice(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserPhoneMobile(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserHomepage(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserAbout(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserHasCallEquipment(BSTR username, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_UserBuddyStatus(BSTR username, TBuddyStatus* result) noexcept override;
  STDMETHODIMP put_UserBuddyStatus(BSTR username, TBuddyStatus value) noexcept override;
  STDMETHODIMP get_UserIsAuthorized(BSTR username, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_UserIsAuthorized(BSTR username, VARIANT_BOOL value) noexcept override;
  STDMETHODIMP get_UserIsBlocked(BSTR username, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_UserIsBlocked(BSTR username, VARIANT_BOOL value) noexcept override;
  STDMETHODIMP get_UserDisplayName(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserOnlineStatus(BSTR username, TOnlineStatus* result) noexcept override;
  STDMETHODIMP get_UserLastOnline(BSTR username, DATE* result) noexcept override;
  STDMETHODIMP get_UserCountryCode(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserReceivedAuthRequest(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserSpeedDial(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP put_UserSpeedDial(BSTR username, BSTR value) noexcept override;
  STDMETHODIMP get_UserCanLeaveVoicemail(BSTR username, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_UserMoodText(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserAliases(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserTimezone(BSTR username, LONG* result) noexcept override;
  STDMETHODIMP get_IsCallForwardActive(BSTR username, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_UserLanguage(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserLanguageCode(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserIsVideoCapable(BSTR username, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_UserNumberOfAuthBuddies(BSTR username, LONG* result) noexcept override;
  STDMETHODIMP put_UserDisplayName(BSTR username, BSTR value) noexcept override;
  STDMETHODIMP get_UserRichMoodText(BSTR username, BSTR* result) noexcept override;
  STDMETHODIMP get_UserIsVoicemailCapable(BSTR username, VARIANT_BOOL* result) noexcept override;

  // IOrvixVoicemail
  STDMETHODIMP get_VoicemailType(BSTR voicemailId, TVoicemailType* result) noexcept override;
  STDMETHODIMP get_VoicemailPartnerHandle(BSTR voicemailId, BSTR* result) noexcept override;
  STDMETHODIMP get_VoicemailPartnerDisplayName(BSTR voicemailId, BSTR* result) noexcept override;
  STDMETHODIMP get_VoicemailStatus(BSTR voicemailId, TVoicemailStatus* result) noexcept override;
  STDMETHODIMP get_VoicemailFailureReason(BSTR voicemailId, TVoicemailFailureReason* result) noexcept override;
  STDMETHODIMP get_VoicemailTimestamp(BSTR voicemailId, DATE* result) noexcept override;
  STDMETHODIMP get_VoicemailDuration(BSTR voicemailId, LONG* result) noexcept override;
  STDMETHODIMP get_VoicemailAllowedDuration(BSTR voicemailId, LONG* result) noexcept override;
  STDMETHODIMP OpenVoicemail(BSTR voicemailId) noexcept override;
  STDMETHODIMP StartVoicemailPlayback(BSTR voicemailId) noexcept override;
  STDMETHODIMP StopVoicemailPlayback(BSTR voicemailId) noexcept override;
  STDMETHODIMP UploadVoicemail(BSTR voicemailId) noexcept override;
  STDMETHODIMP DownloadVoicemail(BSTR voicemailId) noexcept override;
  STDMETHODIMP StartVoicemailRecording(BSTR voicemailId) noexcept override;
  STDMETHODIMP StopVoicemailRecording(BSTR voicemailId) noexcept override;
  STDMETHODIMP DeleteVoicemail(BSTR voicemailId) noexcept override;
  STDMETHODIMP StartVoicemailPlaybackInCall(BSTR voicemailId) noexcept override;
  STDMETHODIMP SetVoicemailUnplayed(BSTR voicemailId) noexcept override;

  // IOrvixApplication
  STDMETHODIMP CreateApplication(BSTR name) noexcept override;
  STDMETHODIMP DeleteApplication(BSTR name) noexcept override;
  STDMETHODIMP get_ApplicationStreams(BSTR appName, IApplicationStreamCollection** result) noexcept override;
  STDMETHODIMP ConnectApplicationUser(BSTR appName, BSTR username, VARIANT_BOOL waitConnected) noexcept override;
  STDMETHODIMP ReadApplicationStream(BSTR appName, BSTR streamHandle, BSTR* result) noexcept override;
  STDMETHODIMP WriteApplicationStream(BSTR appName, BSTR streamHandle, BSTR text) noexcept override;
  STDMETHODIMP get_ApplicationConnectableUsers(BSTR appName, IUserCollection** result) noexcept override;
  STDMETHODIMP get_ApplicationConnectingUsers(BSTR appName, IUserCollection** result) noexcept override;
  STDMETHODIMP DisconnectApplicationUser(BSTR appName, BSTR username) noexcept override;
  STDMETHODIMP SendApplicationDatagram(BSTR appName, BSTR streamHandle, BSTR text) noexcept override;
  STDMETHODIMP get_ApplicationSendingStreams(BSTR appName, IApplicationStreamCollection** result) noexcept override;
  STDMETHODIMP get_ApplicationReceivedStreams(BSTR appName, IApplicationStreamCollection** result) noexcept override;

  // IOrvixGroup
  STDMETHODIMP get_GroupType(BSTR groupId, TGroupType* result) noexcept override;
  STDMETHODIMP get_GroupCustomGroupId(BSTR groupId, BSTR* result) noexcept override;
  STDMETHODIMP get_GroupDisplayName(BSTR groupId, BSTR* result) noexcept override;
  STDMETHODIMP put_GroupDisplayName(BSTR groupId, BSTR value) noexcept override;
  STDMETHODIMP get_GroupUsers(BSTR groupId, IUserCollection** result) noexcept override;
  STDMETHODIMP get_IsGroupVisible(BSTR groupId, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_IsGroupExpanded(BSTR groupId, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP AddGroupUser(BSTR groupId, BSTR username) noexcept override;
  STDMETHODIMP RemoveGroupUser(BSTR groupId, BSTR username) noexcept override;
  STDMETHODIMP ShareGroup(BSTR groupId, BSTR messageText) noexcept override;
  STDMETHODIMP AcceptSharedGroup(BSTR groupId) noexcept override;
  STDMETHODIMP DeclineSharedGroup(BSTR groupId) noexcept override;

  // IOrvixSettings
  STDMETHODIMP get_AudioIn(BSTR* result) noexcept override;
  STDMETHODIMP put_AudioIn(BSTR value) noexcept override;
  STDMETHODIMP get_AudioOut(BSTR* result) noexcept override;
  STDMETHODIMP put_AudioOut(BSTR value) noexcept override;
  STDMETHODIMP get_AutoAway(VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_AutoAway(VARIANT_BOOL value) noexcept override;
  STDMETHODIMP get_Ringer(BSTR* result) noexcept override;
  STDMETHODIMP put_Ringer(BSTR value) noexcept override;
  STDMETHODIMP put_Avatar(BSTR id, BSTR file) noexcept override;
  STDMETHODIMP get_RingToneStatus(BSTR id, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_RingTone(BSTR id, BSTR file) noexcept override;
  STDMETHODIMP get_VideoIn(BSTR* result) noexcept override;
  STDMETHODIMP put_VideoIn(BSTR value) noexcept override;
  STDMETHODIMP get_PCSpeaker(VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_PCSpeaker(VARIANT_BOOL value) noexcept override;
  STDMETHODIMP get_AGC(VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_AGC(VARIANT_BOOL value) noexcept override;
  STDMETHODIMP get_AEC(VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_AEC(VARIANT_BOOL value) noexcept override;
  STDMETHODIMP get_Language(BSTR* result) noexcept override;
  STDMETHODIMP put_Language(BSTR value) noexcept override;
  STDMETHODIMP put_RingToneStatus(BSTR id, VARIANT_BOOL value) noexcept override;
  STDMETHODIMP SaveAvatarToFile(BSTR filename, BSTR avatarId) noexcept override;
  STDMETHODIMP LoadAvatarFromFile(BSTR filename, BSTR avatarId) noexcept override;
  STDMETHODIMP ResetIdleTimer() noexcept override;

  // IOrvixSms
  STDMETHODIMP get_SmsMessageType(BSTR smsId, TSmsMessageType* result) noexcept override;
  STDMETHODIMP get_SmsMessageStatus(BSTR smsId, TSmsMessageStatus* result) noexcept override;
  STDMETHODIMP get_SmsFailureReason(BSTR smsId, TSmsFailureReason* result) noexcept override;
  STDMETHODIMP get_SmsIsFailedUnseen(BSTR smsId, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP put_SmsSeen(BSTR smsId) noexcept override;
  STDMETHODIMP get_SmsPrice(BSTR smsId, LONG* result) noexcept override;
  STDMETHODIMP get_SmsPriceCurrency(BSTR smsId, BSTR* result) noexcept override;
  STDMETHODIMP get_SmsPricePrecision(BSTR smsId, LONG* result) noexcept override;
  STDMETHODIMP get_SmsReplyToNumber(BSTR smsId, BSTR* result) noexcept override;
  STDMETHODIMP put_SmsReplyToNumber(BSTR smsId, BSTR value) noexcept override;
  STDMETHODIMP get_SmsTargets(BSTR smsId, ISmsTargetCollection** result) noexcept override;
  STDMETHODIMP get_SmsBody(BSTR smsId, BSTR* result) noexcept override;
  STDMETHODIMP put_SmsBody(BSTR smsId, BSTR value) noexcept override;
  STDMETHODIMP get_SmsChunks(BSTR smsId, ISmsChunkCollection** result) noexcept override;
  STDMETHODIMP SendSmsMessage(BSTR smsId) noexcept override;
  STDMETHODIMP DeleteSmsMessage(BSTR smsId) noexcept override;
  STDMETHODIMP get_SmsTargetStatus(BSTR smsId, BSTR number, TSmsTargetStatus* result) noexcept override;
  STDMETHODIMP get_SmsChunkText(BSTR smsId, BSTR chunkId, BSTR* result) noexcept override;
  STDMETHODIMP get_SmsChunkCharactersLeft(BSTR smsId, BSTR chunkId, LONG* result) noexcept override;
  STDMETHODIMP get_SmsTimestamp(BSTR smsId, DATE* result) noexcept override;
  STDMETHODIMP get_SmsTargetNumbers(BSTR smsId, BSTR* result) noexcept override;
  STDMETHODIMP put_SmsTargetNumbers(BSTR smsId, BSTR value) noexcept override;

  // IOrvixPlugin
  STDMETHODIMP CreatePluginEvent(BSTR eventId, BSTR caption, BSTR hint, IPluginEvent** result) noexcept override;
  STDMETHODIMP DeletePluginEvent(BSTR eventId) noexcept override;
  STDMETHODIMP CreatePluginMenuItem(BSTR menuItemId, TPluginContext pluginContext, BSTR captionText, BSTR hintText,
                                    BSTR iconPath, VARIANT_BOOL enabled, TPluginContactType contactType,
                                    VARIANT_BOOL multipleContacts, IPluginMenuItem** result) noexcept override;
  STDMETHODIMP DeletePluginMenuItem(BSTR menuItemId) noexcept override;
  STDMETHODIMP put_PluginMenuItemCaption(BSTR menuItemId, BSTR value) noexcept override;
  STDMETHODIMP put_PluginMenuItemHint(BSTR menuItemId, BSTR value) noexcept override;
  STDMETHODIMP EnablePluginMenuItem(BSTR menuItemId, VARIANT_BOOL enabled) noexcept override;

  // IOrvixFileTransfer
  STDMETHODIMP get_FileTransferType(BSTR transferId, TFileTransferType* result) noexcept override;
  STDMETHODIMP get_FileTransferStatus(BSTR transferId, TFileTransferStatus* result) noexcept override;
  STDMETHODIMP get_FileTransferFailureReason(BSTR transferId, TFileTransferFailureReason* result) noexcept override;
  STDMETHODIMP get_FileTransferPartnerHandle(BSTR transferId, BSTR* result) noexcept override;
  STDMETHODIMP get_FileTransferPartnerDisplayName(BSTR transferId, BSTR* result) noexcept override;
  STDMETHODIMP get_FileTransferStartTime(BSTR transferId, DATE* result) noexcept override;
  STDMETHODIMP get_FileTransferFinishTime(BSTR transferId, DATE* result) noexcept override;
  STDMETHODIMP get_FileTransferFilePath(BSTR transferId, BSTR* result) noexcept override;
  STDMETHODIMP get_FileTransferFileName(BSTR transferId, BSTR* result) noexcept override;
  STDMETHODIMP get_FileTransferBytesPerSecond(BSTR transferId, BSTR* result) noexcept override;
  STDMETHODIMP get_FileTransferBytesTransferred(BSTR transferId, BSTR* result) noexcept override;

 private:
  template <class... Parameters>
  using Operation = HRESULT (COrvixApi::*)(Parameters...);

  /// Milliseconds between two looks at something that the client takes a while to do.
  static constexpr DWORD kPollPause = 200;

  // Shapes.h. In each, a BSTR is a text that must be given, and any other pointer must not be null.

  /// Checks the arguments, asks the gate and runs `body`, with the object kept alive and no exception let out.
  template <class Body>
  HRESULT Serve(Rule rule, std::initializer_list<Required> arguments, Body body) noexcept;

  /// Serves one operation of the link that has no result.
  template <class... Parameters, class... Arguments>
  HRESULT Run(Rule rule, Operation<Parameters...> operation, Arguments... arguments) noexcept;

  /// Serves one operation of the link whose result goes to the last argument.
  template <class... Parameters, class... Arguments>
  HRESULT Read(Rule rule, Operation<Parameters...> operation, Arguments... arguments) noexcept;

  /// The same by way of `convert(value, out)`, or of a factory or builder, `convert(value, root, out)`.
  template <class Convert, class... Parameters, class... Arguments>
  HRESULT ReadAs(Convert convert, Rule rule, Operation<Parameters...> operation, Arguments... arguments) noexcept;

  /// Makes the child for a caller's id, without asking the gate or the client.
  template <class Factory, class Id, class Interface>
  HRESULT Lookup(Factory factory, Id id, Interface** out) noexcept;

  // Orvix.cpp
  void FinalRelease() override;
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  HRESULT OnError(HRESULT failure) override;

  /// Repeats a step while it gives S_FALSE. The connection's time-out and a quit message end it as they end any wait.
  HRESULT RepeatUntilDone(OrvixLink::CDeadline deadline, const std::function<HRESULT()>& step);

  // Security.cpp
  HRESULT FinalConstruct() override;
  HRESULT EnsureSite() override;
  HRESULT CheckSecurityContext(TApiSecurityContext context, bool mayPrompt) noexcept;
  HRESULT OnDraw(HDC dc, const RECT& bounds) override;

  // Account.cpp
  HRESULT GoOnline(OrvixLink::CDeadline deadline);
  HRESULT SettleOnStatus(TUserStatus wanted, OrvixLink::CDeadline deadline);

  // Calls.cpp
  HRESULT GetCallDevice(BSTR callId, Text direction, TCallIoDeviceType type, BSTR* result) noexcept;
  HRESULT SetCallDevice(BSTR callId, Text direction, TCallIoDeviceType type, BSTR value) noexcept;

  // Events.cpp

  /// Whether events are not frozen and the page, if there is one, already has the right. It never prompts.
  bool LetsThrough(Rule rule) noexcept;
  bool Raises(Rule rule) noexcept { return HasSinks() && LetsThrough(rule); }

  /// What a factory or a builder makes of the texts; null when it fails.
  template <class... Parameters, class... Texts>
  auto Make(HRESULT (*factory)(Parameters...), Texts... texts) noexcept;

  void OnAttachmentStatus(TAttachmentStatus status) override;
  void OnCommand(const OrvixLink::COrvixCommand& record) override;
  void OnReply(const OrvixLink::COrvixCommand& record) override;
  void OnErrorReply(const OrvixLink::COrvixCommand& record) override;
  void OnConnectionStatus(TConnectionStatus status) override;
  void OnUserStatus(TUserStatus status) override;
  void OnCallHistory() override;
  void OnMessageHistory() override;
  void OnMute(bool mute) override;
  void OnOnlineStatus(Text user, TOnlineStatus status) override;
  void OnCallStatus(Text callId, TCallStatus status) override;
  void OnCallTransferStatusChanged(Text callId, TCallStatus status) override;
  void OnCallDtmfReceived(Text callId, Text code) override;
  void OnMessageStatus(Text messageId, TChatMessageStatus status) override;
  void OnAutoAway(bool automatic) override;
  void OnVoicemailStatus(Text id, TVoicemailStatus status) override;
  void OnApplicationConnecting(Text name, Text users) override;
  void OnApplicationStreams(Text name, Text streams) override;
  void OnApplicationDatagram(Text name, Text stream, Text text) override;
  void OnApplicationSending(Text name, Text streams) override;
  void OnApplicationReceiving(Text name, Text streams) override;
  void OnContactsFocused(Text user) override;
  void OnGroupVisible(Text groupId, bool visible) override;
  void OnGroupExpanded(Text groupId, bool expanded) override;
  void OnGroupUsers(Text groupId, Text users) override;
  void OnGroupDeleted(Text groupId) override;
  void OnUserMood(Text user, Text mood) override;
  void OnUserAuthorizationRequestReceived(Text user) override;
  void OnSmsMessageStatusChanged(Text smsId, TSmsMessageStatus status) override;
  void OnSmsTargetStatusChanged(Text smsId, Text number, TSmsTargetStatus status) override;
  void OnCallInputStatusChanged(Text callId, bool active) override;
  void OnAsyncSearchUsersFinished(Text cookie, Text users) override;
  void OnCallSeenStatusChanged(Text callId, bool seen) override;
  void OnPluginEventClicked(Text id) override;
  void OnPluginMenuItemClicked(Text id, Text users, TPluginContext context, Text contextId) override;
  void OnWallpaperChanged(Text path) override;
  void OnFileTransferStatusChanged(Text id, TFileTransferStatus status) override;
  void OnChatMembersChanged(Text name, Text members) override;
  void OnChatMemberRoleChanged(Text memberId, TChatMemberRole role) override;
  void OnCallVideoStatusChanged(Text callId, TCallVideoStatus status) override;
  void OnCallVideoSendStatusChanged(Text callId, TCallVideoSendStatus status) override;
  void OnCallVideoReceiveStatusChanged(Text callId, TCallVideoSendStatus status) override;
  void OnSilentModeStatusChanged(bool silent) override;
  void OnUILanguageChanged(Text code) override;

  /// What the last error reply to a waiting call said, with the blank before it; empty when it was not let through.
  std::wstring m_lastErrorDescription;
};
