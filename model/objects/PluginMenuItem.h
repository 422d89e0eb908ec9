#pragma once

#include "model/objects/ChildObject.h"

/// A program's own entry in one of the client's menus.
class CPluginMenuItem final : public ChildObject<IPluginMenuItem, IOrvixPlugin> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Id(BSTR* result) noexcept override { return TextId(result); }
  STDMETHODIMP put_Caption(BSTR value) noexcept override {
    return Forward(&IOrvixPlugin::put_PluginMenuItemCaption, value);
  }
  STDMETHODIMP put_Hint(BSTR value) noexcept override { return Forward(&IOrvixPlugin::put_PluginMenuItemHint, value); }
  STDMETHODIMP put_Enabled(VARIANT_BOOL value) noexcept override {
    return Forward(&IOrvixPlugin::EnablePluginMenuItem, value);
  }
  STDMETHODIMP Delete() noexcept override { return Forward(&IOrvixPlugin::DeletePluginMenuItem); }
};
