#include "platform/Dispatch.h"

#include "platform/Module.h"

namespace Platform {

CTypeInfo::~CTypeInfo() {
  if (ITypeInfo* info = m_info) info->Release();
}

HRESULT CTypeInfo::Load() noexcept {
  if (m_info) return S_OK;
  ComPtr<ITypeLib> library;
  ComPtr<ITypeInfo> info;
  RETURN_IF_FAILED(LoadModuleTypeLibrary(library));
  RETURN_IF_FAILED(library->GetTypeInfoOfGuid(m_guid, &info));
  ITypeInfo* none = nullptr;
  if (m_info.compare_exchange_strong(none, info.Get())) static_cast<void>(info.Detach());
  return S_OK;
}

HRESULT CTypeInfo::GetCount(UINT* count) noexcept { return Output(SUCCEEDED(Load()) ? 1 : 0, count); }

HRESULT CTypeInfo::CopyTo(ITypeInfo** out) noexcept {
  RETURN_IF_FAILED(Output(nullptr, out));
  RETURN_IF_FAILED(Load());
  return ComPtr<ITypeInfo>(m_info.load()).CopyTo(out);
}

HRESULT CTypeInfo::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) noexcept {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!names || !ids || count == 0) return E_INVALIDARG;
  RETURN_IF_FAILED(Load());
  return m_info.load()->GetIDsOfNames(names, count, ids);
}

HRESULT CTypeInfo::Invoke(IDispatch* object, DISPID id, REFIID iid, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                          EXCEPINFO* exception, UINT* badArgument) noexcept {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!arguments) return E_INVALIDARG;
  RETURN_IF_FAILED(Load());
  SetErrorInfo(0, nullptr);  // A failure without a text of its own must not pick up an older one.
  return m_info.load()->Invoke(object, id, flags, arguments, result, exception, badArgument);
}

}  // namespace Platform
