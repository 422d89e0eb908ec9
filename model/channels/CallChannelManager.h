#pragma once

#include "platform/Win32.h"

#include "model/channels/EventProxy.h"
#include "model/channels/RetryTimer.h"
#include "model/channels/RootEventSink.h"
#include "platform/AutomationObject.h"
#include "platform/Bstr.h"

#include "OrvixAuto.h"

/// Keeps a text channel to the partner of each call, on the streams of one application of the client.
///
/// Every call into the root handles the client's waiting lines, so handlers nest, and a sink may disconnect or release
/// the manager in the middle of any step. Whatever begins such steps keeps the manager alive, and `m_root` is read anew
/// by each step that needs it.
class CCallChannelManager final
    : public Platform::CAutomationObject<ICallChannelManager, CProxy_ICallChannelManagerEvents> {
 public:
  STDMETHODIMP Connect(IOrvix* root) noexcept override;
  STDMETHODIMP Disconnect() noexcept override;
  STDMETHODIMP get_Channels(ICallChannelCollection** result) noexcept override;
  STDMETHODIMP get_ChannelType(TCallChannelType* result) noexcept override;
  STDMETHODIMP put_ChannelType(TCallChannelType value) noexcept override;
  STDMETHODIMP get_Name(BSTR* result) noexcept override;
  STDMETHODIMP put_Name(BSTR value) noexcept override;
  STDMETHODIMP CreateApplication(BSTR name) noexcept override;
  STDMETHODIMP get_Created(VARIANT_BOOL* result) noexcept override;

  // The root's events, from the sink. Any object may be null.
  HRESULT OnCallStatus(ICall* call, TCallStatus status);
  HRESULT OnApplicationStreams(IApplication* application, IApplicationStreamCollection* streams);
  HRESULT OnApplicationDatagram(IApplication* application, IApplicationStream* stream, BSTR text);
  HRESULT OnApplicationReceiving(IApplication* application, IApplicationStreamCollection* streams);

 private:
  static constexpr Text kDefaultName = L"CallChannelManager";

  void FinalRelease() override;

  HRESULT ConnectOwnRoot();
  HRESULT TryToCreate();
  HRESULT AnnounceCreated();
  void OnTimer();

  HRESULT ConnectActiveCalls();
  HRESULT HasPartnerStream(Text partner, bool& found);
  HRESULT DisconnectPartnerStreams(Text partner);
  HRESULT DisconnectAllStreams();

  bool IsOwn(IApplication* application) const;
  HRESULT CreateChannel(IApplicationStream* stream, TCallChannelType type, ICallChannel** out);
  HRESULT BuildChannelCollection(IApplicationStreamCollection* streams, ICallChannelCollection** out);
  HRESULT AnnounceMessage(IApplicationStream* stream, TCallChannelType type, BSTR text);

  Platform::CBstr m_name{kDefaultName};
  TCallChannelType m_channelType = cctDatagram;
  ComPtr<IOrvix> m_root;
  ComPtr<CRootEventSink> m_sink;       // There is one whenever there is a root.
  ComPtr<IApplication> m_application;  // Set once, and before `m_created`.
  bool m_creating = false;
  bool m_created = false;
  CRetryTimer m_retryTimer{[this] { OnTimer(); }};
};
