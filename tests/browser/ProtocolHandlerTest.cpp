/*
 * Drives the handler of orvixauto URLs, both through whole navigations and by direct calls with
 * CSink in the browser's place. For a known URL, Start shows a settings dialog and then announces
 * a small fixed page, which Read hands out piece by piece while the sink records the reports. The
 * dialog's expectation must be queued before Start or Navigate. The page can be read from a
 * successful Start until Terminate or, if the request is locked, until UnlockRequest.
 */
#include "platform/Win32.h"

#include <wininet.h>

#include <filesystem>
#include <fstream>

#include "platform/Utf8.h"
#include "resources/dialogs/Dialogs.h"
#include "tests/browser/BrowserFixture.h"
#include "tests/support/Dll.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr const wchar_t* kUrl = L"orvixauto:openzonesettings";
// The page is 117 characters long, a number that the expected reports and the split reads below
// rely on.
constexpr std::string_view kPage =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head><title></title></head><body></body>"
    "</html>";

/// The browser's end of one navigation, which writes down what it is told.
class CSink final : public Platform::CObject<IInternetProtocolSink, IInternetBindInfo> {
 public:
  // Empties the record as well, so that each call gives just the reports since the one before.
  std::vector<std::string> Take() { return std::exchange(m_reports, {}); }

  // Handed to the handler by GetBindInfo, so it must be set before Start.
  DWORD bindFlags = 0;
  std::wstring cacheFile;

 private:
  STDMETHODIMP ReportProgress(ULONG status, LPCWSTR text) override {
    // The cache file's name is kept apart from the reports, as a test needs it to open the file.
    if (status != BINDSTATUS_CACHEFILENAMEAVAILABLE) return Note("progress ", status, ' ', Platform::ToUtf8(text));
    cacheFile = text;
    return S_OK;
  }
  STDMETHODIMP ReportData(DWORD flags, ULONG done, ULONG all) override {
    return Note("data ", flags, ' ', done, '/', all);
  }
  STDMETHODIMP ReportResult(HRESULT result, DWORD error, LPCWSTR) override {
    return Note("result ", std::hex, result, ' ', std::dec, error);
  }
  STDMETHODIMP GetBindInfo(DWORD* flags, BINDINFO*) override { return Platform::Output(bindFlags, flags); }
  STDMETHODIMP GetBindString(ULONG, LPOLESTR*, ULONG, ULONG*) override { return E_NOTIMPL; }
  STDMETHODIMP Switch(PROTOCOLDATA*) override { return E_NOTIMPL; }

  HRESULT Note(const auto&... pieces) {
    // A new stream for each report keeps std::hex from leaking into the next one.
    std::ostringstream line;
    (line << ... << pieces);
    m_reports.push_back(line.str());
    return S_OK;
  }

  std::vector<std::string> m_reports;
};

class CProtocolHandlerTest : public CBrowserFixture {
 protected:
  CProtocolHandlerTest() { Platform::Create<CSink>(m_sink.GetAddressOf()); }

  HRESULT Start(const wchar_t* url, DWORD flags = 0) {
    // One object plays both roles, taking the reports and answering GetBindInfo.
    return m_handler->Start(url, m_sink.Get(), m_sink.Get(), flags, 0);
  }

  std::pair<HRESULT, std::string_view> Read(ULONG capacity) {
    // Starts at 1 so that a failing Read that leaves the count alone shows up as a stray
    // character.
    ULONG count = 1;
    const HRESULT result = m_handler->Read(m_buffer, capacity, &count);
    // The view points into m_buffer, so it holds only until the next Read, and the capacity must
    // not exceed the buffer's 256 bytes.
    return {result, {m_buffer, count}};
  }

  ComPtr<CSink> m_sink;
  ComPtr<IInternetProtocol> m_handler = CreateInstance<IInternetProtocol>(CLSID_IEProtocolHandler);
  char m_buffer[256];
};

