#include <gmock/gmock.h>

#include "platform/Module.h"
#include "tests/support/Dll.h"

namespace {

using Testing::Dll;

TEST(Module, ExportsTheFourEntryPointsUndecoratedAndNothingElse) {
  const auto* base = reinterpret_cast<const char*>(Dll());
  const auto* headers =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
      base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
  std::vector<std::string> names;
  for (const DWORD name :
       std::span(reinterpret_cast<const DWORD*>(base + exports->AddressOfNames), exports->NumberOfNames)) {
    names.emplace_back(base + name);
  }
  EXPECT_THAT(names,
              testing::ElementsAre("DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"));
}

TEST(Module, TellsItsVersionToInstallers) {
  const std::wstring path = Platform::ModulePath(Dll());
  std::vector<BYTE> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, block.size(), block.data()));
  void* value = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &size));
  EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(value)->dwFileVersionMS, 1u << 16);
  EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(value)->dwFileVersionLS, 38u << 16);
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\040904B0\\FileVersion", &value, &size));
  EXPECT_STREQ(static_cast<wchar_t*>(value), L"1.0.38.0");
}

}  // namespace
