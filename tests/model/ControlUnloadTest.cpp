#include <gmock/gmock.h>

#include "tests/support/ControlSite.h"
#include "tests/support/Dll.h"

namespace {

TEST(ControlUnload, TheWindowClassGoesWithTheDllAndComesBackWithIt) {
  ComPtr<Testing::CControlSite> site;
  Platform::Create<Testing::CControlSite>(site.GetAddressOf());
  for (int round = 0; round < 2; ++round) {
    Platform::UniqueLibrary library(LoadLibraryW(Testing::BesideProgram(L"OrvixAuto.dll").c_str()));
    HMODULE module = library.get();
    const auto getClassObject = Platform::FindExport<decltype(DllGetClassObject)>(module, "DllGetClassObject");
    ComPtr<IClassFactory> factory;
    ComPtr<IOleObject> control;
    ASSERT_EQ(getClassObject(CLSID_Orvix, IID_PPV_ARGS(&factory)), S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_PPV_ARGS(&control)), S_OK);
    control->SetClientSite(site.Get());
    ASSERT_EQ(control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
    HWND window = GetWindow(site->Window(), GW_CHILD);
    wchar_t name[MAX_PATH];
    WNDCLASSW windowClass;
    GetClassNameW(window, name, MAX_PATH);
    ASSERT_TRUE(GetClassInfoW(module, name, &windowClass));

    control.Reset();  // Not even closed.
    factory.Reset();
    EXPECT_FALSE(IsWindow(window));
    library.reset();
    EXPECT_FALSE(GetClassInfoW(module, name, &windowClass));
  }
}

}  // namespace
