#pragma once

#include "platform/Win32.h"

#include <vector>

#include "platform/AutomationObject.h"
#include "platform/Enumerator.h"
#include "platform/ObjectSafety.h"

#include "OrvixAuto.h"

/// An object in a collection, just as it was added. Enumerators hand it out as a VARIANT.
struct CollectionItem {
  VARIANT Export() const noexcept {
    VARIANT variant{};
    variant.vt = VT_DISPATCH;
    variant.pdispVal = ComPtr<IDispatch>(object).Detach();
    return variant;
  }

  ComPtr<IDispatch> object;
};

using CollectionItems = std::vector<CollectionItem>;

/// An ordered list of objects, counted from 1. It never talks to the client.
template <class Interface, class Item, class... More>
class CCollection final : public Platform::CAutomationObject<Interface, More...> {
 public:
  STDMETHODIMP get_Count(LONG* count) noexcept override { return Platform::Output(m_items.size(), count); }

  STDMETHODIMP get_Item(LONG index, Item** item) noexcept override {
    if (!item) return E_POINTER;
    return Holds(index) ? m_items[index - 1].object.CopyTo(__uuidof(Item), reinterpret_cast<void**>(item))
                        : E_INVALIDARG;
  }

  STDMETHODIMP get__NewEnum(IUnknown** enumerator) noexcept override {
    return Platform::Create<Platform::CEnumerator<IEnumVARIANT, CollectionItem>>(enumerator, m_items);
  }

  // These three override nothing in the collection of chat members, which callers cannot change.
  // NOLINTBEGIN(modernize-use-override)
  STDMETHODIMP Add(Item* item) noexcept {
    return item ? Platform::Barrier([&] { m_items.push_back({item}); }) : E_POINTER;
  }

  STDMETHODIMP Remove(LONG index) noexcept {
    if (!Holds(index)) return E_INVALIDARG;
    const CollectionItem removed = m_items[index - 1];  // Released last: a foreign object may call back.
    m_items.erase(m_items.begin() + index - 1);
    return S_OK;
  }

  STDMETHODIMP RemoveAll() noexcept {
    CollectionItems().swap(m_items);
    return S_OK;
  }
  // NOLINTEND(modernize-use-override)

  /// A new collection of what `make(key, Item**)` makes for each key. A failure hands out nothing.
  template <class Keys, class Make>
  static HRESULT Build(const Keys& keys, Make make, Interface** out) {
    return Fill(out, [&](CCollection& collection) {
      for (const auto& key : keys) {
        ComPtr<Item> item;
        RETURN_IF_FAILED(make(key, item.GetAddressOf()));
        RETURN_IF_FAILED(collection.Add(item.Get()));
      }
      return S_OK;
    });
  }

  /// A new collection of those items of `source` for which `test` gives S_OK rather than S_FALSE.
  template <class Test>
  static HRESULT Select(Interface* source, Test test, Interface** out) {
    return Fill(out, [&](CCollection& collection) {
      return Platform::ForEach<Item>(source, [&](Item* item) {
        const HRESULT verdict = test(item);
        return verdict == S_OK ? collection.Add(item) : verdict;
      });
    });
  }

  /// A new collection that `fill` adds to. A failure hands out nothing.
  template <class Filler>
  static HRESULT Fill(Interface** out, Filler fill) {
    if (!out) return E_POINTER;
    ComPtr<CCollection> collection;
    RETURN_IF_FAILED(Platform::Create<CCollection>(collection.GetAddressOf()));
    RETURN_IF_FAILED(fill(*collection.Get()));
    return Platform::Output(collection.Detach(), out);
  }

 private:
  bool Holds(LONG index) const noexcept { return index >= 1 && index <= std::ssize(m_items); }

  CollectionItems m_items;
};

template <class Interface, class Item>
using CSafeCollection = CCollection<Interface, Item, Platform::CObjectSafety>;

using CApplicationStreamCollection = CSafeCollection<IApplicationStreamCollection, IApplicationStream>;
using CCallChannelCollection = CSafeCollection<ICallChannelCollection, ICallChannel>;
using CCallCollection = CCollection<ICallCollection, ICall>;  // The one without IObjectSafety.
using CChatCollection = CSafeCollection<IChatCollection, IChat>;
using CChatMemberCollection = CSafeCollection<IChatMemberCollection, IChatMember>;
using CChatMessageCollection = CSafeCollection<IChatMessageCollection, IChatMessage>;
using CConferenceCollection = CSafeCollection<IConferenceCollection, IConference>;
using CFileTransferCollection = CSafeCollection<IFileTransferCollection, IFileTransfer>;
using CGroupCollection = CSafeCollection<IGroupCollection, IGroup>;
using CParticipantCollection = CSafeCollection<IParticipantCollection, IParticipant>;
using CSmsChunkCollection = CSafeCollection<ISmsChunkCollection, ISmsChunk>;
using CSmsMessageCollection = CSafeCollection<ISmsMessageCollection, ISmsMessage>;
using CSmsTargetCollection = CSafeCollection<ISmsTargetCollection, ISmsTarget>;
using CUserCollection = CSafeCollection<IUserCollection, IUser>;
using CVoicemailCollection = CSafeCollection<IVoicemailCollection, IVoicemail>;
