#include <gmock/gmock.h>

#include <bit>

#include "link/Text.h"

namespace OrvixLink {
namespace {

TEST(Text, TrimsTabsAndBlanksOnly) {
  EXPECT_EQ(Trim(L"\t  CALL \t"), L"CALL");
  EXPECT_EQ(Trim(L"   "), L"");
  EXPECT_EQ(Trim(L"\nCALL\r"), L"\nCALL\r");
}

TEST(Text, OnlyAToZHaveAnotherCase) {
  EXPECT_EQ(ToUpper(L"stra\u00DFe \u00E9"), L"STRA\u00DFE \u00E9");
  EXPECT_EQ(ToLower(L"@AZ[\u00C9"), L"@az[\u00C9");
  EXPECT_FALSE(EqualsNoCase(L"\u00E9", L"\u00C9"));
}

TEST(Text, TokensAreNeverEmpty) {
  std::vector<Text> tokens;
  Tokenize(L", alice, ,bob  carol,", tokens, L", ");
  EXPECT_THAT(tokens, testing::ElementsAre(L"alice", L"bob", L"carol"));
}

TEST(Text, ExactNumbersAreWholeAndInRange) {
  EXPECT_EQ(ToExactNumber<LONG>(L"-2147483648"), LONG_MIN);
  EXPECT_EQ(ToExactNumber<WORD>(L"65535"), 65535);
  for (const Text text : {L"", L"-1", L"65536", L"1 ", L" 1", L"1x", L"99999999999999999999999"}) {
    EXPECT_EQ(ToExactNumber<WORD>(text), std::nullopt) << text.data();
  }
}

TEST(Text, UnixTimesBecomeLocalDates) {
  FILETIME universal{.dwLowDateTime = 0, .dwHighDateTime = 0x01000000};
  FILETIME local;
  FileTimeToLocalFileTime(&universal, &local);
  const auto ticks = [](FILETIME time) { return std::bit_cast<LONGLONG>(time); };
  const double zoneSeconds = (ticks(local) - ticks(universal)) / 1e7;

  constexpr DATE k1970 = 25569;
  for (const LONG seconds : {0L, -1L, 1'000'000'000L, LONG_MIN, LONG_MAX}) {
    DATE date = 0;
    EXPECT_TRUE(UnixTimeToLocalDate(seconds, date));
    EXPECT_NEAR((date - k1970) * 86400, seconds + zoneSeconds, 0.01);
  }
}

}  // namespace
}  // namespace OrvixLink
