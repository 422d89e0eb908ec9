#pragma once

#include "platform/Win32.h"

#include "OrvixAuto.h"

namespace Testing {

/// A line that the client sends of its own accord, and the event that a sink gets for it.
struct NotificationCase {
  const char* line;
  TApiSecurityContext context;
  DISPID id;
  const char* event;
};

/// One for each event but the five that come of a command or an attach: 1 to 4, and 30.
inline constexpr NotificationCase kNotifications[] = {
    {"CONNSTATUS ONLINE", apiContextAccount, 5, "ConnectionStatus(3)"},
    {"USERSTATUS ORVIXME", apiContextAccount, 6, "UserStatus(7)"},
    {"USER Bob ONLINESTATUS ORVIXME", apiContextContacts, 7, "OnlineStatus(IUser Bob, 6)"},
    {"CALL 12 STATUS RINGING", apiContextVoice, 8, "CallStatus(ICall 12, 4)"},
    {"CALLHISTORYCHANGED", apiContextVoice, 9, "CallHistory()"},
    {"MUTE ON", apiContextVoice, 10, "Mute(True)"},
    {"CHATMESSAGE 55 STATUS READ", apiContextMessaging, 11, "MessageStatus(IChatMessage 55, 3)"},
    {"IMHISTORYCHANGED", apiContextMessaging, 12, "MessageHistory('')"},
    {"AUTOAWAY OFF", apiContextAccount, 13, "AutoAway(False)"},
    {"CALL 12 DTMF 5", apiContextVoice, 14, "CallDtmfReceived(ICall 12, '5')"},
    {"VOICEMAIL 3 STATUS FAILED", apiContextVoice, 15, "VoicemailStatus(IVoicemail 3, 12)"},
    {"APPLICATION app CONNECTING al bob", apiContextMessaging, 16,
     "ApplicationConnecting(IApplication app, [IUser al; IUser bob])"},
    {"APPLICATION app STREAMS al:1 bob:2", apiContextMessaging, 17,
     "ApplicationStreams(IApplication app, [IApplicationStream app/al:1; IApplicationStream app/bob:2])"},
    {"APPLICATION app DATAGRAM al:1 your move", apiContextMessaging, 18,
     "ApplicationDatagram(IApplication app, IApplicationStream app/al:1, 'your move')"},
    {"APPLICATION app SENDING al:1=5", apiContextMessaging, 19,
     "ApplicationSending(IApplication app, [IApplicationStream app/al:1])"},
    {"APPLICATION app RECEIVED bob:2=7", apiContextMessaging, 20,
     "ApplicationReceiving(IApplication app, [IApplicationStream app/bob:2])"},
    {"CONTACTS FOCUSED bob", apiContextContacts, 21, "ContactsFocused('bob')"},
    {"GROUP 7 VISIBLE TRUE", apiContextContacts, 22, "GroupVisible(IGroup 7, True)"},
    {"GROUP 7 EXPANDED FALSE", apiContextContacts, 23, "GroupExpanded(IGroup 7, False)"},
    {"GROUP 7 USERS al, bob", apiContextContacts, 24, "GroupUsers(IGroup 7, [IUser al; IUser bob])"},
    {"DELETED GROUP 42", apiContextContacts, 25, "GroupDeleted(42)"},
    {"USER bob MOOD_TEXT au caf\u00E9", apiContextContacts, 26, "UserMood(IUser bob, 'au caf\u00E9')"},
    {"SMS 9 STATUS FAILED", apiContextMessaging, 27, "SmsMessageStatusChanged(ISmsMessage 9, 7)"},
    {"SMS 9 TARGET_STATUSES +123=TARGET_ACCEPTABLE", apiContextMessaging, 28,
     "SmsTargetStatusChanged(ISmsTarget 9/+123, 2)"},
    {"CALL 12 VAA_INPUT_STATUS TRUE", apiContextVoice, 29, "CallInputStatusChanged(ICall 12, True)"},
    {"CALL 12 SEEN TRUE", apiContextVoice, 31, "CallSeenStatusChanged(ICall 12, True)"},
    {"EVENT e1 CLICKED", apiContextAccount, 32, "PluginEventClicked(IPluginEvent e1)"},
    {"MENU_ITEM m1 CLICKED al, bob CONTEXT CALL CONTEXT_ID 12", apiContextAccount, 33,
     "PluginMenuItemClicked(IPluginMenuItem m1, [IUser al; IUser bob], 1, '12')"},
    {"WALLPAPER C:\\my sea.bmp", apiContextAccount, 34, "WallpaperChanged('C:\\my sea.bmp')"},
    {"FILETRANSFER 4 STATUS FAILED", apiContextMessaging, 35, "FileTransferStatusChanged(IFileTransfer 4, 9)"},
    {"CALL 12 TRANSFER_STATUS TRANSFERRING", apiContextVoice, 36, "CallTransferStatusChanged(ICall 12, 21)"},
    {"CHAT #al/$bob;1a MEMBERS al bob", apiContextMessaging, 37,
     "ChatMembersChanged(IChat #al/$bob;1a, [IUser al; IUser bob])"},
    {"CHATMEMBER 42 ROLE LISTENER", apiContextMessaging, 38, "ChatMemberRoleChanged(IChatMember 42, 4)"},
    {"CALL 12 VIDEO_STATUS VIDEO_RECV_ENABLED", apiContextVoice, 39, "CallVideoStatusChanged(ICall 12, 2)"},
    {"CALL 12 VIDEO_SEND_STATUS RUNNING", apiContextVoice, 40, "CallVideoSendStatusChanged(ICall 12, 4)"},
    {"CALL 12 VIDEO_RECEIVE_STATUS PAUSED", apiContextVoice, 41, "CallVideoReceiveStatusChanged(ICall 12, 6)"},
    {"SILENT_MODE ON", apiContextAccount, 42, "SilentModeStatusChanged(True)"},
    {"UI_LANGUAGE et", apiContextAccount, 43, "UILanguageChanged('et')"},
    {"USER bob RECEIVEDAUTHREQUEST add me", apiContextContacts, 44, "UserAuthorizationRequestReceived(IUser bob)"},
};

}  // namespace Testing
