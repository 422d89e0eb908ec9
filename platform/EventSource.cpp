#include "platform/EventSource.h"

#include <algorithm>

#include "platform/Bstr.h"
#include "platform/Enumerator.h"

namespace Platform {
namespace {

constexpr size_t kFirstSlots = 4;

struct PointItem {
  IConnectionPoint* Export() const noexcept { return ComPtr<IConnectionPoint>(point).Detach(); }

  ComPtr<IConnectionPoint> point;
};

struct ConnectionItem {
  CONNECTDATA Export() const noexcept { return {ComPtr<IDispatch>(sink).Detach(), cookie}; }

  ComPtr<IDispatch> sink;
  DWORD cookie;
};

HRESULT CallSink(IDispatch& sink, DISPID event, std::initializer_list<CEventArgument> arguments) {
  std::vector<CVariant> reversed(arguments.size());
  auto variant = reversed.rbegin();
  for (const CEventArgument& argument : arguments) RETURN_IF_FAILED(argument.CopyTo(*variant++));
  DISPPARAMS parameters{reversed.data(), nullptr, reversed.size(), 0};
  CVariant ignored;
  return sink.Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &ignored, nullptr, nullptr);
}

}  // namespace

HRESULT CEventArgument::CopyTo(CVariant& variant) const noexcept {
  switch (m_type) {
    case VT_DISPATCH: variant.pdispVal = ComPtr<IDispatch>(m_object).Detach(); break;
    case VT_BSTR: RETURN_IF_FAILED(OutputText(m_text, &variant.bstrVal)); break;
    case VT_BOOL: variant.boolVal = ToVariantBool(m_number != 0); break;
    default: variant.lVal = m_number;
  }
  variant.vt = m_type;
  return S_OK;
}

HRESULT CConnectionPoints::EnumConnectionPoints(IEnumConnectionPoints** points) noexcept {
  RETURN_IF_FAILED(Output(nullptr, points));
  return Barrier(
      [&] { return Create<CEnumerator<IEnumConnectionPoints, PointItem>>(points, std::vector{PointItem{&m_point}}); });
}

HRESULT CConnectionPoints::FindConnectionPoint(REFIID iid, IConnectionPoint** point) noexcept {
  RETURN_IF_FAILED(Output(nullptr, point));
  if (iid != m_point.m_events) return CONNECT_E_NOCONNECTION;
  return ComPtr<IConnectionPoint>(&m_point).CopyTo(point);
}

bool CConnectionPoints::HasSinks() const noexcept {
  return std::ranges::any_of(m_point.m_slots, [](const auto& sink) { return sink.Get() != nullptr; });
}

HRESULT CConnectionPoints::Fire(DISPID event, std::initializer_list<CEventArgument> arguments) noexcept {
  HRESULT result = S_OK;
  // NOLINTNEXTLINE(modernize-loop-convert): a sink that connects another may move the slots.
  for (size_t slot = 0, count = m_point.m_slots.size(); slot < count; ++slot) {
    if (const ComPtr<IDispatch> sink = m_point.m_slots[slot]) {
      result = Barrier([&] { return CallSink(*sink.Get(), event, arguments); });
    }
  }
  return result;
}

HRESULT CConnectionPoints::CPoint::QueryInterface(REFIID iid, void** out) noexcept {
  RETURN_IF_FAILED(Output(nullptr, out));
  if (iid != IID_IUnknown && iid != IID_IConnectionPoint) return E_NOINTERFACE;
  AddRef();
  return Output(static_cast<IConnectionPoint*>(this), out);
}

HRESULT CConnectionPoints::CPoint::GetConnectionInterface(IID* iid) noexcept { return Output(m_events, iid); }

HRESULT CConnectionPoints::CPoint::GetConnectionPointContainer(IConnectionPointContainer** container) noexcept {
  return container ? ComPtr<IConnectionPointContainer>(&m_container).CopyTo(container) : E_POINTER;
}

HRESULT CConnectionPoints::CPoint::Advise(IUnknown* sink, DWORD* cookie) noexcept {
  RETURN_IF_FAILED(Output(0, cookie));
  if (!sink) return E_POINTER;
  ComPtr<IDispatch> events;
  const HRESULT answer = sink->QueryInterface(m_events, reinterpret_cast<void**>(events.GetAddressOf()));
  if (FAILED(answer)) return answer == E_NOINTERFACE ? CONNECT_E_CANNOTCONNECT : answer;

  size_t slot = 0;
  while (slot < m_slots.size() && m_slots[slot]) ++slot;
  if (slot == m_slots.size() && FAILED(Barrier([&] { m_slots.resize(std::max(kFirstSlots, slot * 2)); }))) {
    return CONNECT_E_ADVISELIMIT;
  }
  m_slots[slot] = std::move(events);
  return Output(slot + 1, cookie);
}

HRESULT CConnectionPoints::CPoint::Unadvise(DWORD cookie) noexcept {
  if (cookie == 0 || cookie > m_slots.size() || !m_slots[cookie - 1]) return CONNECT_E_NOCONNECTION;
  ComPtr<IDispatch> sink;
  sink.Swap(m_slots[cookie - 1]);  // The slot is empty before the release, which may come back here.
  return S_OK;
}

HRESULT CConnectionPoints::CPoint::EnumConnections(IEnumConnections** connections) noexcept {
  RETURN_IF_FAILED(Output(nullptr, connections));
  return Barrier([&] {
    std::vector<ConnectionItem> items;
    for (DWORD slot = 0; slot < m_slots.size(); ++slot) {
      if (m_slots[slot]) items.push_back({m_slots[slot], slot + 1});
    }
    return Create<CEnumerator<IEnumConnections, ConnectionItem>>(connections, std::move(items));
  });
}

}  // namespace Platform
