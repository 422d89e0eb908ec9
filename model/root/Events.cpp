// From the link's callbacks to the events. Where an object cannot be made, the older events go out with null in its
// place and the newer ones are dropped.
#include <tuple>

#include "link/Text.h"
#include "model/objects/Builders.h"
#include "model/objects/Command.h"
#include "model/objects/Factories.h"
#include "model/root/Orvix.h"
#include "platform/Scope.h"

using OrvixLink::COrvixCommand;

namespace {

ComPtr<ICommand> CommandObject(const COrvixCommand& record) noexcept {
  ComPtr<ICommand> command;
  Platform::Create<CCommand>(command.GetAddressOf(), record);
  return command;
}

}  // namespace

bool COrvix::LetsThrough(Rule rule) noexcept {
  return m_nFreezeEvents == 0 && SUCCEEDED(CheckSecurityContext(*rule.context, false));
}

template <class... Parameters, class... Texts>
auto COrvix::Make(HRESULT (*factory)(Parameters...), Texts... texts) noexcept {
  using Out = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
  ComPtr<std::remove_pointer_t<std::remove_pointer_t<Out>>> object;
  Platform::Barrier([&] { return factory(texts..., Controller(), object.GetAddressOf()); });
  return object;
}

void COrvix::OnAttachmentStatus(TAttachmentStatus status) {
  COrvixApi::OnAttachmentStatus(status);
  if (m_nFreezeEvents == 0) Fire_AttachmentStatus(status);  // The one event that asks no gate.
}

void COrvix::OnCommand(const COrvixCommand& record) {
  if (!Raises(kRaw)) return;
  if (const auto command = CommandObject(record)) Fire_Command(command.Get());
}

void COrvix::OnReply(const COrvixCommand& record) {
  if (!Raises(kRaw)) return;
  if (const auto command = CommandObject(record)) Fire_Reply(command.Get());
}

// A failing call must get its own line's text or none. So the text is kept last, after a sink's calls have met their
// errors; it is kept also when there is none; and a line that no call waits for leaves it alone.
void COrvix::OnErrorReply(const COrvixCommand& record) {
  std::wstring description;
  const Platform::CScopeExit keep([&] {
    if (record.GetBlocking()) m_lastErrorDescription = std::move(description);
  });
  if (!LetsThrough(kRaw)) return;
  const auto command = CommandObject(record);
  if (!command) return;
  const OrvixLink::ErrorLine error(record.GetReply());
  description = error.description;
  Fire_Error(command.Get(), error.number, OrvixLink::Trim(description));
}

void COrvix::OnConnectionStatus(TConnectionStatus status) {
  if (Raises(kAccount)) Fire_ConnectionStatus(status);
}

void COrvix::OnUserStatus(TUserStatus status) {
  if (Raises(kAccount)) Fire_UserStatus(status);
}

void COrvix::OnCallHistory() {
  if (Raises(kVoice)) Fire_CallHistory();
}

void COrvix::OnMessageHistory() {
  if (Raises(kMessaging)) Fire_MessageHistory(L"");
}

void COrvix::OnMute(bool mute) {
  if (Raises(kVoice)) Fire_Mute(mute);
}

void COrvix::OnAutoAway(bool automatic) {
  if (Raises(kAccount)) Fire_AutoAway(automatic);
}

void COrvix::OnContactsFocused(Text user) {
  if (Raises(kContacts)) Fire_ContactsFocused(user);
}

void COrvix::OnGroupDeleted(Text groupId) {
  if (Raises(kContacts)) Fire_GroupDeleted(OrvixLink::ToNumber(groupId));
}

void COrvix::OnWallpaperChanged(Text path) {
  if (Raises(kAccount)) Fire_WallpaperChanged(path);
}

void COrvix::OnSilentModeStatusChanged(bool silent) {
  if (Raises(kAccount)) Fire_SilentModeStatusChanged(silent);
}

void COrvix::OnUILanguageChanged(Text code) {
  if (Raises(kAccount)) Fire_UILanguageChanged(code);
}

void COrvix::OnOnlineStatus(Text user, TOnlineStatus status) {
  if (Raises(kContacts)) Fire_OnlineStatus(Make(CreateUserObject, user).Get(), status);
}

void COrvix::OnCallStatus(Text callId, TCallStatus status) {
  if (Raises(kVoice)) Fire_CallStatus(Make(CreateCallObject, callId).Get(), status);
}

void COrvix::OnCallTransferStatusChanged(Text callId, TCallStatus status) {
  if (Raises(kVoice)) Fire_CallTransferStatusChanged(Make(CreateCallObject, callId).Get(), status);
}

void COrvix::OnCallDtmfReceived(Text callId, Text code) {
  if (Raises(kVoice)) Fire_CallDtmfReceived(Make(CreateCallObject, callId).Get(), code);
}

void COrvix::OnMessageStatus(Text messageId, TChatMessageStatus status) {
  if (Raises(kMessaging)) Fire_MessageStatus(Make(CreateChatMessageObject, messageId).Get(), status);
}

void COrvix::OnVoicemailStatus(Text id, TVoicemailStatus status) {
  if (Raises(kVoice)) Fire_VoicemailStatus(Make(CreateVoicemailObject, id).Get(), status);
}

void COrvix::OnApplicationConnecting(Text name, Text users) {
  if (!Raises(kMessaging)) return;
  Fire_ApplicationConnecting(Make(CreateApplicationObject, name).Get(), Make(BuildUserCollection, users).Get());
}

void COrvix::OnApplicationStreams(Text name, Text streams) {
  if (!Raises(kMessaging)) return;
  Fire_ApplicationStreams(Make(CreateApplicationObject, name).Get(),
                          Make(BuildApplicationStreamCollection, name, streams).Get());
}

