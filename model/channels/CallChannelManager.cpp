#include "model/channels/CallChannelManager.h"

#include "link/Errors.h"
#include "model/channels/CallChannel.h"
#include "model/channels/CallChannelMessage.h"
#include "model/objects/Collection.h"
#include "platform/Enumerator.h"
#include "platform/Scope.h"

using Platform::CBstr;
using Platform::ForEach;

namespace {

constexpr UINT kRetryPeriod = 15'000;

/// For a read that a handler can do without, unless the client is gone: the next step would then look for another.
HRESULT Optional(HRESULT result) noexcept { return result == OrvixLink::kNotAttached ? result : S_OK; }

bool EndsCall(TCallStatus status) noexcept {
  return status == clsFailed || status == clsFinished || status == clsRefused || status == clsCancelled;
}

/// Without a root there are no calls.
template <class Visit>
HRESULT ForEachActiveCall(IOrvix* root, Visit visit) {
  if (!root) return S_OK;
  const ComPtr<IOrvix> held = root;  // A sink may disconnect the manager meanwhile.
  ComPtr<ICallCollection> calls;
  RETURN_IF_FAILED(root->get_ActiveCalls(&calls));
  return ForEach<ICall>(calls.Get(), visit);
}

/// The first active call with `partner`; `found` stays empty when there is none.
HRESULT FindActiveCall(IOrvix* root, Text partner, ComPtr<ICall>& found) {
  return ForEachActiveCall(root, [&](ICall* call) {
    if (found) return S_OK;
    CBstr handle;
    RETURN_IF_FAILED(call->get_PartnerHandle(handle.Put()));
    if (handle.View() == partner) found = call;
    return S_OK;
  });
}

template <class Visit>
HRESULT ForEachStream(IApplication* application, Visit visit) {
  ComPtr<IApplicationStreamCollection> streams;
  RETURN_IF_FAILED(application->get_Streams(&streams));
  return ForEach<IApplicationStream>(streams.Get(), visit);
}

template <class Visit>
HRESULT ForEachStreamTo(Text partner, IApplication* application, Visit visit) {
  return ForEachStream(application, [&](IApplicationStream* stream) {
    CBstr handle;
    RETURN_IF_FAILED(stream->get_PartnerHandle(handle.Put()));
    return handle.View() == partner ? visit(stream) : S_OK;
  });
}

}  // namespace

void CCallChannelManager::FinalRelease() {
  // These two come first: closing the streams raises the root's events, and their sinks may run a message loop.
  m_retryTimer.Stop();
  if (m_sink) m_sink->Withdraw();
  if (m_created) DisconnectAllStreams();
}

HRESULT CCallChannelManager::Connect(IOrvix* root) noexcept {
  if (!root) return E_POINTER;
  const auto alive = KeepAlive();
  if (m_root) RETURN_IF_FAILED(Disconnect());
  ComPtr<CRootEventSink> sink;
  RETURN_IF_FAILED(Platform::Create<CRootEventSink>(sink.GetAddressOf(), *this));
  RETURN_IF_FAILED(sink->Advise(root));
  m_sink = sink;
  m_root = root;
  return S_OK;
}

HRESULT CCallChannelManager::Disconnect() noexcept {
  if (!m_root) return E_FAIL;
  const auto alive = KeepAlive();
  RETURN_IF_FAILED(m_sink->Withdraw());
  m_sink.Reset();
  m_root.Reset();
  return S_OK;
}

HRESULT CCallChannelManager::get_Channels(ICallChannelCollection** result) noexcept {
  RETURN_IF_FAILED(Platform::Output(nullptr, result));
  if (!m_created) return Platform::Create<CCallChannelCollection>(result);
  const auto alive = KeepAlive();
  return Platform::Barrier([&] {
    ComPtr<IApplicationStreamCollection> streams;
    RETURN_IF_FAILED(m_application->get_Streams(&streams));
    return BuildChannelCollection(streams.Get(), result);
  });
}

HRESULT CCallChannelManager::get_ChannelType(TCallChannelType* result) noexcept {
  return Platform::Output(m_channelType, result);
}

HRESULT CCallChannelManager::put_ChannelType(TCallChannelType value) noexcept {
  m_channelType = value;
  return S_OK;
}

HRESULT CCallChannelManager::get_Name(BSTR* result) noexcept { return m_name.CopyTo(result); }

HRESULT CCallChannelManager::put_Name(BSTR value) noexcept {
  return Platform::Barrier([&] { m_name = CBstr::CopyOf(value); });
}

HRESULT CCallChannelManager::get_Created(VARIANT_BOOL* result) noexcept {
  return Platform::OutputFlag(m_created, result);
}

HRESULT CCallChannelManager::CreateApplication(BSTR name) noexcept {
  if (m_application) return E_UNEXPECTED;
  const auto alive = KeepAlive();
  return Platform::Barrier([&] {
    if (!Platform::TextOf(name).empty()) m_name = CBstr(Platform::TextOf(name));
    if (m_name.View().empty()) m_name = CBstr(kDefaultName);
    if (!m_root) RETURN_IF_FAILED(ConnectOwnRoot());
    RETURN_IF_FAILED(m_root->get_Application(m_name.Get(), &m_application));

    const HRESULT created = TryToCreate();
    if (SUCCEEDED(created)) return AnnounceCreated();
    return m_retryTimer.Start(kRetryPeriod) ? S_OK : created;
  });
}

