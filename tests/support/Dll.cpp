#include "tests/support/Dll.h"

#include <stdexcept>

#include "platform/Handles.h"
#include "platform/Module.h"
#include "platform/Scope.h"

namespace Testing {

std::wstring BesideProgram(Text name) {
  const std::wstring program = Platform::ModulePath();
  return program.substr(0, program.rfind(L'\\') + 1).append(name);
}

HMODULE Dll() {
  static HMODULE dll = LoadLibraryW(BesideProgram(L"OrvixAuto.dll").c_str());
  if (!dll) throw std::runtime_error("OrvixAuto.dll does not load");
  return dll;
}

HRESULT DllGetClassObject(REFCLSID clsid, ComPtr<IClassFactory>& factory) {
  return Platform::FindExport<decltype(::DllGetClassObject)>(Dll(), "DllGetClassObject")(clsid, IID_PPV_ARGS(&factory));
}

HRESULT DllCanUnloadNow() { return Platform::FindExport<decltype(::DllCanUnloadNow)>(Dll(), "DllCanUnloadNow")(); }

void RegisterDll() {
  static const auto registration = [] {
    using Export = HRESULT WINAPI();
    if (FAILED(Platform::FindExport<Export>(Dll(), "DllRegisterServer")())) {
      throw std::runtime_error("OrvixAuto.dll does not register");
    }
    return Platform::CScopeExit(Platform::FindExport<Export>(Dll(), "DllUnregisterServer"));
  }();
}

ComPtr<IUnknown> CreateInstance(REFCLSID clsid) {
  ComPtr<IClassFactory> factory;
  ComPtr<IUnknown> object;
  if (FAILED(DllGetClassObject(clsid, factory)) || FAILED(factory->CreateInstance(nullptr, IID_PPV_ARGS(&object)))) {
    throw std::runtime_error("The class cannot be created");
  }
  return object;
}

}  // namespace Testing
