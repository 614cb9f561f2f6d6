/*
 * Answers one HTTP request per connection from routes or files, and can spoil the answer on
 * purpose. Serve reads the request, lets Admit log it and copy what is arranged for its path into
 * a Plan, then sends an Answer as the plan's fault dictates. Routes, mounts, faults and the count
 * of resumes are shared between threads under one mutex. It is not held while a handler runs or
 * bytes are sent, so a stalled answer does not block other requests.
 */
#include "server/HttpServer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Loopback {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;

constexpr uint64_t LargestUpload = 256 << 20;

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t index = 0; index < text.size(); ++index) {
    const char* digits = text.data() + index + 1;
    unsigned char byte = 0;
    // A percent sign without two hexadecimal digits after it stays as it is: "%2F" becomes "/",
    // but "100%" and "%zz" are unchanged.
    if (text[index] == '%' && index + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      index += 2;
    } else {
      decoded += text[index];
    }
  }
  return decoded;
}

// Splits before decoding, so that an encoded "&" or "=" stays part of its value. "/a%20b?v=1&w"
// gives the path "/a b", "1" for "v" and an empty text for "w". Of a repeated name, the last value
// counts.
void SplitTarget(HttpRequest& request) {
  std::istringstream target(request.target);
  std::string part;
  std::getline(target, part, '?');
  request.path = PercentDecode(part);
  while (std::getline(target, part, '&')) {
    // Has to precede the decoding, or a plus sign sent as "%2B" would turn into a blank too.
    std::ranges::replace(part, '+', ' ');
    const size_t equals = part.find('=');
    request.query[PercentDecode(part.substr(0, equals))] =
        equals == std::string::npos ? "" : PercentDecode(part.substr(equals + 1));
  }
}

std::optional<HttpRequest> ReadRequest(Connection& connection) {
  asio::io_context context;
  // The socket closes its descriptor when this function ends, so it gets a duplicate and the
  // connection keeps its own.
  asio::ip::tcp::socket socket(context, asio::ip::tcp::v4(), dup(connection.Descriptor()));
  boost::beast::flat_buffer buffer;
  boost::beast::error_code error;
  http::request_parser<http::string_body> parser;
  parser.body_limit(LargestUpload);

  http::read_header(socket, buffer, parser, error);
  if (error) return std::nullopt;
  // A client that sent Expect may hold its body back until this line arrives, so it must go out
  // before the body is read.
  if (parser.get().count(http::field::expect)) connection.Write("HTTP/1.1 100 Continue\r\n\r\n");
  // Uses the same buffer as the header's read, which may already have taken in the start of the
  // body. A body over the limit is an error, and the request then gets no answer.
  http::read(socket, buffer, parser, error);
  if (error) return std::nullopt;

  auto message = parser.release();
  HttpRequest request{.method = message.method_string(), .target = message.target(), .body = std::move(message.body())};
  SplitTarget(request);
  for (const auto& field : message) {
    std::string name = field.name_string();
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    request.headers[name] = field.value();
  }
  return request;
}

/// An answer on its way out. A file's body is read piece by piece, so that serving it takes no memory.
class Answer {
 public:
  explicit Answer(HttpResponse response)
      : status(response.status),
        headers(std::move(response.headers)),
        size(response.body.size()),
        body(std::make_unique<std::istringstream>(std::move(response.body))) {}

  /// A file below the folder, or status 404.
  static Answer OfFile(const std::string& folder, const std::string& path) {
    // The leading slash has to go, since joining an absolute path would replace the folder.
    // Normalising turns "a/../b.txt" into "b.txt"; a path that still starts with ".." afterwards
    // leads out of the folder and gets 404.
    const auto relative = std::filesystem::path(path).relative_path().lexically_normal();
    const auto file = folder / relative;
    std::error_code error;
    if (folder.empty() || relative.empty() || *relative.begin() == ".." || !is_regular_file(file, error)) {
      return Answer({.status = 404});
    }
    Answer answer(HttpResponse{});
    answer.size = file_size(file);
    answer.body = std::make_unique<std::ifstream>(file, std::ios::binary);
    return answer;
  }

  std::string Header() const {
    http::response<http::empty_body> message;
    message.result(status);
    // This is the size of the whole body, even if a fault will send less. The response's own
    // headers are set later and replace a field of the same name.
    message.content_length(size);
    message.keep_alive(false);
    for (const auto& [name, value] : headers) message.set(name, value);
    std::ostringstream text;
    text << message.base();
    return text.str();
  }

