#include "net/TcpSocket.h"

#include <netinet/tcp.h>
#include <poll.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "core/scheduler/Scheduler.h"
#include "engine/base/Error.h"
#include "engine/base/Singleton.h"
#include "engine/web/HostLookup.h"

namespace Halcyra {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;
using Kind = SocketResult::Kind;

/// Moves the completion to the main thread, so that the worker never lets go of anything that it holds.
void Post(TcpSocket::Completion& done, SocketResult result) {
  Scheduler::PostTask([done = done.Take(), result = std::move(result)] { done(result); });
}

SocketResult ResultOf(const error_code& error, size_t count = 0) {
  return error ? SocketResult{Kind::Failed, error.message()} : SocketResult{.count = count};
}

void Check(const error_code& error) {
  if (error) throw Vell::Error(error.message());
}

}  // namespace

/// What the two threads share. Whoever calls it holds its mutex.
class TcpSocket::Link : public std::enable_shared_from_this<Link> {
 public:
  explicit Link(std::shared_ptr<asio::io_context> context) : context(std::move(context)), socket(*this->context) {}

  /// The answer comes to the worker's thread; the completion stays here meanwhile, so that only the main thread and
  /// the worker ever hold it.
  void LookUp(const std::string& host, int port, Completion done) {
    state = State::LookingUp;
    lookupDone = std::move(done);
    lookupPort = port;
    const uint64_t id = ++lookups;
    lookup.reset();
    lookup.emplace(host, [weak = weak_from_this(), context = context.get(), id](
                             const std::vector<std::string>& addresses, const std::string&) {
      asio::post(*context, [weak, id, addresses] {
        const std::shared_ptr<Link> link = weak.lock();
        if (!link) return;
        const std::lock_guard lock(link->mutex);
        link->Found(id, addresses);
      });
    });
  }

  void Receive(std::span<char> room, Completion done) {
    if (state != State::Connected) Check(asio::error::not_connected);
    socket.async_read_some(asio::buffer(room.data(), room.size()),
                           Locked(std::move(done), [](Link&, Completion& done, error_code error, size_t count) {
                             Post(done, ResultOf(error == asio::error::eof ? error_code() : error, count));
                           }));
  }

  /// Writes what the system takes now, and waits in the background for room for the rest.
  /// The writing is ours rather than Asio's, so that `unsent` is exact whenever the mutex is free.
  error_code ContinueSend(Completion& done) {
    if (state != State::Connected) return asio::error::not_connected;
    if (const error_code error = WriteSome(unsent)) {
      unsent = {};
      return error;
    }
    if (unsent.empty()) {
      Post(done, {});
      return {};
    }
    socket.async_wait(tcp::socket::wait_write, Locked(done.Take(), [](Link& link, Completion& done, error_code error) {
                        if (!error) error = link.ContinueSend(done);
                        if (error) Post(done, ResultOf(error));
                      }));
    return {};
  }

  void WriteBlocking(std::string_view& bytes, Clock::time_point start) {
    const int timeout = timeouts[static_cast<size_t>(Direction::Send)];
    for (Check(WriteSome(bytes)); !bytes.empty(); Check(WriteSome(bytes))) {
      const auto left = timeout - std::chrono::floor<std::chrono::milliseconds>(Clock::now() - start).count();
      if (timeout > 0 && left <= 0) Check(asio::error::timed_out);
      pollfd room{.fd = socket.native_handle(), .events = POLLOUT};
      poll(&room, 1, timeout > 0 ? static_cast<int>(left) : -1);
    }
  }

  template <class Value>
  void SetOption(int level, int name, const Value& value) {
    if (setsockopt(socket.native_handle(), level, name, &value, sizeof value) != 0) {
      Check({errno, boost::system::system_category()});
    }
  }

  void Close() {
    state = State::Closed;
    unsent = {};
    lookup.reset();
    if (lookupDone) Post(lookupDone, {Kind::NoAddress});
    error_code ignored;
    socket.close(ignored);
  }

  std::mutex mutex;
  const std::shared_ptr<asio::io_context> context;  ///< A script may hold its client after the worker has ended.
  tcp::socket socket;
  State state = State::Idle;
  std::string_view unsent;  ///< The rest of the send in flight.
  std::array<int, 2> timeouts{};

 private:
  Completion lookupDone;  ///< The completion of the lookup under way.
  int lookupPort = 0;
  uint64_t lookups = 0;  ///< Counts the lookups, so that only the latest one's answer is taken.
  std::optional<Vell::HostLookup> lookup;

 private:
  /// The addresses of the latest lookup; an answer to an earlier one, or after closing, changes nothing.
  void Found(uint64_t id, const std::vector<std::string>& addresses) {
    if (id != lookups || state != State::LookingUp || !lookupDone) return;
    lookup.reset();
    error_code error;
    const asio::ip::address address =
        addresses.empty() ? asio::ip::address() : asio::ip::make_address(addresses.front(), error);
    if (!addresses.empty() && !error) return Connect(address, lookupPort, lookupDone);
    state = State::Idle;
    Post(lookupDone, {Kind::NoAddress});
  }

  /// An Asio handler that keeps the link alive and runs the step under its mutex.
  template <class Step>
  struct Handler {
    template <class... Results>
    void operator()(Results... results) {
      const std::lock_guard lock(link->mutex);
      step(*link, done, results...);
    }

