#pragma once

#include "platform/Win32.h"

#include <functional>

#include "platform/Object.h"

#include "OrvixAuto.h"

namespace Testing {

/// The arguments of one call of a sink's `Invoke`.
struct Invocation {
  DISPID id;
  IID iid;
  LCID locale;
  WORD flags;
  DISPPARAMS* parameters;
  VARIANT* result;
};

/// A sink that, unlike `CEventRecorder`, neither holds its source nor copies anything.
class CSink final : public Platform::CObject<Platform::Implements<_IOrvixEvents, IDispatch>> {
 public:
  using Handler = std::function<HRESULT(const Invocation&)>;

  /// Connects a new sink that hands the event `id` to `handler`, and gives the cookie.
  static DWORD Connect(IUnknown* root, DISPID id, Handler handler) {
    ComPtr<IDispatch> sink;
    DWORD cookie = 0;
    Platform::Create<CSink>(sink.GetAddressOf(), id, std::move(handler));
    PointOf(root)->Advise(sink.Get(), &cookie);
    return cookie;
  }

  static ComPtr<IConnectionPoint> PointOf(IUnknown* root) {
    ComPtr<IConnectionPoint> point;
    Platform::Query<IConnectionPointContainer>(root)->FindConnectionPoint(DIID__IOrvixEvents, &point);
    return point;
  }

  CSink(DISPID id, Handler handler) : m_id(id), m_handler(std::move(handler)) {}

 private:
  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

  STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                      EXCEPINFO*, UINT*) override {
    return id == m_id ? m_handler({id, iid, locale, flags, parameters, result}) : S_OK;
  }

  DISPID m_id;
  Handler m_handler;
};

}  // namespace Testing
