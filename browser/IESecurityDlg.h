#pragma once

#include "platform/Win32.h"

#include <string>

#include "browser/IESecurityDlgBase.h"
#include "browser/Permissions.h"

/// The prompt that asks the user whether a web page may use one API security context.
class CIESecurityDlg final : public CIESecurityDlgBase {
 public:
  CIESecurityDlg(ULONG mask, Text domain, TPermission preset);

  /// After OK: `kAllowSite` or `kDeny`, both to be remembered, or `kAsk` to allow this time only.
  TPermission Answer() const noexcept { return m_answer; }

 private:
  void OnInitDialog(CLocalization& texts) override;
  void OnCommand(int id) override;

  ULONG m_mask;
  TPermission m_answer;
  std::wstring m_domain;
};
