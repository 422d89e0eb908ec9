// IOrvixApplication.
#include <algorithm>
#include <functional>

#include "model/objects/Builders.h"
#include "model/root/Shapes.h"

namespace {

constexpr Rule kApplication = kMessaging.MissingText(E_POINTER);

auto StreamsOf(BSTR appName) noexcept {
  return std::bind_front(BuildApplicationStreamCollection, Platform::TextOf(appName));
}

}  // namespace

HRESULT COrvix::CreateApplication(BSTR name) noexcept { return Run(kApplication, &COrvixApi::CreateApplication, name); }

HRESULT COrvix::DeleteApplication(BSTR name) noexcept { return Run(kApplication, &COrvixApi::DeleteApplication, name); }

HRESULT COrvix::get_ApplicationStreams(BSTR appName, IApplicationStreamCollection** result) noexcept {
  return ReadAs(StreamsOf(appName), kApplication, &COrvixApi::GetApplicationStreams, appName, result);
}

HRESULT COrvix::ConnectApplicationUser(BSTR appName, BSTR username, VARIANT_BOOL waitConnected) noexcept {
  return Serve(kApplication, {appName, username}, [&] {
    const std::wstring name = ToLink(appName);
    const std::wstring user = ToLink(username);
    RETURN_IF_FAILED(AlterApplicationConnect(name, user));
    if (!Platform::IsTrue(waitConnected)) return S_OK;
    return RepeatUntilDone(OrvixLink::CDeadline(GetTimeout()), [&] {
      Sleep(kPollPause);
      std::wstring connecting;
      RETURN_IF_FAILED(GetApplicationConnecting(name, connecting));
      return std::ranges::count(OrvixLink::SplitIds(connecting), user) != 0 ? S_FALSE : S_OK;
    });
  });
}

HRESULT COrvix::ReadApplicationStream(BSTR appName, BSTR streamHandle, BSTR* result) noexcept {
  return Read(kApplication, &COrvixApi::AlterApplicationRead, appName, streamHandle, result);
}

HRESULT COrvix::WriteApplicationStream(BSTR appName, BSTR streamHandle, BSTR text) noexcept {
  return Run(kApplication, &COrvixApi::AlterApplicationWrite, appName, streamHandle, text);
}

HRESULT COrvix::get_ApplicationConnectableUsers(BSTR appName, IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kApplication, &COrvixApi::GetApplicationConnectable, appName, result);
}

HRESULT COrvix::get_ApplicationConnectingUsers(BSTR appName, IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kApplication, &COrvixApi::GetApplicationConnecting, appName, result);
}

HRESULT COrvix::DisconnectApplicationUser(BSTR appName, BSTR username) noexcept {
  return Run(kApplication, &COrvixApi::AlterApplicationDisconnect, appName, username);
}

HRESULT COrvix::SendApplicationDatagram(BSTR appName, BSTR streamHandle, BSTR text) noexcept {
  return Run(kApplication, &COrvixApi::AlterApplicationDatagram, appName, streamHandle, text);
}

HRESULT COrvix::get_ApplicationSendingStreams(BSTR appName, IApplicationStreamCollection** result) noexcept {
  return ReadAs(StreamsOf(appName), kApplication, &COrvixApi::GetApplicationSending, appName, result);
}

HRESULT COrvix::get_ApplicationReceivedStreams(BSTR appName, IApplicationStreamCollection** result) noexcept {
  return ReadAs(StreamsOf(appName), kApplication, &COrvixApi::GetApplicationReceiving, appName, result);
}
