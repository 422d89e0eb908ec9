#pragma once

#include "platform/Win32.h"

#include "platform/Object.h"

#include "OrvixAuto.h"

class CCallChannelManager;

/// Passes four of the root's events on to a channel manager. It is an object of its own and holds no reference to the
/// manager, so that the root's hold on it does not keep the manager alive.
class CRootEventSink final : public Platform::CObject<Platform::Implements<_IOrvixEvents, IDispatch>> {
 public:
  explicit CRootEventSink(CCallChannelManager& manager) noexcept : m_manager(&manager) {}

  /// Connects to `root`. The sink must be withdrawn before its manager ends.
  HRESULT Advise(IOrvix* root) noexcept;

  /// Whatever the result, no event reaches the manager afterwards.
  HRESULT Withdraw() noexcept;

  STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override { return Platform::Output(0, count); }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                      UINT*) noexcept override;

 private:
  CCallChannelManager* m_manager;
  ComPtr<IConnectionPoint> m_point;
  DWORD m_cookie = 0;
};
