#pragma once

#include <map>
#include <string>

#include "tests/client/StandInClient.h"

namespace Testing {

/// The small account that the stand-in plays as a program: alice, with her friends bob, carol and dave.
class CAccount {
 public:
  CAccount();

  /// The reply to a command, followed by the notifications that it causes.
  Lines Answer(const std::string& command);

 private:
  Lines Get(const std::string& key) const;
  Lines Set(std::string assignment);
  Lines Search(const std::string& what) const;
  Lines PlaceCall(const std::string& user);
  Lines AlterCall(const std::string& command, const std::string& id, const std::string& action);
  Lines CreateChat(const std::string& user);
  Lines SendChatMessage(const std::string& chat, const std::string& body);

  bool Knows(const std::string& object) const;
  std::string ValueOf(const std::string& key) const;

  /// Keeps a value, and gives the line that tells of it.
  std::string Store(const std::string& key, const std::string& value);

  std::map<std::string, std::string> m_values;  // By upper-case key, such as "USER BOB FULLNAME".
  std::map<std::string, Lines> m_ids;           // By the plural that a search answers with.
  int m_lastId = 100;
};

}  // namespace Testing
