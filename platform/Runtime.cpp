// Lets a DLL that carries its own C++ runtime be unloaded without leaving anything behind. Link it into the DLL only.
//
// The runtime needs a few POSIX thread functions for itself: for local statics, for unwinding, and for each thread's
// record of its exceptions. The toolchain's never give back what they take, which is two handles and one of the
// process's thousand TLS slots for every load. These take their place. Code that needs any other of them, such as
// `std::thread`, brings the toolchain's back and then fails to link.
#include "platform/Win32.h"

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <utility>

namespace __gnu_cxx {  // NOLINT(bugprone-reserved-identifier): the runtime's name.

/// Frees the reserve from which exceptions are made when the heap is used up.
void __freeres() noexcept;  // NOLINT(bugprone-reserved-identifier)

}  // namespace __gnu_cxx

namespace {

/// The one lock behind all the runtime's mutexes, which it holds only briefly. A thread may enter it again.
/// It needs no constructor or destructor to run, because the runtime locks before the first and after the last.
class CRuntimeLock {
 public:
  void Enter() noexcept {
    if (m_owner != GetCurrentThreadId()) AcquireSRWLockExclusive(&m_lock);
    m_owner = GetCurrentThreadId();
    ++m_depth;
  }

  void Leave() noexcept {
    if (--m_depth != 0) return;
    m_owner = 0;
    ReleaseSRWLockExclusive(&m_lock);
  }

  void Wait() noexcept {
    const int depth = std::exchange(m_depth, 0);
    m_owner = 0;
    SleepConditionVariableSRW(&m_changed, &m_lock, INFINITE, 0);
    m_owner = GetCurrentThreadId();
    m_depth = depth;
  }

  void WakeAll() noexcept { WakeAllConditionVariable(&m_changed); }

 private:
  SRWLOCK m_lock = SRWLOCK_INIT;
  CONDITION_VARIABLE m_changed = CONDITION_VARIABLE_INIT;
  std::atomic<DWORD> m_owner = 0;
  int m_depth = 0;
};

constinit CRuntimeLock g_lock;

// The runtime keeps all that it has per thread under one key.
DWORD g_slot = FLS_OUT_OF_INDEXES;
void (*g_destroyValue)(void*) = nullptr;

void WINAPI DestroyValue(void* value) noexcept {
  if (value) g_destroyValue(value);
}

/// Gives back what the runtime still holds.
struct Sweeper {
  ~Sweeper() {
    if (g_slot != FLS_OUT_OF_INDEXES) FlsFree(g_slot);  // This destroys the values of the threads that live on.
    __gnu_cxx::__freeres();
  }
};

[[gnu::init_priority(101)]] const Sweeper g_sweeper;  // Made first, so destroyed last.

}  // namespace

int pthread_mutex_init(pthread_mutex_t*, const pthread_mutexattr_t*) { return 0; }
int pthread_mutex_destroy(pthread_mutex_t*) { return 0; }

int pthread_mutex_lock(pthread_mutex_t*) {
  g_lock.Enter();
  return 0;
}

int pthread_mutex_unlock(pthread_mutex_t*) {
  g_lock.Leave();
  return 0;
}

int pthread_cond_wait(pthread_cond_t*, pthread_mutex_t*) {
  g_lock.Wait();
  return 0;
}

int pthread_cond_broadcast(pthread_cond_t*) {
  g_lock.WakeAll();
  return 0;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the header's names say less.
int pthread_once(pthread_once_t* done, void (*initialise)()) {
  g_lock.Enter();
  if (!std::exchange(*done, 1)) initialise();
  g_lock.Leave();
  return 0;
}

int pthread_key_create(pthread_key_t* key, void (*destroyValue)(void*)) {
  if (g_slot != FLS_OUT_OF_INDEXES) return EAGAIN;
  g_destroyValue = destroyValue;
  *key = g_slot = FlsAlloc(DestroyValue);
  return g_slot == FLS_OUT_OF_INDEXES ? EAGAIN : 0;
}

void* pthread_getspecific(pthread_key_t key) { return FlsGetValue(key); }
int pthread_setspecific(pthread_key_t key, const void* value) {
  return FlsSetValue(key, const_cast<void*>(value)) ? 0 : ENOMEM;
}
