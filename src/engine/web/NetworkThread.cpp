/*
 * Runs every transfer on one thread through a single libcurl multi handle. `Start` only queues a
 * transfer under the mutex and wakes the thread, whose loop opens what is queued, supervises what
 * runs, lets libcurl work, closes what has finished and then sleeps until there is traffic, a
 * wake-up or a time-out.
 */
#include "engine/web/NetworkThread.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"

namespace Vell {
namespace {

constexpr int SupervisionMilliseconds = 100;
constexpr int IdleMilliseconds = 60000;

CURLM* NewMultiHandle() {
  // A static local, so libcurl's global set-up runs once and its outcome is kept.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw Error("Web requests are not available");
  return multi;
}

}  // namespace

NetworkThread::NetworkThread() : multi(NewMultiHandle()), thread([this](const std::stop_token& stop) { Run(stop); }) {}

NetworkThread::~NetworkThread() {
  thread.request_stop();
  Wake();
  // The thread must be over before the multi handle it uses is freed.
  thread.join();
  curl_multi_cleanup(multi);
}

void NetworkThread::Start(std::shared_ptr<Transfer> transfer) {
  const std::lock_guard lock(mutex);
  waiting.push_back(std::move(transfer));
  Wake();
}

void NetworkThread::Wake() { curl_multi_wakeup(multi); }

void NetworkThread::Run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    OpenNewTransfers();
    // Walks a copy, because `Close` erases from `running`.
    for (const std::shared_ptr<Transfer>& transfer : std::vector(running)) {
      if (std::optional<std::string> failure = transfer->Supervise()) Close(transfer, std::move(*failure));
    }
    int unfinished = 0;
    curl_multi_perform(multi, &unfinished);
    CloseFinishedTransfers();
    // A wake-up sent before this call is not lost: the poll then returns at once.
    curl_multi_poll(multi, nullptr, 0, running.empty() ? IdleMilliseconds : SupervisionMilliseconds, nullptr);
  }
  while (!running.empty()) Close(running.back(), "Request aborted");
}

void NetworkThread::OpenNewTransfers() {
  std::unique_lock lock(mutex);
  const std::vector<std::shared_ptr<Transfer>> fresh = std::exchange(waiting, {});
  lock.unlock();
  for (const std::shared_ptr<Transfer>& transfer : fresh) {
    try {
      if (const CURLMcode code = curl_multi_add_handle(multi, transfer->Open())) throw Error(curl_multi_strerror(code));
      running.push_back(transfer);
    } catch (const std::exception& failure) {
      transfer->Close(failure.what());
    }
  }
}

void NetworkThread::CloseFinishedTransfers() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    const auto finished = std::ranges::find(running, message->easy_handle, &Transfer::Handle);
    if (finished != running.end()) Close(*finished, (*finished)->Explain(message->data.result));
  }
}

// Takes the transfer by value, since the erasure may destroy the element the caller passed. The
// handle leaves the multi handle before `Transfer::Close` frees it.
void NetworkThread::Close(std::shared_ptr<Transfer> transfer, std::string failure) {
  std::erase(running, transfer);
  curl_multi_remove_handle(multi, transfer->Handle());
  transfer->Close(std::move(failure));
}

}  // namespace Vell
