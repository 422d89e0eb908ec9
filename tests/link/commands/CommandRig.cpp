#include "tests/link/commands/CommandRig.h"

#include <cstring>
#include <stdexcept>

namespace Testing {

using Platform::ToUtf8;

void CWatchedApi::OnGroupUsers(Text groupId, Text users) {
  groupUsers.push_back(ToUtf8(groupId) + ": " + ToUtf8(users));
}

void CWatchedApi::OnAsyncSearchUsersFinished(Text cookie, Text users) {
  searchResults.push_back(ToUtf8(cookie) + ": " + ToUtf8(users));
}

CCommandRig::CCommandRig(const char* version, const wchar_t* windowClass) : client(windowClass) {
  OrvixLink::RegisterTransport();
  client.SetVersion(version);
  if (FAILED(api.Attach(8, true))) throw std::runtime_error("The link did not attach");
  api.SetCache(false);
  api.SetCommandId(false);
  api.SetTimeout(1);  // The client answers before a send returns, so there is never anything to wait for.
  client.TakeLines();
}

CCommandRig::~CCommandRig() { api.StopCommandThread(); }

void CCommandRig::UseProtocol(WORD protocol) {
  EXPECT_EQ(api.SetProtocol(protocol), S_OK);
  client.TakeLines();
}

void CCommandRig::ExpectInvalid(std::initializer_list<COperation> operations) {
  for (int row = 0; const COperation& operation : operations) {
    SCOPED_TRACE("row " + std::to_string(++row));
    ExpectFailure(operation, E_INVALIDARG, {});
  }
}

void CCommandRig::ExpectFailure(const COperation& operation, HRESULT failure, const Lines& lines, Text idTail) {
  api.lastError = S_OK;
  const auto outcome = operation.Run(api, idTail);
  EXPECT_EQ(outcome.result, failure);
  EXPECT_FALSE(outcome.written) << outcome.output;
  EXPECT_EQ(client.TakeLines(), lines);
  EXPECT_EQ(api.lastError, failure == E_INVALIDARG ? S_OK : failure);
}

void CCommandRig::Expect(const Exchange& row) {
  SCOPED_TRACE(row.line);
  const std::string echo = row.echo ? row.echo : row.line;
  client.Answer(row.line, echo + row.rest);
  const auto outcome = row.operation.Run(api);
  EXPECT_EQ(outcome.result, S_OK);
  EXPECT_EQ(outcome.output, row.output.text);
  EXPECT_EQ(client.TakeLines(), Lines{row.line});
  EXPECT_EQ(ToUtf8(api.lastCommand.GetExpected()), echo);  // An echo that is too short would have matched too.

  client.Answer(row.line, "ERROR 7 Not now");
  ExpectFailure(row.operation, kErrorReply, {row.line});
  if (row.operation.HasId()) ExpectFailure(row.operation, E_INVALIDARG, {}, L" DISBAND");
}

void CCommandRig::Expect(const Reading& row) {
  const std::string rest = std::string(" ") + row.value;
  Expect(Exchange{row.operation, row.line, row.line + std::strlen("GET "), rest.c_str(), row.output});
}

void CCommandRig::ExpectTooOld(const COperation& operation, const char* line) {
  SCOPED_TRACE(line);
  ExpectFailure(operation, kTooOld, {});
}

}  // namespace Testing
