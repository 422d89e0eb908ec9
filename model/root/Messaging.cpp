// The members of IOrvix for chats, SMS messages, applications and file transfers.
#include "model/objects/Builders.h"
#include "model/objects/Factories.h"
#include "model/root/Shapes.h"

HRESULT COrvix::get_Messages(BSTR target, IChatMessageCollection** result) noexcept {
  return ReadAs(BuildChatMessageCollection, kMessaging, &COrvixApi::SearchChatMessages, target, result);
}

HRESULT COrvix::get_MissedMessages(IChatMessageCollection** result) noexcept {
  return ReadAs(BuildChatMessageCollection, kMessaging, &COrvixApi::SearchMissedChatMessages, result);
}

HRESULT COrvix::SendMessage(BSTR username, BSTR text, IChatMessage** result) noexcept {
  return ReadAs(CreateChatMessageObject, kMessaging, &COrvixApi::SendMessage, username, text, result);
}

HRESULT COrvix::get_Message(LONG id, IChatMessage** result) noexcept {
  return Lookup(CreateChatMessageObject, Decimal{id}, result);
}

HRESULT COrvix::get_Chats(IChatCollection** result) noexcept {
  return ReadAs(BuildChatCollection, kMessaging, &COrvixApi::SearchChats, result);
}

HRESULT COrvix::get_Chat(BSTR name, IChat** result) noexcept { return Lookup(CreateChatObject, name, result); }

HRESULT COrvix::get_ActiveChats(IChatCollection** result) noexcept {
  return ReadAs(BuildChatCollection, kMessaging, &COrvixApi::SearchActiveChats, result);
}

HRESULT COrvix::get_MissedChats(IChatCollection** result) noexcept {
  return ReadAs(BuildChatCollection, kMessaging, &COrvixApi::SearchMissedChats, result);
}

HRESULT COrvix::get_RecentChats(IChatCollection** result) noexcept {
  return ReadAs(BuildChatCollection, kMessaging, &COrvixApi::SearchRecentChats, result);
}

HRESULT COrvix::get_BookmarkedChats(IChatCollection** result) noexcept {
  return ReadAs(BuildChatCollection, kMessaging, &COrvixApi::SearchBookmarkedChats, result);
}

HRESULT COrvix::CreateChatWith(BSTR username, IChat** result) noexcept {
  return ReadAs(CreateChatObject, kMessaging, &COrvixApi::CreateChat, username, result);
}

HRESULT COrvix::CreateChatMultiple(IUserCollection* members, IChat** result) noexcept {
  return Serve(kMessaging, {members, result}, [&] {
    std::wstring handles;
    std::wstring name;
    RETURN_IF_FAILED(ListHandles(members, Separating::kEveryItem, handles));
    RETURN_IF_FAILED(CreateChat(handles, name));
    return CreateChatObject(name, Controller(), result);
  });
}

HRESULT COrvix::ClearChatHistory() noexcept { return Run(kMessaging, &COrvixApi::ClearChatHistory); }

HRESULT COrvix::get_Application(BSTR name, IApplication** result) noexcept {
  return Lookup(CreateApplicationObject, name, result);
}

HRESULT COrvix::CreateSms(TSmsMessageType messageType, BSTR targetNumbers, ISmsMessage** result) noexcept {
  if (messageType == smsMessageTypeIncoming) return E_INVALIDARG;  // Before the gate; other bad types after it.
  return ReadAs(CreateSmsMessageObject, kMessaging, &COrvixApi::CreateSms, messageType, targetNumbers, result);
}

HRESULT COrvix::get_Smss(ISmsMessageCollection** result) noexcept {
  return ReadAs(BuildSmsMessageCollection, kMessaging, &COrvixApi::SearchSmss, result);
}

HRESULT COrvix::get_MissedSmss(ISmsMessageCollection** result) noexcept {
  return ReadAs(BuildSmsMessageCollection, kMessaging, &COrvixApi::SearchMissedSmss, result);
}

HRESULT COrvix::get_FileTransfers(IFileTransferCollection** result) noexcept {
  return ReadAs(BuildFileTransferCollection, kMessaging, &COrvixApi::SearchFileTransfers, result);
}

HRESULT COrvix::get_ActiveFileTransfers(IFileTransferCollection** result) noexcept {
  return ReadAs(BuildFileTransferCollection, kMessaging, &COrvixApi::SearchActiveFileTransfers, result);
}

HRESULT COrvix::FindChatUsingBlob(BSTR blob, IChat** result) noexcept {
  return ReadAs(CreateChatObject, kMessaging.MissingText(E_POINTER), &COrvixApi::FindChatUsingBlob, blob, result);
}

HRESULT COrvix::CreateChatUsingBlob(BSTR blob, IChat** result) noexcept {
  return ReadAs(CreateChatObject, kMessaging.MissingText(E_POINTER), &COrvixApi::CreateChatUsingBlob, blob, result);
}

HRESULT COrvix::SendSms(BSTR targetNumbers, BSTR messageText, BSTR replyToNumber, ISmsMessage** result) noexcept {
  return Serve(kMessaging, {targetNumbers, messageText, result}, [&] {
    ComPtr<ISmsMessage> message;
    RETURN_IF_FAILED(CreateSms(smsMessageTypeOutgoing, targetNumbers, &message));
    RETURN_IF_FAILED(message->put_Body(messageText));
    if (!Platform::TextOf(replyToNumber).empty()) RETURN_IF_FAILED(message->put_ReplyToNumber(replyToNumber));
    RETURN_IF_FAILED(message->Send());
    return message.CopyTo(result);
  });
}