TEST_F(CProtocolHandlerTest, ALinkOpensTheSettingsAndLeadsToAnEmptyPage) {
  // Upper and lower case are alike, "%68" is read as "h", and what follows the question mark does
  // not matter.
  for (const auto& [url, heading] :
       {std::pair{L"OrvixAuto:OPENZONESETTINGS", "zones"}, {L"orvixauto:open%68ostsettings?from=page", "web sites"}}) {
    m_user.Expect([&](HWND dialog) { EXPECT_THAT(ItemText(dialog, IDC_HEADING), EndsWith(heading)); });
    std::string page;
    EXPECT_EQ(Navigate(url, &page), S_OK);
    EXPECT_EQ(page, kPage);
  }
  EXPECT_HRESULT_FAILED(Navigate(L"orvixauto:opensesame"));
}

TEST_F(CProtocolHandlerTest, HandsThePageOutInPieces) {
  EXPECT_EQ(Read(64), std::pair(INET_E_DOWNLOAD_FAILURE, kPage.substr(0, 0)));
  m_user.Expect();
  ASSERT_EQ(Start(kUrl), S_OK);
  // The whole page is announced during Start, before anything has been read.
  EXPECT_THAT(m_sink->Take(), ElementsAre("progress 13 text/html", "progress 1 ", "progress 2 ", "data 13 117/117"));
  EXPECT_EQ(Read(64), std::pair(S_OK, kPage.substr(0, 64)));
  // Only 117 - 64 = 53 characters are left for this read. S_FALSE comes along with the last piece
  // already, and again with an empty one after it.
  EXPECT_EQ(Read(64), std::pair(S_FALSE, kPage.substr(64)));
  EXPECT_EQ(Read(64), std::pair(S_FALSE, kPage.substr(117)));
  // Three reads leave only two data reports and one result: reading on past the end tells the sink
  // nothing more.
  EXPECT_THAT(m_sink->Take(), ElementsAre("data 2 64/117", "data 4 117/117", "result 0 0"));
  EXPECT_EQ(m_handler->Terminate(0), S_OK);
  EXPECT_EQ(Read(64).first, INET_E_DOWNLOAD_FAILURE);
}

TEST_F(CProtocolHandlerTest, ALockKeepsThePageAndItsCacheFileOpenBeyondTheEnd) {
  DeleteUrlCacheEntryW(kUrl);  // The URL moniker asks for a file too.
  m_sink->bindFlags = BINDF_NEEDFILE;
  m_user.Expect();
  ASSERT_EQ(Start(kUrl), S_OK);
  std::string cached;
  // The page has no line break, so a single getline takes in the whole file.
  std::getline(std::ifstream(std::filesystem::path(m_sink->cacheFile)), cached);
  EXPECT_EQ(cached, kPage);

  m_handler->LockRequest(0);
  m_handler->Terminate(0);
  // Drops what Start reported, so that the check after the read shows that a terminated handler no
  // longer talks to its sink.
  m_sink->Take();
  EXPECT_EQ(Read(200), std::pair(S_FALSE, kPage));
  EXPECT_THAT(m_sink->Take(), IsEmpty());
  // The lock still holds the file open, which makes the deletion fail; after UnlockRequest the
  // same call succeeds.
  EXPECT_FALSE(DeleteUrlCacheEntryW(kUrl));
  m_handler->UnlockRequest();
  EXPECT_EQ(Read(200).first, INET_E_DOWNLOAD_FAILURE);
  EXPECT_TRUE(DeleteUrlCacheEntryW(kUrl));
}

TEST_F(CProtocolHandlerTest, SurvivesANavigationThatIsGivenUpWhileTheDialogIsOpen) {
  // Start is still running at this point. The test gives up its own reference, yet the handler
  // must last until Start returns, and must then report nothing more.
  m_user.Expect([&](HWND) {
    m_handler->Terminate(0);
    m_handler.Reset();
    m_sink->Take();
  });
  EXPECT_EQ(Start(kUrl), S_OK);
  EXPECT_THAT(m_sink->Take(), IsEmpty());
}

