// Calling members through an interface's table of methods, where an argument can be missing as it never is by name.
#pragma once

#include "platform/Win32.h"

#include <set>
#include <string>
#include <vector>

#include "tests/support/Member.h"

namespace Testing {

/// One method of a dual interface, as the type library describes it.
struct Slot {
  enum Parameter { kNumber, kText, kUsers, kOptionalObject, kOutput };

  std::string name;  // With its "get_" or "put_".
  CMember member;
  std::vector<Parameter> parameters;
};

/// An object's interface, found by its name in the type library.
class CVtable {
 public:
  /// Throws when the object has no such interface.
  CVtable(IUnknown* object, const std::string& interfaceName);

  const IID& Iid() const { return m_iid; }
  const std::vector<Slot>& Slots() const { return m_slots; }
  void Omit(const std::set<std::string>& names) {
    std::erase_if(m_slots, [&](const Slot& slot) { return names.contains(slot.name); });
  }

  /// Bit i of `missing` makes argument i null, and of `empty` an empty text; the others are 1, "1", an empty
  /// collection and an output, which a failure must leave alone.
  HRESULT Invoke(const Slot& slot, unsigned missing = 0, unsigned empty = 0) const;

 private:
  IID m_iid;
  std::vector<Slot> m_slots;
};

}  // namespace Testing
