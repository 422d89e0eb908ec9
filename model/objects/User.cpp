#include "model/objects/User.h"

#include "platform/Variant.h"

HRESULT CUser::get_IsOrvixOutContact(VARIANT_BOOL* result) noexcept {
  if (!result) return E_POINTER;
  TOnlineStatus status = olsUnknown;
  RETURN_IF_FAILED(get_OnlineStatus(&status));
  return Platform::OutputFlag(status == olsOrvixOut, result);
}
