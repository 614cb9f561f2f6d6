#include "support/StallingLookup.h"

#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>

namespace Testing {
namespace {

constexpr std::string_view StalledSuffix = ".stall.test";
/// However long a test forgets to release, a lookup ends by then, so that nothing hangs for ever.
constexpr auto LongestStall = std::chrono::seconds(30);

struct State {
  std::mutex mutex;
  std::condition_variable changed;
  bool stalling = false;
  int stalled = 0;  ///< Lookups waiting now.
  int begun = 0;    ///< Lookups that have begun to wait.
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

StallingLookup::StallingLookup() {
  const std::lock_guard lock(Shared().mutex);
  Shared().stalling = true;
  Shared().begun = 0;
}

StallingLookup::~StallingLookup() { Release(); }

bool StallingLookup::AwaitStalled() const {
  std::unique_lock lock(Shared().mutex);
  return Shared().changed.wait_for(lock, std::chrono::seconds(10), [] { return Shared().begun > 0; });
}

bool StallingLookup::Stalled() const {
  const std::lock_guard lock(Shared().mutex);
  return Shared().stalled > 0;
}

void StallingLookup::Release() {
  const std::lock_guard lock(Shared().mutex);
  Shared().stalling = false;
  Shared().changed.notify_all();
}

}  // namespace Testing

using Testing::Shared;

/// Takes the place of the system's lookup for the whole program; see `StallingLookup`.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
  using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
  const std::string_view name = node ? node : "";
  // Reading a numeric address asks no resolver, so it never waits.
  const bool numeric = hints && (hints->ai_flags & AI_NUMERICHOST) != 0;
  if (numeric || !name.ends_with(Testing::StalledSuffix)) return system(node, service, hints, result);

  std::unique_lock lock(Shared().mutex);
  if (!Shared().stalling) return EAI_NONAME;
  ++Shared().stalled;
  ++Shared().begun;
  Shared().changed.notify_all();
  Shared().changed.wait_for(lock, Testing::LongestStall, [] { return !Shared().stalling; });
  --Shared().stalled;
  return EAI_NONAME;
}
