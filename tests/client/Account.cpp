#include "tests/client/Account.h"

#include <algorithm>
#include <cctype>

namespace Testing {
namespace {

constexpr const char* kFacts[] = {
    "CURRENTUSERHANDLE alice",
    "USERSTATUS ONLINE",
    "CONNSTATUS ONLINE",
    "MUTE OFF",
    "AUTOAWAY ON",
    "SILENT_MODE OFF",
    "UI_LANGUAGE en",
    "PROFILE FULLNAME Alice Archer",
    "PROFILE MOOD_TEXT Out in the garden",
    "PROFILE CITY Tartu",
    "PROFILE COUNTRY ee Estonia",
    "PROFILE PSTN_BALANCE 1250",
    "PROFILE PSTN_BALANCE_CURRENCY EUR",
    "USER alice FULLNAME Alice Archer",
    "USER alice ONLINESTATUS ONLINE",
    "USER bob FULLNAME Bob Baker",
    "USER bob ONLINESTATUS ONLINE",
    "USER bob MOOD_TEXT Gone fishing",
    "USER bob BUDDYSTATUS 3",
    "USER carol FULLNAME Carol Cort\u00E9s",
    "USER carol ONLINESTATUS AWAY",
    "USER carol MOOD_TEXT Back at three",
    "USER carol BUDDYSTATUS 3",
    "USER dave FULLNAME Dave Dunn",
    "USER dave ONLINESTATUS OFFLINE",
    "USER dave MOOD_TEXT",
    "USER dave BUDDYSTATUS 3",
};

std::string Upper(std::string text) {
  for (char& c : text) c = std::toupper(static_cast<unsigned char>(c));
  return text;
}

/// Cuts the first word, and the blank after it, off the text.
std::string TakeWord(std::string& text) {
  std::string word = text.substr(0, text.find(' '));
  text.erase(0, word.size() + 1);
  return word;
}

/// Cuts off the words that name a value: a variable, a part of the profile, or an object's kind, id and property.
std::string TakeKey(std::string& text) {
  std::string key = TakeWord(text);
  const bool object = key == "USER" || key == "CALL" || key == "CHAT" || key == "CHATMESSAGE";
  if (object) key += ' ' + TakeWord(text);
  if (object || key == "PROFILE") key += ' ' + TakeWord(text);
  return key;
}

std::string ChatWith(const std::string& user) { return "#alice/$" + user + ";1"; }

}  // namespace

CAccount::CAccount() : m_ids{{"USERS", {"bob", "carol", "dave"}}, {"CALLS", {}}, {"CHATS", {}}, {"CHATMESSAGES", {}}} {
  for (std::string fact : kFacts) {
    const std::string key = TakeKey(fact);
    Store(key, fact);
  }
}

Lines CAccount::Answer(const std::string& command) {
  std::string rest = command;
  const std::string verb = TakeWord(rest);
  if (verb == "PING") return {"PONG"};
  if (verb == "NAME") return {command};
  if (verb == "GET") return Get(rest);
  if (verb == "SET") return Set(rest);
  if (verb == "CALL") return PlaceCall(rest);

  const std::string subject = TakeWord(rest);
  if (verb == "SEARCH") return Search(subject);
  if (verb == "CHAT" && subject == "CREATE") return CreateChat(rest);
  if (verb == "CHATMESSAGE") return SendChatMessage(subject, rest);
  if (verb == "MESSAGE") {
    const Lines created = CreateChat(subject);
    return Knows("USER " + subject) ? SendChatMessage(ChatWith(subject), rest) : created;
  }
  if (verb == "ALTER" && subject == "CALL") {
    const std::string id = TakeWord(rest);
    return AlterCall(command, id, rest);
  }
  return {"ERROR 2 Unknown command"};
}

Lines CAccount::Get(const std::string& key) const {
  return {m_values.contains(Upper(key)) ? key + ' ' + ValueOf(key) : "ERROR 7 GET: invalid WHAT"};
}

// The profile and the objects that exist take any property.
Lines CAccount::Set(std::string assignment) {
  const std::string key = TakeKey(assignment);
  const bool known = m_values.contains(Upper(key)) || Knows(key.substr(0, key.rfind(' ')));
  return {known ? Store(key, assignment) : "ERROR 18 SET: invalid WHAT"};
}

Lines CAccount::Search(const std::string& what) const {
  const auto found = m_ids.find(what == "FRIENDS" ? "USERS" : what == "ACTIVECALLS" ? "CALLS" : what);
  if (found == m_ids.end()) return {"ERROR 3 SEARCH: invalid WHAT"};
  std::string list;
  for (const std::string& id : found->second) {
    if (what == "ACTIVECALLS" && ValueOf("CALL " + id + " STATUS") == "FINISHED") continue;
    list += (list.empty() ? "" : ", ") + id;
  }
  return {found->first + ' ' + list};
}

Lines CAccount::PlaceCall(const std::string& user) {
  if (!Knows("USER " + user)) return {"ERROR 26 Invalid user handle"};
  const std::string call = "CALL " + m_ids["CALLS"].emplace_back(std::to_string(++m_lastId));
  Store(call + " TYPE", "OUTGOING_P2P");
  Store(call + " PARTNER_HANDLE", user);
  Store(call + " PARTNER_DISPNAME", ValueOf("USER " + user + " FULLNAME"));
  Store(call + " DURATION", "0");
  const std::string status = call + " STATUS";
  return {Store(status, "ROUTING"), Store(status, "RINGING"), Store(status, "INPROGRESS")};
}

Lines CAccount::AlterCall(const std::string& command, const std::string& id, const std::string& action) {
  static const std::map<std::string, std::string> kStatusAfter = {
      {"HOLD", "LOCALHOLD"}, {"RESUME", "INPROGRESS"}, {"HANGUP", "FINISHED"}};
  if (!Knows("CALL " + id)) return {"ERROR 11 Invalid call id"};
  if (!kStatusAfter.contains(action)) return {"ERROR 21 Unknown call action"};
  return {command, Store("CALL " + id + " STATUS", kStatusAfter.at(action))};
}

Lines CAccount::CreateChat(const std::string& user) {
  if (!Knows("USER " + user)) return {"ERROR 26 Invalid user handle"};
  const std::string chat = "CHAT " + ChatWith(user);
  if (!Knows(chat)) m_ids["CHATS"].push_back(ChatWith(user));
  Store(chat + " MEMBERS", "alice " + user);
  Store(chat + " FRIENDLYNAME", ValueOf("USER " + user + " FULLNAME"));
  return {Store(chat + " STATUS", "DIALOG")};
}

Lines CAccount::SendChatMessage(const std::string& chat, const std::string& body) {
  if (!Knows("CHAT " + chat)) return {"ERROR 105 Invalid chat name"};
  const std::string message = "CHATMESSAGE " + m_ids["CHATMESSAGES"].emplace_back(std::to_string(++m_lastId));
  Store(message + " TYPE", "SAID");
  Store(message + " CHATNAME", chat);
  Store(message + " FROM_HANDLE", "alice");
  Store(message + " FROM_DISPNAME", ValueOf("PROFILE FULLNAME"));
  Store(message + " BODY", body);
  return {Store(message + " STATUS", "SENDING"), Store(message + " STATUS", "SENT")};
}

bool CAccount::Knows(const std::string& object) const {
  const std::string prefix = Upper(object) + ' ';
  const auto next = m_values.lower_bound(prefix);
  return next != m_values.end() && next->first.starts_with(prefix);
}

std::string CAccount::ValueOf(const std::string& key) const {
  const auto found = m_values.find(Upper(key));
  return found == m_values.end() ? "" : found->second;
}

std::string CAccount::Store(const std::string& key, const std::string& value) {
  m_values[Upper(key)] = value;
  return key + ' ' + value;
}

}  // namespace Testing
