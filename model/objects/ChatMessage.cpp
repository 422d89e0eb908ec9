#include "model/objects/ChatMessage.h"

HRESULT CChatMessage::get_Chat(IChat** result) noexcept {
  const auto root = Platform::Query<IOrvix>(m_parent.Get());
  if (!root) return E_FAIL;
  Platform::CBstr name;
  RETURN_IF_FAILED(get_ChatName(name.Put()));
  return root->get_Chat(name.Get(), result);
}
