// Hosts load and unload the library for as long as they run, and use it from several apartments.
#include <gmock/gmock.h>

#include <thread>

#include "platform/Bstr.h"
#include "platform/Handles.h"
#include "platform/Object.h"
#include "tests/client/StandInProcess.h"
#include "tests/hostile/Footprint.h"
#include "tests/support/Dll.h"
#include "tests/support/LateBound.h"
#include "tests/support/Pump.h"
#include "tests/support/ScarceMemory.h"
#include "tests/support/Sink.h"

/// Turns the system's cache of freed texts off for the process. It takes no arguments, so its calling convention
/// makes no difference, and the toolchain's import library declares it as a C function.
extern "C" void SetOaNoCache();

namespace Testing {
namespace {

constexpr DISPID kErrorEvent = 3;

/// The DLL, loaded for one scope.
class CLoadedDll {
 public:
  ~CLoadedDll() {
    EXPECT_EQ(Platform::FindExport<decltype(::DllCanUnloadNow)>(m_library.get(), "DllCanUnloadNow")(), S_OK);
    m_library.reset();
    EXPECT_EQ(GetModuleHandleW(L"OrvixAuto.dll"), nullptr);
  }

  LateBound Create(REFCLSID clsid) const {
    const auto getClassObject =
        Platform::FindExport<decltype(::DllGetClassObject)>(m_library.get(), "DllGetClassObject");
    ComPtr<IClassFactory> factory;
    ComPtr<IUnknown> object;
    if (SUCCEEDED(getClassObject(clsid, IID_PPV_ARGS(&factory))))
      factory->CreateInstance(nullptr, IID_PPV_ARGS(&object));
    return LateBound(object);
  }

 private:
  Platform::UniqueLibrary m_library{LoadLibraryW(BesideProgram(L"OrvixAuto.dll").c_str())};
};

/// Touches what the library sets up on first use: type information, expressions, languages and its thread.
void Use(
    const CLoadedDll& dll, const std::function<void()>& whileAttached = [] {}) {
  const LateBound orvix = dll.Create(CLSID_Orvix);
  int errors = 0;  // A recorder would hold the type library, and hide that the DLL fails to release it.
  CSink::Connect(orvix.object.Get(), kErrorEvent, [&](const Invocation&) { return ++errors, S_OK; });
  ASSERT_EQ(orvix.Call("Attach", 8).text, "");
  whileAttached();
  EXPECT_EQ(orvix.Get("Friends").Get("Item", 1).Get("FullName").text, "Bob Baker");
  EXPECT_EQ(orvix.Get("Variable", "NOTHING").text, "0x80020009  GET: invalid WHAT");
  EXPECT_EQ(dll.Create(CLSID_Conversion).Call("TextToCallStatus", "RINGING").text, "4");
  EXPECT_EQ(errors, 1);
}

/// The system shares one copy of a type library, so a reference that is never released does not make the heap grow.
bool IsTypeLibraryHeld() {
  ComPtr<ITypeLib> library;
  LoadTypeLibEx(BesideProgram(L"OrvixAuto.dll").c_str(), REGKIND_NONE, &library);
  return library.Reset() != 0;
}

/// The thread library makes the event of its own lock when threads first contend for it, as they do when several
/// end at once, and keeps it for the life of the process.
void EndThreadsAtOnce() {
  constexpr int kThreads = 32;
  std::atomic<int> started = 0;
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      ++started;
      while (started < kThreads) std::this_thread::yield();
    });
  }
}

void ExpectNothingLeftBy(const std::function<void()>& round, int rounds) {
  SetOaNoCache();  // Freed texts go back to the heap, so that the heap shows every one that is not freed.
  EndThreadsAtOnce();
  for (int warmUp = 0; warmUp < 2; ++warmUp) round();  // The system's own libraries fill their caches.
  const Footprint before = Footprint::Measure();
  for (int done = 0; done < rounds && !testing::Test::HasFailure(); ++done) round();
  const Footprint after = Footprint::Measure();
  EXPECT_FALSE(IsTypeLibraryHeld());
  EXPECT_LE(after.threads, before.threads);
  EXPECT_LE(after.windows, before.windows);
  EXPECT_LE(after.handles, before.handles);
  EXPECT_LE(after.tlsSlots, before.tlsSlots);
  EXPECT_LE(after.heapBytes, before.heapBytes);
}

TEST(Unload, LeavesNothingBehind) {
  const CStandInProcess client({}, L"");
  const Platform::CBstr huge(std::wstring(kHugeLength, L'x'));
  const auto round = [&] {
    const CLoadedDll dll;
    Use(dll);
    // The first exception makes the C++ runtime set up more.
    const auto command = Platform::Query<ICommand>(dll.Create(CLSID_Command).object.Get());
    const CScarceMemory scarce;
    EXPECT_EQ(command->put_Command(huge.Get()), E_OUTOFMEMORY);
  };
  ExpectNothingLeftBy(round, 20);
}

TEST(Unload, LeavesNothingBehindOfRootsInSeveralApartmentsAtOnce) {
  constexpr int kApartments = 4;
  const CStandInProcess client({}, L"");
  const auto round = [] {
    const CLoadedDll dll;
    std::vector<std::jthread> threads;
    std::atomic<int> attached = 0;
    std::atomic<int> finished = 0;
    for (int i = 0; i < kApartments; ++i) {
      threads.emplace_back([&] {
        CoInitialize(nullptr);
        Use(dll, [&] {
          ++attached;
          EXPECT_TRUE(PumpUntil([&] { return attached == kApartments; }));
        });
        CoUninitialize();
        ++finished;
      });
    }
    EXPECT_TRUE(PumpUntil([&] { return finished == kApartments; }));
    threads.clear();
  };
  ExpectNothingLeftBy(round, 5);
}

}  // namespace
}  // namespace Testing
