#include "model/objects/Money.h"

#include <algorithm>
#include <cstdlib>

#include "link/Text.h"
#include "link/Values.h"

namespace {

struct Currency {
  Text symbol;
  Text codes;  // ISO 4217.
};

constexpr Currency CurrencySymbolMap[] = {
    {L"$",
     L"ARS AUD BBD BMD BND BOB BSD BZD CAD CLP FJD GYD HKD JMD "
     L"KYD LRD MXN NAD NZD SBD SGD SRD TTD TVD USD XCD ZWD"},
    {L"ƒ", L"ANG AWG NLG"},
    {L"₣", L"BEF FRF LUF"},
    {L"R$", L"BRL"},
    {L"₢", L"BRC"},
    {L"£", L"CYP EGP FKP GBP GGP GIP IEP IMP JEP LBP SHP SYP"},
    {L"៛", L"KHR"},
    {L"元", L"CNY TWD"},
    {L"₱", L"COP CUP DOP PHP UYU"},
    {L"₡", L"CRC SVC"},
    {L"kr", L"DKK SEK"},
    {L"€", L"EUR"},
    {L"₠", L"XEU"},
    {L"₯", L"GRD"},
    {L"₨", L"INR LKR MUR NPR PKR SCR"},
    {L"﷼", L"IRR OMR QAR SAR YER"},
    {L"₪", L"ILS"},
    {L"₤", L"ITL MTL TRL TRY VAL"},
    {L"¥", L"JPY"},
    {L"₩", L"KPW KRW"},
    {L"₭", L"LAK"},
    {L"₮", L"MNT"},
    {L"₦", L"NGN"},
    {L"S/.", L"PEN"},
    {L"руб", L"RUB"},
    {L"R", L"ZAR"},
    {L"₧", L"ESP"},
    {L"฿", L"THB"},
    {L"₫", L"VND"},
};

Text SymbolOf(Text code) {
  for (const auto& [symbol, codes] : CurrencySymbolMap) {
    if (std::ranges::count(OrvixLink::SplitIds(codes), code) != 0) return symbol;
  }
  return code;
}

}  // namespace

std::wstring FormatMoney(LONG cents, Text currency) {
  const auto [whole, fraction] = std::lldiv(std::llabs(cents), 100);
  return OrvixLink::Concat({SymbolOf(currency), cents < 0 ? L" -" : L" ", std::to_wstring(whole),
                            fraction < 10 ? L".0" : L".", std::to_wstring(fraction)});
}
