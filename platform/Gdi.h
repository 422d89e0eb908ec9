// Owners of what a dialog draws with.
#pragma once

#include "platform/Win32.h"

#include "platform/Handles.h"

namespace Platform {

using UniqueIcon = Unique<HICON, DestroyIcon>;

/// Selects an object into a device context, and puts the old one back at the end of the scope.
class [[nodiscard]] CScopedSelection {
 public:
  CScopedSelection(HDC dc, HGDIOBJ object) noexcept : m_dc(dc), m_saved(SelectObject(dc, object)) {}
  CScopedSelection(const CScopedSelection&) = delete;
  CScopedSelection& operator=(const CScopedSelection&) = delete;
  ~CScopedSelection() { SelectObject(m_dc, m_saved); }

 private:
  HDC m_dc;
  HGDIOBJ m_saved;
};

}  // namespace Platform
