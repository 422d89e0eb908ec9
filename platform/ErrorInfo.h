#pragma once

#include "platform/Win32.h"

#include "platform/Object.h"

namespace Platform {

/// Tells callers that failures of the given interfaces may come with error information.
template <class... Interfaces>
class CSupportErrorInfo : public Implements<ISupportErrorInfo> {
 public:
  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) noexcept override {
    return (... || (iid == __uuidof(Interfaces))) ? S_OK : S_FALSE;
  }
};

/// Sets the thread's error information, with the ProgID of `source` as its source. It does nothing when it cannot.
void ReportError(REFCLSID source, Text description) noexcept;

}  // namespace Platform
