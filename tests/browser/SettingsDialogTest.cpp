/*
 * Works the settings dialogs for zones and for remembered sites as a user would, and compares what
 * they show with what is stored. InZones and InHosts queue an action and navigate to the URL that
 * opens the dialog; the action then runs inside that navigation, with a CSettingsWindow to read
 * and press the controls. Selecting a name in the list decides whose choices the tree shows.
 * Changes gather in the dialog until Apply or OK writes them, so the tests look at the store
 * before and after those buttons.
 */
#include "platform/CommonControls.h"
#include "platform/Utf8.h"
#include "resources/dialogs/Dialogs.h"
#include "tests/browser/BrowserFixture.h"
#include "tests/support/Dll.h"
#include "tests/support/Pump.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The id that a message box gives to the control holding its text.
constexpr int kMessageBoxText = 0xFFFF;

/// The open settings dialog, as its user sees and works it.
class CSettingsWindow {
 public:
  explicit CSettingsWindow(HWND dialog) : m_dialog(dialog) {}

  std::string Label(int id) const { return ItemText(m_dialog, id); }
  bool IsOpen() const { return IsWindowVisible(m_dialog); }
  bool Shows(int id) const { return IsWindowVisible(GetDlgItem(m_dialog, id)); }
  bool Enables(int id) const { return IsWindowEnabled(GetDlgItem(m_dialog, id)); }
  // Pressing a button can disable it, and a focus left on a disabled control would make the
  // keyboard useless.
  bool FocusIsUsable() const { return GetFocus() && IsWindowEnabled(GetFocus()); }
  // The namespace is needed, since this method hides the free function of the same name.
  void Press(int id) const { Testing::Press(m_dialog, id); }

  std::vector<std::string> List() const {
    std::vector<std::string> names;
    for (int i = 0; i < ListView_GetItemCount(m_list); ++i) {
      wchar_t name[MAX_PATH];
      ListView_GetItemText(m_list, i, 0, name, MAX_PATH);
      names.push_back(Platform::ToUtf8(name));
    }
    return names;
  }

  void Select(std::string_view name) const {
    const auto names = List();
    // The position in the list serves as the item's index. The dialog hears of the selection and
    // fills the tree anew before this returns.
    ListView_SetItemState(m_list, std::ranges::find(names, name) - names.begin(), LVIS_SELECTED, LVIS_SELECTED);
  }

  /// The marked choices of each context, "-" for none.
  std::vector<std::string> Marks() const {
    std::vector<std::string> marks;
    // Contexts hang below a single root, and their choices below them. An empty tree yields no
    // entries at all, not even "-".
    for (HTREEITEM context : Children(TreeView_GetRoot(m_tree))) {
      std::string marked;
      for (HTREEITEM choice : Children(context)) {
        // Image 2 is the marked state. Should two choices of a context be marked, their names run
        // together and the comparison fails.
        if (const auto [text, image] = Read(choice); image == 2) marked += text;
      }
      marks.push_back(marked.empty() ? "-" : marked);
    }
    return marks;
  }

  // Moves the caret without choosing anything, unlike Click.
  void MoveCaret(size_t context, std::string_view choice) const { TreeView_SelectItem(m_tree, Find(context, choice)); }
  void Type(WPARAM key) const { SendMessageW(m_tree, WM_KEYDOWN, key, 0); }

  void Click(size_t context, std::string_view choice) const {
    HTREEITEM item = Find(context, choice);
    // An item that is scrolled out of view has no rectangle to click in.
    TreeView_EnsureVisible(m_tree, item);
    RECT area;
    // TRUE asks for the rectangle of the text alone, so two pixels in from its corner is on the
    // label.
    TreeView_GetItemRect(m_tree, item, &area, TRUE);
    POINT point{area.left + 2, area.top + 2};
    // Taken before ClientToScreen changes the point, because mouse messages carry client
    // coordinates while SetCursorPos wants screen ones.
    const LPARAM position = MAKELPARAM(point.x, point.y);
    ClientToScreen(m_tree, &point);
    SetCursorPos(point.x, point.y);
    PumpMessages();
    // Both messages are posted, not sent: a tree view waits for the release while it handles the
    // press, so the release must be in the queue by then.
    PostMessageW(m_tree, WM_LBUTTONDOWN, MK_LBUTTON, position);
    PostMessageW(m_tree, WM_LBUTTONUP, 0, position);
    PumpMessages();
  }

