#include "browser/IESecuritySettingsDlg.h"

#include <algorithm>

#include "link/Text.h"
#include "resources/dialogs/Dialogs.h"

using enum TPermission;

CIESecuritySettingsDlg::CIESecuritySettingsDlg(TMode mode) : CIESecurityDlgBase(IDD_SETTINGS), m_mode(mode) {}

std::optional<LRESULT> CIESecuritySettingsDlg::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case CIESecuritySettingsTreeCtrl::kChangedMessage: EnableButton(IDC_APPLY, true); return 0;
    case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    default: return CIESecurityDlgBase::ProcessWindowMessage(message, wParam, lParam);
  }
}

void CIESecuritySettingsDlg::OnInitDialog(CLocalization& texts) {
  const bool hosts = m_mode == TMode::kHosts;
  ShowWindow(Item(IDC_REMOVE), hosts ? SW_SHOW : SW_HIDE);
  EnableButton(IDC_REMOVE, false);
  EnableButton(IDC_APPLY, false);
  SetWindowTextW(Item(IDC_HEADING), hosts ? L"[[sSETTINGS_LABEL_HOSTS]]" : L"[[sSETTINGS_LABEL_ZONES]]");
  SetWindowTextW(Item(IDC_LIST_HEADING), hosts ? L"[[sSETTINGS_LIST_HOSTS]]" : L"[[sSETTINGS_LIST_ZONES]]");
  texts.LocalizeWindow(Window());
  m_treeHeading = texts.Translate(L"sSETTINGS_TREE");

  m_tree.Attach(Item(IDC_TREE), texts);
  m_list.Attach(Item(IDC_LIST));
  if (hosts) {
    ReadSites();
    m_list.ShowSites(m_entries);
  } else {
    ReadZones();
    m_list.ShowZones(m_entries, texts);
  }
  m_list.Select(0);
}

void CIESecuritySettingsDlg::OnCommand(int id) {
  if (id == IDOK && Apply()) End(IDOK);
  if (id == IDC_APPLY) Apply();
  if (id == IDC_REMOVE && m_mode == TMode::kHosts) RemoveSelectedSite();
}

LRESULT CIESecuritySettingsDlg::OnNotify(const NMHDR& header) {
  if (header.idFrom == IDC_TREE) return m_tree.OnNotify(header);
  if (header.code == LVN_ITEMCHANGED) OnItemChanged(reinterpret_cast<const NMLISTVIEW&>(header));
  return 0;
}

void CIESecuritySettingsDlg::OnItemChanged(const NMLISTVIEW& change) {
  // The focus may move in a notification of its own; the tree must follow the selection all the same.
  if ((change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_SELECTED)) {
    m_tree.Show(m_list.EntryAt(change.iItem));
    const std::wstring heading = OrvixLink::Concat({m_treeHeading, L" ", m_list.TextAt(change.iItem)});
    SetWindowTextW(Item(IDC_TREE_HEADING), heading.c_str());
  }
  EnableButton(IDC_REMOVE, m_list.Selection() >= 0);
}

void CIESecuritySettingsDlg::ReadZones() {
  for (LONG zone = URLZONE_LOCAL_MACHINE; zone <= URLZONE_UNTRUSTED; ++zone) {
    SecuritySettingsEntry& entry = m_entries.emplace_back();
    entry.id = zone;
    for (auto& [mask, state] : entry.pairs) m_security.GetZonePolicy(zone, mask, state, URLZONEREG_HKCU);
  }
}

void CIESecuritySettingsDlg::ReadSites() {
  m_entries = CIESecurity::EnumerateSites();
  for (SecuritySettingsEntry& entry : m_entries) {
    for (SecuritySettingsEntry::Pair& pair : entry.pairs) {
      if (pair.state == kAllowSite) pair.state = kAllow;
    }
  }
}

void CIESecuritySettingsDlg::RemoveSelectedSite() {
  const int index = m_list.Selection();
  if (index < 0) return;
  m_list.EntryAt(index).removed = true;
  m_list.Delete(index);
  if (m_list.IsEmpty()) {
    SetWindowTextW(Item(IDC_TREE_HEADING), m_treeHeading.c_str());
    m_tree.Clear();
    EnableButton(IDC_REMOVE, false);
  } else {
    m_list.Select(std::max(index - 1, 0));
  }
  EnableButton(IDC_APPLY, true);
}

bool CIESecuritySettingsDlg::Apply() {
  HRESULT failure = S_OK;
  const auto note = [&](HRESULT result) {
    if (SUCCEEDED(failure)) failure = result;
  };
  for (const SecuritySettingsEntry& entry : m_entries) {
    if (entry.removed) {
      note(CIESecurity::DeleteSite(entry.key));
    } else {
      for (const auto& pair : entry.pairs) note(Write(entry, pair));
    }
  }
  EnableButton(IDC_APPLY, FAILED(failure));
  if (SUCCEEDED(failure)) return true;
  MessageBoxW(Window(), Platform::SystemErrorText(failure).c_str(), Platform::WindowText(Window()).c_str(),
              MB_OK | MB_ICONERROR);
  return false;
}

HRESULT CIESecuritySettingsDlg::Write(const SecuritySettingsEntry& entry, SecuritySettingsEntry::Pair pair) {
  if (pair.state == kNone) return S_OK;
  if (m_mode == TMode::kZones) return m_security.SetZonePolicy(entry.id, pair.mask, pair.state, URLZONEREG_HKCU);
  // A site's "allow" must rank above its zone's "ask".
  const TPermission value = pair.state == kAllow ? kAllowSite : pair.state;
  return CIESecurity::WriteSiteValue(entry.key, pair.mask, value, entry.displayName);
}

void CIESecuritySettingsDlg::EnableButton(int id, bool enable) const noexcept {
  // A disabled window that keeps the focus would leave the keyboard dead.
  if (!enable && GetFocus() == Item(id)) SendMessageW(Window(), WM_NEXTDLGCTL, 0, FALSE);
  EnableWindow(Item(id), enable);
}
