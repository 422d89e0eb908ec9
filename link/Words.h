// The protocol's words for the values of the type library's enumerations.
#pragma once

#include "platform/Win32.h"

#include "OrvixAuto.h"

namespace OrvixLink {

/// The connection status LOGGEDOUT, for which the enumeration has no member.
inline constexpr auto kLoggedOut = static_cast<TConnectionStatus>(4);

// Each parser compares the whole text, trimmed and in any case, and gives -1 for a word that it does not know.
TAttachmentStatus ParseAttachmentStatus(Text text) noexcept;
TBuddyStatus ParseBuddyStatus(Text text) noexcept;
TCallStatus ParseCallStatus(Text text) noexcept;
TCallType ParseCallType(Text text) noexcept;
TCallVideoSendStatus ParseCallVideoSendStatus(Text text) noexcept;
TCallVideoStatus ParseCallVideoStatus(Text text) noexcept;
TChatLeaveReason ParseChatLeaveReason(Text text) noexcept;
TChatMemberRole ParseChatMemberRole(Text text) noexcept;
TChatMessageStatus ParseChatMessageStatus(Text text) noexcept;
TChatMessageType ParseChatMessageType(Text text) noexcept;
TChatMyStatus ParseChatMyStatus(Text text) noexcept;
TChatStatus ParseChatStatus(Text text) noexcept;
TChatType ParseChatType(Text text) noexcept;
TConnectionStatus ParseConnectionStatus(Text text) noexcept;
TFileTransferFailureReason ParseFileTransferFailureReason(Text text) noexcept;
TFileTransferStatus ParseFileTransferStatus(Text text) noexcept;
TFileTransferType ParseFileTransferType(Text text) noexcept;
TGroupType ParseGroupType(Text text) noexcept;
TOnlineStatus ParseOnlineStatus(Text text) noexcept;
TPluginContext ParsePluginContext(Text text) noexcept;
TSmsFailureReason ParseSmsFailureReason(Text text) noexcept;
TSmsMessageStatus ParseSmsMessageStatus(Text text) noexcept;
TSmsMessageType ParseSmsMessageType(Text text) noexcept;
TSmsTargetStatus ParseSmsTargetStatus(Text text) noexcept;
TUserSex ParseUserSex(Text text) noexcept;
TUserStatus ParseUserStatus(Text text) noexcept;
TVoicemailFailureReason ParseVoicemailFailureReason(Text text) noexcept;
TVoicemailStatus ParseVoicemailStatus(Text text) noexcept;
TVoicemailType ParseVoicemailType(Text text) noexcept;

// The word of a value that commands carry; empty for a value without one.
Text WordOf(TBuddyStatus status) noexcept;
Text WordOf(TCallStatus status) noexcept;
Text WordOf(TChatMemberRole role) noexcept;
Text WordOf(TPluginContactType type) noexcept;
Text WordOf(TPluginContext context) noexcept;
Text WordOf(TSmsMessageType type) noexcept;
Text WordOf(TUserStatus status) noexcept;

}  // namespace OrvixLink
