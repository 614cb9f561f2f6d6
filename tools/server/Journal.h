#pragma once

#include <mutex>
#include <vector>

namespace Loopback {

/// A record that server threads add to and a test reads.
template <class Entry>
class Journal {
 public:
  void Add(Entry entry) {
    const std::lock_guard lock(mutex);
    entries.push_back(std::move(entry));
  }

  /// A copy of all entries so far, oldest first.
  std::vector<Entry> Entries() const {
    const std::lock_guard lock(mutex);
    return entries;
  }

 private:
  mutable std::mutex mutex;
  std::vector<Entry> entries;
};

}  // namespace Loopback
