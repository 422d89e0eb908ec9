#pragma once

#include "platform/Win32.h"

#include <urlmon.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/ClassObject.h"

namespace Testing {

/// The browser's zone manager, with the custom policies that Wine's lacks. While it lives, this thread's requests for
/// the class get this object, which starts with no policy. It must outlive whoever has asked.
class CZoneManager final : private Platform::CStaticObject<IInternetZoneManager> {
 public:
  CZoneManager();
  ~CZoneManager() { CoRevokeClassObject(m_cookie); }

  /// Stores the first `size` bytes of `value` for each API security context in `mask`.
  void Set(DWORD zone, ULONG mask, LONG value, URLZONEREG scope = URLZONEREG_HKCU, size_t size = sizeof(LONG));

  /// The current user's policies for voice, messaging, account and contacts, as in "0 0 1 -": "-" is none, and "?" one
  /// that is not four bytes long.
  std::string Policies(DWORD zone) const;

  HRESULT writeResult = S_OK;  // A failure refuses the library's writes.

 private:
  using Key = std::tuple<DWORD, std::wstring, URLZONEREG>;

  struct Factory final : Platform::CClassObject {
    explicit Factory(IUnknown* manager) : CClassObject(nullptr), object(manager) {}
    HRESULT Provide(IUnknown*, ComPtr<IUnknown>& unknown) noexcept override { return unknown = object, S_OK; }

    IUnknown* object;
  };

  STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override;
  STDMETHODIMP GetZoneCustomPolicy(DWORD zone, REFGUID key, BYTE** policy, DWORD* size, URLZONEREG scope) override;
  STDMETHODIMP SetZoneCustomPolicy(DWORD zone, REFGUID key, BYTE* policy, DWORD size, URLZONEREG scope) override;

  STDMETHODIMP GetZoneAttributes(DWORD, ZONEATTRIBUTES*) override { return E_NOTIMPL; }
  STDMETHODIMP SetZoneAttributes(DWORD, ZONEATTRIBUTES*) override { return E_NOTIMPL; }
  STDMETHODIMP GetZoneActionPolicy(DWORD, DWORD, BYTE*, DWORD, URLZONEREG) override { return E_NOTIMPL; }
  STDMETHODIMP SetZoneActionPolicy(DWORD, DWORD, BYTE*, DWORD, URLZONEREG) override { return E_NOTIMPL; }
  STDMETHODIMP PromptAction(DWORD, HWND, LPCWSTR, LPCWSTR, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP LogAction(DWORD, LPCWSTR, LPCWSTR, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP CreateZoneEnumerator(DWORD*, DWORD*, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetZoneAt(DWORD, DWORD, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP DestroyZoneEnumerator(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP CopyTemplatePoliciesToZone(DWORD, DWORD, DWORD) override { return E_NOTIMPL; }

  Factory m_factory{this};
  DWORD m_cookie = 0;
  std::map<Key, std::string> m_policies;
};

/// The name under which the library stores the permissions of one API security context.
const wchar_t* ContextKey(ULONG mask);

}  // namespace Testing
