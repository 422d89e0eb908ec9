#pragma once

#include "model/objects/ChildObject.h"

/// A program's own entry in the client's list of events.
class CPluginEvent final : public ChildObject<IPluginEvent, IOrvixPlugin> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Id(BSTR* result) noexcept override { return TextId(result); }
  STDMETHODIMP Delete() noexcept override { return Forward(&IOrvixPlugin::DeletePluginEvent); }
};
