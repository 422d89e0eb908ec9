#include "browser/IESecuritySettingsListCtrl.h"

#include "platform/Module.h"
#include "resources/pictures/Pictures.h"

namespace {

/// By the zones' numbers, as their images are.
constexpr Text kZoneNames[] = {L"sSETTINGS_ZONE_LOCAL", L"sSETTINGS_ZONE_INTRANET", L"sSETTINGS_ZONE_TRUSTED",
                               L"sSETTINGS_ZONE_INTERNET", L"sSETTINGS_ZONE_RESTRICTED"};
constexpr int kZoneImageSize = 32;
constexpr COLORREF kZoneImageBackground = RGB(0, 128, 128);
constexpr int kSiteColumnWidth = 357;
constexpr int kTextCapacity = 512;

}  // namespace

void CIESecuritySettingsListCtrl::ShowZones(std::span<SecuritySettingsEntry> zones, const CLocalization& texts) {
  m_images.reset(ImageList_LoadImageW(Platform::ModuleInstance(), MAKEINTRESOURCEW(IDB_ZONES), kZoneImageSize, 0,
                                      kZoneImageBackground, IMAGE_BITMAP, LR_CREATEDIBSECTION));
  ListView_SetImageList(m_window, m_images.get(), LVSIL_NORMAL);
  RECT area{};  // The system's spacing may not leave room for all the zones in one row.
  GetClientRect(m_window, &area);
  ListView_SetIconSpacing(m_window, (area.right - 1) / std::ssize(zones), area.bottom - 1);
  for (SecuritySettingsEntry& zone : zones) Add(texts.Translate(kZoneNames[zone.id]), zone.id, zone);
}

void CIESecuritySettingsListCtrl::ShowSites(std::span<SecuritySettingsEntry> sites) {
  const LONG style = GetWindowLongW(m_window, GWL_STYLE);
  SetWindowLongW(m_window, GWL_STYLE, style | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER);
  ListView_SetExtendedListViewStyle(m_window, LVS_EX_FULLROWSELECT);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = kSiteColumnWidth;
  ListView_InsertColumn(m_window, 0, &column);
  for (SecuritySettingsEntry& site : sites) Add(site.displayName, I_IMAGENONE, site);
}

std::wstring CIESecuritySettingsListCtrl::TextAt(int index) const {
  wchar_t text[kTextCapacity] = L"";
  ListView_GetItemText(m_window, index, 0, text, kTextCapacity);
  return text;
}

SecuritySettingsEntry& CIESecuritySettingsListCtrl::EntryAt(int index) const noexcept {
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  ListView_GetItem(m_window, &item);
  return *reinterpret_cast<SecuritySettingsEntry*>(item.lParam);
}

void CIESecuritySettingsListCtrl::Select(int index) const noexcept {
  ListView_SetItemState(m_window, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(m_window, index, FALSE);
}

void CIESecuritySettingsListCtrl::Add(std::wstring text, int image, SecuritySettingsEntry& entry) const noexcept {
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
  item.pszText = text.data();
  item.iImage = image;
  item.lParam = reinterpret_cast<LPARAM>(&entry);
  ListView_InsertItem(m_window, &item);
}
