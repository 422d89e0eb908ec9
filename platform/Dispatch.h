#pragma once

#include "platform/Win32.h"

#include <atomic>

#include "platform/Object.h"

namespace Platform {

/// The description of one interface or class in the module's type library, loaded on first use by any thread.
class CTypeInfo {
 public:
  constexpr explicit CTypeInfo(const GUID& guid) noexcept : m_guid(guid) {}
  CTypeInfo(const CTypeInfo&) = delete;
  CTypeInfo& operator=(const CTypeInfo&) = delete;
  ~CTypeInfo();

  HRESULT GetCount(UINT* count) noexcept;
  HRESULT CopyTo(ITypeInfo** out) noexcept;
  HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) noexcept;
  HRESULT Invoke(IDispatch* object, DISPID id, REFIID iid, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                 EXCEPINFO* exception, UINT* badArgument) noexcept;

 private:
  HRESULT Load() noexcept;

  const GUID& m_guid;
  std::atomic<ITypeInfo*> m_info = nullptr;
};

template <class Type>
inline CTypeInfo g_typeInfo(__uuidof(Type));

/// `IDispatch` for one dual interface. An interface that the type library leaves out reports no type information.
template <class Interface>
class CDispatch : public Implements<Interface, IDispatch> {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override { return g_typeInfo<Interface>.GetCount(count); }

  STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) noexcept override {
    RETURN_IF_FAILED(Output(nullptr, info));
    return index == 0 ? g_typeInfo<Interface>.CopyTo(info) : DISP_E_BADINDEX;
  }

  STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) noexcept override {
    return g_typeInfo<Interface>.GetIDsOfNames(iid, names, count, ids);
  }

  STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                      EXCEPINFO* exception, UINT* badArgument) noexcept override {
    return g_typeInfo<Interface>.Invoke(this, id, iid, flags, arguments, result, exception, badArgument);
  }
};

}  // namespace Platform
