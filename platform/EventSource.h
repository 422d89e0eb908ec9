#pragma once

#include "platform/Win32.h"

#include <initializer_list>
#include <vector>

#include "platform/Object.h"
#include "platform/Variant.h"

namespace Platform {

/// One argument of an event, lent. Every sink gets a VARIANT of its own made from it.
class CEventArgument {
 public:
  CEventArgument(IDispatch* object) noexcept : m_type(VT_DISPATCH), m_object(object) {}
  CEventArgument(Text text) noexcept : m_type(VT_BSTR), m_text(text) {}
  CEventArgument(bool flag) noexcept : m_type(VT_BOOL), m_number(flag) {}
  CEventArgument(LONG number) noexcept : m_type(VT_I4), m_number(number) {}
  CEventArgument(int enumerator) noexcept : m_type(VT_I4), m_number(enumerator) {}

  HRESULT CopyTo(CVariant& variant) const noexcept;

 private:
  VARTYPE m_type;
  IDispatch* m_object = nullptr;
  Text m_text;
  LONG m_number = 0;
};

/// The connection point container of an object that raises the events of one dispinterface.
class CConnectionPoints : public Implements<IConnectionPointContainer> {
 public:
  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) noexcept override;
  STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) noexcept override;

 protected:
  explicit CConnectionPoints(const IID& events) noexcept : m_point(*this, events) {}

  bool HasSinks() const noexcept;

  /// Calls the sinks in the order of their cookies and gives the last one's result. Sinks may connect and disconnect
  /// meanwhile; the caller keeps this object alive.
  HRESULT Fire(DISPID event, std::initializer_list<CEventArgument> arguments = {}) noexcept;

 private:
  /// The connection point: an identity of its own that shares the container's life.
  class CPoint final : public IConnectionPoint {
   public:
    CPoint(IConnectionPointContainer& container, const IID& events) noexcept
        : m_container(container), m_events(events) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override;
    STDMETHODIMP_(ULONG) AddRef() noexcept override { return m_container.AddRef(); }
    STDMETHODIMP_(ULONG) Release() noexcept override { return m_container.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* iid) noexcept override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) noexcept override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) noexcept override;
    STDMETHODIMP Unadvise(DWORD cookie) noexcept override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) noexcept override;

   private:
    friend CConnectionPoints;

    IConnectionPointContainer& m_container;
    const IID& m_events;
    std::vector<ComPtr<IDispatch>> m_slots;  // A cookie is a slot's number from 1, so slots never move.
  };

  CPoint m_point;
};

/// The mixin of an object that raises `Events`.
template <class Events>
class CEventSource : public CConnectionPoints {
 public:
  CEventSource() noexcept : CConnectionPoints(__uuidof(Events)) {}
};

}  // namespace Platform
