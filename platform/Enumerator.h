#pragma once

#include "platform/Win32.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/Variant.h"

namespace Platform {

/// A COM enumerator over a snapshot. `Item::Export`, which cannot fail, gives the element that the caller then owns.
template <class Interface, class Item>
class CEnumerator : public CObject<Interface> {
 public:
  using Items = std::vector<Item>;
  using Element = decltype(std::declval<const Item&>().Export());

  explicit CEnumerator(Items items) : m_items(std::make_shared<const Items>(std::move(items))) {}
  CEnumerator(std::shared_ptr<const Items> items, size_t position) : m_items(std::move(items)), m_position(position) {}

  STDMETHODIMP Next(ULONG count, Element* elements, ULONG* fetched) noexcept override {
    if (fetched) *fetched = 0;
    if (!elements || (!fetched && count > 1)) return E_POINTER;
    const ULONG available = Available(count);
    for (ULONG i = 0; i < available; ++i) elements[i] = (*m_items)[m_position + i].Export();
    if (fetched) *fetched = available;
    return Skip(count);
  }

  STDMETHODIMP Skip(ULONG count) noexcept override {
    const ULONG available = Available(count);
    m_position += available;
    return available == count ? S_OK : S_FALSE;
  }

  STDMETHODIMP Reset() noexcept override {
    m_position = 0;
    return S_OK;
  }

  STDMETHODIMP Clone(Interface** clone) noexcept override { return Create<CEnumerator>(clone, m_items, m_position); }

 private:
  ULONG Available(ULONG wanted) const noexcept { return std::min<size_t>(wanted, m_items->size() - m_position); }

  std::shared_ptr<const Items> m_items;
  size_t m_position = 0;
};

/// Calls `visit` with every item of an automation collection, as an `Interface`, until one call fails.
/// An item that does not answer the interface gives E_UNEXPECTED.
template <class Interface, class Collection, class Visit>
HRESULT ForEach(Collection* collection, Visit visit) {
  ComPtr<IUnknown> unknown;
  RETURN_IF_FAILED(collection->get__NewEnum(&unknown));
  const auto enumerator = Query<IEnumVARIANT>(unknown.Get());
  if (!enumerator) return E_UNEXPECTED;
  for (;;) {
    CVariant element;
    const HRESULT next = enumerator->Next(1, &element, nullptr);
    if (next != S_OK) return FAILED(next) ? next : S_OK;
    const auto item = Query<Interface>(element.Object());
    if (!item) return E_UNEXPECTED;
    RETURN_IF_FAILED(visit(item.Get()));
  }
}

}  // namespace Platform
