/*
 * One thread accepts clients and starts another for each, which runs the handler and then clears
 * the client's connection under the mutex. That null marks the entry for removal at a later
 * accept.
 */
#include "server/TcpServer.h"

#include <cstdio>

namespace Loopback {

TcpServer::TcpServer(Handler handler, int port)
    : handler(std::move(handler)), listener(port), acceptor([this] { AcceptClients(); }) {}

TcpServer::~TcpServer() {
  listener.Close();
  // Joined before the connections are closed, so that no client is added after that pass. The
  // client joins hold no lock, as Serve needs it to finish.
  acceptor.join();
  CloseConnections();
  for (Client& client : clients) client.thread.join();
}

void TcpServer::CloseConnections() {
  const std::lock_guard lock(mutex);
  for (Client& client : clients) {
    if (client.connection) client.connection->Close();
  }
}

void TcpServer::AcceptClients() {
  while (auto connection = listener.Accept()) {
    const std::lock_guard lock(mutex);
    // Erasing joins the thread, which is brief: a null connection seen under the lock means Serve
    // has released it.
    clients.remove_if([](const Client& client) { return !client.connection; });
    Client& client = clients.emplace_back();
    client.connection = std::move(connection);
    client.thread = std::jthread([this, &client] { Serve(client); });
  }
}

void TcpServer::Serve(Client& client) {
  try {
    handler(*client.connection);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The server on port %d dropped a client: %s\n", Port(), error.what());
  }
  const std::lock_guard lock(mutex);
  client.connection.reset();
}

}  // namespace Loopback
