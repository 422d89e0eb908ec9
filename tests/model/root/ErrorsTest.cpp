// The codes and texts with which the link's failures reach a caller.
#include "platform/Bstr.h"
#include "platform/Object.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/PageSite.h"
#include "tests/support/RootFixture.h"
#include "tests/support/ScopedRegistryValue.h"

namespace Testing {
namespace {

using Platform::CBstr;
using Platform::Query;

class Errors : public RootFixture {
 protected:
  // An answer with no lines leaves the call waiting, which is how the tests get a time-out or a
  // failed wait.
  std::string ReadAnsweredBy(const Lines& answer) {
    client.Answer("GET MUTE", answer);
    return orvix.Get("Mute").text;
  }
};

TEST_F(Errors, EachFailureOfTheLinkHasItsText) {
  // The steps build on each other, so their order matters: first an attach that is refused, then
  // one at protocol 1, in which Groups is not available.
  client.AnswerDiscovery({CStandInClient::kRefused});
  EXPECT_EQ(orvix.Call("Attach").text, "0x80040204 Connection refused.");
  client.AnswerDiscovery({CStandInClient::kAttached});
  Attach(1);
  EXPECT_EQ(orvix.Get("Groups").text, "0x80040205 Method or property not available in current protocol version.");
  EXPECT_EQ(ReadAnsweredBy({"ERROR 68"}), "0x80040203 Protocol error.");

  // The quit message makes the wait fail and stays in the queue. It has to be taken out below, or
  // the next wait would fail in the same way instead of timing out.
  PostQuitMessage(0);
  EXPECT_EQ(ReadAnsweredBy({}), "0x80040202 Wait failed.");
  MSG quit;
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));

  root->put_Timeout(500);
  EXPECT_EQ(ReadAnsweredBy({}), "0x80040201 Wait timeout.");
  client.Refuse("GET MUTE");
  EXPECT_EQ(orvix.Get("Mute").text, "0x80040200 Not attached.");

  constexpr Text kPhone = LR"(Software\Orvix\Phone)";
  // A missing path and a path to a program that does not exist are told apart by their codes.
  const CScopedRegistryValue missing(HKEY_CURRENT_USER, kPhone, L"OrvixPath", std::nullopt);
  EXPECT_EQ(orvix.Get("Client").Call("Start").text, "0x80040207 Orvix client is not installed.");
  const CScopedRegistryValue wrong(HKEY_CURRENT_USER, kPhone, L"OrvixPath", LR"(C:\nowhere\nothing.exe)");
  EXPECT_EQ(orvix.Get("Client").Call("Start").text, "0x80040206 Failed to create Orvix process.");
}

TEST_F(Errors, AnErrorLinesTextIsLeftForTheThreadUnderTheRootsName) {
  RegisterDll();
  // The text is handed on as it came, with the space on both sides; just the word ERROR and the
  // number are cut off.
  client.Answer("GET MUTE", "ERROR 68 Access denied ");
  // VARIANT_BOOL uses 0 and -1, so a write by the failing call would replace the 7 and show.
  VARIANT_BOOL mute = 7;
  EXPECT_EQ(root->get_Mute(&mute), DISP_E_EXCEPTION);
  EXPECT_EQ(mute, 7);

  ComPtr<IErrorInfo> error;
  // GetErrorInfo hands over the thread's error object and clears it, so it can be fetched once.
  ASSERT_EQ(GetErrorInfo(0, &error), S_OK);
  CBstr description, source, helpFile;
  // Starts as another GUID, so that GUID_NULL below must have been written by the call.
  GUID guid = IID_IUnknown;
  error->GetDescription(description.Put());
  error->GetSource(source.Put());
  error->GetHelpFile(helpFile.Put());
  error->GetGUID(&guid);
  EXPECT_STREQ(description.Get(), L" Access denied ");
  EXPECT_STREQ(source.Get(), L"OrvixAuto.Orvix.1");
  EXPECT_TRUE(helpFile.View().empty());
  EXPECT_TRUE(guid == GUID_NULL);
}

