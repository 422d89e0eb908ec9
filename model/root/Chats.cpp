// IOrvixChat.
#include "model/objects/Builders.h"
#include "model/objects/Factories.h"
#include "model/root/Shapes.h"

HRESULT COrvix::get_ChatTimestamp(BSTR chatName, DATE* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatTimestamp, chatName, result);
}

HRESULT COrvix::get_ChatAdder(BSTR chatName, IUser** result) noexcept {
  return ReadAs(CreateUserObject, kMessaging, &COrvixApi::GetChatAdder, chatName, result);
}

HRESULT COrvix::get_ChatStatus(BSTR chatName, TChatStatus* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatStatus, chatName, result);
}

HRESULT COrvix::get_ChatPosters(BSTR chatName, IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kMessaging, &COrvixApi::GetChatPosters, chatName, result);
}

HRESULT COrvix::get_ChatMembers(BSTR chatName, IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kMessaging, &COrvixApi::GetChatMembers, chatName, result);
}

HRESULT COrvix::get_ChatTopic(BSTR chatName, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatTopic, chatName, result);
}

HRESULT COrvix::put_ChatTopic(BSTR chatName, BSTR value) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatSetTopic, chatName, OrEmpty{value});
}

HRESULT COrvix::get_ChatActiveMembers(BSTR chatName, IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kMessaging, &COrvixApi::GetChatActiveMembers, chatName, result);
}

HRESULT COrvix::get_ChatFriendlyName(BSTR chatName, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatFriendlyName, chatName, result);
}

HRESULT COrvix::get_ChatMessages(BSTR chatName, IChatMessageCollection** result) noexcept {
  return ReadAs(BuildChatMessageCollection, kMessaging, &COrvixApi::GetChatChatMessages, chatName, result);
}

HRESULT COrvix::OpenChatWindow(BSTR chatName) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::OpenChat, chatName);
}

HRESULT COrvix::SendChatMessage(BSTR chatName, BSTR messageText, IChatMessage** result) noexcept {
  return ReadAs(CreateChatMessageObject, kMessaging, &COrvixApi::SendChatMessage, chatName, messageText, result);
}

HRESULT COrvix::LeaveChat(BSTR chatName) noexcept { return Run(kMessaging, &COrvixApi::AlterChatLeave, chatName); }

HRESULT COrvix::AddChatMembers(BSTR chatName, IUserCollection* members) noexcept {
  return Serve(kMessaging, {chatName, members}, [&] {
    std::wstring handles;
    RETURN_IF_FAILED(ListHandles(members, Separating::kOnceNotEmpty, handles));
    return AlterChatAddMembers(ToLink(chatName), handles);
  });
}

HRESULT COrvix::get_ChatRecentMessages(BSTR chatName, IChatMessageCollection** result) noexcept {
  return ReadAs(BuildChatMessageCollection, kMessaging, &COrvixApi::GetChatRecentChatMessages, chatName, result);
}

HRESULT COrvix::get_ChatBookmarked(BSTR chatName, VARIANT_BOOL* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatBookmarked, chatName, result);
}

HRESULT COrvix::BookmarkChat(BSTR chatName) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatBookmark, chatName);
}

HRESULT COrvix::UnbookmarkChat(BSTR chatName) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatUnbookmark, chatName);
}

HRESULT COrvix::get_ChatTopicXML(BSTR chatName, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatTopicXML, chatName, result);
}

HRESULT COrvix::put_ChatTopicXML(BSTR chatName, BSTR value) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatSetTopicXML, chatName, OrEmpty{value});
}

HRESULT COrvix::get_ChatMemberObjects(BSTR chatName, IChatMemberCollection** result) noexcept {
  return ReadAs(BuildChatMemberCollection, kMessaging, &COrvixApi::GetChatMemberObjects, chatName, result);
}

HRESULT COrvix::get_ChatBlob(BSTR chatName, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatBlob, chatName, result);
}

HRESULT COrvix::get_ChatOptions(BSTR chatName, LONG* result) noexcept {
  return ReadAs(ToOptions, kMessaging, &COrvixApi::GetChatOptions, chatName, result);
}

HRESULT COrvix::put_ChatOptions(BSTR chatName, LONG value) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatSetOptions, chatName, Decimal{value});
}

HRESULT COrvix::get_ChatPasswordHint(BSTR chatName, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatPasswordHint, chatName, result);
}

HRESULT COrvix::SetChatPassword(BSTR chatName, BSTR password, BSTR hint) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatSetPassword, chatName, OrEmpty{password}, OrEmpty{hint});
}

HRESULT COrvix::get_ChatGuideLines(BSTR chatName, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatGuidelines, chatName, result);
}

HRESULT COrvix::put_ChatGuideLines(BSTR chatName, BSTR value) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatSetGuidelines, chatName, OrEmpty{value});
}

HRESULT COrvix::get_ChatDescription(BSTR chatName, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatDescription, chatName, result);
}

HRESULT COrvix::put_ChatDescription(BSTR chatName, BSTR value) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatSetDescription, chatName, OrEmpty{value});
}

HRESULT COrvix::get_ChatDialogPartner(BSTR chatName, BSTR* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatDialogPartner, chatName, result);
}

HRESULT COrvix::get_ChatActivityTimestamp(BSTR chatName, DATE* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatActivityTimestamp, chatName, result);
}

HRESULT COrvix::get_ChatMyRole(BSTR chatName, TChatMemberRole* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatMyRole, chatName, result);
}

HRESULT COrvix::get_ChatApplicants(BSTR chatName, IUserCollection** result) noexcept {
  return ReadAs(BuildUserCollection, kMessaging, &COrvixApi::GetChatApplicants, chatName, result);
}

HRESULT COrvix::JoinChat(BSTR chatName) noexcept { return Run(kMessaging, &COrvixApi::AlterChatJoin, chatName); }

HRESULT COrvix::KickChatMember(BSTR chatName, BSTR handle) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatKick, chatName, handle);
}

HRESULT COrvix::KickBanChatMember(BSTR chatName, BSTR handle) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatKickBan, chatName, handle);
}

HRESULT COrvix::DisbandChat(BSTR chatName) noexcept { return Run(kMessaging, &COrvixApi::AlterChatDisband, chatName); }

HRESULT COrvix::EnterChatPassword(BSTR chatName, BSTR password) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatEnterPassword, chatName, OrEmpty{password});
}

HRESULT COrvix::ClearChatRecentMessages(BSTR chatName) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatClearRecentMessages, chatName);
}

HRESULT COrvix::AcceptSharedGroupAdd(BSTR chatName) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatAcceptAdd, chatName);
}

HRESULT COrvix::put_ChatAlertString(BSTR chatName, BSTR value) noexcept {
  return Run(kMessaging, &COrvixApi::AlterChatSetAlertString, chatName, OrEmpty{value});
}

HRESULT COrvix::get_ChatType(BSTR chatName, TChatType* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatType, chatName, result);
}

HRESULT COrvix::get_ChatMyStatus(BSTR chatName, TChatMyStatus* result) noexcept {
  return Read(kMessaging, &COrvixApi::GetChatMyStatus, chatName, result);
}
