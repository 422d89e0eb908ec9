#pragma once

#include "model/objects/ChildObject.h"

/// A group of contacts.
class CGroup final : public ChildObject<IGroup, IOrvixGroup> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Id(LONG* result) noexcept override { return NumericId(result); }
  STDMETHODIMP get_Type(TGroupType* result) noexcept override { return Forward(&IOrvixGroup::get_GroupType, result); }
  STDMETHODIMP get_CustomGroupId(BSTR* result) noexcept override {
    return Forward(&IOrvixGroup::get_GroupCustomGroupId, result);
  }
  STDMETHODIMP get_DisplayName(BSTR* result) noexcept override {
    return Forward(&IOrvixGroup::get_GroupDisplayName, result);
  }
  STDMETHODIMP put_DisplayName(BSTR value) noexcept override {
    return Forward(&IOrvixGroup::put_GroupDisplayName, value);
  }
  STDMETHODIMP get_Users(IUserCollection** result) noexcept override {
    return Forward(&IOrvixGroup::get_GroupUsers, result);
  }
  STDMETHODIMP get_OnlineUsers(IUserCollection** result) noexcept override;
  STDMETHODIMP get_IsVisible(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixGroup::get_IsGroupVisible, result);
  }
  STDMETHODIMP get_IsExpanded(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixGroup::get_IsGroupExpanded, result);
  }
  STDMETHODIMP AddUser(BSTR username) noexcept override { return Forward(&IOrvixGroup::AddGroupUser, username); }
  STDMETHODIMP RemoveUser(BSTR username) noexcept override { return Forward(&IOrvixGroup::RemoveGroupUser, username); }
  STDMETHODIMP Share(BSTR messageText) noexcept override { return Forward(&IOrvixGroup::ShareGroup, messageText); }
  STDMETHODIMP Accept() noexcept override { return Forward(&IOrvixGroup::AcceptSharedGroup); }
  STDMETHODIMP Decline() noexcept override { return Forward(&IOrvixGroup::DeclineSharedGroup); }
};
