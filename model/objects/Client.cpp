#include "model/objects/Client.h"

HRESULT CClient::CreateEvent(BSTR eventId, BSTR caption, BSTR hint, IPluginEvent** result) noexcept {
  if (!m_parent) return E_FAIL;
  const auto plugins = Platform::Query<IOrvixPlugin>(m_parent.Get());
  return plugins ? plugins->CreatePluginEvent(eventId, caption, hint, result) : E_UNEXPECTED;
}

HRESULT CClient::CreateMenuItem(BSTR menuItemId, TPluginContext pluginContext, BSTR captionText, BSTR hintText,
                                BSTR iconPath, VARIANT_BOOL enabled, TPluginContactType contactType,
                                VARIANT_BOOL multipleContacts, IPluginMenuItem** result) noexcept {
  if (!m_parent) return E_FAIL;
  if (!menuItemId || !captionText) return E_INVALIDARG;
  if (!result) return E_POINTER;  // The root would find that only after the item has been made.
  const auto plugins = Platform::Query<IOrvixPlugin>(m_parent.Get());
  if (!plugins) return E_UNEXPECTED;
  return plugins->CreatePluginMenuItem(menuItemId, pluginContext, captionText, hintText, iconPath, enabled, contactType,
                                       multipleContacts, result);
}
