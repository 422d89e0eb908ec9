// The members of IOrvix for calls and voicemails.
#include "model/objects/Builders.h"
#include "model/objects/Factories.h"
#include "model/root/Shapes.h"

HRESULT COrvix::get_Mute(VARIANT_BOOL* result) noexcept { return Read(kVoice, &COrvixApi::GetMute, result); }

HRESULT COrvix::put_Mute(VARIANT_BOOL value) noexcept { return Run(kVoice, &COrvixApi::SetMute, value); }

HRESULT COrvix::get_Calls(BSTR target, ICallCollection** result) noexcept {
  return ReadAs(BuildCallCollection, kVoice, &COrvixApi::SearchCalls, target, result);
}

HRESULT COrvix::get_ActiveCalls(ICallCollection** result) noexcept {
  return ReadAs(BuildCallCollection, kVoice, &COrvixApi::SearchActiveCalls, result);
}

HRESULT COrvix::get_MissedCalls(ICallCollection** result) noexcept {
  return ReadAs(BuildCallCollection, kVoice, &COrvixApi::SearchMissedCalls, result);
}

HRESULT COrvix::PlaceCall(BSTR target, BSTR target2, BSTR target3, BSTR target4, ICall** result) noexcept {
  // A missing output is found only by the factory, when the call has been placed.
  return ReadAs(CreateCallObject, kVoice.MissingOutput(S_OK), &COrvixApi::PlaceCall, target, OrEmpty{target2},
                OrEmpty{target3}, OrEmpty{target4}, result);
}

HRESULT COrvix::get_Call(LONG id, ICall** result) noexcept { return Lookup(CreateCallObject, Decimal{id}, result); }

HRESULT COrvix::get_Voicemails(IVoicemailCollection** result) noexcept {
  return ReadAs(BuildVoicemailCollection, kVoice, &COrvixApi::SearchVoicemails, result);
}

HRESULT COrvix::SendVoicemail(BSTR username, IVoicemail** result) noexcept {
  const auto create = [](LONG id, IUnknown* root, IVoicemail** out) {
    return CreateVoicemailObject(std::to_wstring(id), root, out);
  };
  return ReadAs(create, kVoice, &COrvixApi::SendVoicemail, username, result);
}

HRESULT COrvix::ClearVoicemailHistory() noexcept { return Run(kVoice, &COrvixApi::ClearVoicemailHistory); }

HRESULT COrvix::ClearCallHistory(BSTR username, TCallHistory type) noexcept {
  return Serve(kVoice, {}, [&] {
    switch (type) {
      case chsAllCalls: return ClearCallHistoryAll(ToLink(username));
      case chsMissedCalls: return ClearCallHistoryMissed(ToLink(username));
      case chsIncomingCalls: return ClearCallHistoryIncoming(ToLink(username));
      case chsOutgoingCalls: return ClearCallHistoryOutgoing(ToLink(username));
      default: return E_INVALIDARG;
    }
  });
}

HRESULT COrvix::get_Greeting(BSTR username, IVoicemail** result) noexcept {
  return ReadAs(CreateVoicemailObject, kVoice, &COrvixApi::SearchGreeting, username, result);
}

HRESULT COrvix::get_Voicemail(LONG id, IVoicemail** result) noexcept {
  return Lookup(CreateVoicemailObject, Decimal{id}, result);
}

HRESULT COrvix::get_MissedVoicemails(IVoicemailCollection** result) noexcept {
  return ReadAs(BuildVoicemailCollection, kVoice, &COrvixApi::SearchMissedVoicemails, result);
}

HRESULT COrvix::get_Conference(LONG id, IConference** result) noexcept {
  return Lookup(CreateConferenceObject, id, result);
}