TEST_F(Errors, ArgumentFailuresAndRefusalsAreBare) {
  // Clears what an earlier call may have left. S_FALSE at the end then means that none of the
  // three failures left an error object.
  SetErrorInfo(0, nullptr);
  MarkUntrusted(root.Get());
  CBstr value;
  // The root is untrusted already, yet wrong arguments are reported first: a null name as
  // E_INVALIDARG, a null output as E_POINTER. The refusal shows once both are in order.
  EXPECT_EQ(root->get_Variable(nullptr, value.Put()), E_INVALIDARG);
  EXPECT_EQ(root->get_Variable(CBstr(L"MUTE").Get(), nullptr), E_POINTER);
  EXPECT_EQ(root->get_Variable(CBstr(L"MUTE").Get(), value.Put()), E_ACCESSDENIED);
  ComPtr<IErrorInfo> error;
  EXPECT_EQ(GetErrorInfo(0, &error), S_FALSE);
}

TEST_F(Errors, AFailureNeverCarriesTheTextOfAnOlderError) {
  // Of the two spaces, one follows the code and the other is the start of the line's own text.
  EXPECT_EQ(ReadAnsweredBy({"ERROR 1 First"}), "0x80020009  First");
  EXPECT_EQ(ReadAnsweredBy({"ERROR 2"}), "0x80040203 Protocol error.");

  EXPECT_EQ(ReadAnsweredBy({"ERROR 3 Third"}), "0x80020009  Third");
  // While events are frozen, the line's text does not reach the caller. It must then get the
  // general text, and not Third from the call before.
  Query<IOleControl>(root.Get())->FreezeEvents(TRUE);
  EXPECT_EQ(ReadAnsweredBy({"ERROR 4 Fourth"}), "0x80040203 Protocol error.");
  Query<IOleControl>(root.Get())->FreezeEvents(FALSE);

  EXPECT_EQ(ReadAnsweredBy({"ERROR 5 Fifth"}), "0x80020009  Fifth");
  // An untrusted root gives the general text too, and Fifth must not come back in its place.
  MarkUntrusted(root.Get());
  client.Answer("PROTOCOL 7", "ERROR 6 Sixth");
  EXPECT_EQ(orvix.Put("Protocol", 7).text, "0x80040203 Protocol error.");
}

TEST_F(Errors, AStrayErrorLineDoesNotReplaceACallsOwnText) {
  EXPECT_EQ(ReadAnsweredBy({"ERROR 1 Own", "ERROR 2 Stray"}), "0x80020009  Own");
}

TEST_F(Errors, AFailureInsideTheErrorEventLeavesTheOuterCallItsOwnText) {
  Attach();
  CEventRecorder events(root.Get(), DIID__IOrvixEvents);
  events.OnEvent([&](const RecordedEvent& event) {
    // The call made below fails as well and raises an Error event of its own, with the number 2.
    // Without this condition the handler would set itself off again and again.
    if (event.name != "Error" || event.arguments[1].text != "68") return;
    EXPECT_EQ(orvix.Get("Variable", "ODD").text, "0x80020009  Unknown command");
  });
  // The inner failure has its own text on the same thread, Unknown command, which must not replace
  // the outer one.
  EXPECT_EQ(ReadAnsweredBy({"ERROR 68 Access denied"}), "0x80020009  Access denied");
}

TEST_F(Errors, TwelveInterfacesSayThatTheyGiveTexts) {
  const auto support = Query<ISupportErrorInfo>(root.Get());
  for (const IID& iid : {IID_IOrvix, IID_IOrvixApplication, IID_IOrvixCall, IID_IOrvixChat, IID_IOrvixChatMessage,
                         IID_IOrvixClient, IID_IOrvixConference, IID_IOrvixGroup, IID_IOrvixSettings, IID_IOrvixSms,
                         IID_IOrvixUser, IID_IOrvixVoicemail}) {
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(iid), S_OK) << std::hex << iid.Data1;
  }
  // The root has the first three of these interfaces too, but promises no error texts for them.
  for (const IID& iid : {IID_IOrvixChatMember, IID_IOrvixPlugin, IID_IOrvixFileTransfer, IID_IDispatch}) {
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(iid), S_FALSE) << std::hex << iid.Data1;
  }
}

}  // namespace
}  // namespace Testing
