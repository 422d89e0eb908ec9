#include "model/objects/Group.h"

#include "model/objects/Collection.h"

namespace {

HRESULT IsReachable(IUser* user) noexcept {
  TOnlineStatus status = olsUnknown;
  RETURN_IF_FAILED(user->get_OnlineStatus(&status));
  return status == olsUnknown || status == olsOffline || status == olsOrvixOut ? S_FALSE : S_OK;
}

}  // namespace

HRESULT CGroup::get_OnlineUsers(IUserCollection** result) noexcept {
  if (!result) return E_FAIL;  // Not E_POINTER, as everywhere else.
  ComPtr<IUserCollection> users;
  RETURN_IF_FAILED(get_Users(&users));
  return CUserCollection::Select(users.Get(), IsReachable, result);
}
