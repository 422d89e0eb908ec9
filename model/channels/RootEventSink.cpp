#include "model/channels/RootEventSink.h"

#include "model/channels/CallChannelManager.h"

namespace {

enum Event : DISPID {
  kCallStatus = 8,
  kApplicationStreams = 17,
  kApplicationDatagram = 18,
  kApplicationReceiving = 20,
};

/// The value of one argument as a handler's `Parameter`. `Take` is false for a VARIANT of another type.
template <class Parameter>
struct Argument;

template <>
struct Argument<TCallStatus> {
  bool Take(const VARIANT& variant) noexcept {
    if (variant.vt == VT_I4) value = static_cast<TCallStatus>(variant.lVal);
    return variant.vt == VT_I4;
  }

  TCallStatus value = clsUnknown;
};

template <>
struct Argument<BSTR> {
  bool Take(const VARIANT& variant) noexcept {
    if (variant.vt == VT_BSTR) value = variant.bstrVal;
    return variant.vt == VT_BSTR;
  }

  BSTR value = nullptr;
};

template <class Interface>
struct Argument<Interface*> {
  bool Take(const VARIANT& variant) noexcept {
    if (variant.vt != VT_DISPATCH) return false;
    held = Platform::Query<Interface>(variant.pdispVal);
    value = held.Get();
    return value || !variant.pdispVal;
  }

  ComPtr<Interface> held;
  Interface* value = nullptr;
};

/// Calls `handler` if the arguments are of its types: anyone who enumerates the root's connections can invoke the sink.
template <class... Parameters>
HRESULT Deliver(CCallChannelManager& manager, HRESULT (CCallChannelManager::*handler)(Parameters...),
                const DISPPARAMS* given) noexcept {
  if (!given || (given->cArgs != 0 && !given->rgvarg)) return E_POINTER;
  if (given->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
  if (given->cArgs != sizeof...(Parameters)) return DISP_E_BADPARAMCOUNT;
  const ComPtr<ICallChannelManager> alive = &manager;
  return [&](Argument<Parameters>... arguments) {
    const VARIANT* next = given->rgvarg + given->cArgs;  // They come in reverse order.
    if (!(... && arguments.Take(*--next))) return DISP_E_TYPEMISMATCH;
    Platform::Barrier([&] { return (manager.*handler)(arguments.value...); });  // A handler that fails simply stops.
    return S_OK;
  }(Argument<Parameters>()...);
}

}  // namespace

HRESULT CRootEventSink::Advise(IOrvix* root) noexcept {
  ComPtr<IConnectionPointContainer> container;
  RETURN_IF_FAILED(root->QueryInterface(IID_PPV_ARGS(&container)));
  RETURN_IF_FAILED(container->FindConnectionPoint(__uuidof(_IOrvixEvents), &m_point));
  return m_point->Advise(Controller(), &m_cookie);
}

HRESULT CRootEventSink::Withdraw() noexcept {
  m_manager = nullptr;
  ComPtr<IConnectionPoint> point;
  point.Swap(m_point);
  return point ? point->Unadvise(m_cookie) : CONNECT_E_NOCONNECTION;
}

HRESULT CRootEventSink::Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                               UINT*) noexcept {
  if (!m_manager) return S_OK;
  switch (event) {
    case kCallStatus: return Deliver(*m_manager, &CCallChannelManager::OnCallStatus, arguments);
    case kApplicationStreams: return Deliver(*m_manager, &CCallChannelManager::OnApplicationStreams, arguments);
    case kApplicationDatagram: return Deliver(*m_manager, &CCallChannelManager::OnApplicationDatagram, arguments);
    case kApplicationReceiving: return Deliver(*m_manager, &CCallChannelManager::OnApplicationReceiving, arguments);
    default: return S_OK;
  }
}
