// Places a call and follows it through the library's events: it hangs up once the call is in progress.
// It needs only the header and the GUIDs that the build makes from the IDL.
#include <windows.h>
#include <wrl/client.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "OrvixAuto.h"

using Microsoft::WRL::ComPtr;
using Bstr = std::unique_ptr<OLECHAR, decltype(&SysFreeString)>;

namespace {

void Check(HRESULT result) {
  if (SUCCEEDED(result)) return;
  std::printf("Failed with 0x%08lX.\n", result);
  std::exit(EXIT_FAILURE);
}

/// Receives `_IOrvixEvents`. It lives on the stack for longer than it is connected, so it counts no references.
class CCallWatcher final : public IDispatch {
 public:
  explicit CCallWatcher(IOrvix* orvix) { Check(orvix->get_Convert(&m_convert)); }

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    *out = iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID__IOrvixEvents ? this : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

  // The arguments of an event come last first.
  STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*) override {
    constexpr DISPID kCallStatus = 8;
    if (event == kCallStatus && arguments->rgvarg[1].pdispVal) {
      OnCallStatus(static_cast<ICall*>(arguments->rgvarg[1].pdispVal),
                   static_cast<TCallStatus>(arguments->rgvarg[0].lVal));
    }
    return S_OK;
  }

  bool IsOver() const { return m_over; }

 private:
  void OnCallStatus(ICall* call, TCallStatus status) {
    BSTR text = nullptr;
    Check(m_convert->CallStatusToText(status, &text));
    std::printf("Event CallStatus: %ls\n", Bstr(text, SysFreeString).get());

    if (status == clsInProgress) Check(call->Finish());  // A sink may call the library.
    if (status == clsFinished || status == clsFailed || status == clsRefused || status == clsBusy) m_over = true;
  }

  ComPtr<IConversion> m_convert;
  bool m_over = false;
};

void WatchCall(const wchar_t* user) {
  ComPtr<IOrvix> orvix;
  Check(CoCreateInstance(CLSID_Orvix, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&orvix)));
  Check(orvix->Attach(8, VARIANT_TRUE));

  CCallWatcher watcher(orvix.Get());
  ComPtr<IConnectionPointContainer> container;
  ComPtr<IConnectionPoint> events;
  DWORD cookie = 0;
  Check(orvix.As(&container));
  Check(container->FindConnectionPoint(DIID__IOrvixEvents, &events));
  Check(events->Advise(&watcher, &cookie));

  ComPtr<ICall> call;
  Check(orvix->PlaceCall(Bstr(SysAllocString(user), SysFreeString).get(), nullptr, nullptr, nullptr, &call));

  // Events come through this thread's messages.
  for (MSG message; !watcher.IsOver() && GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
  Check(events->Unadvise(cookie));
}

}  // namespace

int main() {
  Check(CoInitialize(nullptr));
  WatchCall(L"bob");
  CoUninitialize();
  std::puts("Done.");
}