 private:
  std::vector<HTREEITEM> Children(HTREEITEM parent) const {
    std::vector<HTREEITEM> items;
    for (auto item = TreeView_GetChild(m_tree, parent); item; item = TreeView_GetNextSibling(m_tree, item)) {
      items.push_back(item);
    }
    return items;
  }

  std::pair<std::string, int> Read(HTREEITEM handle) const {
    wchar_t text[MAX_PATH];
    TVITEMW item{TVIF_TEXT | TVIF_IMAGE, handle, 0, 0, text, MAX_PATH, 0, 0, 0, 0};
    TreeView_GetItem(m_tree, &item);
    return {Platform::ToUtf8(text), item.iImage};
  }

  HTREEITEM Find(size_t context, std::string_view text) const {
    // The same choice names occur under several contexts, so the context's branch is picked first,
    // by its position.
    const auto choices = Children(Children(TreeView_GetRoot(m_tree)).at(context));
    return *std::ranges::find_if(choices, [&](HTREEITEM item) { return Read(item).first == text; });
  }

  HWND m_dialog;
  // Both handles are looked up through m_dialog, which must therefore stay declared before them.
  HWND m_list = GetDlgItem(m_dialog, IDC_LIST);
  HWND m_tree = GetDlgItem(m_dialog, IDC_TREE);
};

class CSettingsDialogTest : public CBrowserFixture {
 protected:
  // Positions of the contexts in the tree, which are also their places in the strings that
  // Policies and StoredSite return.
  enum { kVoice, kMessaging, kAccount, kContacts };
  using Action = std::function<void(const CSettingsWindow&)>;

  void InZones(const Action& action) { Open(L"orvixauto:openzonesettings", action); }
  void InHosts(const Action& action) { Open(L"orvixauto:openhostsettings", action); }

  void ExpectComplaint(const std::string& text) {
    // The text is copied, as the box appears only after this method has returned.
    m_user.Expect([text](HWND box) { EXPECT_THAT(ItemText(box, kMessageBoxText), HasSubstr(text)); });
  }

 private:
  void Open(const wchar_t* url, const Action& action) {
    // Capturing by reference is enough here, because the action runs before Navigate returns.
    m_user.Expect([&](HWND dialog) { action(CSettingsWindow(dialog)); });
    EXPECT_EQ(Navigate(url), S_OK);
  }
};

TEST_F(CSettingsDialogTest, ShowsEachZonesPoliciesOfTheCurrentUser) {
  m_zones.Set(URLZONE_INTERNET, 15, 1);
  m_zones.Set(URLZONE_INTRANET, apiContextVoice, 3);
  m_zones.Set(URLZONE_INTRANET, apiContextMessaging, 0);
  // This policy belongs to the machine and not to the user, so the dialog must show no mark for
  // it. The contacts policy set next is not shown as a choice either.
  m_zones.Set(URLZONE_INTRANET, apiContextAccount, 0, URLZONEREG_HKLM);
  m_zones.Set(URLZONE_INTRANET, apiContextContacts, 0, URLZONEREG_HKCU, 1);
  InZones([](const CSettingsWindow& window) {
    EXPECT_EQ(window.Label(IDC_HEADING), "Security settings for web content zones");
    EXPECT_THAT(window.List(),
                ElementsAre("Internet", "Local Intranet", "Local machine", "Restricted sites", "Trusted sites"));
    EXPECT_EQ(window.Label(IDC_TREE_HEADING), "Settings: Internet");
    EXPECT_THAT(window.Marks(), ElementsAre("Prompt", "Prompt", "Prompt", "Prompt"));
    EXPECT_FALSE(window.Shows(IDC_REMOVE));

    window.Select("Local Intranet");
    EXPECT_EQ(window.Label(IDC_TREE_HEADING), "Settings: Local Intranet");
    EXPECT_THAT(window.Marks(), ElementsAre("Disable", "Enable", "-", "-"));
    window.Press(IDOK);
    EXPECT_FALSE(window.IsOpen());
  });
  // OK without a change writes nothing: even the two policies that were shown without a mark stay
  // as they were.
  EXPECT_EQ(m_zones.Policies(URLZONE_INTRANET), "3 0 - ?");
}

