// IOrvixChatMessage.
#include "model/objects/Builders.h"
#include "model/objects/Factories.h"
#include "model/root/Shapes.h"

namespace {

/// The older members have another code for a missing id.
constexpr Rule kOlder = kMessaging.MissingText(E_POINTER);

}  // namespace

HRESULT COrvix::get_ChatMessageTimestamp(BSTR messageId, DATE* result) noexcept {
  return Read(kOlder, &COrvixApi::GetChatMessageTimestamp, messageId, result);
}

HRESULT COrvix::get_ChatMessageFromHandle(BSTR messageId, BSTR* result) noexcept {
  return Read(kOlder, &COrvixApi::GetChatMessageFromHandle, messageId, result);
}

HRESULT COrvix::get_ChatMessageFromDisplayName(BSTR messageId, BSTR* result) noexcept {
  return Read(kOlder, &COrvixApi::GetChatMessageFromDispName, messageId, result);
}

HRESULT COrvix::get_ChatMessageType(BSTR messageId, TChatMessageType* result) noexcept {
  return Read(kOlder, &COrvixApi::GetChatMessageType, messageId, result);
}

HRESULT COrvix::get_ChatMessageStatus(BSTR messageId, TChatMessageStatus* result) noexcept {
  return Read(kOlder, &COrvixApi::GetChatMessageStatus, messageId, result);
}

HRESULT COrvix::get_ChatMessageLeaveReason(BSTR messageId, TChatLeaveReason* result) noexcept {
  return Read(kOlder, &COrvixApi::GetChatMessageLeaveReason, messageId, result);
}

HRESULT COrvix::get_ChatMessageBody(BSTR messageId, BSTR* result) noexcept {
  return Read(kOlder, &COrvixApi::GetChatMessageBody, messageId, result);
}

HRESULT COrvix::get_ChatMessageChatname(BSTR messageId, BSTR* result) noexcept {
  return Read(kOlder, &COrvixApi::GetChatMessageChatName, messageId, result);
}

HRESULT COrvix::get_ChatMessageUsers(BSTR messageId, IUserCollection** result) noexcept {
  return ReadAs(BuildMessageUserCollection, kOlder, &COrvixApi::GetChatMessageUsers, messageId, result);
}

HRESULT COrvix::put_ChatMessageSeen(BSTR messageId) noexcept {
  return Run(kOlder, &COrvixApi::SetChatMessageSeen, messageId);
}

HRESULT COrvix::get_ChatMessageSender(BSTR messageId, IUser** result) noexcept {
  return ReadAs(CreateUserObject, kOlder, &COrvixApi::GetChatMessageFromHandle, messageId, result);
}

HRESULT COrvix::get_ChatMessageIsEditable(BSTR messageId, VARIANT_BOOL* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatMessageIsEditable, messageId, result);
}

HRESULT COrvix::get_ChatMessageEditedBy(BSTR messageId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatMessageEditedBy, messageId, result);
}

HRESULT COrvix::get_ChatMessageEditedTimestamp(BSTR messageId, DATE* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatMessageEditedTimestamp, messageId, result);
}

HRESULT COrvix::put_ChatMessageBody(BSTR messageId, BSTR value) noexcept {
  return Run(kMessaging, &COrvixApi::SetChatMessageBody, messageId, OrEmpty{value});
}

HRESULT COrvix::get_ChatMessageRole(BSTR messageId, TChatMemberRole* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatMessageRole, messageId, result);
}

HRESULT COrvix::get_ChatMessageOptons(BSTR messageId, LONG* result) noexcept {
  return ReadAs(ToOptions, kMessaging, &COrvixApi::GetChatMessageOptions, messageId, result);
}

HRESULT COrvix::get_ChatMessageGuid(BSTR messageId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatMessageGuid, messageId, result);
}
