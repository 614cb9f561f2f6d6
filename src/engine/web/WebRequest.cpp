/*
 * Builds requests, sends them and brings their answers back to the main thread. `Send` passes a
 * copy of the message to a `Transfer` on the network thread and lists the request with
 * `WebClient`, which polls it each frame. `Poll` collects the news and gives the body to the
 * download handler or gathers it in `body`. Success, failure and abort all go through `End`, which
 * takes effect once. The setters work only before `Send` and throw afterwards.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <chrono>

#include "engine/application/Engine.h"
#include "engine/application/Settings.h"
#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/web/NetworkThread.h"
#include "engine/web/WebForm.h"

namespace Vell {
namespace {

constexpr int FirstErrorStatus = 400;
// 65536 bytes, the most a handler gets in one call; progress is updated between pieces.
constexpr size_t LargestPiece = 64 << 10;
// 268435456 bytes, used when the settings give no limit of their own.
constexpr int64_t DefaultBodyLimit = int64_t{256} << 20;

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         Strings::Contains("-._~", {&c, 1});
}

bool IsToken(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsUnreserved); }

std::shared_ptr<WebRequest> WithBody(std::string url, std::string method, std::string body, const std::string& type) {
  auto request = std::make_shared<WebRequest>(std::move(url), std::move(method));
  request->SetBody(std::move(body));
  request->SetHeader("Content-Type", type);
  return request;
}

}  // namespace

/// Holds the requests that are under way, and lets each report at the start of every frame.
class WebClient : public Singleton<WebClient> {
 public:
  NetworkThread network;
  std::vector<std::shared_ptr<WebRequest>> requests;

 private:
  void Poll() {
    // Walks a copy, because a poll can end a request, which erases it from `requests`, or lead to
    // another being sent, which appends to it.
    for (const std::shared_ptr<WebRequest>& request : std::vector(requests)) Guarded([&] { request->Poll(); });
  }

  Subscription frames = Engine::Phase(FramePhase::Loads).Add([this] { Poll(); });
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_shared<WebRequest>(std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  return WithBody(std::move(url), "POST", std::move(body), contentType);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const WebForm& form) {
  return Post(std::move(url), form.Body(), form.ContentType());
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
  return WithBody(std::move(url), "PUT", std::move(body), "application/octet-stream");
}

std::shared_ptr<WebRequest> WebRequest::PutFile(std::string url, std::string path) {
  // An empty `bodyFile` means that `body` is sent, so an empty path would quietly upload nothing.
  if (path.empty()) throw Vell::Error("The path of the file to send is empty");
  std::shared_ptr<WebRequest> put = Put(std::move(url), {});
  put->request.bodyFile = std::move(path);
  return put;
}

// Polls the request itself instead of leaving that to the frames. Running out of time does not
// throw: the request comes back with a `ConnectionError`.
std::shared_ptr<WebRequest> WebRequest::GetBlocking(std::string url, float timeout) {
  const auto start = std::chrono::steady_clock::now();
  std::shared_ptr<WebRequest> get = Get(std::move(url))->Send();
  while (!get->IsDone()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    get->Poll();
    const std::chrono::duration<float> waited = std::chrono::steady_clock::now() - start;
    // Does nothing if the poll above has just ended the request, so an answer that arrives at the
    // last moment still counts.
    if (waited.count() > timeout) get->End(WebResult::ConnectionError, "Request timeout");
  }
  return get;
}

// Leaves exactly one slash between the two: "a//" and "/b" give "a/b".
std::string WebRequest::Join(std::string_view base, std::string_view file) {
  while (base.ends_with('/')) base.remove_suffix(1);
  while (file.starts_with('/')) file.remove_prefix(1);
  return fmt::format("{}/{}", base, file);
}

std::string WebRequest::Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // The cast keeps bytes above 127 from turning negative: "é" in UTF-8 becomes "%C3%A9".
    escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

// Each "%" and its two digits become one byte, and "+" becomes a space: "%41+b" gives "A b". A "%"
// whose digits cannot be decoded stays as it is.
std::string WebRequest::Unescape(std::string_view text) {
  std::string plain;
  for (size_t index = 0; index < text.size(); ++index) {
    const std::string byte = text[index] == '%' ? FromHex(text.substr(index + 1, 2)).value_or("") : "";
    plain += !byte.empty() ? byte.front() : text[index] == '+' ? ' ' : text[index];
    // Skips the two digits just decoded; the loop itself steps over the "%". When nothing was
    // decoded this adds 0.
    index += byte.size() * 2;
  }
  return plain;
}

WebRequest::WebRequest(std::string url, std::string method) {
  if (!IsToken(method)) throw Vell::Error("\"{}\" is not a request method", method);
  request.url = std::move(url);
  // `Transfer` compares the method with upper-case words, so "get" has to become "GET".
  request.method = Strings::ToUpper(method);
  request.stallTimeout = Settings::Get("webStallTimeout", 30.0F);
  // A limit of 0 means none, and a negative setting counts as 0.
  bodyLimit = static_cast<uint64_t>(std::max<int64_t>(0, Settings::Get<int64_t>("webBodyLimit", DefaultBodyLimit)));
}

WebRequest::~WebRequest() = default;

void WebRequest::RequireUnsent() const {
  if (sent) throw Vell::Error("The web request has already been sent");
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
  RequireUnsent();
  // The length of 3 is given so that the null character belongs to the set. A line break in a
  // value would otherwise begin a header of its own.
  if (!IsToken(name) || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
    throw Vell::Error("The header \"{}\" has characters that no header may have", name);
  }
  // Names match whatever their case, so setting "content-type" replaces the "Content-Type" that
  // `Post` has set.
  std::erase_if(request.headers, [&](const auto& header) { return Strings::EqualsIgnoreCase(header.first, name); });
  request.headers.emplace_back(name, value);
}

void WebRequest::SetBody(std::string bytes) {
  RequireUnsent();
  request.body = std::move(bytes);
}

void WebRequest::SetTimeout(float seconds) {
  RequireUnsent();
  request.timeout = seconds;
}

void WebRequest::SetStallTimeout(float seconds) {
  RequireUnsent();
  request.stallTimeout = seconds;
}

void WebRequest::SetBodyLimit(uint64_t bytes) {
  RequireUnsent();
  bodyLimit = bytes;
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> value) {
  RequireUnsent();
  handler = std::move(value);
}

std::shared_ptr<WebRequest> WebRequest::Send() {
  RequireUnsent();
  sent = true;
  // Taken out before the message is copied, so a large body is moved and never held twice.
  std::string upload = std::exchange(request.body, {});
  WebRequestMessage message = request;
  message.body = std::move(upload);
  transfer = std::make_shared<Transfer>(std::move(message));

  WebClient& client = WebClient::Instance();
  client.network.Start(transfer);
  // The list holds a reference until `End` removes it, so a request goes on even if its sender
  // lets go of it. The request must be owned by a shared pointer.
  return client.requests.emplace_back(std::static_pointer_cast<WebRequest>(shared_from_this()));
}

void WebRequest::Abort() { End(WebResult::ConnectionError, "Request aborted"); }

void WebRequest::Dispose() {
  Abort();
  // Swapping with an empty string gives the memory back, which clearing need not do.
  std::string().swap(body);
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
  for (const auto& [received, value] : head.headers) {
    // When a header came more than once, the first one is given.
    if (Strings::EqualsIgnoreCase(received, name)) return value;
  }
  return std::nullopt;
}

// A view into `body`, so it must not be used after `Dispose`.
std::string_view WebRequest::Text() const { return Utf::WithoutByteOrderMark(body); }

// The body of an answer such as 404 goes to `body`, not to the handler, so a handler never
// receives an error page as its data. Before the head arrives the status is 0, which counts as
// feeding the handler.
bool WebRequest::FeedsHandler() const { return handler && head.status < FirstErrorStatus; }

void WebRequest::Poll() {
  if (!transfer) return;
  // What the handler has no room for stays in the transfer, which pauses when too much gathers
  // there. Without a handler everything is taken, and `bodyLimit` sets the bound.
  Transfer::News news = transfer->Collect(FeedsHandler() ? handler->Room() : SIZE_MAX);
  // Collecting may have made room, so a paused transfer can resume now and not only at the network
  // thread's next round.
  if (!news.bytes.empty()) WebClient::Instance().network.Wake();
  try {
    if (news.head) ReceiveHead(std::move(*news.head));
    // If the head was refused, `End` has already taken the transfer away and this does nothing.
    ReceiveBody(news.bytes);
  } catch (const std::exception& failure) {
    // Ends the request before the exception goes on, so a handler that throws is not polled again.
    End(WebResult::ConnectionError, failure.what());
    throw;
  }

  if (!news.ended) return;
  // A broken transfer outranks its status, so an answer of 404 that was cut short is a
  // `ConnectionError`; a whole one is a `ProtocolError`.
  if (!news.failure.empty()) return End(WebResult::ConnectionError, std::move(news.failure));
  if (head.status >= FirstErrorStatus) return End(WebResult::ProtocolError, fmt::format("HTTP status {}", head.status));
  End(WebResult::Success, {});
}

void WebRequest::ReceiveHead(WebResponseHead received) {
  head = std::move(received);
  if (FeedsHandler() && head.contentLength) handler->ReceiveContentLength(*head.contentLength);
  // Refuses by the announced length, before the body is gathered: with a limit of 1000, a length
  // of 5000 ends the request here.
  if (head.contentLength) RefusesBodyOf(*head.contentLength);
}

bool WebRequest::RefusesBodyOf(uint64_t bytes) {
  // A body of exactly the limit is accepted. The limit does not apply to what goes to a handler.
  if (FeedsHandler() || bodyLimit == 0 || bytes <= bodyLimit) return false;
  const std::string failure =
      fmt::format("The answer of {} is longer than the {} bytes allowed", request.url, bodyLimit);
  Log::Error("{}", failure);
  std::string().swap(body);
  End(WebResult::ConnectionError, failure);
  return true;
}

void WebRequest::ReceiveBody(std::string_view bytes) {
  // A handler may abort the request, which takes the transfer away.
  for (size_t offset = 0; offset < bytes.size() && transfer; offset += LargestPiece) {
    // The last piece may be shorter: 150 KiB come as 64, 64 and 22.
    const std::string_view piece = bytes.substr(offset, LargestPiece);
    downloadedBytes += piece.size();
    // False for an unknown length as well as for 0, so nothing is divided by zero.
    if (head.contentLength > 0U) {
      SetProgress(static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(*head.contentLength)));
    }
    if (!FeedsHandler()) {
      // Tested before appending, as the length may be unknown; `body` never grows beyond the
      // limit.
      if (RefusesBodyOf(body.size() + piece.size())) break;
      body += piece;
    } else if (!handler->ReceiveData(piece)) {
      End(WebResult::ConnectionError, "The download handler refused the data");
    }
  }
}

void WebRequest::End(WebResult outcome, std::string failure) {
  if (result != WebResult::InProgress) return;
  // The list may hold the last reference, and without this one the erasure below would destroy the
  // request in the middle of the method.
  const auto self = std::static_pointer_cast<WebRequest>(shared_from_this());
  result = outcome;
  // A request aborted before it was sent can no longer be sent.
  sent = true;
  // Emptying `transfer` stops further polls and the loop in `ReceiveBody`. The network thread sees
  // the cancellation when it is woken below.
  if (transfer) std::exchange(transfer, nullptr)->Cancel();
  if (WebClient* client = WebClient::Existing()) {
    std::erase(client->requests, self);
    client->network.Wake();
  }
  // The result is already set here. An HTTP error also counts as a failure to the handler.
  if (handler) Guarded([&] { outcome == WebResult::Success ? handler->CompleteContent() : handler->FailContent(); });
  // Comes last, so whatever it sets off finds the result settled and the handler told.
  Finish(std::move(failure));
}

void DownloadHandler::Describe(TypeBuilder<DownloadHandler>& /*type*/) {}

