// The current user's profile and balance.
#include "platform/Bstr.h"
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using OwnProfile = ObjectFixture;

TEST_F(OwnProfile, Texts) {
  const LateBound profile = orvix.Get("CurrentUserProfile");
  const std::vector<Reading> writable = {
      {"FullName", "FULLNAME"},
      {"Birthday", "BIRTHDAY"},
      {"Languages", "LANGUAGES"},
      {"Country", "COUNTRY"},
      {"Province", "PROVINCE"},
      {"City", "CITY"},
      {"PhoneHome", "PHONE_HOME"},
      {"PhoneOffice", "PHONE_OFFICE"},
      {"PhoneMobile", "PHONE_MOBILE"},
      {"Homepage", "HOMEPAGE"},
      {"About", "ABOUT"},
      {"MoodText", "MOOD_TEXT"},
      {"CallForwardRules", "CALL_FORWARD_RULES"},
      {"RichMoodText", "RICH_MOOD_TEXT"},
  };
  ExpectReadings(profile, "PROFILE ", writable);
  for (const Reading& row : writable) {
    Expect(profile, Put(row.use.name, row.value), {{std::string("SET PROFILE ") + row.word + ' ' + row.value}});
  }
  ExpectReadings(profile, "PROFILE ",
                 {
                     {"BalanceCurrency", "PSTN_BALANCE_CURRENCY"},
                     {"IPCountry", "IPCOUNTRY"},
                     {"ValidatedSmsNumbers", "SMS_VALIDATED_NUMBERS"},
                 });
}

TEST_F(OwnProfile, Conversions) {
  const LateBound profile = orvix.Get("CurrentUserProfile");
  ExpectReadings(profile, "PROFILE ",
                 {
                     {"Sex", "SEX", "MALE", "0"},
                     {"Sex", "SEX", "female", "1"},
                     {"Sex", "SEX", "MALE ", "-1"},
                     {"Timezone", "TIMEZONE", "90000", "1"},
                     {"Timezone", "TIMEZONE", "84600", "0"},
                     {"Timezone", "TIMEZONE", "82800", "-1"},
                     {"Timezone", "TIMEZONE", "", "-24"},
                     {"Timezone", "TIMEZONE", "-2147483648", "-596547"},
                     {"CallNoAnswerTimeout", "CALL_NOANSWER_TIMEOUT", "65551", "15"},
                     {"CallApplyCF", "CALL_APPLY_CF", "TRUE", "True"},
                     {"CallApplyCF", "CALL_APPLY_CF", "true", "False"},
                     {"CallSendToVM", "CALL_SEND_TO_VM", "TRUE", "True"},
                     {"Balance", "PSTN_BALANCE", " -50c", "-50"},
                 });
  ExpectExchanges(profile, {
                               {Put("Sex", usexMale), "SET PROFILE SEX MALE"},
                               {Put("Sex", 7), "SET PROFILE SEX FEMALE"},
                               {Put("Timezone", -5), "SET PROFILE TIMEZONE 68400"},
                               {Put("Timezone", 2'147'483'647), "SET PROFILE TIMEZONE 82800"},
                               {Put("CallNoAnswerTimeout", -15), "SET PROFILE CALL_NOANSWER_TIMEOUT -15"},
                               {Put("CallApplyCF", true), "SET PROFILE CALL_APPLY_CF TRUE"},
                               {Put("CallSendToVM", kOne), "SET PROFILE CALL_SEND_TO_VM FALSE"},
                           });
  ExpectLocal(profile, {{Put("Sex", usexUnknown), kInvalidArgument}});
}

TEST_F(OwnProfile, TheBalanceIsExactToTheCent) {
  const struct {
    const char *cents, *currency, *text;
  } rows[] = {
      {"123456789", "USD", "$ 1234567.89"},
      {"-50", "GBP", "\u00A3 -0.50"},
      {"-2147483648", "RUB", "\u0440\u0443\u0431 -21474836.48"},
      {"100", "ZWD", "$ 1.00"},
      {"5", "usd", "usd 0.05"},
      {"", "US", "US 0.00"},
      {"1234", "", "\u20AC 12.34"},
  };
  for (const auto& [cents, currency, text] : rows) {
    Expect(orvix.Get("CurrentUserProfile"), "BalanceToText",
           {Read("PROFILE PSTN_BALANCE", cents), Read("PROFILE PSTN_BALANCE_CURRENCY", currency)}, text);
  }
}

TEST_F(OwnProfile, ABalanceWithoutACurrencyGivesSFalse) {
  ComPtr<IProfile> profile;
  ASSERT_EQ(root->get_CurrentUserProfile(&profile), S_OK);
  Platform::CBstr text;
  client.Answer("GET PROFILE PSTN_BALANCE", "PROFILE PSTN_BALANCE 1");
  client.Answer("GET PROFILE PSTN_BALANCE_CURRENCY", "PROFILE PSTN_BALANCE_CURRENCY EUR");
  EXPECT_EQ(profile->get_BalanceToText(text.Put()), S_OK);
  client.Answer("GET PROFILE PSTN_BALANCE_CURRENCY", "PROFILE PSTN_BALANCE_CURRENCY");
  EXPECT_EQ(profile->get_BalanceToText(text.Put()), S_FALSE);
}

}  // namespace
}  // namespace Testing