HRESULT CCallChannelManager::ConnectOwnRoot() {
  ComPtr<IOrvix> root;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_Orvix, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&root)));
  return Connect(root.Get());
}

HRESULT CCallChannelManager::TryToCreate() {
  const Platform::CScopedValue creating(m_creating, true);
  return m_application->Create();
}

HRESULT CCallChannelManager::AnnounceCreated() {
  m_created = true;
  Fire_Created();
  return ConnectActiveCalls();
}

void CCallChannelManager::OnTimer() {
  if (m_created || m_creating) return;  // A sink that runs a message loop lets the next tick in during an attempt.
  const auto alive = KeepAlive();
  if (SUCCEEDED(TryToCreate()) && SUCCEEDED(AnnounceCreated())) m_retryTimer.Stop();
}

HRESULT CCallChannelManager::ConnectActiveCalls() {
  return ForEachActiveCall(m_root.Get(), [&](ICall* call) {
    TCallType type = cltUnknown;  // Any will do, but a call whose type cannot be read ends the pass.
    CBstr partner;
    RETURN_IF_FAILED(call->get_Type(&type));
    RETURN_IF_FAILED(call->get_PartnerHandle(partner.Put()));
    return m_application->Connect(partner.Get(), VARIANT_FALSE);
  });
}

HRESULT CCallChannelManager::OnCallStatus(ICall* call, TCallStatus status) {
  if (!call || !m_created) return S_OK;
  TCallType type = cltUnknown;
  CBstr partner;
  bool hasStream = false;
  RETURN_IF_FAILED(Optional(call->get_Type(&type)));
  RETURN_IF_FAILED(Optional(call->get_PartnerHandle(partner.Put())));
  RETURN_IF_FAILED(Optional(HasPartnerStream(partner.View(), hasStream)));
  if (hasStream) return EndsCall(status) ? DisconnectPartnerStreams(partner.View()) : S_OK;
  return status == clsRinging && type == cltIncomingP2P ? m_application->Connect(partner.Get(), VARIANT_FALSE) : S_OK;
}

HRESULT CCallChannelManager::HasPartnerStream(Text partner, bool& found) {
  return ForEachStreamTo(partner, m_application.Get(), [&](auto*) { return Platform::Output(true, &found); });
}

HRESULT CCallChannelManager::DisconnectPartnerStreams(Text partner) {
  return ForEachStreamTo(partner, m_application.Get(), [](auto* stream) { return stream->Disconnect(); });
}

HRESULT CCallChannelManager::DisconnectAllStreams() {
  return ForEachStream(m_application.Get(), [](auto* stream) { return stream->Disconnect(); });
}

HRESULT CCallChannelManager::OnApplicationStreams(IApplication* application, IApplicationStreamCollection* streams) {
  if (!IsOwn(application)) return S_OK;
  ComPtr<ICallChannelCollection> channels;
  BuildChannelCollection(streams, &channels);  // The change is told even when the channels cannot be listed.
  return Fire_Channels(this, channels.Get());
}

HRESULT CCallChannelManager::OnApplicationDatagram(IApplication* application, IApplicationStream* stream, BSTR text) {
  return IsOwn(application) ? AnnounceMessage(stream, cctDatagram, text) : S_OK;
}

HRESULT CCallChannelManager::OnApplicationReceiving(IApplication* application, IApplicationStreamCollection* streams) {
  if (!IsOwn(application) || !streams) return S_OK;
  return ForEach<IApplicationStream>(streams, [&](IApplicationStream* stream) {
    CBstr text;
    RETURN_IF_FAILED(Optional(stream->Read(text.Put())));
    return AnnounceMessage(stream, cctReliable, text.Get());
  });
}

bool CCallChannelManager::IsOwn(IApplication* application) const {
  CBstr name;
  return application && SUCCEEDED(application->get_Name(name.Put())) && name.View() == m_name.View();
}

HRESULT CCallChannelManager::CreateChannel(IApplicationStream* stream, TCallChannelType type, ICallChannel** out) {
  if (!stream) return E_POINTER;
  CBstr partner;
  RETURN_IF_FAILED(stream->get_PartnerHandle(partner.Put()));
  ComPtr<ICall> call;
  RETURN_IF_FAILED(FindActiveCall(m_root.Get(), partner.View(), call));
  return Platform::Create<CCallChannel>(out, this, stream, call.Get(), type);
}

HRESULT CCallChannelManager::BuildChannelCollection(IApplicationStreamCollection* streams,
                                                    ICallChannelCollection** out) {
  if (!streams) return E_POINTER;
  return CCallChannelCollection::Fill(out, [&](CCallChannelCollection& channels) {
    return ForEach<IApplicationStream>(streams, [&](IApplicationStream* stream) {
      ComPtr<ICallChannel> channel;
      RETURN_IF_FAILED(CreateChannel(stream, m_channelType, &channel));
      return channels.Add(channel.Get());
    });
  });
}

HRESULT CCallChannelManager::AnnounceMessage(IApplicationStream* stream, TCallChannelType type, BSTR text) {
  ComPtr<ICallChannel> channel;
  ComPtr<ICallChannelMessage> message;
  RETURN_IF_FAILED(CreateChannel(stream, type, &channel));
  RETURN_IF_FAILED(Platform::Create<CCallChannelMessage>(message.GetAddressOf(), text));
  Fire_Message(this, channel.Get(), message.Get());  // A sink that fails does not hold up the next stream.
  return S_OK;
}
