#include <gmock/gmock.h>
#include <sddl.h>

#include "model/Registration.h"
#include "platform/Module.h"
#include "tests/client/ChildProcess.h"
#include "tests/model/Coclasses.h"
#include "tests/support/Dll.h"
#include "tests/support/RegistrySandbox.h"

namespace {

using Lines = Testing::CRegistrySandbox::Lines;
using Platform::CRegistryKey;
using testing::ContainerEq;
using testing::Contains;
using Testing::Dll;

constexpr auto kAllUsers = RegistrationScope::kAllUsers;
constexpr auto kCurrentUser = RegistrationScope::kCurrentUser;

const std::wstring kUserClasses = L"HKCU\\Software\\Classes\\";
const std::wstring kCompatibility = L"HKLM\\SOFTWARE\\Microsoft\\Internet Explorer\\ActiveX Compatibility";

std::wstring GuidText(REFGUID guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

std::wstring DllPath() { return Platform::ModulePath(Dll()); }

void Add(Lines& lines, const std::wstring& key, std::initializer_list<std::wstring> tails) {
  for (const std::wstring& tail : tails) lines.insert(key + tail);
}

/// What both scopes write below their root of classes.
Lines ClassLines(const std::wstring& root) {
  Lines lines;
  for (const auto& [name, clsid, firstInterface] : Testing::Coclasses()) {
    const std::wstring progId = L"OrvixAuto." + name;
    const std::wstring title = L":=" + name + L" Class";
    Add(lines, root + progId + L".1", {title, L"\\CLSID:=" + GuidText(clsid)});
    Add(lines, root + progId, {title, L"\\CLSID:=" + GuidText(clsid), L"\\CurVer:=" + progId + L".1"});
    Add(lines, root + L"CLSID\\" + GuidText(clsid),
        {title, L"\\ProgID:=" + progId + L".1", L"\\VersionIndependentProgID:=" + progId, L"\\Programmable",
         L"\\InprocServer32:=" + DllPath(), L"\\InprocServer32:ThreadingModel=Apartment",
         L"\\TypeLib:=" + GuidText(LIBID_ORVIXAUTOLib)});
  }
  Add(lines, root + L"CLSID\\" + GuidText(CLSID_Orvix),
      {L"\\Control", L"\\Insertable", L"\\ToolboxBitmap32:=" + DllPath() + L", 207", L"\\MiscStatus:=0",
       L"\\MiscStatus\\1:=132497", L"\\Version:=1.0"});
  Add(lines, root + L"PROTOCOLS\\Handler\\orvixauto",
      {L":=OrvixAuto Pluggable Protocol", L":CLSID=" + GuidText(CLSID_IEProtocolHandler)});
  return lines;
}

TEST(Registration, ForTheCurrentUserWritesOnlyThatUsersClasses) {
  Lines expected = ClassLines(kUserClasses);
  Add(expected, kUserClasses + L"TypeLib\\" + GuidText(LIBID_ORVIXAUTOLib) + L"\\1.0",
      {L":=OrvixAuto 1.0 Type Library.", L"\\0\\win32:=" + DllPath(), L"\\FLAGS:=0"});
  const Testing::CRegistrySandbox registry;
  ASSERT_EQ(RegisterServer(Dll(), kCurrentUser), S_OK);
  EXPECT_THAT(registry.Contents(), ContainerEq(expected));

  Lines shared;
  Add(shared, kUserClasses, {L"CLSID", L"TypeLib", L"PROTOCOLS\\Handler"});
  EXPECT_EQ(UnregisterServer(Dll(), kCurrentUser), S_OK);
  EXPECT_THAT(registry.Contents(), ContainerEq(shared));
  EXPECT_EQ(UnregisterServer(Dll(), kCurrentUser), S_OK);
}

TEST(Registration, ForAllUsersAddsTheCompatibilityFlagsAndTheInterfaces) {
  Lines expected = ClassLines(L"HKCR\\");
  expected.insert(L"HKCR\\OrvixAuto.Orvix.1:Compatibility Flags=#400");
  expected.insert(kCompatibility + L'\\' + GuidText(CLSID_Orvix) + L":Compatibility Flags=#1024");
  const Testing::CRegistrySandbox registry;
  CRegistryKey().Create(HKEY_CLASSES_ROOT, L"TypeLib");  // Wine would spell it otherwise.
  ASSERT_EQ(RegisterServer(Dll(), kAllUsers), S_OK);
  Lines written = registry.Contents();
  const std::wstring library = GuidText(LIBID_ORVIXAUTOLib);
  EXPECT_THAT(written, Contains(L"HKCR\\TypeLib\\" + library + L"\\1.0\\0\\win32:=" + DllPath()));
  EXPECT_THAT(written, Contains(L"HKCR\\Interface\\" + GuidText(IID_IOrvix) + L"\\TypeLib:=" + library));
  EXPECT_THAT(written, testing::Each(testing::Not(testing::HasSubstr(GuidText(IID_IUnknown)))));
  std::erase_if(written,
                [](Text line) { return line.starts_with(L"HKCR\\TypeLib") || line.starts_with(L"HKCR\\Interface"); });
  EXPECT_THAT(written, ContainerEq(expected));

  Lines shared{kCompatibility};
  Add(shared, L"HKCR\\", {L"CLSID", L"Interface", L"TypeLib", L"PROTOCOLS\\Handler"});
  EXPECT_EQ(UnregisterServer(Dll(), kAllUsers), S_OK);
  EXPECT_THAT(registry.Contents(), ContainerEq(shared));
  EXPECT_EQ(UnregisterServer(Dll(), kAllUsers), S_OK);
}

void SetAccess(const CRegistryKey& key, const wchar_t* rules) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(rules, SDDL_REVISION_1, &descriptor, nullptr));
  const Platform::Unique<HLOCAL, LocalFree> owner(descriptor);
  ASSERT_EQ(RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
}

TEST(Registration, GivesTheFirstFailureAndDoesTheRest) {
  const Testing::CRegistrySandbox registry;
  // The type library's script comes first, and cannot make a lasting key below a volatile one.
  CRegistryKey locked;
  ASSERT_EQ(locked.Create(HKEY_CURRENT_USER, L"Software\\Classes\\OrvixAuto.Chat"), S_OK);
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes\\TypeLib", 0, nullptr, REG_OPTION_VOLATILE, KEY_READ,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const Platform::Unique<HKEY, RegCloseKey> volatileKey(key);
  SetAccess(locked, L"D:(A;;KW;;;WD)");  // A later script finds a key that nobody may read.

  const std::wstring lateLine = kUserClasses + L"OrvixAuto.Voicemail:=Voicemail Class";
  EXPECT_EQ(RegisterServer(Dll(), kCurrentUser), HRESULT_FROM_WIN32(ERROR_CHILD_MUST_BE_VOLATILE));
  EXPECT_TRUE(registry.Contents().contains(lateLine));
  EXPECT_EQ(UnregisterServer(Dll(), kCurrentUser), E_ACCESSDENIED);
  EXPECT_FALSE(registry.Contents().contains(lateLine));
  SetAccess(locked, L"D:(A;;KA;;;WD)");
}

DWORD RunRegsvr32(const std::wstring& arguments) {
  const Testing::CChildProcess process(L"regsvr32.exe /s " + arguments);
  EXPECT_TRUE(process.WaitForExit(120'000));
  return process.ExitCode();
}

TEST(Registration, Regsvr32RegistersAndRemovesADllWithAnAwkwardName) {
  const std::wstring path = Testing::BesideProgram(L"it's 100% } %MODULE% { \u00e9.dll");
  ASSERT_TRUE(CopyFileW(DllPath().c_str(), path.c_str(), FALSE));
  const auto server = [] {
    CRegistryKey key;
    key.Open(HKEY_CLASSES_ROOT, (L"CLSID\\" + GuidText(CLSID_Orvix) + L"\\InprocServer32").c_str());
    return key.ReadString(nullptr, 1024).value_or(Platform::RegistryString{}).text;
  };
  EXPECT_EQ(RunRegsvr32(L'"' + path + L'"'), 0u);
  EXPECT_EQ(server(), path);
  EXPECT_EQ(RunRegsvr32(L"/u \"" + path + L'"'), 0u);
  EXPECT_EQ(server(), L"");
  EXPECT_TRUE(DeleteFileW(path.c_str()));
}

}  // namespace
