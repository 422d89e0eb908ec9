// Measures the registered DLL against the bare wire, in alternating rounds, and prints the rows of a Markdown table.
#include "platform/Win32.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "bench/BareWire.h"
#include "bench/Peer.h"
#include "platform/Bstr.h"
#include "platform/Dispatch.h"
#include "platform/Module.h"
#include "platform/Variant.h"
#include "tests/client/ChildProcess.h"
#include "tests/client/Heap.h"

#include "OrvixAuto.h"

namespace {

using Work = std::function<void()>;

constexpr int kRounds = 31;
constexpr int kBurst = 200;

void Must(HRESULT result) {
  if (FAILED(result)) throw std::runtime_error("a call failed with " + std::to_string(static_cast<ULONG>(result)));
}

double Microseconds(const Work& work, int times = 1) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / times;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// Runs two measurements turn by turn. The ratio is the median of the rounds' ratios, which a drifting machine spares.
void Compare(const char* work, const char* limit, const std::function<double()>& measured,
             const std::function<double()>& baseline, int rounds = kRounds) {
  std::vector<double> ours;
  std::vector<double> bases;
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    ours.push_back(measured());
    bases.push_back(baseline());
    ratios.push_back(ours.back() / bases.back());
  }
  std::printf("| %s | %.1f us | %.1f us | %.2f times | %s |\n", work, Median(ours), Median(bases), Median(ratios),
              limit);
}

/// Counts the `CallStatus` events.
class CSink final : public Platform::CObject<Platform::CDispatch<_IOrvixEvents>> {
 public:
  STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) noexcept override {
    constexpr DISPID kCallStatus = 8;
    count += event == kCallStatus;
    return S_OK;
  }

  int count = 0;
};

class CBenchmark {
 public:
  CBenchmark() {
    Must(CoCreateInstance(CLSID_Orvix, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&m_root)));
    Must(m_root->Attach(8, VARIANT_TRUE));
    Must(m_root->get_Call(7, &m_call));
  }

  void Reads() {
    const Work read = [&] {
      TCallStatus status = clsUnknown;
      Must(m_call->get_Status(&status));
    };
    const Work exchange = [&] {
      m_wire.Send("#1000 GET CALL 7 STATUS");
      m_wire.Take();
    };
    const Work invoke = [&] {
      constexpr DISPID kStatus = 7;
      DISPPARAMS none{};
      Platform::CVariant status;
      Must(m_call->Invoke(kStatus, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &status, nullptr, nullptr));
    };
    const auto timed = [](Work work, int times) { return [=] { return Microseconds(work, times); }; };
    const auto peeks = timed([&] { m_wire.Peek(); }, 1000);

    Must(m_root->put_Cache(VARIANT_FALSE));
    Compare("uncached `Call.Status` / a bare exchange", "1.10", timed(read, 100), timed(exchange, 100));
    m_wire.Send("BENCH LATE 1");
    Compare("the same, from a client that answers late", "-", timed(read, 100), timed(exchange, 100));
    Must(m_root->put_Cache(VARIANT_TRUE));
    Compare("cached `Call.Status` / an empty `PeekMessageW`", "1.15", timed(read, 1000), peeks);
    Compare("the same, through `IDispatch`", "-", timed(invoke, 1000), peeks);
  }

  void Notifications() {
    ComPtr<CSink> sink;
    ComPtr<IConnectionPoint> point;
    ComPtr<ICommand> burst;
    DWORD cookie = 0;
    Must(Platform::Create<CSink>(sink.GetAddressOf()));
    Must(Platform::Query<IConnectionPointContainer>(m_root.Get())->FindConnectionPoint(DIID__IOrvixEvents, &point));
    Must(point->Advise(sink.Get(), &cookie));
    const Platform::CBstr line(L"BENCH BURST " + std::to_wstring(kBurst));
    Must(m_root->get_Command(0, line.Get(), nullptr, VARIANT_FALSE, 0, &burst));
    m_wire.Send("BENCH LATE 1");

    const Work toSink = [&] {
      sink->count = 0;
      Must(m_root->SendCommand(burst.Get()));
      MSG message;
      while (sink->count < kBurst && GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    };
    const Work bare = [&] {
      m_wire.Send("BENCH BURST " + std::to_string(kBurst));
      for (int i = 0; i < kBurst; ++i) m_wire.Take();
    };
    const auto perLine = [](Work work) { return [=] { return Microseconds(work) / kBurst; }; };
    Compare("a call-status line to a sink / its bare delivery", "1.20", perLine(toSink), perLine(bare));

    const double before = Testing::HeapInUse();
    for (int sent = 0; sent < 20'000; sent += kBurst) toSink();
    std::printf("| heap after 20,000 notifications | | | %+.0f bytes | 1 MB more |\n", Testing::HeapInUse() - before);
    Must(point->Unadvise(cookie));
  }

  void Collections() {
    const auto friends = [&](int count) {
      return [this, count] {
        m_wire.Send("BENCH FRIENDS " + std::to_string(count));
        ComPtr<IUserCollection> users;
        return Microseconds([&] { Must(m_root->get_Friends(&users)); });
      };
    };
    Compare("`Friends` with 100,000 handles / with 10,000", "12", friends(100'000), friends(10'000), 9);

    m_wire.Send("BENCH FRIENDS 100000");
    const double before = Testing::HeapInUse();
    ComPtr<IUserCollection> users;
    Must(m_root->get_Friends(&users));
    std::printf("| heap for each of those friends | | | %.0f bytes | 256 |\n",
                (Testing::HeapInUse() - before) / 100'000);
  }

 private:
  CBareWire m_wire;
  ComPtr<IOrvix> m_root;
  ComPtr<ICall> m_call;
};

void Measure() {
  const Testing::CChildProcess peer(L'"' + Platform::ModulePath() + L"\" /peer");
  while (!peer.Output().starts_with("ready")) {
    if (peer.WaitForExit(10)) throw std::runtime_error("the client did not start");
  }
  CBenchmark benchmark;
  benchmark.Reads();
  benchmark.Notifications();
  benchmark.Collections();
}

}  // namespace

int main(int argc, char** /*argv*/) try {
  if (argc > 1) {
    PlayPeer();
  } else {
    Must(CoInitialize(nullptr));
    Measure();
    CoUninitialize();
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "error: %s\n", error.what());
  return EXIT_FAILURE;
}
