/*
 * Runs a framed TCP link on callbacks, with at most one receive and one queued send under way,
 * each followed by the next from its own completion. Received bytes pass through the read buffer,
 * are cut into frames and reach `receiveEvent`; outgoing frames wait in `writeQueue`. A lost link,
 * a failed read or write and `Disconnect` all end in `CloseAndReport`. The callbacks hold the
 * client by a shared pointer, so a result can still arrive after the close, and the handlers allow
 * for that.
 */
#include "net/NetClient.h"

#include "core/logging/Logger.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/Frame.h"
#include "net/WriteMessage.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// A disconnect listener that sends is called again, and would be until the stack overflows.
constexpr int mostNestedReports = 16;

/// Every client that has tried to connect: an operation under way keeps a client alive, so only `CloseAll` can end the
/// links of a game whose scripts have gone.
struct Clients : Singleton<Clients> {
  void Add(std::weak_ptr<NetClient> client) {
    // Drops dead clients at each addition, so the list does not grow with them.
    std::erase_if(all, [](const std::weak_ptr<NetClient>& entry) { return entry.expired(); });
    all.push_back(std::move(client));
  }

  std::vector<std::weak_ptr<NetClient>> all;
};

}  // namespace

// Makes the first read buffer, so `readBuffer` is never null afterwards.
NetClient::NetClient() { SetReadLength(readLength); }

TcpSocket& NetClient::Socket() {
  // Relies on the order of the enum's values: a state below `Unconnected` counts as having no
  // socket.
  if (socket.GetState() < TcpSocket::State::Unconnected) throw Error("The NetClient has no socket: connect it first.");
  return socket;
}

void NetClient::Connect(const std::string& host, int port, const ConnectDelegate& completeDelegate) {
  if (socket.GetState() != TcpSocket::State::Idle) return completeDelegate(false);
  Clients::Instance().Add(weak_from_this());
  socket.Connect(host, port, [self = shared_from_this(), completeDelegate](const SocketResult& result) {
    self->OnConnected(result, completeDelegate);
  });
}

void NetClient::OnConnected(const SocketResult& result, const ConnectDelegate& completeDelegate) {
  using enum SocketResult::Kind;
  // When the link was closed during the attempt, the delegate is not called at all.
  if (IsClosed()) return;
  if (result.kind == NoAddress) Log::Error("[NetClient]Connect failed: can not resolve DNS.");
  if (result.kind == NotStarted) Log::Error("[NetClient]Connect failed: {0}", result.error);
  if (result.kind == Failed) Log::Error("[NetClient]Socket receive: {0}", result.error);
  completeDelegate(result.kind == Done);
}

void NetClient::StartReceive() {
  TcpSocket& source = Socket();
  if (receiving) return;
  try {
    const std::span<char> room = readBuffer->Prepare(readLength);
    // The callback holds the buffer as well as the client, because `room` points into it and
    // `SetReadLength` may replace `readBuffer` meanwhile.
    source.Receive(room, [self = shared_from_this(), target = readBuffer, room](const SocketResult& result) {
      self->OnReceived(result, *target, room);
    });
    // Set only once `Receive` has returned, so a throw leaves it false.
    receiving = true;
  } catch (const Error& error) {
    Log::Error("[NetClient]Socket receive: {0}", error.what());
    CloseAndReport();
  }
}

void NetClient::OnReceived(const SocketResult& result, const NetBuffer& target, std::span<const char> room) {
  // No bytes with `Done` means that the server has ended the stream: this is reported to the
  // listeners, but not logged as an error.
  if (result.count == 0) {
    if (IsClosed()) return;
    if (result.kind != SocketResult::Kind::Done) Log::Error("Socket receive: {0}", result.error);
    return CloseAndReport();
  }

  // `SetReadLength` may have replaced the buffer meanwhile.
  if (&target != readBuffer.get())
    std::ranges::copy(room.first(result.count), readBuffer->Prepare(result.count).begin());
  try {
    ProcessReadBuffer(result.count);
  } catch (const Error& error) {
    // A frame above the limit lands here and ends the link, as the start of the next frame can't
    // be found. Exceptions of listeners are caught earlier.
    Log::Error("[NetClient]ProcessReadBuffer, {0}", error.what());
    if (!IsClosed()) CloseAndReport();
  }
  // Lowered only after delivery, so a listener that calls `StartReceive` does not begin a second
  // receive. It may also have closed the link, hence the check below.
  receiving = false;
  if (IsConnected()) StartReceive();
}

void NetClient::ProcessReadBuffer(size_t count) {
  // Payloads are delivered where they lie, so the buffer must outlive a listener that replaces it.
  const std::shared_ptr<NetBuffer> delivering = readBuffer;
  if (!readBuffer->Submit(count)) {
    Log::Error("[NetClient]ProcessReadBuffer, NetClient receive buffer submit out of range.");
  }
  // A chunk may end inside a frame. If payloads of 10 and 20 bytes arrive as chunks of 30 and 8,
  // the first call delivers 14 bytes of frame and keeps 16; the second then has the 24 it needs.
  while (const auto payload = Frame::Cut(*readBuffer)) {
    // Caught for each payload, so one failing listener call does not cost the frames behind it.
    try {
      receiveEvent.Invoke(*payload, static_cast<uint32_t>(payload->size()));
    } catch (const std::exception& exception) {
      Log::Error("[NetClient]ProcessReadBuffer, Exception, {0}", FullText(exception));
    }
  }
}

