#include <gmock/gmock.h>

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

}  // namespace
}  // namespace OrvixLink
