/*
 * Speaks the WebSocket protocol on a background thread while its caller stays on the main one.
 * Calls are posted to an I/O context, whose single thread runs the connect, handshake, read and
 * write handlers one at a time; results come back as scheduler tasks that raise the events. The
 * send queue and its flags therefore need no lock, and `open` is atomic because both sides use it.
 * A client connects once: after a failure its thread idles until `Close` or the destructor joins
 * it.
 */
#include "platform/host/WebSocketClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <future>
#include <thread>
#include <vector>

#include "core/scheduler/Scheduler.h"
#include "engine/base/Strings.h"
#include "engine/web/HostLookup.h"

namespace Halcyra {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;

/// The parts of a "ws://host:port/path" address.
struct Address {
  std::string host;
  std::string port;
  std::string target;
};

std::optional<Address> ReadAddress(std::string_view url) {
  constexpr std::string_view scheme = "ws://";
  if (!url.starts_with(scheme)) return std::nullopt;
  url.remove_prefix(scheme.size());
  const size_t slash = url.find('/');
  const std::string_view authority = url.substr(0, slash);
  const std::string target(slash == std::string_view::npos ? "/" : url.substr(slash));
  const size_t colon = authority.rfind(':');
  if (colon == std::string_view::npos) return Address{std::string(authority), "80", target};
  const std::optional<int> port = Vell::Strings::ParseInt(authority.substr(colon + 1));
  if (authority.substr(0, colon).empty() || !port || *port < 1 || *port > 65535) return std::nullopt;
  return Address{std::string(authority.substr(0, colon)), std::to_string(*port), target};
}

}  // namespace

/// The connection, which the client's thread serves, and the events, which only the main thread touches. The
/// thread's handlers use it only while the client, which joins that thread, is alive; the main thread's tasks
/// reach it through a weak reference.
class WebSocketClient::Link : public std::enable_shared_from_this<Link> {
 public:
  // The guard keeps `run` from returning while no handler is queued, as during a host lookup.
  Link() : work(asio::make_work_guard(context)) {}

  // Handlers hold a bare `this`, so the thread has to be joined before any field is destroyed.
  // After `Close` it already is, and the join is skipped.
  ~Link() {
    work.reset();
    context.stop();
    if (thread.joinable()) thread.join();
  }

  void Start(const std::string& url) {
    const std::optional<Address> found = ReadAddress(url);
    if (!found) return Post([url](Link& link) { link.failed.Invoke("The address " + url + " cannot be read", {}); });
    address = *found;
    thread = std::thread([this] { context.run(); });
    asio::post(context, [this] {
      // "localhost" is this machine's loopback by definition, whether or not the host table says so.
      if (Vell::Strings::ToLower(address.host) == "localhost") {
        const auto port = static_cast<unsigned short>(std::stoi(address.port));
        return Connect(std::vector<tcp::endpoint>{{asio::ip::address_v4::loopback(), port},
                                                  {asio::ip::address_v6::loopback(), port}});
      }
      // The lookup's own thread answers; the connection goes on here.
      lookup.emplace(address.host, [this](const std::vector<std::string>& addresses, const std::string&) {
        asio::post(context, [this, addresses] { ConnectTo(addresses); });
      });
    });
  }

  void ConnectTo(const std::vector<std::string>& addresses) {
    std::vector<tcp::endpoint> endpoints;
    const auto port = static_cast<unsigned short>(std::stoi(address.port));
    for (const std::string& text : addresses) {
      error_code error;
      const asio::ip::address found = asio::ip::make_address(text, error);
      if (!error) endpoints.emplace_back(found, port);
    }
    if (endpoints.empty()) return Fail(asio::error::host_not_found);
    Connect(endpoints);
  }

  template <class Endpoints>
  void Connect(const Endpoints& endpoints) {
    asio::async_connect(stream.next_layer(), endpoints, [this](error_code error, const tcp::endpoint&) {
      if (error) return Fail(error);
      Handshake();
    });
  }

  void Send(std::string text) {
    asio::post(context, [this, text = std::move(text)]() mutable {
      outgoing.push_back(std::move(text));
      // The stream takes one write at a time: a frame that comes during a write stays queued, and
      // that write's handler sends it.
      if (!writing && !closing) WriteNext();
    });
  }

  // Blocks the main thread. The posted handler runs after those of earlier `Send` calls, so their
  // frames are queued before `closing` is set. If the time runs out, the context is stopped all
  // the same and unsent frames are dropped. A second call finds the thread joined and returns at
  // once.
  void Close() {
    if (!thread.joinable()) return;  // Its address could not be read: nothing was started.
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    asio::post(context, [this, done = std::move(done)]() mutable {
      closeDone = std::move(done);
      closing = true;
      if (!writing) CloseNow();
    });
    finished.wait_for(std::chrono::milliseconds(CloseTimeoutMs));
    work.reset();
    context.stop();
    if (thread.joinable()) thread.join();
  }

  std::atomic<bool> open = false;
  Vell::Event<> opened;
  Vell::Event<const std::string&> messageReceived;
  Vell::Event<const std::string&, const std::optional<WebSocketResponse>&> failed;
  Vell::Event<int, const std::string&> closed;

