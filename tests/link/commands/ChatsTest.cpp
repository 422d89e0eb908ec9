#include "tests/client/StandInProcess.h"
#include "tests/link/commands/CommandRig.h"
#include "tests/support/Pump.h"
#include "tests/support/ScopedRegistryValue.h"

namespace Testing {
namespace {

constexpr Id kChat{L"#a"};

/// The link with which the shell has started the stand-in's program, which shows its command line as its title.
std::wstring TakeOpenedLink() {
  HWND window = nullptr;
  if (!PumpUntil([&] { return (window = FindWindowW(CStandInClient::kMainClass, nullptr)) != nullptr; })) return {};
  wchar_t title[1024] = {};
  EXPECT_TRUE(PumpUntil([&] { return GetWindowTextW(window, title, std::size(title)) > 0; }));
  const Platform::UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, OrvixLink::ProcessOf(window)));
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(process.get(), 60'000), WAIT_OBJECT_0);
  const Text commandLine = title;
  return std::wstring(commandLine.substr(commandLine.rfind(L"\" ") + 2));
}

TEST(Chats, Properties) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetChatTopicXML, kChat}, "GET CHAT #A TOPICXML"},
      {{&Api::GetChatMyRoleText, kChat}, "GET CHAT #A MYROLE"},
      {{&Api::GetChatMyRole, kChat}, "GET CHAT #A MYROLE", "USER", chatMemberRoleUser},
      {{&Api::GetChatTypeText, kChat}, "GET CHAT #A TYPE"},
      {{&Api::GetChatType, kChat}, "GET CHAT #A TYPE", "MULTICHAT", chatTypeMultiChat},
      {{&Api::GetChatMyStatusText, kChat}, "GET CHAT #A MYSTATUS"},
      {{&Api::GetChatMyStatus, kChat}, "GET CHAT #A MYSTATUS", "KICKED", chatStatusKicked},
      {{&Api::GetChatBookmarked, kChat}, "GET CHAT #A BOOKMARKED"},
      {{&Api::GetChatMemberObjects, kChat}, "GET CHAT #A MEMBEROBJECTS"},
      {{&Api::GetChatBlob, kChat}, "GET CHAT #A BLOB"},
      {{&Api::GetChatOptions, kChat}, "GET CHAT #A OPTIONS"},
      {{&Api::GetChatPasswordHint, kChat}, "GET CHAT #A PASSWORDHINT"},
      {{&Api::GetChatGuidelines, kChat}, "GET CHAT #A GUIDELINES"},
      {{&Api::GetChatDescription, kChat}, "GET CHAT #A DESCRIPTION"},
      {{&Api::GetChatDialogPartner, kChat}, "GET CHAT #A DIALOG_PARTNER"},
      {{&Api::GetChatActivityTimestamp, kChat}, "GET CHAT #A ACTIVITY_TIMESTAMP"},
      {{&Api::GetChatApplicants, kChat}, "GET CHAT #A APPLICANTS"},
  });
  rig.ExpectReadings<3>({
      {{&Api::GetChatFriendlyName, kChat}, "GET CHAT #A FRIENDLYNAME"},
      {{&Api::GetChatActiveMembers, kChat}, "GET CHAT #A ACTIVEMEMBERS"},
      {{&Api::GetChatTopic, kChat}, "GET CHAT #A TOPIC"},
      {{&Api::GetChatMembers, kChat}, "GET CHAT #A MEMBERS"},
      {{&Api::GetChatPosters, kChat}, "GET CHAT #A POSTERS"},
      {{&Api::GetChatAdder, kChat}, "GET CHAT #A ADDER"},
      {{&Api::GetChatTimestamp, kChat}, "GET CHAT #A TIMESTAMP"},
      {{&Api::GetChatStatusText, kChat}, "GET CHAT #A STATUS"},
      {{&Api::GetChatStatus, kChat}, "GET CHAT #A STATUS", "DIALOG", chsDialog},
  });
  rig.ExpectReadings<5>({
      {{&Api::GetChatChatMessages, kChat}, "GET CHAT #A CHATMESSAGES"},
      {{&Api::GetChatRecentChatMessages, kChat}, "GET CHAT #A RECENTCHATMESSAGES"},
  });
}

TEST(Chats, Searches) {
  CCommandRig rig;
  rig.ExpectExchanges<3>({{{&Api::SearchChats}, "SEARCH CHATS", "CHATS ", "#a, #b", "#a, #b"}});
  rig.ExpectExchanges<5>({
      {{&Api::SearchActiveChats}, "SEARCH ACTIVECHATS", "CHATS ", "#a, #b", "#a, #b"},
      {{&Api::SearchMissedChats}, "SEARCH MISSEDCHATS", "CHATS ", "#a, #b", "#a, #b"},
      {{&Api::SearchRecentChats}, "SEARCH RECENTCHATS", "CHATS ", "#a, #b", "#a, #b"},
      {{&Api::SearchBookmarkedChats}, "SEARCH BOOKMARKEDCHATS", "CHATS ", "#a, #b", "#a, #b"},
  });
}

