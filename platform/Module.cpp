#include "platform/Module.h"

#include <atomic>

#include "platform/Result.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier): the linker's name.

namespace Platform {
namespace {

std::atomic<LONG> g_locks = 0;

BOOL CALLBACK AppendResourceId(HMODULE, const wchar_t* /*type*/, wchar_t* name, LONG_PTR ids) noexcept {
  const auto append = [&] { reinterpret_cast<std::vector<UINT>*>(ids)->push_back(reinterpret_cast<UINT_PTR>(name)); };
  return !IS_INTRESOURCE(name) || SUCCEEDED(Barrier(append));
}

}  // namespace

HINSTANCE ModuleInstance() noexcept { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::wstring ModulePath(HMODULE module) {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = GetModuleFileNameW(module, path.data(), path.size());
    if (length < path.size()) return path.substr(0, length);
  }
}

std::span<const std::byte> ModuleResource(const wchar_t* type, UINT id, HMODULE module) noexcept {
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), type);
  const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
  if (!bytes) return {};
  return {static_cast<const std::byte*>(bytes), SizeofResource(module, resource)};
}

HRESULT ListModuleResources(const wchar_t* type, std::vector<UINT>& ids, HMODULE module) noexcept {
  return EnumResourceNamesW(module, type, AppendResourceId, reinterpret_cast<LONG_PTR>(&ids)) ? S_OK : E_FAIL;
}

Text ModuleString(UINT id) noexcept {
  const wchar_t* text = nullptr;  // With a buffer size of 0, LoadStringW stores a pointer into the resource.
  const int length = LoadStringW(ModuleInstance(), id, reinterpret_cast<wchar_t*>(&text), 0);
  return length > 0 ? Text(text, length) : Text();
}

HRESULT LoadModuleTypeLibrary(ComPtr<ITypeLib>& library) noexcept {
  return Barrier([&] { return LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &library); });
}

void LockModule() noexcept { ++g_locks; }
void UnlockModule() noexcept { --g_locks; }
bool IsModuleLocked() noexcept { return g_locks != 0; }

}  // namespace Platform