void NetClient::SendMsg(std::string_view data, const SendDelegate& sendDelegate) {
  if (Socket().GetState() != TcpSocket::State::Connected) return CloseAndReport();
  writeQueue.push_back(WriteMessage::Make(data, sendDelegate));
  // While a write is under way, its `OnSent` takes the queue further.
  if (!writing) Flush();
}

void NetClient::Flush() {
  // Stays true across the whole run of sends, until the queue is found empty.
  writing = !writeQueue.empty();
  if (!writing) return;

  const std::shared_ptr<WriteMessage> message = std::move(writeQueue.front());
  writeQueue.pop_front();
  try {
    // The callback holds the message, which keeps its frame alive while the socket reads from it.
    socket.Send(message->frame,
                [self = shared_from_this(), message](const SocketResult& result) { self->OnSent(result, message); });
  } catch (const Error& error) {
    Log::Error("[NetClient]Socket send error: {0}", error.what());
    writing = false;
    CloseAndReport();
  }
}

void NetClient::OnSent(const SocketResult& result, const std::shared_ptr<WriteMessage>& message) {
  if (result.kind != SocketResult::Kind::Done) {
    // A send cut off by closing ends silently, as the close has had its own handling.
    if (IsClosed()) return;
    Log::Error("[NetClient]SendCallback, Socket send: {0}", result.error);
    return CloseAndReport();
  }

  // Taken out before the message is given to `Free`.
  const SendDelegate sent = message->context.Take();
  WriteMessage::Free(message);
  try {
    sent();
  } catch (...) {
    // Without this, a throwing delegate would leave `writing` set and the queue stuck.
    Flush();
    throw;
  }
  Flush();
}

void NetClient::Disconnect() {
  if (Socket().GetState() != TcpSocket::State::Connected) return;
  try {
    std::string queued;
    // The frame being sent has already left the queue in `Flush`, so it is not written twice.
    for (const auto& message : writeQueue) queued += message->frame;
    socket.SendNow(queued);
    socket.Shutdown();
  } catch (const Error& error) {
    Log::Error("[NetClient]Socket disconnect: {0}", error.what());
  }

  // An exception from a listener is logged here and does not reach the caller.
  try {
    CloseAndReport();
  } catch (const std::exception& exception) {
    Log::Error("[NetClient]Socket disconnect: {0}", exception.what());
  }
}

void NetClient::CloseAndReport() {
  // Closes before the event, so a listener that sends finds the link closed and comes back here.
  // After 16 nested reports, the next call throws.
  socket.Close();
  writeQueue.clear();

  if (nestedReports >= mostNestedReports) throw Error("A disconnect listener keeps using its closed NetClient.");
  ++nestedReports;
  // Lowers the count even when a listener throws, and keeps the client alive if a listener drops
  // the last other pointer to it.
  const ScopeExit leave([self = shared_from_this()] { --self->nestedReports; });
  disconnectEvent.Invoke();
}

void NetClient::CloseAll() {
  // Empties the list before walking it, so the walk does not touch the shared one.
  for (const std::weak_ptr<NetClient>& entry : std::exchange(Clients::Instance().all, {})) {
    if (const std::shared_ptr<NetClient> client = entry.lock()) {
      client->socket.Close();
      client->writeQueue.clear();
      client->Clear();
    }
  }
}

void NetClient::SetReadLength(int length) {
  if (length <= 0 || static_cast<size_t>(length) > Frame::maxPayloadSize) {
    throw Error("The read length must lie in 1 to {}, not {}.", Frame::maxPayloadSize, length);
  }
  readLength = length;
  // Room for two chunks: with 32768, a remainder of up to 32768 bytes can stay in front of the
  // next chunk without being moved.
  readBuffer = std::make_shared<NetBuffer>(2 * static_cast<size_t>(length));
}

void NetClient::SetKeepAlive(uint32_t onOff, uint32_t keepAliveTime, uint32_t keepAliveInterval) {
  Socket().SetKeepAlive(onOff != 0, keepAliveTime, keepAliveInterval);
}

void NetClient::Clear() {
  disconnectEvent.Clear();
  receiveEvent.Clear();
}

void NetClient::Describe(TypeBuilder<NetClient>& type) {
  // `ReadLength` gets no setter here; changes go through `SetReadLength`, which checks the range
  // and replaces the buffer.
  type.Constructor<>()
      .Method("Connect", &NetClient::Connect)
      .Method("StartReceive", &NetClient::StartReceive)
      .Method("SendMsg", &NetClient::SendMsg, nullptr)
      .Method("Disconnect", &NetClient::Disconnect)
      .Method("SetReadLength", &NetClient::SetReadLength)
      .Method("SetKeepAlive", &NetClient::SetKeepAlive)
      .Method("Clear", &NetClient::Clear)
      .Property("ReadLength", &NetClient::ReadLength)
      .Property("ReceiveTimeout", &NetClient::ReceiveTimeout, &NetClient::SetReceiveTimeout)
      .Property("SendTimeout", &NetClient::SendTimeout, &NetClient::SetSendTimeout)
      .Property("DisconnectEvent", &NetClient::DisconnectEvent)
      .Property("ReceiveEvent", &NetClient::ReceiveEvent);
}

}  // namespace Halcyra
