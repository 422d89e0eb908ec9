#include "model/objects/Profile.h"

#include <string>

#include "link/Values.h"
#include "model/objects/Money.h"
#include "platform/Variant.h"

using Platform::CBstr;

namespace {

// The client keeps a time zone as seconds, shifted by one day so that they are never negative.
constexpr LONGLONG kHour = 3600;
constexpr LONGLONG kDay = 24 * kHour;

LONGLONG ToHours(Text value) { return (OrvixLink::ToNumber(value) - kDay) / kHour; }

TUserSex ToSex(Text value) noexcept {
  if (OrvixLink::EqualsNoCase(value, L"MALE")) return usexMale;
  return OrvixLink::EqualsNoCase(value, L"FEMALE") ? usexFemale : usexUnknown;
}

}  // namespace

HRESULT CProfile::get_Sex(TUserSex* result) noexcept { return GetAs(ToSex, L"SEX", result); }

HRESULT CProfile::put_Sex(TUserSex value) noexcept {
  return value == usexUnknown ? E_INVALIDARG : Put(L"SEX", value == usexMale ? L"MALE" : L"FEMALE");
}

HRESULT CProfile::get_Timezone(LONG* result) noexcept { return GetAs(ToHours, L"TIMEZONE", result); }

HRESULT CProfile::put_Timezone(LONG value) noexcept {
  return PutNumber(L"TIMEZONE", static_cast<LONG>(value * kHour + kDay));
}

HRESULT CProfile::get_BalanceToText(BSTR* result) noexcept {
  if (!result) return E_POINTER;
  return InSteps([&] {
    LONG cents = 0;
    CBstr currency;
    RETURN_IF_FAILED(get_Balance(&cents));
    RETURN_IF_FAILED(get_BalanceCurrency(currency.Put()));
    const bool named = !currency.View().empty();
    RETURN_IF_FAILED(Platform::OutputText(FormatMoney(cents, named ? currency.View() : L"EUR"), result));
    return named ? S_OK : S_FALSE;
  });
}

VARIANT_BOOL CProfile::ToFlag(Text value) noexcept { return Platform::ToVariantBool(OrvixLink::IsExactlyTrue(value)); }

HRESULT CProfile::GetText(Text word, BSTR* result) noexcept {
  if (!m_parent) return E_POINTER;
  return InSteps([&] { return m_parent->get_Profile(CBstr(word).Get(), result); });
}

HRESULT CProfile::Put(Text word, Text value) noexcept {
  if (!m_parent) return E_POINTER;
  return InSteps([&] { return m_parent->put_Profile(CBstr(word).Get(), CBstr(value).Get()); });
}

HRESULT CProfile::PutNumber(Text word, LONG value) noexcept {
  return Platform::Barrier([&] { return Put(word, std::to_wstring(value)); });
}

HRESULT CProfile::PutFlag(Text word, VARIANT_BOOL value) noexcept {
  return Put(word, OrvixLink::TrueOrFalse(Platform::IsTrue(value)));
}
