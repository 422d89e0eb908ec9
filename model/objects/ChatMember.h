#pragma once

#include "model/objects/ChildObject.h"

/// One user's membership of a chat.
class CChatMember final : public ChildObject<IChatMember, IOrvixChatMember> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Id(BSTR* result) noexcept override { return TextId(result); }
  STDMETHODIMP get_Handle(BSTR* result) noexcept override {
    return Forward(&IOrvixChatMember::get_ChatMemberHandle, result);
  }
  STDMETHODIMP get_Role(TChatMemberRole* result) noexcept override {
    return Forward(&IOrvixChatMember::get_ChatMemberRole, result);
  }
  STDMETHODIMP put_Role(TChatMemberRole value) noexcept override {
    return Forward(&IOrvixChatMember::put_ChatMemberRole, value);
  }
  STDMETHODIMP get_CanSetRoleTo(TChatMemberRole role, VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixChatMember::get_CanSetChatMemberRoleTo, role, result);
  }
  STDMETHODIMP get_IsActive(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixChatMember::get_IsChatMemberActive, result);
  }
  STDMETHODIMP get_Chat(IChat** result) noexcept override {
    return Forward(&IOrvixChatMember::get_ChatMemberChat, result);
  }
};
