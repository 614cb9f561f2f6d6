/*
 * Runs posted jobs one at a time on a worker thread, which sleeps while the queue is empty.
 */
#include "platform/host/JavaThread.h"

namespace Halcyra {

JavaThread::JavaThread() : thread([this] { Loop(); }) {}

JavaThread::~JavaThread() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  thread.join();
}

void JavaThread::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
  }
  wake.notify_one();
}

void JavaThread::Loop() {
  std::unique_lock lock(mutex);
  while (true) {
    wake.wait(lock, [this] { return stopping || !jobs.empty(); });
    // The queue can be empty here only when stopping, so jobs still queued at a stop run first.
    if (jobs.empty()) return;
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    // Unlocked while the job runs, so that it may itself call `Post` without a deadlock.
    lock.unlock();
    try {
      job();
    } catch (...) {  // NOLINT(bugprone-empty-catch): like a Java thread's, an uncaught failure ends only its job.
    }
    lock.lock();
  }
}

}  // namespace Halcyra
