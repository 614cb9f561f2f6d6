#pragma once

#include <cstdint>

#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/reflect/Type.h"

namespace Vell {
class WebForm;
class WebRequest;
}  // namespace Vell

namespace Halcyra {

/// The scripts' HTTP requests, downloads and uploads. Each call returns at once and runs as one task of the start-up
/// component, so that a restart of the game ends it; while there is none, the scheduler hosts it. There is no queue,
/// limit, time-out or retry. A request fails when no whole answer came or its status is 400 or more, and the error text
/// is the request's own.
class WebCalls {
 public:
  /// Called with true and the body text (empty for a download or an upload), or with false and why not. A missing
  /// one is skipped.
  using RequestComplete = Vell::Callback<void(bool succ, std::string text)>;

  /// Fetches the address with GET and calls `complete` with the answer's body text; without `complete` the answer is
  /// dropped. The answer's size is bounded by the setting `webBodyLimit`.
  static void RequestGet(std::string url, RequestComplete complete = {});
  /// The same with a bound on the answer's bytes in place of the setting `webBodyLimit`; a longer one fails.
  static void RequestGetUpTo(std::string url, uint64_t bodyLimit, RequestComplete complete);
  /// The body is percent-encoded as a whole and sent as a form.
  static void RequestPost(std::string url, const std::string& body, RequestComplete complete = {});
  /// Sends the form's fields and files with POST and calls `complete` with the answer's body text; without
  /// `complete` the answer is dropped.
  static void RequestFormPost(std::string url, const Vell::WebForm& form, RequestComplete complete = {});
  /// Writes the answer to the file, making its folder. A failed request leaves any file there as it was; a file that
  /// cannot be written logs "DownloadHelper Exception:" and completes with false and "Exception".
  static void Download(std::string url, std::string path, RequestComplete complete);
  /// Sends the whole file, read now, with PUT. False, with "Upload Exception:" logged and no call of `complete`, when
  /// the file cannot be read.
  static bool Upload(std::string url, const std::string& path, RequestComplete complete);

  /// Whether the request ended without a whole answer: a bad address, a refusal, a cut body, a time-out or an abort.
  /// False for nil and while it runs.
  static bool IsNetworkError(const std::shared_ptr<Vell::WebRequest>& request);
  /// Whether the answer came with a status of 400 or more. False for nil and while it runs.
  static bool IsHttpError(const std::shared_ptr<Vell::WebRequest>& request);
};

/// What the scripts call on a web request beside its own members.
class WebRequestExteions {
 public:
  /// The bytes that have arrived so far.
  static double GetByteDownloads(const Vell::WebRequest& request);

  /// Gives scripts that function as a member of the request.
  static void Register();
};

}  // namespace Halcyra
