#include <gmock/gmock.h>

#include <atomic>
#include <set>
#include <thread>

#include "link/Text.h"
#include "platform/Bstr.h"
#include "platform/Variant.h"
#include "tests/support/Dll.h"

namespace {

using Platform::CBstr;

ComPtr<IConversion> SharedConversion() { return Testing::CreateInstance<IConversion>(CLSID_Conversion); }

/// The class object's one instance, which every test leaves in English.
class CConversionTest : public testing::Test {
 protected:
  void TearDown() override { SetLanguage(L"en"); }

  void SetLanguage(Text code) { EXPECT_EQ(m_conversion->put_Language(CBstr(code).Get()), S_OK); }

  std::wstring Language() {
    CBstr code;
    EXPECT_EQ(m_conversion->get_Language(code.Put()), S_OK);
    return {code.Get(), SysStringLen(code.Get())};
  }

  template <class Enumeration>
  std::wstring TextOf(HRESULT (STDMETHODCALLTYPE IConversion::*method)(Enumeration, BSTR*), int value) {
    CBstr text;
    EXPECT_EQ((m_conversion.Get()->*method)(static_cast<Enumeration>(value), text.Put()), S_OK);
    return std::wstring(text.View());
  }

  /// The values from 0 up have the texts in `list`, and those on either side of them are unknown.
  void ExpectTexts(auto method, Text list) {
    std::vector<Text> texts;
    OrvixLink::Tokenize(list, texts, L"|");
    int value = 0;
    for (const Text text : texts) EXPECT_EQ(TextOf(method, value++), std::wstring(text));
    for (const int other : {INT_MIN, -1, value, INT_MAX}) EXPECT_EQ(TextOf(method, other), L"Unknown");
  }

  template <class Enumeration>
  Enumeration ValueOf(HRESULT (STDMETHODCALLTYPE IConversion::*method)(BSTR, Enumeration*), Text word) {
    Enumeration value{};
    EXPECT_EQ((m_conversion.Get()->*method)(CBstr(word).Get(), &value), S_OK);
    return value;
  }

