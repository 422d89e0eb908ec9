#pragma once

#include "platform/Win32.h"

#include <set>
#include <string>

#include "platform/RegistryKey.h"

namespace Testing {

/// While it lives, this process finds the classes root, the user's hive and the machine's empty, and what it writes
/// there goes when the sandbox does.
class CRegistrySandbox {
 public:
  using Lines = std::set<std::wstring>;

  CRegistrySandbox();
  ~CRegistrySandbox();

  /// Everything in the three hives, as lines such as `HKCR\Key:Name=text`, `HKCU\Key:=#7` for a default value that is
  /// a DWORD, and `HKLM\Key` for a key with nothing in it.
  Lines Contents() const;

 private:
  Platform::CRegistryKey m_root;
};

}  // namespace Testing
