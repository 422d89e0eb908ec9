#pragma once

#include "platform/Win32.h"

#include <type_traits>

#include "platform/Dispatch.h"

namespace Platform {

/// Hands out the description of `Type`, a coclass or an interface, and names its source interface if it has one.
template <class Type, class Source = void>
class CClassInfo : public Implements<IProvideClassInfo2, IProvideClassInfo> {
 public:
  STDMETHODIMP GetClassInfo(ITypeInfo** info) noexcept override { return g_typeInfo<Type>.CopyTo(info); }

  STDMETHODIMP GetGUID(DWORD kind, GUID* guid) noexcept override {
    RETURN_IF_FAILED(Output(GUID_NULL, guid));
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
    if constexpr (std::is_void_v<Source>) {
      return E_FAIL;
    } else {
      return Output(__uuidof(Source), guid);
    }
  }
};

}  // namespace Platform
