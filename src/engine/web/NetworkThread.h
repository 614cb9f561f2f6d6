#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/web/Transfer.h"

namespace Vell {

/// The one thread that runs all transfers, so that they share connections.
class NetworkThread {
 public:
  NetworkThread();
  ~NetworkThread();

  void Start(std::shared_ptr<Transfer> transfer);
  /// Has the thread look at its transfers now: one was cancelled, or has room again.
  void Wake();

 private:
  void Run(const std::stop_token& stop);
  void OpenNewTransfers();
  void CloseFinishedTransfers();
  void Close(std::shared_ptr<Transfer> transfer, std::string failure);

  CURLM* multi;
  std::mutex mutex;
  std::vector<std::shared_ptr<Transfer>> waiting;
  std::vector<std::shared_ptr<Transfer>> running;  ///< Only the thread itself touches these.
  std::jthread thread;
};

}  // namespace Vell