TEST_F(CSettingsDialogTest, WritesChoicesOnApplyAndOkButNotOnCancel) {
  m_zones.Set(URLZONE_INTERNET, 15, 1);
  InZones([&](const CSettingsWindow& window) {
    // The choice is marked already, so this click is no change and Apply stays disabled.
    window.Click(kVoice, "Prompt");
    EXPECT_FALSE(window.Enables(IDC_APPLY));
    window.Click(kVoice, "Disable");
    EXPECT_EQ(m_zones.Policies(URLZONE_INTERNET), "1 1 1 1");
    window.Press(IDC_APPLY);
    EXPECT_EQ(m_zones.Policies(URLZONE_INTERNET), "3 1 1 1");
    EXPECT_FALSE(window.Enables(IDC_APPLY));
    EXPECT_TRUE(window.FocusIsUsable());

    window.Click(kContacts, "Enable");
    // Cancel drops only what was changed since Apply, so the voice policy keeps its 3 and the
    // contacts policy its 1.
    window.Press(IDCANCEL);
  });
  EXPECT_EQ(m_zones.Policies(URLZONE_INTERNET), "3 1 1 1");

  InZones([](const CSettingsWindow& window) {
    window.Click(kAccount, "Enable");
    // Moving to another zone must not lose the change just made; OK writes both zones, and in each
    // only the context that was changed.
    window.Select("Trusted sites");
    window.Click(kAccount, "Enable");  // The caret is there already.
    window.Press(IDOK);
  });
  EXPECT_EQ(m_zones.Policies(URLZONE_INTERNET), "3 1 0 1");
  EXPECT_EQ(m_zones.Policies(URLZONE_TRUSTED), "- - 0 -");
}

TEST_F(CSettingsDialogTest, ArrowsMoveAndSpaceChooses) {
  InZones([](const CSettingsWindow& window) {
    window.MoveCaret(kMessaging, "Disable");
    // The caret goes up from "Disable", the first choice, to the line of the context itself, where
    // space marks nothing. Two steps down then pass "Disable" and reach "Enable", and moving alone
    // marks nothing either.
    window.Type(VK_UP);
    window.Type(VK_SPACE);
    window.Type(VK_DOWN);
    window.Type(VK_DOWN);
    EXPECT_THAT(window.Marks(), ElementsAre("-", "-", "-", "-"));
    window.Type(VK_SPACE);
    EXPECT_THAT(window.Marks(), ElementsAre("-", "Enable", "-", "-"));
  });
}

TEST_F(CSettingsDialogTest, ShowsAndChangesRememberedSites) {
  // Stored against the alphabet, to show that the list is sorted by name and not by key. The first
  // name is selected when the dialog opens.
  StoreSite(L"01", L"zulu.example", apiContextVoice, 3);
  StoreSite(L"02", L"alpha.example", apiContextVoice, 2);
  Platform::CRegistryKey key;
  key.Open(HKEY_CURRENT_USER, SitePath(L"02").c_str(), KEY_WRITE);
  // The literal's closing null is the fourth byte, so these are the bytes of the number 2. Their
  // type is not that of a number, though, and the account context shows no mark.
  RegSetValueExW(key.Get(), ContextKey(apiContextAccount), 0, REG_BINARY, reinterpret_cast<const BYTE*>("\2\0\0"), 4);
  InHosts([](const CSettingsWindow& window) {
    EXPECT_EQ(window.Label(IDC_HEADING), "Security settings for web sites");
    EXPECT_THAT(window.List(), ElementsAre("alpha.example", "zulu.example"));
    EXPECT_THAT(window.Marks(), ElementsAre("Enable", "-", "-", "-"));
    window.Select("zulu.example");
    window.Click(kMessaging, "Enable");
    window.Click(kContacts, "Prompt");
    window.Press(IDOK);
  });
  // Sites are stored with 2 for "Enable", where a zone's policy has 0; "Prompt" is 1 and "Disable"
  // is 3 in both.
  EXPECT_EQ(StoredSite(L"01"), "zulu.example 3 2 - 1");
  EXPECT_EQ(StoredSite(L"02"), "alpha.example 2 - - -");
}

