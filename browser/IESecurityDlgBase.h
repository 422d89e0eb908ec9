#pragma once

#include "platform/Win32.h"

#include "browser/IESecurityPaintBkgnd.h"
#include "conversion/Localization.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"

/// What the prompt and the settings have in common: place, icon, language, colours, heading and Cancel.
class CIESecurityDlgBase : public Platform::CDialog, private CIESecurityPaintBkgnd {
 protected:
  using CDialog::CDialog;

  std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  /// Fills the controls, in the language of the client.
  virtual void OnInitDialog(CLocalization& texts) = 0;

  /// Acts on a button other than Cancel.
  virtual void OnCommand(int id) = 0;

 private:
  void Initialize();
  std::optional<LRESULT> OnControlColor(HDC dc, int id) const noexcept;
  static void DrawHeading(const DRAWITEMSTRUCT& item);

  Platform::UniqueIcon m_largeIcon;
  Platform::UniqueIcon m_smallIcon;
};
