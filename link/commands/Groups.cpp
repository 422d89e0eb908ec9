// Contact groups: their properties, their users, sharing, making and searching them.
#include "link/OrvixApi.h"
#include "link/Pattern.h"
#include "link/Values.h"
#include "link/Words.h"
#include "platform/Scope.h"

namespace OrvixLink {
namespace {

const CPattern& UserCountLine() {
  static const CPattern kLine(LR"(^GROUP\s+(\d+)\s+NROFUSERS\s+\d+$)", CPattern::kAnyCase);
  return kLine;
}

// A group that was just made has no users, so another group's count cannot pass for its own. The protocol has no echo
// here: a group that drops to no users at the same moment still can.
const CPattern& NewGroupLine() {
  static const CPattern kLine(LR"(^GROUP\s+(\d+)\s+NROFUSERS\s+0+$)", CPattern::kAnyCase);
  return kLine;
}

}  // namespace

HRESULT COrvixApi::GetGroupProperty(Text groupId, Text property, std::wstring& value) {
  return ReadProperty(L"GROUP", groupId, property, value);
}

HRESULT COrvixApi::GetGroupTypeText(Text groupId, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetGroupProperty(groupId, L"TYPE", value);
}

HRESULT COrvixApi::GetGroupType(Text groupId, TGroupType& value) {
  return ReadAs(ParseGroupType, value, &COrvixApi::GetGroupTypeText, groupId);
}

HRESULT COrvixApi::GetGroupCustomGroupId(Text groupId, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetGroupProperty(groupId, L"CUSTOM_GROUP_ID", value);
}

HRESULT COrvixApi::GetGroupDisplayName(Text groupId, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetGroupProperty(groupId, L"DISPLAYNAME", value);
}

HRESULT COrvixApi::GetGroupUsers(Text groupId, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetGroupProperty(groupId, L"USERS", value);
}

HRESULT COrvixApi::GetGroupVisibleText(Text groupId, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetGroupProperty(groupId, L"VISIBLE", value);
}

HRESULT COrvixApi::GetGroupVisible(Text groupId, bool& value) {
  return ReadAs(IsTrue, value, &COrvixApi::GetGroupVisibleText, groupId);
}

HRESULT COrvixApi::GetGroupExpandedText(Text groupId, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetGroupProperty(groupId, L"EXPANDED", value);
}

HRESULT COrvixApi::GetGroupExpanded(Text groupId, bool& value) {
  return ReadAs(IsTrue, value, &COrvixApi::GetGroupExpandedText, groupId);
}

HRESULT COrvixApi::SetGroupProperty(Text groupId, Text property, Text value) {
  return WriteProperty(L"GROUP", groupId, property, Rest(value));
}

HRESULT COrvixApi::SetGroupDisplayName(Text groupId, Text name) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return SetGroupProperty(groupId, L"DISPLAYNAME", name);
}

HRESULT COrvixApi::SearchAllGroups(std::wstring& list) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Ask({L"SEARCH GROUPS ALL"}, {L"GROUPS "}, list);
}

HRESULT COrvixApi::SearchCustomGroups(std::wstring& list) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Ask({L"SEARCH GROUPS CUSTOM"}, {L"GROUPS "}, list);
}

HRESULT COrvixApi::SearchHardwiredGroups(std::wstring& list) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return Ask({L"SEARCH GROUPS HARDWIRED"}, {L"GROUPS "}, list);
}

HRESULT COrvixApi::DeleteGroup(Text groupId) { return Act({L"DELETE GROUP ", Word(groupId)}); }

HRESULT COrvixApi::AlterGroupShare(Text groupId, Text message) {
  RETURN_IF_FAILED(RequireProtocol(6));
  return Act({L"ALTER GROUP ", Word(groupId), L" SHARE ", Rest(message)});
}

HRESULT COrvixApi::AlterGroupAccept(Text groupId) {
  RETURN_IF_FAILED(RequireProtocol(6));
  return Act({L"ALTER GROUP ", Word(groupId), L" ACCEPT"});
}

HRESULT COrvixApi::AlterGroupDecline(Text groupId) {
  RETURN_IF_FAILED(RequireProtocol(6));
  return Act({L"ALTER GROUP ", Word(groupId), L" DECLINE"});
}

HRESULT COrvixApi::AlterGroupAddUser(Text groupId, Text user) {
  return ChangeGroupUsers(groupId, {L"ALTER GROUP ", Word(groupId), L" ADDUSER ", Word(user)});
}

HRESULT COrvixApi::AlterGroupRemoveUser(Text groupId, Text user) {
  return ChangeGroupUsers(groupId, {L"ALTER GROUP ", Word(groupId), L" REMOVEUSER ", Word(user)});
}

HRESULT COrvixApi::CreateGroup(Text name, std::wstring& groupId) {
  RETURN_IF_FAILED(RequireProtocol(5));
  COrvixCommand record;
  RETURN_IF_FAILED(SendGroupRecord({L"CREATE GROUP ", Rest(name)}, NewGroupLine(), record));
  if (const auto reply = NewGroupLine().Match(record.GetReply())) groupId = (*reply)[1];
  return S_OK;
}

HRESULT COrvixApi::ChangeGroupUsers(Text groupId, const CLine& command) {
  COrvixCommand record;
  RETURN_IF_FAILED(SendGroupRecord(command, UserCountLine(), record));
  std::wstring users;
  RETURN_IF_FAILED(GetGroupUsers(groupId, users));
  OnGroupUsers(groupId, users);
  return S_OK;
}

// The client does not echo these commands; it announces the group's new size. The wait is the record's own.
HRESULT COrvixApi::SendGroupRecord(const CLine& command, const CPattern& reply, COrvixCommand& record) {
  const Platform::CScopedValue withoutId(m_commandId, false);
  record.SetBlocking(true);
  record.SetPattern(reply);
  return SendRecord(command, record);
}

}  // namespace OrvixLink
