#pragma once

#include "platform/Win32.h"

#include <string>
#include <vector>

#include "browser/IESecurity.h"
#include "browser/IESecurityDlgBase.h"
#include "browser/IESecuritySettingsListCtrl.h"
#include "browser/IESecuritySettingsTreeCtrl.h"

/// Lets the user see and change the permissions of the security zones, or of the sites that have been remembered.
class CIESecuritySettingsDlg final : public CIESecurityDlgBase {
 public:
  enum class TMode { kZones, kHosts };

  explicit CIESecuritySettingsDlg(TMode mode);

 private:
  std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnInitDialog(CLocalization& texts) override;
  void OnCommand(int id) override;
  LRESULT OnNotify(const NMHDR& header);
  void OnItemChanged(const NMLISTVIEW& change);

  void ReadZones();
  void ReadSites();
  void RemoveSelectedSite();

  /// Writes everything it can. When something fails, it tells the user and gives false.
  bool Apply();
  HRESULT Write(const SecuritySettingsEntry& entry, SecuritySettingsEntry::Pair pair);
  void EnableButton(int id, bool enable) const noexcept;

  TMode m_mode;
  CIESecuritySettingsTreeCtrl m_tree;
  CIESecuritySettingsListCtrl m_list;
  CIESecurity m_security;
  std::vector<SecuritySettingsEntry> m_entries;  // Filled once: the list and the tree point into it.
  std::wstring m_treeHeading;
};
