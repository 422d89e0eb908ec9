// The shapes of the root's members: check the arguments, ask the gate, run one operation of the link, convert.
#pragma once

#include "platform/Win32.h"

#include <string>
#include <tuple>
#include <type_traits>

#include "link/Errors.h"
#include "link/Text.h"
#include "link/Values.h"
#include "model/root/Orvix.h"
#include "platform/Bstr.h"
#include "platform/Variant.h"

/// A text that may be missing, and is then empty.
struct OrEmpty {
  BSTR text;
};

/// A number that goes to the link as decimal text.
struct Decimal {
  LONG number;
};

// A caller's argument as the link takes it. Texts are copied, because events can be raised while the link uses them.
inline std::wstring ToLink(BSTR text) { return std::wstring(Platform::TextOf(text)); }
inline std::wstring ToLink(OrEmpty optional) { return ToLink(optional.text); }
inline std::wstring ToLink(Decimal decimal) { return std::to_wstring(decimal.number); }
inline bool ToLink(VARIANT_BOOL flag) { return Platform::IsTrue(flag); }

template <class Argument>
const Argument& ToLink(const Argument& argument) {
  return argument;
}

/// The usual conversion of the link's result, chosen by the type of the caller's output.
struct ToCaller {
  HRESULT operator()(const std::wstring& text, BSTR* out) const { return Platform::OutputText(text, out); }
  HRESULT operator()(const std::wstring& text, LONG* out) const {
    return Platform::Output(OrvixLink::ToNumber(text), out);
  }
  HRESULT operator()(const std::wstring& seconds, DATE* out) const {
    return Platform::Output(OrvixLink::ParseTimestamp(seconds), out);
  }
  HRESULT operator()(const std::wstring& text, VARIANT_BOOL* out) const {
    return Platform::OutputFlag(OrvixLink::IsTrueUntrimmed(text), out);
  }
  HRESULT operator()(bool flag, VARIANT_BOOL* out) const { return Platform::OutputFlag(flag, out); }
  HRESULT operator()(LONG number, TCallFailureReason* out) const {
    return Platform::Output(static_cast<TCallFailureReason>(number), out);
  }

  template <class Value>
  HRESULT operator()(Value value, Value* out) const {
    return Platform::Output(value, out);
  }
};

/// The option bits of a chat, which must be a whole number and nothing else.
inline HRESULT ToOptions(Text text, LONG* out) {
  const auto options = OrvixLink::ToExactNumber<LONG>(text);
  return options ? Platform::Output(*options, out) : OrvixLink::kMalformedValue;
}

template <class Body>
HRESULT COrvix::Serve(Rule rule, std::initializer_list<Required> arguments, Body body) noexcept {
  RETURN_IF_FAILED(rule.Check(arguments));
  const auto alive = KeepAlive();
  return Platform::Barrier([&]() -> HRESULT {
    if (rule.context) RETURN_IF_FAILED(CheckSecurityContext(*rule.context, true));
    return body();
  });
}

template <class... Parameters, class... Arguments>
HRESULT COrvix::Run(Rule rule, Operation<Parameters...> operation, Arguments... arguments) noexcept {
  return Serve(rule, {arguments...}, [&] { return (this->*operation)(ToLink(arguments)...); });
}

template <class... Parameters, class... Arguments>
HRESULT COrvix::Read(Rule rule, Operation<Parameters...> operation, Arguments... arguments) noexcept {
  return ReadAs(ToCaller(), rule, operation, arguments...);
}

template <class Convert, class... Parameters, class... Arguments>
HRESULT COrvix::ReadAs(Convert convert, Rule rule, Operation<Parameters...> operation,
                       Arguments... arguments) noexcept {
  constexpr size_t kLast = sizeof...(Arguments) - 1;
  return Serve(rule, {arguments...}, [&] {
    auto* out = std::get<kLast>(std::tie(arguments...));
    std::remove_reference_t<std::tuple_element_t<kLast, std::tuple<Parameters...>>> value{};
    const auto pass = [&]<class Argument>(const Argument& argument) -> decltype(auto) {
      if constexpr (std::is_same_v<Argument, decltype(out)>) {
        return (value);  // The link writes here, so that a failure leaves the caller's output alone.
      } else {
        return ToLink(argument);
      }
    };
    RETURN_IF_FAILED((this->*operation)(pass(arguments)...));
    if constexpr (std::is_invocable_v<Convert, decltype(value), decltype(out)>) {
      return convert(value, out);
    } else {
      return convert(value, Controller(), out);
    }
  });
}

template <class Factory, class Id, class Interface>
HRESULT COrvix::Lookup(Factory factory, Id id, Interface** out) noexcept {
  return Serve(kUngated, {id, out}, [&] { return factory(ToLink(id), Controller(), out); });
}
