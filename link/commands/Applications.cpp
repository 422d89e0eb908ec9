// Applications: named channels for data between programs on two computers.
#include "link/OrvixApi.h"

namespace OrvixLink {
namespace {

CLine WithText(CLine command, Text text) {
  command.Append({L" ", Rest(text)});
  return command;
}

}  // namespace

HRESULT COrvixApi::GetApplicationProperty(Text name, Text property, std::wstring& value) {
  return ReadProperty(L"APPLICATION", name, property, value);
}

HRESULT COrvixApi::GetApplicationStreams(Text name, std::wstring& value) {
  return GetApplicationProperty(name, L"STREAMS", value);
}

HRESULT COrvixApi::GetApplicationConnectable(Text name, std::wstring& value) {
  return GetApplicationProperty(name, L"CONNECTABLE", value);
}

HRESULT COrvixApi::GetApplicationConnecting(Text name, std::wstring& value) {
  return GetApplicationProperty(name, L"CONNECTING", value);
}

HRESULT COrvixApi::GetApplicationSending(Text name, std::wstring& value) {
  return GetApplicationProperty(name, L"SENDING", value);
}

HRESULT COrvixApi::GetApplicationReceiving(Text name, std::wstring& value) {
  return GetApplicationProperty(name, L"RECEIVING", value);
}

HRESULT COrvixApi::CreateApplication(Text name) { return Act({L"CREATE APPLICATION ", Word(name)}); }

HRESULT COrvixApi::DeleteApplication(Text name) { return Act({L"DELETE APPLICATION ", Word(name)}); }

HRESULT COrvixApi::AlterApplicationConnect(Text name, Text user) {
  return Act({L"ALTER APPLICATION ", Word(name), L" CONNECT ", Word(user)});
}

HRESULT COrvixApi::AlterApplicationDisconnect(Text name, Text stream) {
  return Act({L"ALTER APPLICATION ", Word(name), L" DISCONNECT ", Word(stream)});
}

HRESULT COrvixApi::AlterApplicationRead(Text name, Text stream, std::wstring& data) {
  const CLine command{L"ALTER APPLICATION ", Word(name), L" READ ", Word(stream)};
  return Ask(command, command, data);
}

HRESULT COrvixApi::AlterApplicationWrite(Text name, Text stream, Text text) {
  const CLine echo{L"ALTER APPLICATION ", Word(name), L" WRITE ", Word(stream)};
  return Act(WithText(echo, text), echo);
}

HRESULT COrvixApi::AlterApplicationDatagram(Text name, Text stream, Text text) {
  const CLine echo{L"ALTER APPLICATION ", Word(name), L" DATAGRAM ", Word(stream)};
  return Act(WithText(echo, text), echo);
}

}  // namespace OrvixLink
