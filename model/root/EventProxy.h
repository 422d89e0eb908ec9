#pragma once

#include "platform/Win32.h"

#include "platform/EventSource.h"

#include "OrvixAuto.h"

/// The root's connection point, with one operation for each event under its dispid.
class CProxy_IOrvixEvents : public Platform::CEventSource<_IOrvixEvents> {
 protected:
  HRESULT Fire_Command(ICommand* command) noexcept { return Fire(1, {command}); }
  HRESULT Fire_Reply(ICommand* command) noexcept { return Fire(2, {command}); }
  HRESULT Fire_Error(ICommand* command, LONG number, Text description) noexcept {
    return Fire(3, {command, number, description});
  }
  HRESULT Fire_AttachmentStatus(TAttachmentStatus status) noexcept { return Fire(4, {status}); }
  HRESULT Fire_ConnectionStatus(TConnectionStatus status) noexcept { return Fire(5, {status}); }
  HRESULT Fire_UserStatus(TUserStatus status) noexcept { return Fire(6, {status}); }
  HRESULT Fire_OnlineStatus(IUser* user, TOnlineStatus status) noexcept { return Fire(7, {user, status}); }
  HRESULT Fire_CallStatus(ICall* call, TCallStatus status) noexcept { return Fire(8, {call, status}); }
  HRESULT Fire_CallHistory() noexcept { return Fire(9); }
  HRESULT Fire_Mute(bool mute) noexcept { return Fire(10, {mute}); }
  HRESULT Fire_MessageStatus(IChatMessage* message, TChatMessageStatus status) noexcept {
    return Fire(11, {message, status});
  }
  HRESULT Fire_MessageHistory(Text username) noexcept { return Fire(12, {username}); }
  HRESULT Fire_AutoAway(bool automatic) noexcept { return Fire(13, {automatic}); }
  HRESULT Fire_CallDtmfReceived(ICall* call, Text code) noexcept { return Fire(14, {call, code}); }
  HRESULT Fire_VoicemailStatus(IVoicemail* mail, TVoicemailStatus status) noexcept { return Fire(15, {mail, status}); }
  HRESULT Fire_ApplicationConnecting(IApplication* app, IUserCollection* users) noexcept {
    return Fire(16, {app, users});
  }
  HRESULT Fire_ApplicationStreams(IApplication* app, IApplicationStreamCollection* streams) noexcept {
    return Fire(17, {app, streams});
  }
  HRESULT Fire_ApplicationDatagram(IApplication* app, IApplicationStream* stream, Text text) noexcept {
    return Fire(18, {app, stream, text});
  }
  HRESULT Fire_ApplicationSending(IApplication* app, IApplicationStreamCollection* streams) noexcept {
    return Fire(19, {app, streams});
  }
  HRESULT Fire_ApplicationReceiving(IApplication* app, IApplicationStreamCollection* streams) noexcept {
    return Fire(20, {app, streams});
  }
  HRESULT Fire_ContactsFocused(Text username) noexcept { return Fire(21, {username}); }
  HRESULT Fire_GroupVisible(IGroup* group, bool visible) noexcept { return Fire(22, {group, visible}); }
  HRESULT Fire_GroupExpanded(IGroup* group, bool expanded) noexcept { return Fire(23, {group, expanded}); }
  HRESULT Fire_GroupUsers(IGroup* group, IUserCollection* users) noexcept { return Fire(24, {group, users}); }
  HRESULT Fire_GroupDeleted(LONG groupId) noexcept { return Fire(25, {groupId}); }
  HRESULT Fire_UserMood(IUser* user, Text moodText) noexcept { return Fire(26, {user, moodText}); }
  HRESULT Fire_SmsMessageStatusChanged(ISmsMessage* message, TSmsMessageStatus status) noexcept {
    return Fire(27, {message, status});
  }
  HRESULT Fire_SmsTargetStatusChanged(ISmsTarget* target, TSmsTargetStatus status) noexcept {
    return Fire(28, {target, status});
  }
  HRESULT Fire_CallInputStatusChanged(ICall* call, bool status) noexcept { return Fire(29, {call, status}); }
  HRESULT Fire_AsyncSearchUsersFinished(LONG cookie, IUserCollection* users) noexcept {
    return Fire(30, {cookie, users});
  }
  HRESULT Fire_CallSeenStatusChanged(ICall* call, bool status) noexcept { return Fire(31, {call, status}); }
  HRESULT Fire_PluginEventClicked(IPluginEvent* event) noexcept { return Fire(32, {event}); }
  HRESULT Fire_PluginMenuItemClicked(IPluginMenuItem* menuItem, IUserCollection* users, TPluginContext pluginContext,
                                     Text contextId) noexcept {
    return Fire(33, {menuItem, users, pluginContext, contextId});
  }
  HRESULT Fire_WallpaperChanged(Text path) noexcept { return Fire(34, {path}); }
  HRESULT Fire_FileTransferStatusChanged(IFileTransfer* transfer, TFileTransferStatus status) noexcept {
    return Fire(35, {transfer, status});
  }
  HRESULT Fire_CallTransferStatusChanged(ICall* call, TCallStatus status) noexcept { return Fire(36, {call, status}); }
  HRESULT Fire_ChatMembersChanged(IChat* chat, IUserCollection* members) noexcept { return Fire(37, {chat, members}); }
  HRESULT Fire_ChatMemberRoleChanged(IChatMember* member, TChatMemberRole role) noexcept {
    return Fire(38, {member, role});
  }
  HRESULT Fire_CallVideoStatusChanged(ICall* call, TCallVideoStatus status) noexcept {
    return Fire(39, {call, status});
  }
  HRESULT Fire_CallVideoSendStatusChanged(ICall* call, TCallVideoSendStatus status) noexcept {
    return Fire(40, {call, status});
  }
  HRESULT Fire_CallVideoReceiveStatusChanged(ICall* call, TCallVideoSendStatus status) noexcept {
    return Fire(41, {call, status});
  }
  HRESULT Fire_SilentModeStatusChanged(bool silent) noexcept { return Fire(42, {silent}); }
  HRESULT Fire_UILanguageChanged(Text code) noexcept { return Fire(43, {code}); }
  HRESULT Fire_UserAuthorizationRequestReceived(IUser* user) noexcept { return Fire(44, {user}); }
};
