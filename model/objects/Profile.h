#pragma once

#include "model/objects/ChildObject.h"

/// The current user's profile, by way of the root's `Profile` property. Without a root it fails with E_POINTER.
class CProfile final : public ChildObject<IProfile, IOrvix, 0> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_FullName(BSTR* result) noexcept override { return GetText(L"FULLNAME", result); }
  STDMETHODIMP put_FullName(BSTR value) noexcept override { return PutText(L"FULLNAME", value); }
  STDMETHODIMP get_Birthday(BSTR* result) noexcept override { return GetText(L"BIRTHDAY", result); }
  STDMETHODIMP put_Birthday(BSTR value) noexcept override { return PutText(L"BIRTHDAY", value); }
  STDMETHODIMP get_Sex(TUserSex* result) noexcept override;
  STDMETHODIMP put_Sex(TUserSex value) noexcept override;
  STDMETHODIMP get_Languages(BSTR* result) noexcept override { return GetText(L"LANGUAGES", result); }
  STDMETHODIMP put_Languages(BSTR value) noexcept override { return PutText(L"LANGUAGES", value); }
  STDMETHODIMP get_Country(BSTR* result) noexcept override { return GetText(L"COUNTRY", result); }
  STDMETHODIMP put_Country(BSTR value) noexcept override { return PutText(L"COUNTRY", value); }
  STDMETHODIMP get_Province(BSTR* result) noexcept override { return GetText(L"PROVINCE", result); }
  STDMETHODIMP put_Province(BSTR value) noexcept override { return PutText(L"PROVINCE", value); }
  STDMETHODIMP get_City(BSTR* result) noexcept override { return GetText(L"CITY", result); }
  STDMETHODIMP put_City(BSTR value) noexcept override { return PutText(L"CITY", value); }
  STDMETHODIMP get_PhoneHome(BSTR* result) noexcept override { return GetText(L"PHONE_HOME", result); }
  STDMETHODIMP put_PhoneHome(BSTR value) noexcept override { return PutText(L"PHONE_HOME", value); }
  STDMETHODIMP get_PhoneOffice(BSTR* result) noexcept override { return GetText(L"PHONE_OFFICE", result); }
  STDMETHODIMP put_PhoneOffice(BSTR value) noexcept override { return PutText(L"PHONE_OFFICE", value); }
  STDMETHODIMP get_PhoneMobile(BSTR* result) noexcept override { return GetText(L"PHONE_MOBILE", result); }
  STDMETHODIMP put_PhoneMobile(BSTR value) noexcept override { return PutText(L"PHONE_MOBILE", value); }
  STDMETHODIMP get_Homepage(BSTR* result) noexcept override { return GetText(L"HOMEPAGE", result); }
  STDMETHODIMP put_Homepage(BSTR value) noexcept override { return PutText(L"HOMEPAGE", value); }
  STDMETHODIMP get_About(BSTR* result) noexcept override { return GetText(L"ABOUT", result); }
  STDMETHODIMP put_About(BSTR value) noexcept override { return PutText(L"ABOUT", value); }
  STDMETHODIMP get_MoodText(BSTR* result) noexcept override { return GetText(L"MOOD_TEXT", result); }
  STDMETHODIMP put_MoodText(BSTR value) noexcept override { return Put(L"MOOD_TEXT", Platform::TextOf(value)); }
  STDMETHODIMP get_Timezone(LONG* result) noexcept override;
  STDMETHODIMP put_Timezone(LONG value) noexcept override;
  STDMETHODIMP get_CallNoAnswerTimeout(SHORT* result) noexcept override {
    return GetAs(OrvixLink::ToNumber, L"CALL_NOANSWER_TIMEOUT", result);
  }
  STDMETHODIMP put_CallNoAnswerTimeout(SHORT value) noexcept override {
    return PutNumber(L"CALL_NOANSWER_TIMEOUT", value);
  }
  STDMETHODIMP get_CallApplyCF(VARIANT_BOOL* result) noexcept override {
    return GetAs(ToFlag, L"CALL_APPLY_CF", result);
  }
  STDMETHODIMP put_CallApplyCF(VARIANT_BOOL value) noexcept override { return PutFlag(L"CALL_APPLY_CF", value); }
  STDMETHODIMP get_CallSendToVM(VARIANT_BOOL* result) noexcept override {
    return GetAs(ToFlag, L"CALL_SEND_TO_VM", result);
  }
  STDMETHODIMP put_CallSendToVM(VARIANT_BOOL value) noexcept override { return PutFlag(L"CALL_SEND_TO_VM", value); }
  STDMETHODIMP get_CallForwardRules(BSTR* result) noexcept override { return GetText(L"CALL_FORWARD_RULES", result); }
  STDMETHODIMP put_CallForwardRules(BSTR value) noexcept override { return PutText(L"CALL_FORWARD_RULES", value); }
  STDMETHODIMP get_Balance(LONG* result) noexcept override {
    return GetAs(OrvixLink::ToNumber, L"PSTN_BALANCE", result);
  }
  STDMETHODIMP get_BalanceCurrency(BSTR* result) noexcept override { return GetText(L"PSTN_BALANCE_CURRENCY", result); }
  STDMETHODIMP get_BalanceToText(BSTR* result) noexcept override;
  STDMETHODIMP get_IPCountry(BSTR* result) noexcept override { return GetText(L"IPCOUNTRY", result); }
  STDMETHODIMP get_ValidatedSmsNumbers(BSTR* result) noexcept override {
    return GetText(L"SMS_VALIDATED_NUMBERS", result);
  }
  STDMETHODIMP get_RichMoodText(BSTR* result) noexcept override { return GetText(L"RICH_MOOD_TEXT", result); }
  STDMETHODIMP put_RichMoodText(BSTR value) noexcept override { return PutText(L"RICH_MOOD_TEXT", value); }

 private:
  static VARIANT_BOOL ToFlag(Text value) noexcept;

  HRESULT GetText(Text word, BSTR* result) noexcept;
  HRESULT Put(Text word, Text value) noexcept;
  HRESULT PutText(Text word, BSTR value) noexcept { return value ? Put(word, value) : E_POINTER; }
  HRESULT PutNumber(Text word, LONG value) noexcept;
  HRESULT PutFlag(Text word, VARIANT_BOOL value) noexcept;

  template <class Convert, class Value>
  HRESULT GetAs(Convert convert, Text word, Value* result) noexcept {
    if (!result) return E_POINTER;
    Platform::CBstr text;
    RETURN_IF_FAILED(GetText(word, text.Put()));
    return Platform::Barrier([&] { *result = static_cast<Value>(convert(text.View())); });
  }
};
