#pragma once

#include "platform/Win32.h"

#include <new>
#include <utility>

namespace Platform {

/// A caller's text up to its first NUL; a missing one is empty.
inline Text TextOf(const wchar_t* text) noexcept { return text ? Text(text) : Text(); }

/// Stores a new BSTR, never a null one, in a caller's output. A failure leaves the output alone.
inline HRESULT OutputText(Text text, BSTR* out) noexcept {
  if (!out) return E_POINTER;
  BSTR copy = SysAllocStringLen(text.data(), text.size());
  if (!copy) return E_OUTOFMEMORY;
  *out = copy;
  return S_OK;
}

/// Owns a BSTR, which may be null. Making or copying one throws `std::bad_alloc` when there is no memory.
class CBstr {
 public:
  CBstr() = default;
  explicit CBstr(Text text) {
    if (FAILED(OutputText(text, &m_text))) throw std::bad_alloc();
  }
  CBstr(const CBstr& other) : CBstr(CopyOf(other.m_text)) {}
  CBstr(CBstr&& other) noexcept : m_text(other.Detach()) {}
  CBstr& operator=(CBstr other) noexcept {
    std::swap(m_text, other.m_text);
    return *this;
  }
  ~CBstr() { SysFreeString(m_text); }

  /// A copy of the same length; null for null.
  static CBstr CopyOf(BSTR text) { return text ? CBstr(Text(text, SysStringLen(text))) : CBstr(); }

  BSTR Get() const noexcept { return m_text; }
  Text View() const noexcept { return TextOf(m_text); }
  BSTR Detach() noexcept { return std::exchange(m_text, nullptr); }

  /// Empties this owner and lends it to a callee as its output.
  BSTR* Put() noexcept {
    *this = CBstr();
    return &m_text;
  }

  /// Stores a copy of the same length in a caller's output; null for null.
  HRESULT CopyTo(BSTR* out) const noexcept {
    if (m_text || !out) return OutputText(Text(m_text, SysStringLen(m_text)), out);
    *out = nullptr;
    return S_OK;
  }

 private:
  BSTR m_text = nullptr;
};

}  // namespace Platform
