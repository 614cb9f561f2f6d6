#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "server/Listener.h"

namespace Loopback {

/// Serves each client on a thread of its own. Its end closes every connection and joins every thread, so an owner
/// declares it after all that the handler uses.
class TcpServer {
 public:
  /// Talks to one client; the connection ends when it returns.
  using Handler = std::function<void(Connection&)>;

  explicit TcpServer(Handler handler, int port = 0);
  ~TcpServer();

  int Port() const { return listener.Port(); }

  /// Ends the connections that are open now.
  void CloseConnections();

 private:
  struct Client {
    std::unique_ptr<Connection> connection;  ///< Null once served.
    std::jthread thread;
  };

  void AcceptClients();
  void Serve(Client& client);

  Handler handler;
  Listener listener;
  std::mutex mutex;
  std::list<Client> clients;
  std::thread acceptor;
};

}  // namespace Loopback
