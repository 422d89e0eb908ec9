#include "model/objects/Application.h"

#include "platform/Enumerator.h"

HRESULT CApplication::SendDatagram(BSTR text, IApplicationStreamCollection* streams) noexcept {
  if (!m_parent) return E_FAIL;
  if (!text) return E_POINTER;
  ComPtr<IApplicationStreamCollection> targets = streams;
  if (!targets) RETURN_IF_FAILED(get_Streams(&targets));
  return Platform::ForEach<IApplicationStream>(targets.Get(), [&](auto* stream) { return stream->SendDatagram(text); });
}
