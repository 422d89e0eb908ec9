// IOrvixPlugin.
#include "model/objects/Factories.h"
#include "model/root/Shapes.h"

HRESULT COrvix::CreatePluginEvent(BSTR eventId, BSTR caption, BSTR hint, IPluginEvent** result) noexcept {
  if (!result) return E_POINTER;  // Here the output is checked first.
  const auto alive = KeepAlive();
  RETURN_IF_FAILED(Run(kAccount, &COrvixApi::CreateEvent, eventId, caption, hint));
  return Lookup(CreatePluginEventObject, eventId, result);
}

HRESULT COrvix::DeletePluginEvent(BSTR eventId) noexcept { return Run(kAccount, &COrvixApi::DeleteEvent, eventId); }

HRESULT COrvix::CreatePluginMenuItem(BSTR menuItemId, TPluginContext pluginContext, BSTR captionText, BSTR hintText,
                                     BSTR iconPath, VARIANT_BOOL enabled, TPluginContactType contactType,
                                     VARIANT_BOOL multipleContacts, IPluginMenuItem** result) noexcept {
  const auto alive = KeepAlive();
  RETURN_IF_FAILED(Run(kAccount, &COrvixApi::CreateMenuItem, menuItemId, pluginContext, captionText, OrEmpty{hintText},
                       OrEmpty{iconPath}, enabled, contactType, multipleContacts));
  return Lookup(CreatePluginMenuItemObject, menuItemId, result);  // A missing output is found only now.
}

HRESULT COrvix::DeletePluginMenuItem(BSTR menuItemId) noexcept {
  return Run(kAccount, &COrvixApi::DeleteMenuItem, menuItemId);
}

HRESULT COrvix::put_PluginMenuItemCaption(BSTR menuItemId, BSTR value) noexcept {
  return Run(kAccount, &COrvixApi::SetMenuItemCaption, menuItemId, value);
}

HRESULT COrvix::put_PluginMenuItemHint(BSTR menuItemId, BSTR value) noexcept {
  return Run(kAccount, &COrvixApi::SetMenuItemHint, menuItemId, value);
}

HRESULT COrvix::EnablePluginMenuItem(BSTR menuItemId, VARIANT_BOOL enabled) noexcept {
  return Run(kAccount, &COrvixApi::SetMenuItemEnable, menuItemId, enabled);
}
