#pragma once

#include "platform/Win32.h"

#include <span>
#include <string>

#include "browser/Permissions.h"
#include "conversion/Localization.h"
#include "platform/CommonControls.h"

/// The settings' list of zones or of sites, sorted by name. The entries must outlive its window.
class CIESecuritySettingsListCtrl {
 public:
  void Attach(HWND window) noexcept { m_window = window; }

  void ShowZones(std::span<SecuritySettingsEntry> zones, const CLocalization& texts);
  void ShowSites(std::span<SecuritySettingsEntry> sites);

  bool IsEmpty() const noexcept { return ListView_GetItemCount(m_window) == 0; }
  std::wstring TextAt(int index) const;
  SecuritySettingsEntry& EntryAt(int index) const noexcept;

  /// The index of the selected item; -1 when there is none.
  int Selection() const noexcept { return ListView_GetNextItem(m_window, -1, LVNI_SELECTED); }
  void Select(int index) const noexcept;
  void Delete(int index) const noexcept { ListView_DeleteItem(m_window, index); }

 private:
  void Add(std::wstring text, int image, SecuritySettingsEntry& entry) const noexcept;

  HWND m_window = nullptr;
  Platform::UniqueImageList m_images;
};
