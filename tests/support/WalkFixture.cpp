#include "tests/support/WalkFixture.h"

#include "tests/support/TypeLibrary.h"

namespace Testing {

std::string ObligingAnswer(const std::string& command) {
  if (command == "GET CONNSTATUS" || command == "GET USERSTATUS") return command.substr(4) + " ONLINE";
  if (command.starts_with("GET ")) return command.substr(4) + " 2";
  if (command.starts_with("SET ")) return command.substr(4);
  if (command.starts_with("CREATE GROUP")) return "GROUP 2 NROFUSERS 0";  // A new group has no users yet.
  if (command.starts_with("ALTER GROUP")) return "GROUP 2 NROFUSERS 2";
  if (!command.starts_with("SEARCH ")) return command;
  for (const std::string list : {"CALLS", "CHATMESSAGES", "CHATS", "FILETRANSFERS", "GROUPS", "SMSS", "VOICEMAILS"}) {
    if (command.find(list) != std::string::npos) return list + " 2";
  }
  return "USERS 2";
}

void WalkFixture::SetUp() {
  client.AnswerOthers([](const std::string& command) { return Lines{ObligingAnswer(command)}; });
  ASSERT_NO_FATAL_FAILURE(Attach());
  ResetSettings();
  for (const auto& [name, iid] : TypesOf(TKIND_DISPATCH, TYPEFLAG_FDUAL)) {
    ComPtr<IDispatch> side;
    if (SUCCEEDED(root->QueryInterface(iid, reinterpret_cast<void**>(side.GetAddressOf())))) Reach(side);
  }
  client.TakeLines();
}

HRESULT WalkFixture::Invoke(const CMember& member, const Arguments& arguments, ComPtr<IDispatch>* result) {
  const HRESULT code = member.Invoke(arguments, result);
  if (member.Interface() == "IOrvix") ResetSettings();
  return code;
}

void WalkFixture::Reach(const ComPtr<IDispatch>& object) {
  objects.emplace(InterfaceOf(object.Get()), object);
  for (const CMember& member : CMember::AllOf(object.Get())) {
    members.push_back(member);
    if (member.ResultInterface().empty() || objects.contains(member.ResultInterface())) continue;
    ComPtr<IDispatch> child;
    if (FAILED(member.Invoke(Plausible(), &child)) || !child) continue;
    Reach(child);
    member.Invoke(Plausible(), &objects[member.ResultInterface()]);  // One that calling the members leaves as it is.
  }
}

// The client answers before it has taken a command, so no reply needs waiting for. Without the cache, every read shows.
void WalkFixture::ResetSettings() {
  root->put_Timeout(0);
  root->put_Cache(VARIANT_FALSE);
  root->put_CommandId(VARIANT_TRUE);
  if (LONG protocol = 0; root->get_Protocol(&protocol) == S_OK && protocol != 8) root->put_Protocol(8);
}

}  // namespace Testing