void WebRequest::Describe(TypeBuilder<WebRequest>& type) {
  type.Constructor<std::string, std::string>("GET")
      .Static("Get", &Get)
      .Static("Post", &Post, "application/x-www-form-urlencoded")
      .Static("PostForm", &PostForm)
      .Static("Put", &Put)
      .Static("PutFile", &PutFile)
      .Static("Escape", &Escape)
      .Static("Unescape", &Unescape)
      .Method("SetHeader", &WebRequest::SetHeader)
      .Method("SetBody", &WebRequest::SetBody)
      .Method("SetTimeout", &WebRequest::SetTimeout)
      .Method("SetStallTimeout", &WebRequest::SetStallTimeout)
      .Method("SetBodyLimit", &WebRequest::SetBodyLimit)
      .Method("Send", &WebRequest::Send)
      .Method("Abort", &WebRequest::Abort)
      .Method("Dispose", &WebRequest::Dispose)
      .Method("ResponseHeader", &WebRequest::ResponseHeader)
      .Property("DownloadHandler", &WebRequest::GetDownloadHandler, &WebRequest::SetDownloadHandler)
      .Property("Url", &WebRequest::Url)
      .Property("Method", &WebRequest::Method)
      .Property("Result", &WebRequest::Result)
      .Property("IsNetworkError", &WebRequest::IsNetworkError)
      .Property("IsHttpError", &WebRequest::IsHttpError)
      .Property("Status", &WebRequest::Status)
      .Property("DownloadedBytes", &WebRequest::DownloadedBytes)
      .Property("Bytes", &WebRequest::Bytes)
      .Property("Text", &WebRequest::Text);
}

}  // namespace Vell