TEST_F(CSettingsDialogTest, RemovesSitesWhenApplied) {
  for (const wchar_t* site : {L"a", L"b", L"c"}) StoreSite(site, site, apiContextVoice, 3);
  InHosts([](const CSettingsWindow& window) {
    window.Select("c");
    window.Press(IDC_REMOVE);
    // With the last name gone, the selection falls back to the one before it, while the stored
    // site stays until Apply.
    EXPECT_EQ(window.Label(IDC_TREE_HEADING), "Settings: b");
    EXPECT_EQ(StoredSite(L"c"), "c 3 - - -");
    window.Press(IDC_APPLY);
    EXPECT_EQ(StoredSite(L"c"), "");

    // These two presses take away "b" and then "a", which leaves no site to show settings for.
    window.Press(IDC_REMOVE);
    window.Press(IDC_REMOVE);
    EXPECT_EQ(window.Label(IDC_TREE_HEADING), "Settings:");
    EXPECT_THAT(window.Marks(), IsEmpty());
    EXPECT_FALSE(window.Enables(IDC_REMOVE));
    window.Press(IDOK);  // That "c" has gone already is no failure.
    EXPECT_FALSE(window.IsOpen());
  });
  EXPECT_EQ(StoredSite(L"a") + StoredSite(L"b"), "");

  InHosts([](const CSettingsWindow& window) {
    EXPECT_THAT(window.List(), IsEmpty());
    EXPECT_FALSE(window.Enables(IDC_REMOVE));
  });
}

TEST_F(CSettingsDialogTest, TellsOfAFailedWriteAndStaysOpen) {
  m_zones.writeResult = E_ACCESSDENIED;
  InZones([&](const CSettingsWindow& window) {
    window.Click(kVoice, "Disable");
    for (const int button : {IDC_APPLY, IDOK}) {
      // Each failed write brings up one message box, so an expectation is queued for each press,
      // from within the handler of the dialog that is still open.
      ExpectComplaint("denied");
      window.Press(button);
      EXPECT_TRUE(window.IsOpen());
      // The change is kept as unsaved after a failure, which lets the last OK write it once
      // writing works again.
      EXPECT_TRUE(window.Enables(IDC_APPLY));
    }
    m_zones.writeResult = S_OK;
    window.Press(IDOK);
    EXPECT_FALSE(window.IsOpen());
  });
  EXPECT_EQ(m_zones.Policies(URLZONE_INTERNET), "3 - - -");
}

TEST_F(CSettingsDialogTest, TellsOfASiteThatCannotBeDeletedAndWritesTheOthers) {
  StoreSite(L"a", L"a", apiContextVoice, 2);
  // A key below that of "a" makes the deletion of "a" fail, as the registry does not delete a key
  // that has subkeys this way.
  StoreSite(L"a\\obstacle", L"", apiContextVoice, 2);
  StoreSite(L"b", L"b", apiContextVoice, 2);
  InHosts([&](const CSettingsWindow& window) {
    // Removes "a", which is selected at first. The selection passes to "b", so the click that
    // follows changes "b".
    window.Press(IDC_REMOVE);
    window.Click(kVoice, "Disable");
    ExpectComplaint("denied");
    window.Press(IDOK);
    EXPECT_TRUE(window.IsOpen());
  });
  // The failure with "a" does not hold up "b", whose voice setting went from 2 to 3.
  EXPECT_EQ(StoredSite(L"b"), "b 3 - - -");
}

}  // namespace
