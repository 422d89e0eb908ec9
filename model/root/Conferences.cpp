// IOrvixConference. The client lists no conferences: they are the calls that share a positive conference id.
#include <set>

#include "model/objects/Builders.h"
#include "model/objects/Collection.h"
#include "model/root/Shapes.h"

namespace {

HRESULT SelectConference(ICallCollection* calls, LONG conferenceId, ICallCollection** result) {
  const auto belongs = [&](ICall* call) {
    LONG id = 0;
    RETURN_IF_FAILED(call->get_ConferenceId(&id));
    return id == conferenceId ? S_OK : S_FALSE;
  };
  return CCallCollection::Select(calls, belongs, result);
}

}  // namespace

HRESULT COrvix::get_Conferences(IConferenceCollection** result) noexcept {
  return Serve(kUngated, {result}, [&] {  // Reading the calls asks the gate.
    ComPtr<ICallCollection> calls;
    RETURN_IF_FAILED(get_Calls(Platform::CBstr(L"").Get(), &calls));
    std::vector<LONG> ids;
    std::set<LONG> seen;
    const auto gather = [&](ICall* call) {
      LONG id = 0;
      RETURN_IF_FAILED(call->get_ConferenceId(&id));
      if (id > 0 && seen.insert(id).second) ids.push_back(id);
      return S_OK;
    };
    RETURN_IF_FAILED(Platform::ForEach<ICall>(calls.Get(), gather));
    return BuildConferenceCollection(ids, Controller(), result);
  });
}

HRESULT COrvix::get_ConferenceCalls(BSTR confId, ICallCollection** result) noexcept {
  return Serve(kVoice, {confId, result}, [&] {
    RETURN_IF_FAILED(RequireProtocol(4));
    ComPtr<ICallCollection> calls;
    RETURN_IF_FAILED(get_Calls(Platform::CBstr(L"").Get(), &calls));
    return SelectConference(calls.Get(), OrvixLink::ToNumber(confId), result);
  });
}

HRESULT COrvix::get_ConferenceActiveCalls(BSTR confId, ICallCollection** result) noexcept {
  return Serve(kVoice, {confId, result}, [&] {
    ComPtr<ICallCollection> calls;
    RETURN_IF_FAILED(get_ActiveCalls(&calls));
    return SelectConference(calls.Get(), OrvixLink::ToNumber(confId), result);
  });
}