void COrvix::OnApplicationDatagram(Text name, Text stream, Text text) {
  if (!Raises(kMessaging)) return;
  Fire_ApplicationDatagram(Make(CreateApplicationObject, name).Get(),
                           Make(CreateApplicationStreamObject, name, stream).Get(), text);
}

void COrvix::OnApplicationSending(Text name, Text streams) {
  if (!Raises(kMessaging)) return;
  Fire_ApplicationSending(Make(CreateApplicationObject, name).Get(),
                          Make(BuildApplicationStreamCollection, name, streams).Get());
}

void COrvix::OnApplicationReceiving(Text name, Text streams) {
  if (!Raises(kMessaging)) return;
  Fire_ApplicationReceiving(Make(CreateApplicationObject, name).Get(),
                            Make(BuildApplicationStreamCollection, name, streams).Get());
}

void COrvix::OnGroupVisible(Text groupId, bool visible) {
  if (Raises(kContacts)) Fire_GroupVisible(Make(CreateGroupObject, groupId).Get(), visible);
}

void COrvix::OnGroupExpanded(Text groupId, bool expanded) {
  if (Raises(kContacts)) Fire_GroupExpanded(Make(CreateGroupObject, groupId).Get(), expanded);
}

void COrvix::OnGroupUsers(Text groupId, Text users) {
  if (!Raises(kContacts)) return;
  Fire_GroupUsers(Make(CreateGroupObject, groupId).Get(), Make(BuildUserCollection, users).Get());
}

void COrvix::OnUserMood(Text user, Text mood) {
  if (Raises(kContacts)) Fire_UserMood(Make(CreateUserObject, user).Get(), mood);
}

void COrvix::OnUserAuthorizationRequestReceived(Text user) {
  if (Raises(kContacts)) Fire_UserAuthorizationRequestReceived(Make(CreateUserObject, user).Get());
}

void COrvix::OnSmsMessageStatusChanged(Text smsId, TSmsMessageStatus status) {
  if (!Raises(kMessaging)) return;
  if (const auto message = Make(CreateSmsMessageObject, smsId)) Fire_SmsMessageStatusChanged(message.Get(), status);
}

void COrvix::OnSmsTargetStatusChanged(Text smsId, Text number, TSmsTargetStatus status) {
  if (!Raises(kMessaging)) return;
  if (const auto target = Make(CreateSmsTargetObject, smsId, number)) Fire_SmsTargetStatusChanged(target.Get(), status);
}

void COrvix::OnCallInputStatusChanged(Text callId, bool active) {
  if (!Raises(kVoice)) return;
  if (const auto call = Make(CreateCallObject, callId)) Fire_CallInputStatusChanged(call.Get(), active);
}

void COrvix::OnAsyncSearchUsersFinished(Text cookie, Text users) {
  if (!Raises(kContacts)) return;
  if (const auto found = Make(BuildUserCollection, users)) {
    Fire_AsyncSearchUsersFinished(OrvixLink::ToNumber(cookie), found.Get());
  }
}

void COrvix::OnCallSeenStatusChanged(Text callId, bool seen) {
  if (Raises(kVoice)) Fire_CallSeenStatusChanged(Make(CreateCallObject, callId).Get(), seen);
}

void COrvix::OnPluginEventClicked(Text id) {
  if (!Raises(kAccount)) return;
  if (const auto event = Make(CreatePluginEventObject, id)) Fire_PluginEventClicked(event.Get());
}

void COrvix::OnPluginMenuItemClicked(Text id, Text users, TPluginContext context, Text contextId) {
  if (!Raises(kAccount)) return;
  const auto item = Make(CreatePluginMenuItemObject, id);
  if (!item) return;
  if (const auto collection = Make(BuildUserCollection, users)) {
    Fire_PluginMenuItemClicked(item.Get(), collection.Get(), context, contextId);
  }
}

void COrvix::OnFileTransferStatusChanged(Text id, TFileTransferStatus status) {
  if (!Raises(kMessaging)) return;
  if (const auto transfer = Make(CreateFileTransferObject, id)) Fire_FileTransferStatusChanged(transfer.Get(), status);
}

void COrvix::OnChatMembersChanged(Text name, Text members) {
  if (!Raises(kMessaging)) return;
  const auto chat = Make(CreateChatObject, name);
  if (!chat) return;
  if (const auto collection = Make(BuildUserCollection, members)) Fire_ChatMembersChanged(chat.Get(), collection.Get());
}

void COrvix::OnChatMemberRoleChanged(Text memberId, TChatMemberRole role) {
  if (!Raises(kMessaging)) return;
  if (const auto member = Make(CreateChatMemberObject, memberId)) Fire_ChatMemberRoleChanged(member.Get(), role);
}

void COrvix::OnCallVideoStatusChanged(Text callId, TCallVideoStatus status) {
  if (!Raises(kVoice)) return;
  if (const auto call = Make(CreateCallObject, callId)) Fire_CallVideoStatusChanged(call.Get(), status);
}

void COrvix::OnCallVideoSendStatusChanged(Text callId, TCallVideoSendStatus status) {
  if (!Raises(kVoice)) return;
  if (const auto call = Make(CreateCallObject, callId)) Fire_CallVideoSendStatusChanged(call.Get(), status);
}

void COrvix::OnCallVideoReceiveStatusChanged(Text callId, TCallVideoSendStatus status) {
  if (!Raises(kVoice)) return;
  if (const auto call = Make(CreateCallObject, callId)) Fire_CallVideoReceiveStatusChanged(call.Get(), status);
}
