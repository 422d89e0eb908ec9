/*
 * Follows registration scripts from text to registry and back: Parse reads the text, Register
 * writes the keys and values, and Unregister takes them away. The sandbox lists its contents as
 * key:name=value, with an empty name for the default value and # before a number. A key stands
 * alone in that list when nothing is in it.
 */
#include <gmock/gmock.h>

#include "platform/RegistrationScript.h"
#include "tests/support/RegistrySandbox.h"

namespace {

using Platform::CRegistrationScript;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RegistrationScript : public testing::Test {
 protected:
  static CRegistrationScript Parsed(Text text, Text modulePath = L"") {
    CRegistrationScript script;
    EXPECT_EQ(script.Parse(text, modulePath), S_OK);
    return script;
  }

  Testing::CRegistrySandbox m_registry;
};

TEST_F(RegistrationScript, WritesKeysAndValuesIntoEachHive) {
  // Inside quotes, two apostrophes stand for one and %% for one percent sign. Words without blanks
  // need no quotes, and {1} is a key name because its brace is not a word by itself. 4294967295 is
  // the largest number a DWORD holds.
  const auto script = Parsed(
      L"HKCR {\r\n\tA = s 'it''s 100%%' { 'B C' { val 'D E' = d '4294967295' } val F = s bare {1} = d 0 } }\n"
      L"HKCU { 'val' = s '' } HKLM { G }");
  ASSERT_EQ(script.Register(), S_OK);
  EXPECT_THAT(m_registry.Contents(),
              UnorderedElementsAre(L"HKCR\\A:=it's 100%", L"HKCR\\A:F=bare", L"HKCR\\A\\B C:D E=#4294967295",
                                   L"HKCR\\A\\{1}:=#0", L"HKCU\\val:=", L"HKLM\\G"));
  EXPECT_EQ(script.Unregister(), S_OK);
  EXPECT_THAT(m_registry.Contents(), IsEmpty());
  // Removing what is no longer there counts as success.
  EXPECT_EQ(script.Unregister(), S_OK);
}

TEST_F(RegistrationScript, TheModulePathIsOnlyEverData) {
  // The path contains an apostrophe, braces, a keyword and percent signs. Put into the text before
  // it was split into words, it would end the quoted value early, so it has to be inserted
  // afterwards and not be expanded again.
  const std::wstring path = L"C:\\o'x' } ForceRemove Other { %MODULE% 5%% %\\{a}.dll";
  ASSERT_EQ(Parsed(L"HKCR { A = s '%MODULE%, 207' }", path).Register(), S_OK);
  EXPECT_THAT(m_registry.Contents(), UnorderedElementsAre(L"HKCR\\A:=" + path + L", 207"));
}

TEST_F(RegistrationScript, OnlyOurOwnKeysLoseWhatOthersPutThere) {
  const auto foreign = Parsed(L"HKCR { Own { Stale } HasKey { Theirs } HasValue { val Theirs = s x } }");
  const auto script =
      Parsed(L"HKCR { ForceRemove Own HasKey = s a HasValue = s b NoRemove Shared { val Ours = s c } }");
  ASSERT_EQ(foreign.Register(), S_OK);
  ASSERT_EQ(script.Register(), S_OK);
  // Own is listed alone, so ForceRemove cleared the foreign Stale key on registering.
  EXPECT_THAT(m_registry.Contents(), testing::Contains(L"HKCR\\Own"));

  // Puts the foreign entries back, so that Unregister meets them. Own then goes with all it
  // contains, HasKey and HasValue lose just our values because others still use them, and the
  // NoRemove key stays even when empty.
  ASSERT_EQ(foreign.Register(), S_OK);
  EXPECT_EQ(script.Unregister(), S_OK);
  EXPECT_THAT(m_registry.Contents(),
              UnorderedElementsAre(L"HKCR\\HasKey\\Theirs", L"HKCR\\HasValue:Theirs=x", L"HKCR\\Shared"));
}

TEST_F(RegistrationScript, AFaultyScriptIsRefusedWhole) {
  using namespace std::literals;
  // The sv suffix keeps the length of each literal; without it the last script would end at its
  // embedded null. An empty name after ForceRemove would mean the parent key itself, which is why
  // such names must be refused.
  for (const Text text : {L""sv,
                          L"HKXX { A }"sv,
                          L"HKCR A"sv,
                          L"HKCR { A"sv,
                          L"HKCR { A { B }"sv,
                          L"HKCR { A } }"sv,
                          L"HKCR { A { { } } }"sv,
                          L"HKCR { A = }"sv,
                          L"HKCR { A = s }"sv,
                          L"HKCR { A = b '00' }"sv,
                          L"HKCR { A = s 'open }"sv,
                          L"HKCR { A = s '%OTHER%' }"sv,
                          L"HKCR { A = s '5%' }"sv,
                          L"HKCR { A = d '' }"sv,
                          L"HKCR { A = d '-1' }"sv,
                          L"HKCR { A = d '4294967296' }"sv,
                          L"HKCR { val A = s 'b' }"sv,
                          L"HKCR { A { val B } }"sv,
                          L"HKCR { A ForceRemove }"sv,
                          L"HKCR { A { ForceRemove '' } }"sv,
                          L"HKCR { A { ForceRemove '\\' } }"sv,
                          L"HKCR { A { ForceRemove '\0B' } }"sv}) {
    CRegistrationScript script;
    EXPECT_EQ(script.Parse(text, L""), E_INVALIDARG) << std::wstring(text);
    // Some of these scripts have a sound part before the fault, such as key A ahead of one brace
    // too many. Registering after the failed Parse must not write even that.
    script.Register();
  }
  EXPECT_THAT(m_registry.Contents(), IsEmpty());
}

}  // namespace
