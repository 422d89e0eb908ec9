#include "browser/IESecuritySettingsTreeCtrl.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "platform/Module.h"
#include "resources/pictures/Pictures.h"

namespace {

enum TImage { kContextImage, kUnchosenImage, kChosenImage };
constexpr int kImageSize = 16;
constexpr COLORREF kImageBackground = RGB(255, 255, 255);

constexpr const wchar_t* kRootText = L"Orvix™ for Internet Explorer";

/// In the order of an entry's pairs.
constexpr Text kContextTexts[] = {L"sSETTINGS_WEB_VOICE", L"sSETTINGS_WEB_MESSAGING", L"sSETTINGS_WEB_ACCOUNT",
                                  L"sSETTINGS_WEB_CONTACTS"};
static_assert(std::size(kContextTexts) == kApiSecurityContexts.size());

constexpr std::pair<Text, TPermission> kChoiceTexts[] = {
    {L"sSETTINGS_WEB_DISALLOW", TPermission::kDeny},
    {L"sSETTINGS_WEB_ALLOW", TPermission::kAllow},
    {L"sSETTINGS_WEB_QUERY", TPermission::kAsk},
};

}  // namespace

void CIESecuritySettingsTreeCtrl::Attach(HWND window, const CLocalization& texts) {
  m_window = window;
  m_texts = texts;
  m_images.reset(ImageList_LoadImageW(Platform::ModuleInstance(), MAKEINTRESOURCEW(IDB_MARKS), kImageSize, 0,
                                      kImageBackground, IMAGE_BITMAP, LR_CREATEDIBSECTION));
  TreeView_SetImageList(m_window, m_images.get(), TVSIL_NORMAL);
  if (GetWindowLongW(m_window, GWL_EXSTYLE) & WS_EX_RTLREADING) {  // A tree has a style of its own for this.
    SetWindowLongW(m_window, GWL_STYLE, GetWindowLongW(m_window, GWL_STYLE) | TVS_RTLREADING);
  }
}

void CIESecuritySettingsTreeCtrl::Show(SecuritySettingsEntry& entry) {
  m_entry = &entry;
  if (m_choices.empty()) Build();
  RefreshMarks();
}

void CIESecuritySettingsTreeCtrl::Clear() noexcept {
  m_choices.clear();
  m_entry = nullptr;
  TreeView_DeleteAllItems(m_window);
}

LRESULT CIESecuritySettingsTreeCtrl::OnNotify(const NMHDR& header) noexcept {
  switch (header.code) {
    case TVN_SELCHANGEDW:
      if (reinterpret_cast<const NMTREEVIEWW&>(header).action == TVC_BYMOUSE) ChooseCaretItem();
      return 0;
    case NM_CLICK:  // A click on the item that has the caret already changes no selection.
      if (ItemUnderMouse() == TreeView_GetSelection(m_window)) ChooseCaretItem();
      return 0;
    case TVN_KEYDOWN:
      if (reinterpret_cast<const NMTVKEYDOWN&>(header).wVKey != VK_SPACE) return FALSE;
      ChooseCaretItem();
      return TRUE;  // Keeps the blank out of the tree's search by typing, which would beep.
    default: return 0;
  }
}

void CIESecuritySettingsTreeCtrl::Build() {
  SendMessageW(m_window, WM_SETREDRAW, FALSE, 0);
  HTREEITEM root = Insert(TVI_ROOT, kRootText);
  for (size_t context = 0; context < std::size(kContextTexts); ++context) {
    HTREEITEM branch = Insert(root, m_texts.Translate(kContextTexts[context]));
    for (const auto& [key, state] : kChoiceTexts) {
      m_choices.push_back({Insert(branch, m_texts.Translate(key)), context, state});
    }
    TreeView_Expand(m_window, branch, TVE_EXPAND);
  }
  TreeView_Expand(m_window, root, TVE_EXPAND);
  TreeView_EnsureVisible(m_window, root);
  SendMessageW(m_window, WM_SETREDRAW, TRUE, 0);
}

HTREEITEM CIESecuritySettingsTreeCtrl::Insert(HTREEITEM parent, std::wstring text) const noexcept {
  TVINSERTSTRUCTW insertion{};
  insertion.hParent = parent;
  insertion.hInsertAfter = TVI_LAST;
  insertion.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insertion.item.pszText = text.data();
  insertion.item.iImage = insertion.item.iSelectedImage = kContextImage;
  return TreeView_InsertItem(m_window, &insertion);
}

void CIESecuritySettingsTreeCtrl::RefreshMarks() const noexcept {
  for (const Choice& choice : m_choices) {
    TVITEMW item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = choice.item;
    item.iImage = item.iSelectedImage =
        m_entry->pairs[choice.context].state == choice.state ? kChosenImage : kUnchosenImage;
    TreeView_SetItem(m_window, &item);
  }
}

HTREEITEM CIESecuritySettingsTreeCtrl::ItemUnderMouse() const noexcept {
  const DWORD position = GetMessagePos();
  TVHITTESTINFO hit{{GET_X_LPARAM(position), GET_Y_LPARAM(position)}, 0, nullptr};
  ScreenToClient(m_window, &hit.pt);
  TreeView_HitTest(m_window, &hit);
  return hit.flags & TVHT_ONITEM ? hit.hItem : nullptr;
}

void CIESecuritySettingsTreeCtrl::ChooseCaretItem() noexcept {
  const auto choice = std::ranges::find(m_choices, TreeView_GetSelection(m_window), &Choice::item);
  if (choice == m_choices.end()) return;
  if (std::exchange(m_entry->pairs[choice->context].state, choice->state) == choice->state) return;
  RefreshMarks();
  SendMessageW(GetParent(m_window), kChangedMessage, 0, 0);
}
