// Attaching, and the way of every command to the client and of its value back.
#include "link/OrvixApi.h"

#include "link/Errors.h"
#include "link/Text.h"

namespace OrvixLink {
namespace {

constexpr WORD kImplicitProtocol = 8;

// Works in place: with id 7, the command "GET MUTE" becomes "#7 GET MUTE" and the echo "MUTE"
// becomes "#7 MUTE", since the reply then carries the number too.
void AddIdPrefix(COrvixCommand& record, bool toExpected) {
  const std::wstring prefix = Concat({L"#", std::to_wstring(record.GetId()), L" "});
  record.SetCommand(prefix + record.GetCommand());
  if (toExpected) record.SetExpected(prefix + record.GetExpected());
}

std::wstring SetLine(Text target, Text value) { return Concat({L"SET ", target, value.empty() ? L"" : L" ", value}); }

/// The client confirms most writes by naming the property; these it confirms otherwise.
std::wstring EchoOfWrite(Text object, Text id, Text property) {
  const bool call = object == L"CALL";
  if (call && property == L"DTMF") return Concat({L"SET CALL ", id, L" DTMF"});
  if (call && property == L"JOIN_CONFERENCE") property = L"CONF_ID";
  // Setting SEEN on call 5 is confirmed as "CALL 5 STATUS", not as "CALL 5 SEEN". The names are
  // compared exactly, so these cases apply to names in capitals.
  if ((call || object == L"MESSAGE") && property == L"SEEN") property = L"STATUS";
  return Concat({object, L" ", id, L" ", property});
}

}  // namespace

HRESULT COrvixApi::Attach(WORD protocol, bool wait) {
  // Stored before attaching, because `OnAttachmentStatus` negotiates with it once the client has
  // accepted, which may be after this call has returned.
  m_protocol = protocol;
  if (IsAttached()) return SetProtocol(protocol);
  AllowSetForegroundWindow(ASFW_ANY);  // The client may have to ask its user.
  return COrvixWindow::Attach(m_timeout, wait);
}

// An attachment made on demand asks for protocol 8 and waits for it, replacing a version requested
// earlier.
HRESULT COrvixApi::EnsureAttached() { return IsAttached() ? S_OK : Attach(kImplicitProtocol, true); }

HRESULT COrvixApi::SetProtocol(WORD protocol) {
  std::wstring answer;
  RETURN_IF_FAILED(Execute(L"PROTOCOL " + std::to_wstring(protocol), L"PROTOCOL ", &answer));
  const auto granted = ToExactNumber<WORD>(Trim(answer));
  if (!granted) return kMalformedValue;
  m_protocol = *granted;
  return S_OK;
}

void COrvixApi::OnAttachmentStatus(TAttachmentStatus status) {
  if (status == apiAttachSuccess) {
    // The client may be gone again. A command would then attach anew and come back here, without end.
    std::wstring version;
    if (IsAttached()) SetProtocol(m_protocol);
    if (IsAttached()) GetOrvixVersion(version);
    m_clientVersion.Parse(version);
  } else if (status == apiAttachNotAvailable) {
    ClearCache();
  }
}

LONG COrvixApi::NextCommandId() noexcept { return static_cast<LONG>(++m_lastCommandId); }

HRESULT COrvixApi::Execute(Text command, Text expected, std::wstring* value, LONG timeout, bool blocking) {
  RETURN_IF_FAILED(EnsureAttached());
  COrvixCommand record(NextCommandId(), command, expected, blocking, timeout != 0 ? timeout : m_timeout);
  if (m_commandId && blocking && m_clientVersion.IsAbove(1, 2, 48)) AddIdPrefix(record, true);

  RETURN_IF_FAILED(Report(COrvixClient::SendCommand(record)));
  if (!blocking) return S_OK;
  if (record.IsErrorReply()) return OnError(kProtocolError);

  const Text echo = record.GetExpected();
  const Text reply = record.GetReply();
  // Where the value begins: a blank that ends the echo is already counted, otherwise one is
  // skipped. "#7 PROTOCOL " has 12 characters, so "#7 PROTOCOL 8" yields "8"; "#7 MUTE" has 7, so
  // "#7 MUTE ON" is read from 8 and yields "ON".
  const size_t start = echo.size() + (echo.ends_with(L' ') ? 0 : 1);
  if (value && !expected.empty() && StartsWithNoCase(reply, echo) && start < reply.size()) *value = reply.substr(start);
  return S_OK;
}

HRESULT COrvixApi::SendCommand(COrvixCommand& record) {
  RETURN_IF_FAILED(EnsureAttached());
  // Id 0 marks a record that goes out unnumbered. An empty echo stays empty, as the prefix alone
  // would otherwise become something to expect.
  if (record.GetId() != 0) AddIdPrefix(record, !record.GetExpected().empty());
  return Report(COrvixClient::SendCommand(record));
}

HRESULT COrvixApi::GetVariable(Text name, std::wstring& value) { return GetByKey(std::wstring(Trim(name)), value); }

HRESULT COrvixApi::GetProperty(Text object, Text id, Text property, std::wstring& value) {
  return GetByKey(Concat({Trim(object), L" ", Trim(id), L" ", Trim(property)}), value);
}

HRESULT COrvixApi::GetByKey(std::wstring key, std::wstring& value) {
  for (wchar_t& c : key) c = ToUpper(c);
  // A cached value is returned without asking the client; only a miss sends the question, "GET "
  // followed by the same upper-case key.
  return LookUp(key, value) ? S_OK : Ask({L"GET ", Rest(key)}, {Rest(key)}, value);
}

HRESULT COrvixApi::SetVariable(Text name, Text value) {
  const std::wstring variable = ToUpper(Trim(name));
  return Execute(SetLine(variable, value), variable);
}

HRESULT COrvixApi::SetProperty(Text object, Text id, Text property, Text value) {
  const std::wstring kind = ToUpper(Trim(object));
  id = Trim(id);
  property = Trim(property);
  return Execute(SetLine(Concat({kind, L" ", id, L" ", property}), value), EchoOfWrite(kind, id, property));
}

}  // namespace OrvixLink