  /// Sends up to that many more bytes of the body through a function that answers whether to go on.
  void SendBody(const std::function<bool(std::string_view)>& write, size_t limit = SIZE_MAX) {
    std::string piece(65536, '\0');
    while (limit > 0) {
      const size_t count = body->read(piece.data(), std::min(limit, piece.size())).gcount();
      if (count == 0 || !write({piece.data(), count})) return;
      limit -= count;
    }
  }

 private:
  int status;
  std::map<std::string, std::string> headers;
  uint64_t size;
  std::unique_ptr<std::istream> body;
};

}  // namespace

HttpServer::HttpServer(std::string folder, int port)
    : folder(std::move(folder)), server([this](Connection& connection) { Serve(connection); }, port) {}

std::string HttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

void HttpServer::Route(const std::string& path, Handler handler) {
  const std::lock_guard lock(mutex);
  routes[path] = std::move(handler);
}

void HttpServer::Route(const std::string& path, std::string body) {
  Route(path, [body = std::move(body)](const HttpRequest&) { return HttpResponse{.body = body}; });
}

void HttpServer::Mount(const std::string& prefix) {
  const std::lock_guard lock(mutex);
  mounts.push_back(prefix);
}

void HttpServer::Fail(const std::string& path, Fault fault, int times) {
  const std::lock_guard lock(mutex);
  // Replaces what was left of an earlier fault for the path; 0 times cancels it.
  faults[path] = {fault, times};
}

void HttpServer::Resume() {
  const std::lock_guard lock(mutex);
  ++resumes;
}

HttpServer::Plan HttpServer::Admit(const HttpRequest& request) {
  const std::lock_guard lock(mutex);
  requests.Add(request);
  // The count is taken under the same lock as the log entry. Whoever sees the request in the log
  // and then calls Resume has thus raised the count above the one in the plan.
  Plan plan{.resumes = resumes, .file = request.path};
  for (const std::string& prefix : mounts) {
    // The added slash keeps "/dev" from matching "/devel/a". Where several prefixes match, the
    // last one mounted decides.
    if (request.path.starts_with(prefix + "/")) plan.file = request.path.substr(prefix.size());
  }
  if (const auto route = routes.find(request.path); route != routes.end()) plan.handler = route->second;
  // A path without a fault gets an entry with 0 times here, which changes nothing. Otherwise one
  // use is taken off, also when two requests arrive together.
  if (auto& [fault, times] = faults[request.path]; times > 0) {
    plan.fault = fault;
    --times;
  }
  return plan;
}

bool HttpServer::AwaitResume(Connection& connection, const Plan& plan) {
  pollfd ending{.fd = connection.Descriptor(), .events = POLLIN};
  // Wakes every 2 ms to compare the counts. The request has been read by now, so anything to read,
  // be it the client's end or further bytes, ends the wait without a resume.
  while (poll(&ending, 1, 2) <= 0) {
    const std::lock_guard lock(mutex);
    if (resumes != plan.resumes) return true;
  }
  return false;
}

void HttpServer::Serve(Connection& connection) {
  using enum Fault::Kind;

  const auto request = ReadRequest(connection);
  if (!request) return;
  const Plan plan = Admit(*request);
  const auto [kind, amount] = plan.fault;
  const auto write = [&](std::string_view bytes) {
    return plan.fault.kind == Trickle ? connection.Trickle(bytes) : connection.Write(bytes);
  };

  if (kind == Garbage) {
    write("\x7F\x01\xFE this is not HTTP\r\n\r\n");
    return;
  }
  if (kind == Silence && !AwaitResume(connection, plan)) return;
  if (kind == Endless) {
    const std::string zeros(64 << 10, '\0');
    if (!write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) return;
    // The amount is compared between pieces of 64 KiB, so the total is rounded up: 100000 asks for
    // two pieces, 131072 bytes.
    for (size_t sent = 0; sent < amount && write(zeros); sent += zeros.size()) {
    }
    return;
  }

  // A status fault comes first and the handler is not called; a route comes before a file of the
  // same path.
  Answer answer = kind == Status ? Answer({.status = static_cast<int>(amount)})
                  : plan.handler ? Answer(plan.handler(*request))
                                 : Answer::OfFile(folder, plan.file);
  // HEAD gets the same header as GET would, with the body's size, but no body.
  if (!write(answer.Header()) || request->method == "HEAD") return;

  const bool interrupted = kind == Cut || kind == Reset || kind == Stall;
  // An amount beyond the body's size sends all of it.
  answer.SendBody(write, interrupted ? amount : SIZE_MAX);
  if (kind == Reset) connection.Reset();
  // A Resume that came while the first part was still being sent counts as well, since the plan's
  // count dates from the request's arrival.
  if (kind == Stall && AwaitResume(connection, plan)) answer.SendBody(write);
}

}  // namespace Loopback
