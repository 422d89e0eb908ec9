// What a member of the root demands before it does anything: its arguments, and the right to its security context.
#pragma once

#include "platform/Win32.h"

#include <initializer_list>
#include <optional>
#include <type_traits>

#include "OrvixAuto.h"

/// One of a caller's arguments, as far as the check for missing ones goes.
struct Required {
  template <class Argument>
  Required(const Argument& argument) noexcept : isText(std::is_same_v<Argument, BSTR>) {
    if constexpr (std::is_pointer_v<Argument>) missing = !argument;
  }

  bool isText;
  bool missing = false;
};

/// A member's security context, and its codes for a missing text and for any other missing pointer.
struct Rule {
  constexpr Rule MissingText(HRESULT code) const noexcept { return {context, code, missingOutput}; }
  constexpr Rule MissingOutput(HRESULT code) const noexcept { return {context, missingText, code}; }

  /// The code for the first argument that is missing.
  HRESULT Check(std::initializer_list<Required> arguments) const noexcept {
    for (const Required& argument : arguments) {
      if (argument.missing) return argument.isText ? missingText : missingOutput;
    }
    return S_OK;
  }

  std::optional<TApiSecurityContext> context;  // None: the gate is not asked.
  HRESULT missingText = E_INVALIDARG;
  HRESULT missingOutput = E_POINTER;
};

inline constexpr Rule kUngated{};
inline constexpr Rule kRaw{apiContextUnknown};
inline constexpr Rule kVoice{apiContextVoice};
inline constexpr Rule kMessaging{apiContextMessaging};
inline constexpr Rule kAccount{apiContextAccount};
inline constexpr Rule kContacts{apiContextContacts};
