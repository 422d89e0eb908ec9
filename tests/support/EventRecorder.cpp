#include "tests/support/EventRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/Object.h"
#include "tests/support/TypeLibrary.h"

namespace Testing {
namespace {

/// `IDispatch`, which is also answered under the identifier of a dispinterface.
struct Dispinterface : IDispatch {
  void* FindInterface(REFIID iid) noexcept { return iid == IID_IDispatch || iid == events ? this : nullptr; }

  IID events{};
};

ComPtr<ITypeInfo> DescriptionOf(REFIID iid) {
  ComPtr<ITypeInfo> description;
  TypeLibrary()->GetTypeInfoOfGuid(iid, &description);
  return description;
}

}  // namespace

/// The COM object that the source holds.
class CEventRecorder::CSink : public Platform::CObject<Dispinterface> {
 public:
  CSink(CEventRecorder& recorder, REFIID iid) : m_recorder(recorder) { events = iid; }

  STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override { return Platform::Output(0, count); }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override { return E_NOTIMPL; }

  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                      UINT*) noexcept override {
    EXPECT_NO_THROW(m_recorder.Record(id, *parameters));
    return S_OK;
  }

 private:
  CEventRecorder& m_recorder;
};

std::string RecordedEvent::ToString() const {
  std::string text = name + '(';
  for (const LateBound& argument : arguments) text += (&argument == arguments.data() ? "" : ", ") + argument.text;
  return text + ')';
}

CEventRecorder::CEventRecorder(IUnknown* source, REFIID events) : m_names(DescriptionOf(events)) {
  const auto container = Platform::Query<IConnectionPointContainer>(source);
  if (!container || FAILED(container->FindConnectionPoint(events, &m_point)) ||
      FAILED(Platform::Create<CSink>(m_sink.GetAddressOf(), *this, events)) ||
      FAILED(m_point->Advise(m_sink.Get(), &m_cookie))) {
    throw std::runtime_error("The sink cannot be connected");
  }
}

void CEventRecorder::Disconnect() {
  const ComPtr<IConnectionPoint> point = m_point;
  m_point.Reset();
  if (point) point->Unadvise(m_cookie);
}

std::vector<std::string> CEventRecorder::TakeStrings() {
  std::vector<std::string> strings;
  for (const RecordedEvent& event : Take()) strings.push_back(event.ToString());
  return strings;
}

void CEventRecorder::Record(DISPID id, const DISPPARAMS& parameters) {
  const std::string name = m_names ? NameOf(*m_names.Get(), id) : "";
  RecordedEvent event{id, name.empty() ? std::to_string(id) : name, {}};
  if (std::ranges::count(m_ignored, event.name)) return;
  for (UINT i = parameters.cArgs; i > 0; --i) event.arguments.emplace_back(parameters.rgvarg[i - 1]);
  m_events.push_back(event);
  if (const auto callback = m_callback) callback(event);  // A copy, since it may replace itself.
}

}  // namespace Testing
