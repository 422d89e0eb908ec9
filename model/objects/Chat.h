#pragma once

#include "model/objects/ChildObject.h"

/// A chat, known by its name.
class CChat final : public ChildObject<IChat, IOrvixChat> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Name(BSTR* result) noexcept override { return TextId(result); }
  STDMETHODIMP get_Messages(IChatMessageCollection** result) noexcept override {
    return Forward(&IOrvixChat::get_ChatMessages, result);
  }
  STDMETHODIMP get_Timestamp(DATE* result) noexcept override { return Forward(&IOrvixChat::get_ChatTimestamp, result); }
  STDMETHODIMP get_Adder(IUser** result) noexcept override { return Forward(&IOrvixChat::get_ChatAdder, result); }
  STDMETHODIMP get_Status(TChatStatus* result) noexcept override {
    return Forward(&IOrvixChat::get_ChatStatus, result);
  }
  STDMETHODIMP get_Posters(IUserCollection** result) noexcept override {
    return Forward(&IOrvixChat::get_ChatPosters, result);
  }
  STDMETHODIMP get_Members(IUserCollection** result) noexcept override {
    return Forward(&IOrvixChat::get_ChatMembers, result);
  }
  STDMETHODIMP get_Topic(BSTR* result) noexcept override { return Forward(&IOrvixChat::get_ChatTopic, result); }
  STDMETHODIMP put_Topic(BSTR value) noexcept override { return Forward(&IOrvixChat::put_ChatTopic, value); }
  STDMETHODIMP get_ActiveMembers(IUserCollection** result) noexcept override {
    return Forward(&IOrvixChat::get_ChatActiveMembers, result);
  }
  STDMETHODIMP get_FriendlyName(BSTR* result) noexcept override {
    return Forward(&IOrvixChat::get_ChatFriendlyName, result);
  }
  STDMETHODIMP OpenWindow() noexcept override { return Forward(&IOrvixChat::OpenChatWindow); }
  STDMETHODIMP SendMessage(BSTR messageText, IChatMessage** result) noexcept override {
    return Forward(&IOrvixChat::SendChatMessage, messageText, result);
  }
  STDMETHODIMP Leave() noexcept override { return Forward(&IOrvixChat::LeaveChat); }
  STDMETHODIMP AddMembers(IUserCollection* members) noexcept override {
    return Forward(&IOrvixChat::AddChatMembers, members);
  }
  STDMETHODIMP get_RecentMessages(IChatMessageCollection** result) noexcept override {
    return Forward(&IOrvixChat::get_ChatRecentMessages, result);
  }
  STDMETHODIMP get_Bookmarked(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixChat::get_ChatBookmarked, result);
  }
  STDMETHODIMP Bookmark() noexcept override { return Forward(&IOrvixChat::BookmarkChat); }
  STDMETHODIMP Unbookmark() noexcept override { return Forward(&IOrvixChat::UnbookmarkChat); }
  STDMETHODIMP get_TopicXML(BSTR* result) noexcept override { return Forward(&IOrvixChat::get_ChatTopicXML, result); }
  STDMETHODIMP put_TopicXML(BSTR value) noexcept override { return Forward(&IOrvixChat::put_ChatTopicXML, value); }
  STDMETHODIMP get_MemberObjects(IChatMemberCollection** result) noexcept override {
    return Forward(&IOrvixChat::get_ChatMemberObjects, result);
  }
  STDMETHODIMP get_Blob(BSTR* result) noexcept override { return Forward(&IOrvixChat::get_ChatBlob, result); }
  STDMETHODIMP get_Options(LONG* result) noexcept override { return Forward(&IOrvixChat::get_ChatOptions, result); }
  STDMETHODIMP put_Options(LONG value) noexcept override { return Forward(&IOrvixChat::put_ChatOptions, value); }
  STDMETHODIMP get_PasswordHint(BSTR* result) noexcept override {
    return Forward(&IOrvixChat::get_ChatPasswordHint, result);
  }
  STDMETHODIMP SetPassword(BSTR password, BSTR hint) noexcept override {
    return Forward(&IOrvixChat::SetChatPassword, password, hint);
  }
  STDMETHODIMP get_GuideLines(BSTR* result) noexcept override {
    return Forward(&IOrvixChat::get_ChatGuideLines, result);
  }
  STDMETHODIMP put_GuideLines(BSTR value) noexcept override { return Forward(&IOrvixChat::put_ChatGuideLines, value); }
  STDMETHODIMP get_Description(BSTR* result) noexcept override {
    return Forward(&IOrvixChat::get_ChatDescription, result);
  }
  STDMETHODIMP put_Description(BSTR value) noexcept override {
    return Forward(&IOrvixChat::put_ChatDescription, value);
  }
  STDMETHODIMP get_DialogPartner(BSTR* result) noexcept override {
    return Forward(&IOrvixChat::get_ChatDialogPartner, result);
  }
  STDMETHODIMP get_ActivityTimestamp(DATE* result) noexcept override {
    return Forward(&IOrvixChat::get_ChatActivityTimestamp, result);
  }
  STDMETHODIMP get_MyRole(TChatMemberRole* result) noexcept override {
    return Forward(&IOrvixChat::get_ChatMyRole, result);
  }
  STDMETHODIMP get_Applicants(IUserCollection** result) noexcept override {
    return Forward(&IOrvixChat::get_ChatApplicants, result);
  }
  STDMETHODIMP Join() noexcept override { return Forward(&IOrvixChat::JoinChat); }
  STDMETHODIMP Kick(BSTR handle) noexcept override { return Forward(&IOrvixChat::KickChatMember, handle); }
  STDMETHODIMP KickBan(BSTR handle) noexcept override { return Forward(&IOrvixChat::KickBanChatMember, handle); }
  STDMETHODIMP Disband() noexcept override { return Forward(&IOrvixChat::DisbandChat); }
  STDMETHODIMP EnterPassword(BSTR password) noexcept override {
    return Forward(&IOrvixChat::EnterChatPassword, password);
  }
  STDMETHODIMP ClearRecentMessages() noexcept override { return Forward(&IOrvixChat::ClearChatRecentMessages); }
  STDMETHODIMP AcceptAdd() noexcept override { return Forward(&IOrvixChat::AcceptSharedGroupAdd); }
  STDMETHODIMP put_AlertString(BSTR value) noexcept override {
    return Forward(&IOrvixChat::put_ChatAlertString, value);
  }
  STDMETHODIMP get_Type(TChatType* result) noexcept override { return Forward(&IOrvixChat::get_ChatType, result); }
  STDMETHODIMP get_MyStatus(TChatMyStatus* result) noexcept override {
    return Forward(&IOrvixChat::get_ChatMyStatus, result);
  }
};