TEST_F(CProtocolHandlerTest, FindsNothingAtAnyOtherUrl) {
  // Long enough to try the limits of the path, the query and the scheme in turn.
  const std::wstring filler(5000, L'x');
  for (const std::wstring& url : std::initializer_list<std::wstring>{
           L"", L"orvixauto", L"orvixauto:", L"orvixauto:openzone", L"orvixauto:openzonesettings/",
           L"orvixauto://host/openzonesettings", L"other:openzonesettings", kUrl + filler, kUrl + (L'?' + filler),
           filler + L":openzonesettings"}) {
    SCOPED_TRACE(Platform::ToUtf8(url.substr(0, 40)));
    EXPECT_EQ(Start(url.c_str()), E_FAIL);
    // Start itself returns a plain E_FAIL; the precise error and the 404 reach the browser as the
    // last report.
    EXPECT_EQ(m_sink->Take().back(), "result 800c0006 404");
  }
}

TEST_F(CProtocolHandlerTest, StartsNothingWithoutArgumentsOrForParsing) {
  EXPECT_EQ(Start(nullptr), E_INVALIDARG);
  EXPECT_EQ(m_handler->Start(kUrl, nullptr, nullptr, 0, 0), E_INVALIDARG);
  // A request to parse only succeeds without opening a dialog, so no expectation is queued.
  EXPECT_EQ(Start(kUrl, PI_PARSE_URL), S_OK);
  EXPECT_THAT(m_sink->Take(), IsEmpty());
  ULONG count;
  // With no page started, a valid call would give INET_E_DOWNLOAD_FAILURE; E_POINTER shows that
  // the pointers are checked first.
  EXPECT_EQ(m_handler->Read(nullptr, 1, &count), E_POINTER);
  EXPECT_EQ(m_handler->Read(m_buffer, 1, nullptr), E_POINTER);
}

TEST_F(CProtocolHandlerTest, TellsTheBrowserAboutItsUrls) {
  const auto info = Platform::Query<IInternetProtocolInfo>(m_handler.Get());
  // Room for the 17 characters of the security URL and its terminator. A capacity of 17 is
  // therefore one too few, while the size reported on success leaves the terminator out.
  wchar_t url[18];
  DWORD size = 0;
  EXPECT_EQ(info->ParseUrl(kUrl, PARSE_CANONICALIZE, 0, url, 18, &size, 0), INET_E_DEFAULT_ACTION);
  EXPECT_EQ(info->ParseUrl(kUrl, PARSE_SECURITY_URL, 0, url, 17, &size, 0), S_FALSE);
  EXPECT_EQ(info->ParseUrl(kUrl, PARSE_SECURITY_URL, 0, nullptr, 18, &size, 0), E_POINTER);
  EXPECT_EQ(info->ParseUrl(kUrl, PARSE_SECURITY_URL, 0, url, 18, &size, 0), S_OK);
  EXPECT_STREQ(url, L"http://127.0.0.1/");
  EXPECT_EQ(size, 17u);

  for (const QUERYOPTION option : {QUERY_CAN_NAVIGATE, QUERY_USES_NETWORK}) {
    BOOL answer = FALSE;
    // The answer is a BOOL of four bytes, so a buffer of three is too small and one of four is
    // just enough.
    EXPECT_EQ(info->QueryInfo(kUrl, option, 0, &answer, 3, &size, 0), S_FALSE);
    EXPECT_EQ(info->QueryInfo(kUrl, option, 0, nullptr, 4, &size, 0), E_POINTER);
    EXPECT_EQ(info->QueryInfo(kUrl, option, 0, &answer, 4, &size, 0), S_OK);
    EXPECT_EQ(std::pair(answer, size), std::pair(TRUE, 4ul));
  }
  EXPECT_EQ(info->QueryInfo(kUrl, QUERY_IS_SECURE, 0, url, 4, &size, 0), INET_E_DEFAULT_ACTION);
}

}  // namespace
