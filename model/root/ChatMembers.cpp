// IOrvixChatMember.
#include "model/objects/Factories.h"
#include "model/root/Shapes.h"

HRESULT COrvix::get_ChatMemberHandle(BSTR memberId, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatMemberIdentity, memberId, result);
}

HRESULT COrvix::get_ChatMemberRole(BSTR memberId, TChatMemberRole* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatMemberRole, memberId, result);
}

HRESULT COrvix::put_ChatMemberRole(BSTR memberId, TChatMemberRole value) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatMemberSetRoleTo, memberId, value);
}

HRESULT COrvix::get_CanSetChatMemberRoleTo(BSTR memberId, TChatMemberRole role, VARIANT_BOOL* result) noexcept {
  return Read(kMessaging, &COrvixApi::AlterChatMemberCanSetRoleTo, memberId, role, result);
}

HRESULT COrvix::get_IsChatMemberActive(BSTR memberId, VARIANT_BOOL* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatMemberIsActive, memberId, result);
}

HRESULT COrvix::get_ChatMemberChat(BSTR memberId, IChat** result) noexcept {
  return ReadAs(CreateChatObject, kMessaging, &COrvixApi::GetChatMemberChatName, memberId, result);
}
