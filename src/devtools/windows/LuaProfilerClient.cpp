/*
 * Measures Lua calls through a hook and sends the sums to a viewer over a socket. The hook feeds
 * `OnCall`, which pairs calls with returns on a stack, adds to `samples` and starts a report about
 * once a second; `Report` turns the sums into text, and `SendNext` gives the queued texts to the
 * socket one at a time. The hook and the connection are set up and ended independently, so sums
 * can gather before a viewer is reached.
 */
#include "devtools/windows/LuaProfilerClient.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "lua/LuaState.h"
#include "net/TcpSocket.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr double SecondsBetweenReports = 1;
/// Calls deeper than this are counted without their time, so that a runaway recursion cannot grow the stack.
constexpr size_t DeepestTimedCall = 4096;

}  // namespace

LuaProfilerClient::LuaProfilerClient()
    : connected(std::make_shared<bool>(false)),
      outbox(std::make_shared<std::vector<std::string>>()),
      sending(std::make_shared<bool>(false)) {}

// The hook captures `this`, so it must be taken from the state before the object goes.
LuaProfilerClient::~LuaProfilerClient() {
  CloseState();
  Close();
}

bool LuaProfilerClient::Open(const std::shared_ptr<Qelua::LuaState>& state) {
  if (!state) return false;
  CloseState();
  luaState = state;
  stack.clear();
  lastReport = Time::PreciseRealTime();
  state->SetCallHook([this](const Qelua::CallEvent& event) { OnCall(event); });
  return true;
}

void LuaProfilerClient::CloseState() {
  if (const std::shared_ptr<Qelua::LuaState> state = luaState.lock()) state->SetCallHook({});
  luaState.reset();
  stack.clear();
}

void LuaProfilerClient::Connect(const std::string& host, int port) {
  Close();
  socket = std::make_shared<TcpSocket>();
  *connected = false;
  *sending = false;
  outbox->clear();
  // The callback holds the flag weakly: once `Close` has put a new flag in place, or the client is
  // gone, the lock fails and a late result is ignored.
  std::weak_ptr<bool> flag = connected;
  socket->Connect(host, port, [flag, host, port](const SocketResult& result) {
    const std::shared_ptr<bool> up = flag.lock();
    if (!up) return;
    *up = result.kind == SocketResult::Kind::Done;
    if (!*up) Log::Warning("[LuaProfiler] cannot reach the viewer at {}:{}: {}", host, port, result.error);
  });
}

void LuaProfilerClient::Close() {
  if (socket) socket->Close();
  socket.reset();
  // New flags, so that completions of the old connection change nothing.
  connected = std::make_shared<bool>(false);
  sending = std::make_shared<bool>(false);
  outbox = std::make_shared<std::vector<std::string>>();
}

bool LuaProfilerClient::IsConnected() const { return socket && *connected; }

// A call's time runs to its return and includes the calls made inside it: if A takes 10 ms, 4 of
// them in B, A gets 0.010 seconds and B 0.004. Reports are triggered from here, so none goes out
// by itself while no Lua call or return happens.
void LuaProfilerClient::OnCall(const Qelua::CallEvent& event) {
  const double now = Time::PreciseRealTime();
  if (!event.isReturn) {
    std::string key = fmt::format("{}\t{}:{}", event.name.empty() ? "?" : event.name, event.file, event.line);
    ++samples[key].calls;
    if (stack.size() < DeepestTimedCall) stack.push_back({std::move(key), now});
  } else if (!stack.empty()) {
    // A report sent while the call was running may have cleared its entry; the call's time is then
    // dropped.
    Sample* sample = samples.Find(stack.back().key);
    if (sample) sample->seconds += now - stack.back().start;
    stack.pop_back();
  }
  if (now - lastReport >= SecondsBetweenReports) Report();
}

void LuaProfilerClient::Report() {
  // The clock restarts even without a connection, so the next try is a second away; the sums are
  // kept until a report is queued.
  lastReport = Time::PreciseRealTime();
  if (!IsConnected()) return;
  std::vector<std::pair<std::string, Sample>> rows(samples.begin(), samples.end());
  std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a.second.seconds > b.second.seconds; });
  std::string text = fmt::format("profile {:.3f}\n", lastReport);
  for (const auto& [key, sample] : rows) text += fmt::format("{}\t{:.6f}\t{}\n", sample.calls, sample.seconds, key);
  text += "\n";
  samples.clear();
  outbox->push_back(std::move(text));
  SendNext();
}

void LuaProfilerClient::SendNext() {
  if (*sending || outbox->empty() || !socket) return;
  *sending = true;
  // The bytes live in the outbox's first entry until the send completes.
  auto bytes = std::make_shared<std::string>(std::move(outbox->front()));
  outbox->erase(outbox->begin());
  std::weak_ptr<bool> flag = sending;
  std::weak_ptr<bool> up = connected;
  // The callback owns `bytes`, so the text outlives this method. Success sends the next queued
  // text; a failure marks the link as down and leaves the rest waiting.
  socket->Send(*bytes, [this, bytes, flag, up](const SocketResult& result) {
    const std::shared_ptr<bool> inFlight = flag.lock();
    if (!inFlight) return;  // the connection has been closed meanwhile
    *inFlight = false;
    if (result.kind != SocketResult::Kind::Done) {
      if (const std::shared_ptr<bool> link = up.lock()) *link = false;
      return;
    }
    SendNext();
  });
}

}  // namespace Halcyra
