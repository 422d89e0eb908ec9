#include "model/Registration.h"

#include <shlobj.h>

#include "platform/Bstr.h"
#include "platform/Module.h"
#include "platform/RegistrationScript.h"
#include "platform/Result.h"
#include "platform/Utf8.h"

#include "OrvixAuto.h"

namespace {

using Platform::CRegistrationScript;

constexpr wchar_t kScriptType[] = L"REGISTRY";
constexpr UINT kFirstCurrentUserScript = 232;

/// Registration or its removal, for a script and for the type library.
struct Direction {
  HRESULT (CRegistrationScript::*script)() const noexcept;
  HRESULT (*typeLibrary)(const std::wstring& path);
};

HRESULT RegisterTypeLibrary(const std::wstring& path) {
  ComPtr<ITypeLib> library;
  RETURN_IF_FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library));
  return RegisterTypeLib(library.Get(), std::wstring(path).data(), nullptr);
}

HRESULT UnregisterTypeLibrary(const std::wstring& /*path*/) {
  // UnRegisterTypeLib fails for a library that is already gone.
  Platform::CBstr registered;
  if (QueryPathOfRegTypeLib(LIBID_ORVIXAUTOLib, 1, 0, LOCALE_NEUTRAL, registered.Put()) == TYPE_E_LIBNOTREGISTERED) {
    return S_OK;
  }
  return UnRegisterTypeLib(LIBID_ORVIXAUTOLib, 1, 0, LOCALE_NEUTRAL, SYS_WIN32);
}

HRESULT RunScript(HMODULE module, UINT id, Text path, Direction direction) {
  const auto bytes = Platform::ModuleResource(kScriptType, id, module);
  CRegistrationScript script;
  RETURN_IF_FAILED(script.Parse(Platform::FromUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()}), path));
  return (script.*direction.script)();
}

HRESULT Run(HMODULE module, RegistrationScope scope, Direction direction) noexcept {
  return Platform::Barrier([&] {
    const bool allUsers = scope == RegistrationScope::kAllUsers;
    const std::wstring path = Platform::ModulePath(module);
    if (path.empty()) return E_FAIL;
    std::vector<UINT> scripts;
    RETURN_IF_FAILED(Platform::ListModuleResources(kScriptType, scripts, module));
    HRESULT first = S_OK;
    for (const UINT id : scripts) {
      if ((id < kFirstCurrentUserScript) == allUsers) {
        Platform::KeepFirstFailure(first, RunScript(module, id, path, direction));
      }
    }
    if (allUsers) Platform::KeepFirstFailure(first, direction.typeLibrary(path));
    return first;
  });
}

}  // namespace

RegistrationScope CallersRegistrationScope() noexcept {
  return IsUserAnAdmin() ? RegistrationScope::kAllUsers : RegistrationScope::kCurrentUser;
}

HRESULT RegisterServer(HMODULE module, RegistrationScope scope) noexcept {
  return Run(module, scope, {&CRegistrationScript::Register, RegisterTypeLibrary});
}

HRESULT UnregisterServer(HMODULE module, RegistrationScope scope) noexcept {
  return Run(module, scope, {&CRegistrationScript::Unregister, UnregisterTypeLibrary});
}
