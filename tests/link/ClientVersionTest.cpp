#include <gmock/gmock.h>

#include "link/ClientVersion.h"

namespace OrvixLink {
namespace {

TEST(ClientVersion, ReadsUpToTheFirstPartThatIsNoNumber) {
  const std::pair<const wchar_t*, CClientVersion::Parts> cases[] = {
      {L"5.5.0.124", {5, 5, 0, 124}},
      {L"3.1", {3, 1}},
      {L"4.x.0.1", {4}},
      {L"4..0.1", {4}},
      {L"4.-1.0.1", {4}},
      {L"4.2 .0.1", {4}},
      {L"4. 2.0.1", {4}},
      {L"+1.3.0.0", {}},
      {L"1.+3.0.0", {1}},
      {L"-0.1", {}},
      {L"1.2.0.0x1", {1, 2, 0}},
      {L"65535.65536", {65535}},
      {L"1.2.3.4.5", {}},
      {L"1.2.3.4.", {}},
      {L"70000.1.0.1", {}},
      {L"", {}},
  };
  for (const auto& [text, parts] : cases) EXPECT_EQ(CClientVersion::Split(text), parts) << text;
}

TEST(ClientVersion, ComparesWithoutTheThirdPart) {
  const std::pair<const wchar_t*, int> cases[] = {
      {L"1.2.0.48", 0}, {L"1.2.7.48", 0},  {L"1.2.0.49", 1}, {L"1.2.5.10", -1},
      {L"1.10.0.0", 1}, {L"1.1.0.99", -1}, {L"2.0", 1},      {L"", -1},
  };
  CClientVersion version;
  for (const auto& [text, order] : cases) {
    SCOPED_TRACE(testing::Message() << text);
    version.Parse(text);
    EXPECT_EQ(version.IsEqualText(L"1.2.0.48"), order == 0);
    EXPECT_EQ(version.IsAboveText(L"1.2.0.48"), order > 0);
    EXPECT_EQ(version.IsBelowText(L"1.2.0.48"), order < 0);
    EXPECT_EQ(version.IsAtLeastText(L"1.2.0.48"), order >= 0);
  }
}

}  // namespace
}  // namespace OrvixLink
