// Tables of typed commands, run against the stand-in client.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>

#include "tests/client/StandInClient.h"
#include "tests/link/commands/Operation.h"

namespace Testing {

inline constexpr auto kNotAttached = static_cast<HRESULT>(0x80040200);
inline constexpr auto kTimedOut = static_cast<HRESULT>(0x80040201);
inline constexpr auto kErrorReply = static_cast<HRESULT>(0x80040203);
inline constexpr auto kRefused = static_cast<HRESULT>(0x80040204);
inline constexpr auto kTooOld = static_cast<HRESULT>(0x80040205);

/// A command and its line. The client answers with `echo` and `rest`; without an echo it repeats the line.
struct Exchange {
  COperation operation;
  const char* line;
  const char* echo = nullptr;
  const char* rest = "";
  Output output = "";
};

/// A read of a property or variable. The client answers with the line less its "GET ", a blank and `value`.
struct Reading {
  COperation operation;
  const char* line;
  const char* value = " Any, \"text\" ";
  Output output = value;
};

/// A link that keeps what its hooks are told.
class CWatchedApi : public Api {
 public:
  OrvixLink::COrvixCommand lastCommand;
  HRESULT lastError = S_OK;
  Lines groupUsers;
  Lines searchResults;

 private:
  void OnCommand(const OrvixLink::COrvixCommand& record) override { lastCommand = record; }
  HRESULT OnError(HRESULT failure) override { return lastError = failure; }
  void OnGroupUsers(Text groupId, Text users) override;
  void OnAsyncSearchUsersFinished(Text cookie, Text users) override;
};

/// A link attached to a client of its own. Its cache and its command ids are off, so that every read goes out and
/// only the right echo is accepted.
class CCommandRig {
 public:
  explicit CCommandRig(const char* version = "5.5.0.124", const wchar_t* windowClass = CStandInClient::kPlainClass);
  ~CCommandRig();

  void UseProtocol(WORD protocol);

  /// Under this protocol each row makes its exchange, fails on an error reply, and refuses a second word in its `Id`.
  template <WORD kProtocol>
  void ExpectExchangesAt(std::initializer_list<Exchange> rows) {
    UseProtocol(kProtocol);
    for (const Exchange& row : rows) Expect(row);
  }

  /// The same at the rows' minimum protocol; one below it they are not available.
  template <WORD kMinimum = 1, class Row = Exchange>
  void ExpectExchanges(std::initializer_list<Row> rows) {
    if (kMinimum > 1) {
      UseProtocol(kMinimum - 1);
      for (const Row& row : rows) ExpectTooOld(row.operation, row.line);
    }
    UseProtocol(kMinimum);
    for (const Row& row : rows) Expect(row);
  }

  template <WORD kMinimum = 1>
  void ExpectReadings(std::initializer_list<Reading> rows) {
    ExpectExchanges<kMinimum>(rows);
  }

  /// Each gives a bare E_INVALIDARG and sends nothing.
  void ExpectInvalid(std::initializer_list<COperation> operations);

  /// The failure passes the error hook, exactly `lines` go out, and the output stays as it was.
  void ExpectFailure(const COperation& operation, HRESULT failure, const Lines& lines, Text idTail = {});

  CStandInClient client;
  CWatchedApi api;

 private:
  void Expect(const Exchange& row);
  void Expect(const Reading& row);
  void ExpectTooOld(const COperation& operation, const char* line);
};

}  // namespace Testing