TEST(Chats, Actions) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::AlterChatSetTopic, kChat, L"A \"b\""}, "ALTER CHAT #a SETTOPIC A \"b\"", "ALTER CHAT SETTOPIC"},
      {{&Api::AlterChatSetTopicXML, kChat, L"<b />"}, "ALTER CHAT #a SETTOPICXML <b />", "ALTER CHAT SETTOPICXML"},
      {{&Api::AlterChatBookmark, kChat}, "ALTER CHAT #a BOOKMARK", "ALTER CHAT BOOKMARK"},
      {{&Api::AlterChatUnbookmark, kChat}, "ALTER CHAT #a UNBOOKMARK", "ALTER CHAT UNBOOKMARK"},
      {{&Api::AlterChatSetOptions, kChat, L"3"}, "ALTER CHAT #a SETOPTIONS 3", "ALTER CHAT #a"},
      {{&Api::AlterChatSetPassword, kChat, L"Pw", L"A b"},
       "ALTER CHAT #a SETPASSWORD Pw A b",
       "ALTER CHAT SETPASSWORD"},
      {{&Api::AlterChatSetPassword, kChat, L"", L""}, "ALTER CHAT #a SETPASSWORD  ", "ALTER CHAT SETPASSWORD"},
      {{&Api::AlterChatSetGuidelines, kChat, L"A b"}, "ALTER CHAT #a SETGUIDELINES A b", "ALTER CHAT SETGUIDELINES"},
      {{&Api::AlterChatSetDescription, kChat, L"A b"}, "ALTER CHAT #a SETDESCRIPTION A b", "ALTER CHAT SETDESCRIPTION"},
      {{&Api::AlterChatJoin, kChat}, "ALTER CHAT #a JOIN", "ALTER CHAT JOIN"},
      {{&Api::AlterChatKick, kChat, L"Al, Bob"}, "ALTER CHAT #a KICK Al, Bob", "ALTER CHAT KICK"},
      {{&Api::AlterChatKickBan, kChat, L"Al, Bob"}, "ALTER CHAT #a KICKBAN Al, Bob", "ALTER CHAT KICKBAN"},
      {{&Api::AlterChatDisband, kChat}, "ALTER CHAT #a DISBAND", "ALTER CHAT DISBAND"},
      {{&Api::AlterChatEnterPassword, kChat, L"P w"}, "ALTER CHAT #a ENTERPASSWORD P w", "ALTER CHAT ENTERPASSWORD"},
      {{&Api::AlterChatClearRecentMessages, kChat},
       "ALTER CHAT #a CLEARRECENTMESSAGES ",
       "ALTER CHAT CLEARRECENTMESSAGES"},
      {{&Api::AlterChatAcceptAdd, kChat}, "ALTER CHAT #a ACCEPTADD", "ALTER CHAT ACCEPTADD"},
      {{&Api::AlterChatSetAlertString, kChat, L"A b"},
       "ALTER CHAT #a SETALERTSTRING =A b",
       "ALTER CHAT SETALERTSTRING"},
      {{&Api::FindChatUsingBlob, L"Bl0b"}, "CHAT FINDUSINGBLOB Bl0b", "CHAT ", "#a STATUS DIALOG", "#a"},
      {{&Api::CreateChatUsingBlob, L"Bl0b"}, "CHAT CREATEUSINGBLOB Bl0b", "CHAT ", "#a STATUS DIALOG", "#a"},
  });
  rig.ExpectExchanges<5>({
      {{&Api::ClearChatHistory}, "CLEAR CHATHISTORY"},
      {{&Api::AlterChatAddMembers, kChat, L"Al, Bob"}, "ALTER CHAT #a ADDMEMBERS Al, Bob", "ALTER CHAT ADDMEMBERS"},
      {{&Api::AlterChatLeave, kChat}, "ALTER CHAT #a LEAVE", "ALTER CHAT LEAVE"},
      {{&Api::CreateChat, L"Al, Bob"}, "CHAT CREATE al, bob", "CHAT ", "#a STATUS DIALOG", "#a"},
  });
}

TEST(Chats, NoPartOfAPasswordBecomesItsHint) {
  CCommandRig rig;
  rig.ExpectInvalid({
      {&Api::AlterChatSetPassword, kChat, L"open sesame", L"Hint"},
      {&Api::AlterChatSetPassword, kChat, L"open\tsesame", L""},
      {&Api::AlterChatSetPassword, kChat, L" sesame", L"Hint"},
  });
}

TEST(Chats, MostClientsOpenOneByCommand) {
  for (const char* version : {"2.5.0.112", "2.5.0.114"}) {
    CCommandRig(version).ExpectExchanges<5>({{{&Api::OpenChat, L"#a"}, "OPEN CHAT #a"}});
  }
}

TEST(Chats, OneReleaseOpensItThroughALinkThatNoHandleCanChange) {
  const std::wstring handler = L'"' + CStandInProcess::Path() + L"\" %1";
  const CScopedRegistryValue scheme(HKEY_CLASSES_ROOT, L"orvix", L"URL Protocol", L"");
  const CScopedRegistryValue verb(HKEY_CLASSES_ROOT, LR"(orvix\shell\open\command)", L"", handler);
  CCommandRig rig("2.5.7.113");
  const COperation open(&Api::OpenChat, kChat);

  rig.UseProtocol(2);
  rig.ExpectFailure(open, kTooOld, {});
  rig.UseProtocol(3);
  rig.ExpectFailure(open, kErrorReply, {"GET CHAT #A MEMBERS"});

  rig.client.Answer("GET CHAT #A MEMBERS", "CHAT #a MEMBERS Al.b_c-1, +15550100  eve?call&x;y \"%#\u00E9");
  ASSERT_EQ(open.Run(rig.api).result, S_OK);
  EXPECT_EQ(rig.client.TakeLines(), Lines{"GET CHAT #A MEMBERS"});
  EXPECT_EQ(TakeOpenedLink(), L"orvix:Al.b_c-1;+15550100;eve%3Fcall%26x%3By;%22%25%23%C3%A9?chat");
}

}  // namespace
}  // namespace Testing
