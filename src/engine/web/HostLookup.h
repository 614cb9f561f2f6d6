#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vell {

/// Looks a host name up on a thread of its own that nothing waits for, so that a name whose answer never comes holds
/// up neither its caller nor the engine's end. Dropping the lookup drops its answer.
class HostLookup {
 public:
  /// The host's numeric addresses in the system's order, or none and why.
  using Answer = std::function<void(const std::vector<std::string>& addresses, const std::string& error)>;

  /// Starts the lookup. `answer` runs once, on the lookup's thread, unless the lookup is dropped first; it should only
  /// hand the addresses on. A numeric address answers at once, on the calling thread.
  HostLookup(const std::string& host, Answer answer);
  HostLookup(const HostLookup&) = delete;
  HostLookup& operator=(const HostLookup&) = delete;
  /// Once this returns the answer never runs; the lookup itself may go on, unheard, until the system gives up.
  ~HostLookup();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared;
};

}  // namespace Vell
