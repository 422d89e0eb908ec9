// The members of IOrvix for users and groups.
#include "model/objects/Builders.h"
#include "model/objects/Factories.h"
#include "model/root/Shapes.h"

HRESULT COrvix::get_Friends(IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kContacts, &COrvixApi::SearchFriends, result);
}

HRESULT COrvix::SearchForUsers(BSTR target, IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kContacts, &COrvixApi::SearchUsers, target, result);
}

HRESULT COrvix::get_User(BSTR username, IUser** result) noexcept { return Lookup(CreateUserObject, username, result); }

HRESULT COrvix::get_UsersWaitingAuthorization(IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kContacts, &COrvixApi::SearchUsersWaitingMyAuthorization, result);
}

HRESULT COrvix::get_Groups(IGroupCollection** result) noexcept {
  return ReadAs(BuildGroupCollection, kContacts, &COrvixApi::SearchAllGroups, result);
}

HRESULT COrvix::get_CustomGroups(IGroupCollection** result) noexcept {
  return ReadAs(BuildGroupCollection, kContacts, &COrvixApi::SearchCustomGroups, result);
}

HRESULT COrvix::get_HardwiredGroups(IGroupCollection** result) noexcept {
  return ReadAs(BuildGroupCollection, kContacts, &COrvixApi::SearchHardwiredGroups, result);
}

HRESULT COrvix::CreateGroup(BSTR groupName, IGroup** result) noexcept {
  return ReadAs(CreateGroupObject, kContacts, &COrvixApi::CreateGroup, groupName, result);
}

HRESULT COrvix::DeleteGroup(LONG groupId) noexcept {
  return groupId < 0 ? E_INVALIDARG : Run(kContacts, &COrvixApi::DeleteGroup, Decimal{groupId});
}

HRESULT COrvix::AsyncSearchUsers(BSTR target, LONG* result) noexcept {
  return Read(kContacts, &COrvixApi::AsyncSearchUsers, target, result);
}

HRESULT COrvix::get_FocusedContacts(IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kContacts, &COrvixApi::GetContactsFocused, result);
}