    std::shared_ptr<Link> link;
    Completion done;
    Step step;
  };

  template <class Step>
  Handler<Step> Locked(Completion done, Step step) {
    return {shared_from_this(), std::move(done), step};
  }

  void Connect(const asio::ip::address& address, int port, Completion& done) {
    state = State::Unconnected;
    const tcp::endpoint endpoint(address, static_cast<uint16_t>(port));
    error_code error;
    socket.open(endpoint.protocol(), error);
    if (!error) socket.non_blocking(true, error);
    if (error) return Post(done, {Kind::NotStarted, error.message()});
    if (endpoint.port() != port) return Post(done, {Kind::NotStarted, fmt::format("{} is no port", port)});

    socket.async_connect(endpoint, Locked(done.Take(), [](Link& link, Completion& done, error_code error) {
                           if (!error && link.state == State::Unconnected) link.state = State::Connected;
                           Post(done, ResultOf(error));
                         }));
  }

  /// Takes what it writes off the front of the bytes.
  error_code WriteSome(std::string_view& bytes) {
    error_code error;
    while (!bytes.empty() && !error) bytes.remove_prefix(socket.write_some(asio::buffer(bytes), error));
    return error == asio::error::would_block ? error_code() : error;
  }
};

/// The one thread that waits on every socket. It ends with the engine, and so do the connections.
class TcpSocket::Worker : public Vell::Singleton<Worker> {
 public:
  ~Worker() {
    for (const std::weak_ptr<Link>& entry : links) {
      if (const auto link = entry.lock()) {
        const std::lock_guard lock(link->mutex);
        link->Close();
      }
    }
    work.reset();
    thread.join();
    Scheduler::Clear();  // No pump will come for the last completions.
  }

  std::shared_ptr<Link> NewLink() {
    std::erase_if(links, [](const std::weak_ptr<Link>& entry) { return entry.expired(); });
    auto link = std::make_shared<Link>(context);
    links.push_back(link);
    return link;
  }

 private:
  std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
  asio::executor_work_guard<asio::io_context::executor_type> work{context->get_executor()};
  std::vector<std::weak_ptr<Link>> links;
  std::thread thread{[this] { context->run(); }};
};

TcpSocket::TcpSocket() : link(Worker::Instance().NewLink()) {}

TcpSocket::~TcpSocket() { Close(); }

TcpSocket::State TcpSocket::GetState() const {
  const std::lock_guard lock(link->mutex);
  return link->state;
}

void TcpSocket::Connect(const std::string& host, int port, Completion done) {
  const std::lock_guard lock(link->mutex);
  link->LookUp(host, port, std::move(done));
}

void TcpSocket::Receive(std::span<char> room, Completion done) {
  const std::lock_guard lock(link->mutex);
  link->Receive(room, std::move(done));
}

void TcpSocket::Send(std::string_view bytes, Completion done) {
  const std::lock_guard lock(link->mutex);
  link->unsent = bytes;
  Check(link->ContinueSend(done));
}

void TcpSocket::SendNow(std::string_view bytes) {
  const std::lock_guard lock(link->mutex);
  const Clock::time_point start = Clock::now();
  link->WriteBlocking(link->unsent, start);
  link->WriteBlocking(bytes, start);
}

void TcpSocket::Shutdown() {
  const std::lock_guard lock(link->mutex);
  // Closing with unread bytes resets the connection, and that would discard what is written but not yet delivered.
  error_code error;
  std::string unread(link->socket.available(error), '\0');
  link->socket.read_some(asio::buffer(unread), error);
  link->socket.shutdown(tcp::socket::shutdown_both, error);
  Check(error);
}

void TcpSocket::Close() {
  const std::lock_guard lock(link->mutex);
  link->Close();
}

void TcpSocket::SetKeepAlive(bool on, uint32_t idleTime, uint32_t interval) {
  constexpr int64_t longest = 32767;  // The system refuses more seconds, and 0.
  const auto seconds = [=](int64_t time) {
    return static_cast<int>(std::clamp((time + 999) / 1000, int64_t{1}, +longest));
  };

  const std::lock_guard lock(link->mutex);
  link->SetOption(SOL_SOCKET, SO_KEEPALIVE, int{on});
  link->SetOption(IPPROTO_TCP, TCP_KEEPIDLE, seconds(idleTime));
  link->SetOption(IPPROTO_TCP, TCP_KEEPINTVL, seconds(interval));
}

int TcpSocket::Timeout(Direction direction) const {
  const std::lock_guard lock(link->mutex);
  return link->timeouts[static_cast<size_t>(direction)];
}

void TcpSocket::SetTimeout(Direction direction, int milliseconds) {
  milliseconds = std::max(milliseconds, 0);
  const timeval time{.tv_sec = milliseconds / 1000, .tv_usec = milliseconds % 1000 * 1000};

  const std::lock_guard lock(link->mutex);
  link->SetOption(SOL_SOCKET, direction == Direction::Send ? SO_SNDTIMEO : SO_RCVTIMEO, time);
  // Remembered, because the system rounds the option to its own tick.
  link->timeouts[static_cast<size_t>(direction)] = milliseconds;
}

}  // namespace Halcyra
