/*
 * Runs each WebSocket client as a Session on its TcpServer thread, with an io_context of its own.
 * Incoming messages go to the journal and then to the handler. Outgoing ones may come from any
 * thread: Broadcast posts them to every listed session, whose own thread queues and writes them,
 * so the queue and the stream need no lock.
 */
#include "server/WebSocketServer.h"

#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

namespace Loopback {

namespace asio = boost::asio;
namespace beast = boost::beast;

struct WebSocketServer::Outgoing {
  enum class Kind { Text, Binary, Close } kind;
  std::string bytes;
};

/// One client. It is listed with its server while it exists; all but Post runs on the connection's thread.
class WebSocketServer::Session {
 public:
  // The asio socket closes the descriptor it is given, so it gets a duplicate and leaves the
  // connection's own open.
  Session(WebSocketServer& owner, Connection& connection)
      : owner(owner), stream(context, asio::ip::tcp::v4(), dup(connection.Descriptor())) {}

  // Delisting waits for a running Broadcast, and happens before the members go, so Post never
  // reaches a dead context.
  ~Session() {
    const std::lock_guard lock(owner.mutex);
    std::erase(owner.sessions, this);
  }

  /// Shakes hands, then talks until the connection ends.
  void Run() {
    beast::error_code error;
    beast::http::request<beast::http::empty_body> request;
    beast::http::read(stream.next_layer(), buffer, request, error);
    if (error) return;

    // Listed before the answer goes out, so that a client that sees itself connected misses no message.
    {
      const std::lock_guard lock(owner.mutex);
      owner.sessions.push_back(this);
    }
    owner.targets.Add(request.target());
    stream.accept(request, error);
    if (error) return;
    Read();
    // Runs what was posted during the handshake too, and returns once no read, write or post is
    // pending.
    context.run();
  }

  void Post(const Outgoing& outgoing) {
    asio::post(context, [this, outgoing] {
      queue.push_back(outgoing);
      // A stream allows one write at a time. With "a" and "b" posted, "a" makes the size 1 and
      // starts; "b" makes it 2 and waits until the completion of "a" pops it and calls Write
      // again.
      if (queue.size() == 1) Write();
    });
  }

 private:
  void Read() {
    buffer.clear();
    stream.async_read(buffer, [this](beast::error_code error, size_t) {
      if (error) return;
      const std::string message = beast::buffers_to_string(buffer.data());
      owner.messages.Add(message);
      if (owner.handler) owner.handler(owner, message);
      Read();
    });
  }

  void Write() {
    // The entry stays at the front until its write completes, because the buffer only points at
    // its bytes. A push_back on a deque leaves this reference valid.
    const Outgoing& next = queue.front();
    if (next.kind == Outgoing::Kind::Close) {
      // The close entry is never popped, so the size cannot return to 1 and later posts send
      // nothing. The pending read then fails, which lets Run end.
      stream.async_close(beast::websocket::close_code::normal, [](beast::error_code) {});
      return;
    }
    stream.text(next.kind == Outgoing::Kind::Text);
    stream.async_write(asio::buffer(next.bytes), [this](beast::error_code error, size_t) {
      if (error) return;
      queue.pop_front();
      if (!queue.empty()) Write();
    });
  }

  WebSocketServer& owner;
  asio::io_context context;
  beast::websocket::stream<asio::ip::tcp::socket, false> stream;
  beast::flat_buffer buffer;
  std::deque<Outgoing> queue;
};

WebSocketServer::WebSocketServer(Handler handler, int port)
    : handler(std::move(handler)), server([this](Connection& connection) { Serve(connection); }, port) {}

std::string WebSocketServer::Url(std::string_view path) const {
  return "ws://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

size_t WebSocketServer::ClientCount() const {
  const std::lock_guard lock(mutex);
  return sessions.size();
}

void WebSocketServer::Send(const std::string& text) { Broadcast({Outgoing::Kind::Text, text}); }

void WebSocketServer::SendBinary(const std::string& bytes) { Broadcast({Outgoing::Kind::Binary, bytes}); }

void WebSocketServer::Close() { Broadcast({Outgoing::Kind::Close}); }

void WebSocketServer::Serve(Connection& connection) { Session(*this, connection).Run(); }

void WebSocketServer::Broadcast(const Outgoing& outgoing) {
  // The lock keeps the listed sessions alive meanwhile. Post only queues, so a slow client does
  // not hold up the others.
  const std::lock_guard lock(mutex);
  for (Session* session : sessions) session->Post(outgoing);
}

}  // namespace Loopback
