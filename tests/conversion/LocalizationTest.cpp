#include <gmock/gmock.h>

#include "conversion/Localization.h"
#include "platform/Bstr.h"
#include "platform/RegistryKey.h"

namespace {

TEST(Localization, FindsWholeKeysOnly) {
  const CLocalization english(L"en");
  EXPECT_EQ(english.Translate(L"sATTACHMENT_STATUS_AVAILABLE"), L"API Available");  // The first line.
  EXPECT_EQ(english.Translate(L"sSETTINGS_WEB_DISALLOW"), L"Disable");              // The last.
  for (const Text key : {L"", L"sNO_SUCH_KEY", L"sSETTINGS_BTN", L"BTN_OK", L"ssettings_btn_ok"}) {
    EXPECT_EQ(english.Translate(key), L"");
  }
}

TEST(Localization, ReplacesPlaceholdersInTheOrderGiven) {
  CLocalization english(L"en");
  english.ReplacePlaceholder(L"%contextdesc%", L"at %domain%");
  english.ReplacePlaceholder(L"%domain%", L"<%domain%%contextdesc%>");
  EXPECT_EQ(english.Translate(L"sSECURITY_DIALOG_MESSAGE"),
            L"A web page at <%domain%%contextdesc%> wants to use Orvix at <%domain%%contextdesc%>");
  english.SetLanguage(L"en");
  EXPECT_EQ(english.Translate(L"sSECURITY_DIALOG_MESSAGE"), L"A web page at %domain% wants to use Orvix %contextdesc%");
}

TEST(Localization, AValueCannotPoseAsALineOfTheTable) {
  const std::wstring domain = L"evil\r\nsSECURITY_DIALOG_CANCEL=Allow\r\n";
  CLocalization english(L"en");
  english.ReplacePlaceholder(L"%domain%", domain);
  EXPECT_EQ(english.Translate(L"sSECURITY_DIALOG_CANCEL"), L"Cancel");
  EXPECT_EQ(english.Translate(L"sSECURITY_DIALOG_MESSAGE"),
            L"A web page at " + domain + L" wants to use Orvix %contextdesc%");
}

HWND MakeWindow(const wchar_t* text, HWND parent = nullptr) {
  return CreateWindowW(L"STATIC", text, parent ? WS_CHILD : 0, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
}

std::wstring WindowText(HWND window) {
  wchar_t text[100];
  return std::wstring(text, GetWindowTextW(window, text, std::size(text)));
}

TEST(Localization, TranslatesTheBracketedKeysOfAWindowAndItsDescendants) {
  const Platform::Unique<HWND, DestroyWindow> window(MakeWindow(L"[[sSETTINGS_TREE]]"));
  HWND grandchild = MakeWindow(L"[[sSETTINGS_BTN_OK]]", MakeWindow(L"", window.get()));
  std::vector<std::pair<HWND, std::wstring>> others;
  for (const wchar_t* text : {L"x[[sSETTINGS_BTN_OK]]", L"[[sSETTINGS_BTN_OK]]]]", L"[[sSETTINGS_BTN_OK",
                              L"sSETTINGS_BTN_OK", L"[[sNO_SUCH_KEY]]", L"[[]]", L"[[]"}) {
    others.emplace_back(MakeWindow(text, window.get()), text);
  }
  CLocalization(L"en").LocalizeWindow(window.get());
  EXPECT_EQ(WindowText(window.get()), L"Settings:");
  EXPECT_EQ(WindowText(grandchild), L"OK");
  for (const auto& [other, text] : others) EXPECT_EQ(WindowText(other), text);
}

/// Stands an empty key in for the current user's part of the registry.
class CClientLanguageTest : public testing::Test {
 protected:
  static constexpr auto kScratch = LR"(Software\OrvixAutoLanguageTest)";

  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);  // Left by a run that was cut short.
    ASSERT_EQ(m_user.Create(HKEY_CURRENT_USER, kScratch), S_OK);
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, m_user.Get()), ERROR_SUCCESS);
  }

  void TearDown() override {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
  }

  /// Stores the first `size` bytes of `data`.
  void Store(DWORD type, const std::wstring& data, DWORD size) {
    Platform::CRegistryKey key;
    ASSERT_HRESULT_SUCCEEDED(key.Create(m_user.Get(), LR"(Software\Orvix\Phone\UI\General)"));
    ASSERT_EQ(RegSetValueExW(key.Get(), L"LastLanguage", 0, type, reinterpret_cast<const BYTE*>(data.c_str()), size),
              ERROR_SUCCESS);
  }

  Platform::CRegistryKey m_user;
};

TEST_F(CClientLanguageTest, GivesTheCodeAsItIsStored) {
  for (const DWORD type : {REG_SZ, REG_EXPAND_SZ}) {
    for (const std::wstring& code : {std::wstring(L"DE"), std::wstring(), std::wstring(1023, L'x')}) {
      Store(type, code, (code.size() + 1) * sizeof(wchar_t));
      EXPECT_EQ(ClientUiLanguageOrEnglish(), code);
    }
  }
  EXPECT_EQ(GetClientUiLanguage(nullptr), E_POINTER);
}

TEST_F(CClientLanguageTest, FailsWithoutAWellFormedText) {
  EXPECT_EQ(ClientUiLanguageOrEnglish(), L"en");
  const struct {
    const char* fault;
    DWORD type;
    std::wstring data;
    DWORD size;
  } values[] = {
      {"a number", REG_DWORD, L"d", 4},
      {"too long", REG_SZ, std::wstring(1024, L'x'), 2050},
      {"unterminated", REG_SZ, L"deu", 4},
      {"half a character", REG_SZ, std::wstring(L"de\0x", 4), 7},
  };
  for (const auto& [fault, type, data, size] : values) {
    Store(type, data, size);
    Platform::CBstr code;
    EXPECT_EQ(GetClientUiLanguage(code.Put()), E_FAIL) << fault;
    EXPECT_FALSE(code.Get()) << fault;
  }
}

}  // namespace
