/*
 * Turns a host name into numeric address texts. A name that is already numeric is answered inside
 * the constructor; else a detached thread asks the system and answers under the mutex of a state
 * it shares with the lookup. The destructor clears the answer under the same mutex, so it waits
 * for one that is running and prevents one that has not begun.
 */
#include "engine/web/HostLookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <mutex>
#include <thread>
#include <utility>

namespace Vell {
namespace {

struct AddressList {
  std::vector<std::string> addresses;
  std::string error;
};

/// Asks the system, which may take as long as its resolver's time-outs allow.
AddressList Resolve(const std::string& host, int flags) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = flags;
  addrinfo* found = nullptr;
  if (const int code = getaddrinfo(host.c_str(), nullptr, &hints, &found)) return {{}, gai_strerror(code)};
  AddressList list;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
      list.addresses.emplace_back(text.data());
    }
  }
  freeaddrinfo(found);
  if (list.addresses.empty()) list.error = "The host has no address";
  return list;
}

}  // namespace

struct HostLookup::Shared {
  std::mutex mutex;
  Answer answer;  ///< Empty once it has run or the lookup was dropped.
};

HostLookup::HostLookup(const std::string& host, Answer answer) : shared(std::make_shared<Shared>()) {
  if (const AddressList numeric = Resolve(host, AI_NUMERICHOST); !numeric.addresses.empty()) {
    answer(numeric.addresses, {});
    return;
  }
  shared->answer = std::move(answer);
  // Captures the shared state, not `this`, so the thread can still lock the mutex after the lookup
  // is destroyed.
  std::thread([shared = shared, host] {
    const AddressList list = Resolve(host, 0);
    const std::lock_guard lock(shared->mutex);
    // Runs with the mutex held, so an answer must not destroy its own lookup: the destructor would
    // wait for this lock.
    if (const Answer answer = std::exchange(shared->answer, nullptr)) answer(list.addresses, list.error);
  }).detach();
}

HostLookup::~HostLookup() {
  const std::lock_guard lock(shared->mutex);
  shared->answer = nullptr;
}

}  // namespace Vell