  ComPtr<IConversion> m_conversion = SharedConversion();
};

TEST_F(CConversionTest, ShowsEveryValueInEnglishAtFirst) {
  EXPECT_EQ(Language(), L"en");
  ExpectTexts(&IConversion::AttachmentStatusToText,
              L"Success|Pending Authorization|Refused|Not Available|API Available");
  ExpectTexts(&IConversion::BuddyStatusToText,
              L"Never Been In Friendlist|Deleted From Friendlist|Pending Authorization|Friend");
  ExpectTexts(&IConversion::CallFailureReasonToText,
              L"Misc error|User/phone number does not exist|User is offline|No proxy found|Session terminated|No "
              L"common codec found|Sound I/O error|Problem with remote sound device|Call blocked by "
              L"recipient|Recipient not a friend|Current user not authorized by recipient|Sound recording error");
  ExpectTexts(
      &IConversion::CallStatusToText,
      L"Never placed|Routing|Playing Early Media|Sorry, call failed!|Calling|Call in Progress|On "
      L"Hold|Finished|Missed|Refused|Busy|Cancelled|On Local Hold|On Remote Hold|Buffering Greeting|Playing "
      L"Greeting|Recording|Uploading Voicemail|Voicemail Has Been Sent|Voicemail Has Been Cancelled|Voicemail Failed");
  ExpectTexts(&IConversion::CallTypeToText,
              L"Incoming Telephone Call|Outgoing Telephone Call|Incoming Peer-to-Peer Call|Outgoing Peer-to-Peer Call");
  ExpectTexts(&IConversion::CallVideoSendStatusToText,
              L"Not Available|Available|Starting|Rejected|Running|Stopping|Paused");
  ExpectTexts(&IConversion::CallVideoStatusToText, L"No Video|Video Send|Video Receive|Video Send and Receive");
  ExpectTexts(&IConversion::ChatLeaveReasonToText,
              L"User Not Found|User Incapable|Adder Must Be Friend|Added Must Be Authorized|Add Declined|Unsubscribed");
  ExpectTexts(&IConversion::ChatMessageStatusToText, L"Sending|Sent|Received|Read");
  ExpectTexts(&IConversion::ChatMessageTypeToText,
              L"Created Chat With|Saw Members|Added Members|Set Topic|Said|Left|Emoted");
  ExpectTexts(&IConversion::ChatStatusToText, L"Legacy Dialog|Dialog|Multi Need Accept|Multi Subscribed|Unsubscribed");
  ExpectTexts(&IConversion::ConnectionStatusToText, L"Offline|Connecting|Pausing|Online");
  ExpectTexts(&IConversion::GroupTypeToText,
              L"Custom|All Users|All Friends|Orvix Friends|OrvixOut Friends|Online Friends|Pending "
              L"Authorization|Recently Contacted Users|Waiting My Authorization|Authorized By Me|Blocked By "
              L"Me|Ungrouped Friends|Shared Group|Proposed Shared Group");
  ExpectTexts(&IConversion::OnlineStatusToText, L"Offline|Online|Away|Not Available|Do Not Disturb|OrvixOut|OrvixMe");
  ExpectTexts(&IConversion::SmsMessageStatusToText,
              L"Received|Read|Composing|Sending to Server|Sent to Server|Delivered|Some Targets Failed|Failed");
  ExpectTexts(&IConversion::SmsMessageTypeToText,
              L"Incoming|Outgoing|Confirmation Code Request|Confirmation Code Submit");
  ExpectTexts(&IConversion::SmsTargetStatusToText,
              L"Undefined|Analyzing|Acceptable|Not Routable|Delivery Pending|Delivery Successful|Delivery Failed");
  ExpectTexts(&IConversion::UserSexToText, L"Male|Female");
  ExpectTexts(&IConversion::UserStatusToText,
              L"Offline|Online|Away|Not Available|Do Not Disturb|Invisible|Logged Out|Orvix Me");
  ExpectTexts(&IConversion::VoicemailFailureReasonToText,
              L"No Error|Misc Error|Connect Error|No Voicemail Privilege|No Such Voicemail|File Read Error|File Write "
              L"Error|Recording Error|Playback Error");
  ExpectTexts(&IConversion::VoicemailStatusToText,
              L"Not Downloaded|Downloading|Unplayed|Buffering|Playing|Played|Blank|Recording "
              L"Voicemail|Recorded|Uploading|Uploaded|Deleting|Failed");
  ExpectTexts(&IConversion::VoicemailTypeToText, L"Incoming|Default Greeting|Custom Greeting|Outgoing");
}

TEST_F(CConversionTest, ReadsProtocolWordsAndNoDisplayTexts) {
  EXPECT_EQ(ValueOf(&IConversion::TextToAttachmentStatus, L"REFUSED"), apiAttachRefused);
  EXPECT_EQ(ValueOf(&IConversion::TextToBuddyStatus, L"3"), budFriend);
  EXPECT_EQ(ValueOf(&IConversion::TextToCallStatus, L"RINGING"), clsRinging);
  EXPECT_EQ(ValueOf(&IConversion::TextToCallType, L"INCOMING_PSTN"), cltIncomingPSTN);
  EXPECT_EQ(ValueOf(&IConversion::TextToCallType, L"Incoming Telephone Call"), cltUnknown);
  EXPECT_EQ(ValueOf(&IConversion::TextToOnlineStatus, L" online "), olsOnline);
}

TEST_F(CConversionTest, EachCodeSelectsItsTable) {
  const std::pair<Text, WORD> codes[] = {
      {L"en", 1214}, {L"ru", 1215}, {L"ko", 1216}, {L"ar", 1217}, {L"bg", 1218}, {L"cs", 1219}, {L"cz", 1219},
      {L"zh", 1220}, {L"da", 1221}, {L"de", 1222}, {L"el", 1223}, {L"es", 1224}, {L"et", 1225}, {L"fi", 1226},
      {L"fr", 1227}, {L"he", 1228}, {L"hu", 1229}, {L"it", 1230}, {L"ja", 1231}, {L"nl", 1232}, {L"no", 1233},
      {L"pl", 1234}, {L"pb", 1235}, {L"pp", 1235}, {L"pt", 1236}, {L"ro", 1237}, {L"sv", 1238}, {L"se", 1238},
      {L"tr", 1239}, {L"x1", 1240}, {L"DE", 1214}, {L"", 1214},   {L"d", 1214},  {L"deu", 1214}};
  std::set<std::wstring> texts;
  for (const auto& [code, id] : codes) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(code)));
    const HMODULE dll = Testing::Dll();
    HRSRC resource = FindResourceExW(dll, L"Lang", MAKEINTRESOURCEW(id), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    ASSERT_TRUE(resource);
    const Text table(static_cast<const wchar_t*>(LockResource(LoadResource(dll, resource))),
                     SizeofResource(dll, resource) / sizeof(wchar_t));
    EXPECT_TRUE(table.starts_with(L"\uFEFFs") && table.ends_with(L"\r\n"));
    EXPECT_EQ(std::ranges::count(table, L'\r'), 217);

    SetLanguage(code);
    EXPECT_EQ(Language(), code);
    const std::wstring text = TextOf(&IConversion::CallFailureReasonToText, callFailureReasonNoUser);
    EXPECT_NE(table.find(L"\r\nsCALL_FAILREASON_NO_USER=" + text + L"\r\n"), Text::npos);
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 27u);
}

