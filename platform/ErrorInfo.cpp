#include "platform/ErrorInfo.h"

#include "platform/Bstr.h"
#include "platform/RegistryKey.h"

namespace Platform {
namespace {

// Not ProgIDFromCLSID: for a class that is not registered, Wine's closes a handle that it never opened.
std::optional<RegistryString> ProgIdOf(REFCLSID clsid) {
  constexpr size_t kCapacity = 40;  // Of a ProgID and of a GUID in braces, with the NUL.
  wchar_t guid[kCapacity];
  StringFromGUID2(clsid, guid, kCapacity);
  CRegistryKey key;
  if (FAILED(key.Open(HKEY_CLASSES_ROOT, (L"CLSID\\" + std::wstring(guid) + L"\\ProgID").c_str()))) return std::nullopt;
  return key.ReadString(nullptr, kCapacity);
}

}  // namespace

void ReportError(REFCLSID source, Text description) noexcept {
  ComPtr<ICreateErrorInfo> error;
  CBstr text;
  if (FAILED(CreateErrorInfo(&error)) || FAILED(OutputText(description, text.Put()))) return;
  error->SetGUID(GUID_NULL);
  error->SetDescription(text.Get());
  Barrier([&] {
    if (auto progId = ProgIdOf(source)) error->SetSource(progId->text.data());
  });
  SetErrorInfo(0, Query<IErrorInfo>(error.Get()).Get());
}

}  // namespace Platform
