// Guards that undo something when their scope is left.
#pragma once

#include <utility>

namespace Platform {

/// Gives a variable another value, and puts the old one back at the end of the scope.
template <class Value>
class [[nodiscard]] CScopedValue {
 public:
  CScopedValue(Value& variable, Value value) : m_variable(variable), m_saved(std::exchange(variable, value)) {}
  CScopedValue(const CScopedValue&) = delete;
  CScopedValue& operator=(const CScopedValue&) = delete;
  ~CScopedValue() { m_variable = m_saved; }

 private:
  Value& m_variable;
  Value m_saved;
};

/// Runs an action at the end of the scope.
template <class Action>
class [[nodiscard]] CScopeExit {
 public:
  explicit CScopeExit(Action action) : m_action(std::move(action)) {}
  CScopeExit(const CScopeExit&) = delete;
  CScopeExit& operator=(const CScopeExit&) = delete;
  ~CScopeExit() { m_action(); }

 private:
  Action m_action;
};

}  // namespace Platform
