#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/AsyncOperation.h"
#include "engine/web/WebMessages.h"

namespace Vell {

class Transfer;
class WebForm;

/// Takes a request's body piece by piece in place of the request's memory. Every call is on the main thread.
class DownloadHandler {
 public:
  static void Describe(TypeBuilder<DownloadHandler>& type);

  virtual ~DownloadHandler() = default;

  /// Before the first piece, when the server announces a length.
  virtual void ReceiveContentLength(uint64_t /*length*/) {}
  /// The most bytes it can take now. The rest waits, and the server with it.
  virtual size_t Room() const { return SIZE_MAX; }
  /// Answering false aborts the request. The body of an error status does not come here.
  virtual bool ReceiveData(std::string_view bytes) = 0;
  /// After the last piece of a request that succeeded.
  virtual void CompleteContent() {}
  /// Instead, when the request failed or was aborted.
  virtual void FailContent() {}
};

/// How a web request ended, or that it has not.
enum class WebResult {
  InProgress,       ///< Not sent, or no answer yet.
  Success,          ///< A whole answer came with a status below 400.
  ConnectionError,  ///< No whole answer came: a bad address, a refusal, a cut body, a time-out, an abort.
  ProtocolError,    ///< The status is 400 or more.
};

/// One HTTP, HTTPS or file request. It never blocks the frame, and its state changes only at the start of one.
/// Wait for it like any operation; `Error` is empty on success. Once sent, it runs on although nobody holds it.
class WebRequest final : public AsyncOperation {
 public:
  static void Describe(TypeBuilder<WebRequest>& type);

  /// These make a request; `Send` starts it.
  static std::shared_ptr<WebRequest> Get(std::string url);
  /// A POST of a body, form fields unless another content type is given.
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                          std::string contentType = "application/x-www-form-urlencoded");
  /// A POST of a form's fields and files, with the content type that the form needs.
  static std::shared_ptr<WebRequest> PostForm(std::string url, const WebForm& form);
  /// A PUT of bytes, as "application/octet-stream".
  static std::shared_ptr<WebRequest> Put(std::string url, std::string body);
  /// Sends a file without holding it in memory.
  static std::shared_ptr<WebRequest> PutFile(std::string url, std::string path);
  /// Gives the finished request, holding the caller up for at most that many seconds.
  static std::shared_ptr<WebRequest> GetBlocking(std::string url, float timeout);

  /// Percent-encodes everything but letters, digits and "-._~".
  static std::string Escape(std::string_view text);
  /// Undoes percent-encoding, and reads "+" as a blank.
  static std::string Unescape(std::string_view text);
  /// A file below an address, with one "/" between them however many the address ends in: an address that a
  /// person writes may or may not end in one.
  static std::string Join(std::string_view base, std::string_view file);

  /// A request of any method, such as "DELETE", without a body; `Send` starts it.
  explicit WebRequest(std::string url, std::string method = "GET");
  ~WebRequest() override;

  /// Setting anything once the request is sent throws.
  void SetHeader(const std::string& name, const std::string& value);
  /// The bytes to send, in place of any that the request had.
  void SetBody(std::string bytes);
  /// Seconds for the whole request; 0 for no limit.
  void SetTimeout(float seconds);
  /// Seconds that connecting, or a silence of the server, may last. The setting `webStallTimeout` by default.
  void SetStallTimeout(float seconds);
  /// The most bytes that the body may hold in memory; 0 for no limit. The setting `webBodyLimit` by default. A longer
  /// answer, or one that announces more, fails the request with a connection error and keeps nothing of its body.
  /// A download handler bounds what it takes itself.
  void SetBodyLimit(uint64_t bytes);
  uint64_t BodyLimit() const { return bodyLimit; }
  void SetDownloadHandler(std::shared_ptr<DownloadHandler> value);
  /// What takes the body as it arrives, in place of `Bytes`; none keeps it in memory.
  const std::shared_ptr<DownloadHandler>& GetDownloadHandler() const { return handler; }

  /// Starts the request and gives it back, to be waited for. A bad address fails it in a later frame.
  std::shared_ptr<WebRequest> Send();
  /// Ends an unfinished request now, with a connection error.
  void Abort();
  /// Aborts it and frees its body.
  void Dispose();

  /// The address, as given.
  const std::string& Url() const { return request.url; }
  /// The HTTP method, such as "GET" or "POST".
  const std::string& Method() const { return request.method; }
  /// How the request ended, or `InProgress`.
  WebResult Result() const { return result; }
  /// Whether no whole answer came: the result is `ConnectionError`.
  bool IsNetworkError() const { return result == WebResult::ConnectionError; }
  /// Whether the answer's status is 400 or more: the result is `ProtocolError`.
  bool IsHttpError() const { return result == WebResult::ProtocolError; }
  /// 0 until the answer begins to arrive; 200 for a file.
  int Status() const { return head.status; }
  /// The value of a header of the answer, its name in any case; nil when the answer has none.
  std::optional<std::string> ResponseHeader(std::string_view name) const;
  /// The bytes of the body received so far, whether kept or handed to a download handler.
  uint64_t DownloadedBytes() const { return downloadedBytes; }
  /// The body so far, unless a handler takes it.
  const std::string& Bytes() const { return body; }
  /// The body without a byte order mark.
  std::string_view Text() const;

 private:
  friend class WebClient;

  void RequireUnsent() const;
  /// Takes over what has arrived, and finishes when that is all.
  void Poll();
  void ReceiveHead(WebResponseHead received);
  void ReceiveBody(std::string_view bytes);
  void End(WebResult outcome, std::string failure);
  bool FeedsHandler() const;
  /// Ends the request when an in-memory body of that many bytes would be longer than allowed.
  bool RefusesBodyOf(uint64_t bytes);

  WebRequestMessage request;
  std::shared_ptr<DownloadHandler> handler;
  std::shared_ptr<Transfer> transfer;
  bool sent = false;

  WebResult result = WebResult::InProgress;
  WebResponseHead head;
  uint64_t downloadedBytes = 0;
  uint64_t bodyLimit = 0;
  std::string body;
};

}  // namespace Vell
