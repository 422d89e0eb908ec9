#include "model/objects/Participant.h"

#include "link/Values.h"

using OrvixLink::ParticipantLine;

namespace {

/// A field that the line does not have is a null text.
HRESULT OutputField(Text field, BSTR* result) noexcept {
  return field.empty() ? Platform::Output(nullptr, result) : Platform::OutputText(field, result);
}

}  // namespace

// The client has no object for a participant, only a numbered property of the call.
template <class Value, class Output>
HRESULT CParticipant::Read(Value* result, Output output) noexcept {
  if (!result) return E_POINTER;
  if (!m_parent) return E_FAIL;
  return InSteps([&] {
    const Platform::CBstr property(OrvixLink::Concat({L"CONF_PARTICIPANT ", m_ids[1].View()}));
    Platform::CBstr line;
    RETURN_IF_FAILED(
        m_parent->get_Property(Platform::CBstr(L"CALL").Get(), m_ids[0].Get(), property.Get(), line.Put()));
    return output(ParticipantLine(line.View()));
  });
}

HRESULT CParticipant::get_Handle(BSTR* result) noexcept {
  return Read(result, [&](const ParticipantLine& line) { return OutputField(line.handle, result); });
}

HRESULT CParticipant::get_DisplayName(BSTR* result) noexcept {
  return Read(result, [&](const ParticipantLine& line) { return OutputField(line.displayName, result); });
}

HRESULT CParticipant::get_CallType(TCallType* result) noexcept {
  return Read(result, [&](const ParticipantLine& line) { return Platform::Output(line.callType, result); });
}

HRESULT CParticipant::get_CallStatus(TCallStatus* result) noexcept {
  return Read(result, [&](const ParticipantLine& line) { return Platform::Output(line.callStatus, result); });
}
