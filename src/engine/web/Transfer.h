#pragma once

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <chrono>
#include <istream>
#include <memory>
#include <mutex>

#include "engine/web/WebMessages.h"

namespace Vell {

/// One request on the wire. The network thread runs it; the main thread collects what has arrived. When too much is
/// left uncollected the transfer pauses, so a download of any size needs little memory.
class Transfer {
 public:
  /// What has happened since the last collection.
  struct News {
    std::optional<WebResponseHead> head;
    std::string bytes;
    bool ended = false;   ///< These bytes are the last.
    std::string failure;  ///< Why no whole answer came.
  };

  explicit Transfer(WebRequestMessage message) : request(std::move(message)) {}

  // For the main thread.
  News Collect(size_t mostBytes);
  void Cancel() { cancelled = true; }

  // For the network thread.
  /// The configured handle. Throws for a request that cannot be sent.
  CURL* Open();
  CURL* Handle() const { return easy.get(); }
  /// Resumes a paused transfer that has room again. Gives the reason for giving it up, when there is one.
  std::optional<std::string> Supervise();
  std::string Explain(CURLcode code) const;
  void Close(std::string failure);

 private:
  using Clock = std::chrono::steady_clock;

  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnUpload(char* buffer, size_t size, size_t count, void* self);
  static int OnRewind(void* self, curl_off_t offset, int origin);

  template <class Value>
  void Set(CURLoption option, Value value);
  void ConfigureAddress();
  void ConfigureBody();
  void ConfigureHeaders();
  bool IsFile() const;
  /// The caller holds the mutex.
  void PublishHead();

  WebRequestMessage request;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
  std::array<char, CURL_ERROR_SIZE> errorText{};
  std::unique_ptr<std::istream> upload;
  WebHeaders responseHeaders;
  Clock::time_point lastActivity;
  bool headPublished = false;
  bool paused = false;

  std::atomic<bool> cancelled = false;
  std::mutex mutex;
  News news;
};

}  // namespace Vell
