#pragma once

#include "platform/Win32.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/LateBound.h"

namespace Testing {

/// One event as a sink received it.
struct RecordedEvent {
  DISPID id;
  std::string name;                  // From the DLL's type library; the dispid in decimal when that has none.
  std::vector<LateBound> arguments;  // In the order of the declaration.

  /// As in "CallStatus(object, 4)".
  std::string ToString() const;
};

/// An `IDispatch` sink on a connection point. It holds the source while connected, and the objects that it recorded.
class CEventRecorder {
 public:
  /// Throws when `source` has no connection point for `events`, or that refuses the sink.
  CEventRecorder(IUnknown* source, REFIID events);
  CEventRecorder(const CEventRecorder&) = delete;
  CEventRecorder& operator=(const CEventRecorder&) = delete;
  ~CEventRecorder() { Disconnect(); }

  /// May be called inside an event.
  void Disconnect();

  /// The sink, lent, for a test that connects it in some other way.
  IUnknown* Sink() const { return m_sink.Get(); }

  /// Runs `callback` inside each event from now on, after recording it.
  void OnEvent(std::function<void(const RecordedEvent&)> callback) { m_callback = std::move(callback); }

  /// Leaves the events of these names out from now on, such as "Command" and "Reply", which come with every line.
  void Ignore(std::vector<std::string> names) { m_ignored = std::move(names); }

  const std::vector<RecordedEvent>& Events() const { return m_events; }

  /// Gives the events recorded so far, and forgets them.
  std::vector<RecordedEvent> Take() { return std::exchange(m_events, {}); }
  std::vector<std::string> TakeStrings();

 private:
  class CSink;

  void Record(DISPID id, const DISPPARAMS& parameters);

  ComPtr<IConnectionPoint> m_point;
  ComPtr<IDispatch> m_sink;
  ComPtr<ITypeInfo> m_names;
  DWORD m_cookie = 0;
  std::function<void(const RecordedEvent&)> m_callback;
  std::vector<std::string> m_ignored;
  std::vector<RecordedEvent> m_events;
};

}  // namespace Testing
