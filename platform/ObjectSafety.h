#pragma once

#include "platform/Win32.h"

#include <objsafe.h>

#include "platform/Object.h"

// MinGW declares the interface without this.
__CRT_UUID_DECL(IObjectSafety, 0xcb5bdc81, 0x93c1, 0x11cf, 0x8f, 0x20, 0x00, 0x80, 0x5f, 0x2c, 0xd0, 0x64)

namespace Platform {

/// Keeps whether a host has asked the object to be safe for untrusted callers, the one option it supports.
class CObjectSafety : public Implements<IObjectSafety> {
 public:
  STDMETHODIMP GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) noexcept override;
  STDMETHODIMP SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD enabled) noexcept override;

 protected:
  bool HasUntrustedCaller() const noexcept { return m_options != 0; }

 private:
  HRESULT Answers(REFIID iid) noexcept;

  DWORD m_options = 0;
};

}  // namespace Platform