 private:
  /// Runs the action on the main thread, unless the client has gone by then.
  void Post(std::function<void(Link& link)> action) {
    Scheduler::PostTask([weak = weak_from_this(), action = std::move(action)] {
      if (const std::shared_ptr<Link> link = weak.lock()) action(*link);
    });
  }

  void Handshake() {
    websocket::stream_base::timeout timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeouts.handshake_timeout = std::chrono::milliseconds(HandshakeTimeoutMs);
    stream.set_option(timeouts);
    stream.async_handshake(response, address.host + ":" + address.port, address.target, [this](error_code error) {
      if (error) return Fail(error, response.result_int() == 0 ? std::nullopt : AnswerOf(response));
      // Set before the event is posted, so that a listener of `opened` can send straight away.
      open = true;
      Post([](Link& link) { link.opened.Invoke(); });
      Read();
    });
  }

  static std::optional<WebSocketResponse> AnswerOf(const beast::http::response<beast::http::string_body>& answer) {
    const std::string reason(answer.reason());
    return WebSocketResponse{static_cast<int>(answer.result_int()), reason.empty() ? answer.body() : reason};
  }

  void Read() {
    stream.async_read(buffer, [this](error_code error, size_t) {
      if (error) return Ended(error);
      if (stream.got_text()) {
        Post([text = beast::buffers_to_string(buffer.data())](Link& link) { link.messageReceived.Invoke(text); });
      }
      // Each read appends to the buffer: without this, "ab" followed by "cd" would arrive as
      // "abcd". Frames that are not text are discarded here.
      buffer.consume(buffer.size());
      Read();
    });
  }

  void WriteNext() {
    writing = true;
    stream.text(true);
    // The write only refers to the frame's bytes, so the frame stays at the front until the
    // handler runs; appending to a deque does not move it.
    stream.async_write(asio::buffer(outgoing.front()), [this](error_code error, size_t) {
      outgoing.pop_front();
      writing = false;
      if (error) return Ended(error);
      // Closing waits for the queue: with A being written and B waiting, B still goes out before
      // `CloseNow`.
      if (!outgoing.empty()) return WriteNext();
      if (closing) CloseNow();
    });
  }

  void CloseNow() {
    if (!open.exchange(false)) return Finish();
    stream.async_close(websocket::close_code::normal, [this](error_code) { Finish(); });
  }

  // The pending read and the closing handshake can both end up here. Emptying `closeDone` makes
  // the second call do nothing, where a second `set_value` would throw.
  void Finish() {
    if (closeDone) std::exchange(closeDone, std::nullopt)->set_value();
  }

  /// A read or write has ended the connection: the server closed it, or it broke.
  void Ended(const error_code& error) {
    if (closing) return Finish();
    // One break can fail both the read and the write; the exchange lets only the first report it.
    if (!open.exchange(false)) return;
    if (error == websocket::error::closed) {
      const websocket::close_reason reason = stream.reason();
      return Post([code = int(reason.code), text = std::string(reason.reason.c_str())](Link& link) {
        link.closed.Invoke(code, text);
      });
    }
    Fail(error);
  }

  void Fail(const error_code& error, std::optional<WebSocketResponse> answer = std::nullopt) {
    open = false;
    Post([message = error.message(), answer = std::move(answer)](Link& link) { link.failed.Invoke(message, answer); });
  }

  // Declared before the guard, the stream and the lookup, which refer to it, and so destroyed
  // after them.
  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> work;
  websocket::stream<tcp::socket> stream{context};
  std::optional<Vell::HostLookup> lookup;  ///< Dropped before the context goes, so that its answer finds none.
  beast::flat_buffer buffer;
  beast::http::response<beast::http::string_body> response;
  Address address;
  std::deque<std::string> outgoing;
  bool writing = false;
  bool closing = false;
  std::optional<std::promise<void>> closeDone;
  std::thread thread;
};

WebSocketClient::WebSocketClient(std::string url) : url(std::move(url)), link(std::make_shared<Link>()) {}

// When a listener drops the client during an event, the running task still holds the link, whose
// destructor joins the thread once the listener has returned.
WebSocketClient::~WebSocketClient() = default;

Vell::Event<>& WebSocketClient::Opened() { return link->opened; }

Vell::Event<const std::string&>& WebSocketClient::MessageReceived() { return link->messageReceived; }

Vell::Event<const std::string&, const std::optional<WebSocketResponse>&>& WebSocketClient::Failed() {
  return link->failed;
}

Vell::Event<int, const std::string&>& WebSocketClient::Closed() { return link->closed; }

void WebSocketClient::Connect() {
  if (std::exchange(connecting, true)) return;
  link->Start(url);
}

// Can be true before `Opened` is raised, since the link's thread sets it while the event waits for
// the pump.
bool WebSocketClient::IsOpen() const { return link->open; }

void WebSocketClient::Send(const std::string& text) {
  if (IsOpen()) link->Send(text);
}

void WebSocketClient::Close() {
  if (connecting) link->Close();
}

}  // namespace Halcyra