TEST_F(CConversionTest, MissingArgumentsChangeNothing) {
  SetLanguage(L"ru");
  EXPECT_EQ(m_conversion->put_Language(nullptr), E_POINTER);
  EXPECT_EQ(m_conversion->get_Language(nullptr), E_POINTER);
  EXPECT_EQ(m_conversion->CallStatusToText(clsBusy, nullptr), E_POINTER);
  EXPECT_EQ(m_conversion->TextToCallStatus(CBstr(L"BUSY").Get(), nullptr), E_POINTER);
  TCallStatus status = clsBusy;
  EXPECT_EQ(m_conversion->TextToCallStatus(nullptr, &status), S_OK);
  EXPECT_EQ(status, clsUnknown);
  EXPECT_EQ(Language(), L"ru");
  EXPECT_EQ(TextOf(&IConversion::CallStatusToText, clsBusy), L"Занято");
}

TEST_F(CConversionTest, AnswersAScript) {
  std::wstring name = L"usersextotext";
  LPOLESTR names = name.data();
  DISPID id = 0;
  ASSERT_EQ(m_conversion->GetIDsOfNames(IID_NULL, &names, 1, 0, &id), S_OK);
  EXPECT_EQ(id, 9);
  Platform::CVariant sex, text;
  sex.vt = VT_I2;
  sex.iVal = usexFemale;
  DISPPARAMS arguments{&sex, nullptr, 1, 0};
  ASSERT_EQ(m_conversion->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &arguments, &text, nullptr, nullptr), S_OK);
  ASSERT_EQ(text.vt, VT_BSTR);
  EXPECT_STREQ(text.bstrVal, L"Female");
}

TEST_F(CConversionTest, ThreadsThatChangeTheLanguageGetWholeTexts) {
  // The long code selects English, and takes long enough to copy for another thread to replace it meanwhile.
  const std::wstring codes[] = {L"ru", std::wstring(600'000, L'x')};
  std::atomic<size_t> finished = 0;
  std::vector<std::jthread> threads;
  for (const Text code : codes) {
    threads.emplace_back([&, code] {
      ASSERT_EQ(CoInitialize(nullptr), S_OK);
      EXPECT_EQ(SharedConversion().Get(), m_conversion.Get());
      for (int round = 1; finished < std::size(codes) && !HasFailure(); ++round) {
        if (round == 100) ++finished;  // The quicker thread goes on until the slower one has finished too.
        SetLanguage(code);
        EXPECT_EQ(std::ranges::count(codes, Language()), 1);
        EXPECT_THAT(TextOf(&IConversion::CallStatusToText, clsBusy), testing::AnyOf(L"Busy", L"Занято"));
      }
      CoUninitialize();
    });
  }
  threads.clear();
}

TEST_F(CConversionTest, TheSharedObjectOutlivesItsCallersWithoutLockingTheModule) {
  SetLanguage(L"de");
  EXPECT_EQ(Testing::DllCanUnloadNow(), S_FALSE);
  m_conversion.Reset();
  EXPECT_EQ(Testing::DllCanUnloadNow(), S_OK);
  m_conversion = SharedConversion();
  EXPECT_EQ(Language(), L"de");
}

TEST_F(CConversionTest, RefusesAggregation) {
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(Testing::DllGetClassObject(CLSID_Conversion, factory), S_OK);
  ComPtr<IUnknown> inner;
  EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_PPV_ARGS(&inner)), CLASS_E_NOAGGREGATION);
  EXPECT_FALSE(inner);
}

}  // namespace
