#pragma once

#include "model/objects/ChildObject.h"
#include "model/objects/Factories.h"

/// A chunk or a target: a child known by its message's id and one text more, without error or class information.
template <class Interface>
class CSmsPart : public ChildObject<Interface, IOrvixSms, 2, Platform::CObject<Platform::CDispatch<Interface>>> {
 public:
  using CSmsPart::ChildObject::ChildObject;

 protected:
  HRESULT OwningMessage(ISmsMessage** message) noexcept {
    return Platform::Barrier(
        [&] { return CreateSmsMessageObject(this->m_ids[0].View(), this->m_parent.Get(), message); });
  }
};
