// IOrvixGroup.
#include "model/objects/Builders.h"
#include "model/root/Shapes.h"

namespace {

constexpr Rule kGroup = kContacts.MissingText(E_POINTER);

}  // namespace

HRESULT COrvix::get_GroupType(BSTR groupId, TGroupType* result) noexcept {
  return Read(kGroup, &COrvixApi::GetGroupType, groupId, result);
}

HRESULT COrvix::get_GroupCustomGroupId(BSTR groupId, BSTR* result) noexcept {
  return Read(kGroup, &COrvixApi::GetGroupCustomGroupId, groupId, result);
}

HRESULT COrvix::get_GroupDisplayName(BSTR groupId, BSTR* result) noexcept {
  return Read(kGroup, &COrvixApi::GetGroupDisplayName, groupId, result);
}

HRESULT COrvix::put_GroupDisplayName(BSTR groupId, BSTR value) noexcept {
  return Run(kGroup, &COrvixApi::SetGroupDisplayName, groupId, value);
}

HRESULT COrvix::get_GroupUsers(BSTR groupId, IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kGroup, &COrvixApi::GetGroupUsers, groupId, result);
}

HRESULT COrvix::get_IsGroupVisible(BSTR groupId, VARIANT_BOOL* result) noexcept {
  return Read(kGroup, &COrvixApi::GetGroupVisible, groupId, result);
}

HRESULT COrvix::get_IsGroupExpanded(BSTR groupId, VARIANT_BOOL* result) noexcept {
  return Read(kGroup, &COrvixApi::GetGroupExpanded, groupId, result);
}

HRESULT COrvix::AddGroupUser(BSTR groupId, BSTR username) noexcept {
  return Run(kGroup, &COrvixApi::AlterGroupAddUser, groupId, username);
}

HRESULT COrvix::RemoveGroupUser(BSTR groupId, BSTR username) noexcept {
  return Run(kGroup, &COrvixApi::AlterGroupRemoveUser, groupId, username);
}

HRESULT COrvix::ShareGroup(BSTR groupId, BSTR messageText) noexcept {
  return Run(kGroup, &COrvixApi::AlterGroupShare, OrEmpty{groupId}, OrEmpty{messageText});
}

HRESULT COrvix::AcceptSharedGroup(BSTR groupId) noexcept {
  return Run(kGroup, &COrvixApi::AlterGroupAccept, OrEmpty{groupId});
}

HRESULT COrvix::DeclineSharedGroup(BSTR groupId) noexcept {
  return Run(kGroup, &COrvixApi::AlterGroupDecline, OrEmpty{groupId});
}
