#include <gmock/gmock.h>
#include <urlmon.h>

#include "model/Registration.h"
#include "platform/Module.h"
#include "platform/Object.h"
#include "platform/Scope.h"
#include "tests/model/Coclasses.h"
#include "tests/support/Dll.h"

namespace {

using Platform::Query;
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

/// An interface of one of our objects, other than its `IUnknown`.
ComPtr<IUnknown> MainInterface(IUnknown* object) {
  if (const auto dispatch = Query<IDispatch>(object)) return dispatch.Get();
  return Query<IInternetProtocol>(object).Get();
}

TEST(Module, EveryClassIsCreatedByBothItsProgIds) {
  ASSERT_EQ(RegisterServer(Dll(), RegistrationScope::kAllUsers), S_OK);
  const Platform::CScopeExit unregister([] { UnregisterServer(Dll(), RegistrationScope::kAllUsers); });
  const auto classes = Testing::Coclasses();
  EXPECT_EQ(classes.size(), 38u);
  for (const auto& [name, clsid, firstInterface] : classes) {
    SCOPED_TRACE(testing::Message() << name);
    const auto create = [](const std::wstring& progId) {
      CLSID found{};
      ComPtr<IUnknown> object;
      EXPECT_EQ(CLSIDFromProgID(progId.c_str(), &found), S_OK);
      EXPECT_EQ(CoCreateInstance(found, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object)), S_OK);
      return object;
    };
    const auto object = create(L"OrvixAuto." + name);
    EXPECT_EQ(create(L"OrvixAuto." + name + L".1").Get() == object.Get(), clsid == CLSID_Conversion);
    EXPECT_EQ(Testing::DllCanUnloadNow(), S_FALSE);

    // The object map gives the class that was asked for.
    ComPtr<IUnknown> answer;
    ASSERT_NE(object.Get(), nullptr);
    EXPECT_EQ(object->QueryInterface(firstInterface, reinterpret_cast<void**>(answer.GetAddressOf())), S_OK);
  }
  EXPECT_EQ(Testing::DllCanUnloadNow(), S_OK);
}

TEST(Module, EveryClassButTheSharedOneCanBeAggregated) {
  ComPtr<IUnknown> outer;
  Platform::Create<Platform::CObject<IUnknown>>(outer.GetAddressOf());
  outer = Query<IUnknown>(outer.Get());
  for (const auto& [name, clsid, firstInterface] : Testing::Coclasses()) {
    SCOPED_TRACE(testing::Message() << name);
    ComPtr<IClassFactory> factory;
    ComPtr<IUnknown> inner;
    ASSERT_EQ(Testing::DllGetClassObject(clsid, factory), S_OK);
    const HRESULT result = factory->CreateInstance(outer.Get(), IID_PPV_ARGS(&inner));
    EXPECT_EQ(result, clsid == CLSID_Conversion ? CLASS_E_NOAGGREGATION : S_OK);
    if (inner) {
      EXPECT_EQ(Query<IUnknown>(MainInterface(inner.Get()).Get()).Get(), outer.Get());
    }
  }
  EXPECT_EQ(Testing::DllCanUnloadNow(), S_OK);
  EXPECT_EQ(outer.Reset(), 0u);
}

}  // namespace
