// The DLL's entry points and its object map.
#include "platform/Module.h"

#include "platform/Win32.h"

#include <commctrl.h>

#include "browser/IEProtocolHandler.h"
#include "conversion/Conversion.h"
#include "link/CommandThread.h"
#include "model/Registration.h"
#include "platform/ClassObject.h"

#include "OrvixAuto.h"

namespace {

using Platform::g_classObject;

/// The module: what it sets up for the process, and the classes that can be created.
class COrvixModule {
 public:
  static void Init(HINSTANCE instance) noexcept {
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    OrvixLink::RegisterTransport();
    DisableThreadLibraryCalls(instance);
  }

  static void Term() noexcept { OrvixLink::UnregisterTransport(); }

  static IClassFactory* FindClassObject(REFCLSID clsid) noexcept {
    for (const Entry& entry : kObjectMap) {
      if (entry.clsid == clsid) return entry.classObject;
    }
    return nullptr;
  }

 private:
  struct Entry {
    const CLSID& clsid;
    IClassFactory* classObject;
  };

  static constexpr Entry kObjectMap[] = {
      {CLSID_Conversion, &g_classObject<CConversion, Platform::CSharedClassObject>},
      {CLSID_IEProtocolHandler, &g_classObject<CIEProtocolHandler>},
  };
};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) COrvixModule::Init(instance);
  if (reason == DLL_PROCESS_DETACH) COrvixModule::Term();
  return TRUE;
}

STDAPI DllCanUnloadNow() { return Platform::IsModuleLocked() ? S_FALSE : S_OK; }

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  RETURN_IF_FAILED(Platform::Output(nullptr, out));
  IClassFactory* classObject = COrvixModule::FindClassObject(clsid);
  return classObject ? classObject->QueryInterface(iid, out) : CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllRegisterServer() { return RegisterServer(Platform::ModuleInstance(), CallersRegistrationScope()); }

STDAPI DllUnregisterServer() { return UnregisterServer(Platform::ModuleInstance(), CallersRegistrationScope()); }
