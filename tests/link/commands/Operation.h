#pragma once

#include "platform/Win32.h"

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>

#include "link/OrvixApi.h"
#include "platform/Utf8.h"

namespace Testing {

using Api = OrvixLink::COrvixApi;

/// An argument that must be one word, because further words follow it on the line.
struct Id {
  Text text;
};

/// An output of any type, as text.
struct Output {
  Output(const char* value) : text(value) {}
  Output(const std::wstring& value) : text(Platform::ToUtf8(value)) {}
  Output(bool value) : text(value ? "true" : "false") {}
  Output(int value) : text(std::to_string(value)) {}
  Output(LONG value) : text(std::to_string(value)) {}

  std::string text;
};

/// What an output of text holds before the operation.
inline constexpr const char* kUntouched = "(untouched)";

/// A typed command with its inputs: `{&Api::AlterChatSetTopic, Id{L"#a"}, L"News"}`. It supplies the output itself.
class COperation {
 public:
  struct Outcome {
    HRESULT result;
    std::string output = {};
    bool written = false;
  };

  template <class... Parameters, class... Inputs>
  COperation(HRESULT (Api::*method)(Parameters...), Inputs... inputs) : m_hasId((std::is_same_v<Inputs, Id> || ...)) {
    m_run = [=](Api& api, [[maybe_unused]] Text tail) -> Outcome {
      if constexpr (sizeof...(Inputs) == sizeof...(Parameters)) {
        return {(api.*method)(Pass(inputs, tail)...)};
      } else {
        auto value = Initial<std::tuple_element_t<sizeof...(Inputs), std::tuple<std::decay_t<Parameters>...>>>();
        const auto before = value;
        const HRESULT result = (api.*method)(Pass(inputs, tail)..., value);
        return {result, Output(value).text, value != before};
      }
    };
  }

  /// `tail` is appended to the `Id` among the inputs.
  Outcome Run(Api& api, Text tail = {}) const { return m_run(api, tail); }
  bool HasId() const { return m_hasId; }

 private:
  static std::wstring Pass(Id id, Text tail) { return std::wstring(id.text).append(tail); }
  static auto Pass(auto input, Text) { return input; }

  template <class Value>
  static Value Initial() {
    if constexpr (std::is_same_v<Value, std::wstring>)
      return Platform::FromUtf8(kUntouched);
    else if constexpr (std::is_same_v<Value, bool>)
      return false;
    else
      return static_cast<Value>(-77);
  }

  std::function<Outcome(Api&, Text)> m_run;
  bool m_hasId;
};

}  // namespace Testing
