#include "tests/support/LateBound.h"

#include <cstdio>

#include "platform/Bstr.h"
#include "platform/Object.h"
#include "platform/Utf8.h"

namespace Testing {
namespace {

using Platform::CVariant;

std::string DateText(DATE date) {
  SYSTEMTIME time{};
  VariantTimeToSystemTime(date, &time);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour,
                time.wMinute, time.wSecond);
  return text;
}

std::string TextOf(const VARIANT& value) {
  if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) return value.punkVal ? "object" : "Nothing";
  if (value.vt == VT_DATE) return DateText(value.date);
  CVariant text;
  if (FAILED(VariantChangeTypeEx(&text, const_cast<VARIANT*>(&value), LOCALE_INVARIANT, VARIANT_ALPHABOOL, VT_BSTR))) {
    return "?";
  }
  return Platform::ToUtf8(Platform::TextOf(text.bstrVal));
}

/// Takes a BSTR over from a structure that a callee has filled.
Platform::CBstr Own(BSTR text) {
  Platform::CBstr owner;
  *owner.Put() = text;
  return owner;
}

}  // namespace

LateBound::LateBound(const VARIANT& value) : type(value.vt), text(TextOf(value)) {
  if (type == VT_DISPATCH) object = value.pdispVal;
  if (type == VT_UNKNOWN) object = Platform::Query<IDispatch>(value.punkVal);
}

LateBound::LateBound(IUnknown* unknown)
    : type(VT_DISPATCH), object(Platform::Query<IDispatch>(unknown)), text(object ? "object" : "Nothing") {}

void LateBound::StoreObject(IDispatch* value, VARIANT& variant) {
  variant.vt = VT_DISPATCH;
  variant.pdispVal = ComPtr<IDispatch>(value).Detach();
}

void LateBound::StoreText(Text value, VARIANT& variant) {
  variant.vt = VT_BSTR;
  variant.bstrVal = Platform::CBstr(value).Detach();
}

void LateBound::StoreText(std::string_view value, VARIANT& variant) { StoreText(Platform::FromUtf8(value), variant); }

LateBound LateBound::Failure(HRESULT code, Text description) {
  char number[11];
  std::snprintf(number, sizeof number, "0x%08lX", code);
  LateBound failure;
  failure.result = code;
  failure.text = number + (description.empty() ? "" : ' ' + Platform::ToUtf8(description));
  return failure;
}

LateBound LateBound::Invoke(std::string_view name, WORD kind, Arguments arguments) const {
  if (FAILED(result)) return *this;
  if (!object) return Failure(E_NOINTERFACE, L"The value is no object.");

  std::wstring wideName = Platform::FromUtf8(name);
  LPOLESTR names[] = {wideName.data()};
  DISPID id;
  const HRESULT found = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_INVARIANT, &id);
  if (FAILED(found)) return Failure(found);

  DISPID valueName = DISPID_PROPERTYPUT;
  const bool put = kind == DISPATCH_PROPERTYPUT;
  DISPPARAMS parameters{arguments.data(), put ? &valueName : nullptr, arguments.size(), put};
  CVariant value;
  EXCEPINFO exception{};
  SetErrorInfo(0, nullptr);  // What an earlier failure left would be taken for this call's.
  const HRESULT invoked =
      object->Invoke(id, IID_NULL, LOCALE_INVARIANT, kind, &parameters, &value, &exception, nullptr);
  const Platform::CBstr source = Own(exception.bstrSource), helpFile = Own(exception.bstrHelpFile),
                        description = Own(exception.bstrDescription);
  if (invoked == DISP_E_EXCEPTION) return Failure(exception.scode, description.View());
  return FAILED(invoked) ? Failure(invoked) : LateBound(value);
}

}  // namespace Testing
