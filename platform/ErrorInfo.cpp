#include "platform/ErrorInfo.h"

#include "platform/Bstr.h"
#include "platform/Handles.h"

namespace Platform {

void ReportError(REFCLSID source, Text description) noexcept {
  ComPtr<ICreateErrorInfo> error;
  CBstr text;
  if (FAILED(CreateErrorInfo(&error)) || FAILED(OutputText(description, text.Put()))) return;
  error->SetGUID(GUID_NULL);
  error->SetDescription(text.Get());
  if (LPOLESTR progId = nullptr; SUCCEEDED(ProgIDFromCLSID(source, &progId))) {
    error->SetSource(UniqueTaskMemory<OLECHAR>(progId).get());
  }
  SetErrorInfo(0, Query<IErrorInfo>(error.Get()).Get());
}

}  // namespace Platform
