// The type library inside the built DLL.
#pragma once

#include "platform/Win32.h"

#include <map>
#include <string>

namespace Testing {

/// Throws when it does not load. It does not load the DLL as code.
ComPtr<ITypeLib> TypeLibrary();

/// The identifiers of the types of one kind that have all the given flags, by name.
std::map<std::string, GUID> TypesOf(TYPEKIND kind, WORD flags = 0);

/// The name of a type, or of one of its members; empty when there is no such member.
std::string NameOf(ITypeInfo& type, MEMBERID member = MEMBERID_NIL);

/// A copy, whose pointers are not to be followed.
TYPEATTR AttributesOf(ITypeInfo& type);

}  // namespace Testing
