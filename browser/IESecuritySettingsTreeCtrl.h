#pragma once

#include "platform/Win32.h"

#include <string>
#include <vector>

#include "browser/Permissions.h"
#include "conversion/Localization.h"
#include "platform/CommonControls.h"

/// The settings' tree: a branch for each context, whose three choices work like radio buttons on one entry.
class CIESecuritySettingsTreeCtrl {
 public:
  /// Sent to the dialog when the user has changed the entry.
  static constexpr UINT kChangedMessage = WM_USER + 1;

  void Attach(HWND window, const CLocalization& texts);

  /// Shows the choices of `entry`, which must stay until the next `Show` or `Clear`.
  void Show(SecuritySettingsEntry& entry);
  void Clear() noexcept;

  /// Takes the tree's own WM_NOTIFY back from the dialog, and gives its result.
  LRESULT OnNotify(const NMHDR& header) noexcept;

 private:
  struct Choice {
    HTREEITEM item;
    size_t context;  // The index into an entry's pairs.
    TPermission state;
  };

  void Build();
  HTREEITEM Insert(HTREEITEM parent, std::wstring text) const noexcept;
  void RefreshMarks() const noexcept;
  HTREEITEM ItemUnderMouse() const noexcept;
  void ChooseCaretItem() noexcept;

  HWND m_window = nullptr;
  Platform::UniqueImageList m_images;
  SecuritySettingsEntry* m_entry = nullptr;
  CLocalization m_texts{L"en"};
  std::vector<Choice> m_choices;
};
