#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Halcyra {

/// A thread of the desktop's Java side, on which its SDK stand-ins answer their listeners, as the real ones answer on
/// threads of their own. Jobs run in the order posted; the destructor runs those still queued and joins.
class JavaThread {
 public:
  JavaThread();
  JavaThread(const JavaThread&) = delete;
  JavaThread& operator=(const JavaThread&) = delete;
  ~JavaThread();

  void Post(std::function<void()> job);

 private:
  void Loop();

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool stopping = false;
  std::thread thread;  ///< Last, so that it starts once the rest is there.
};

}  // namespace Halcyra
