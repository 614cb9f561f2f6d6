#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace Qelua {
class LuaState;
struct CallEvent;
}  // namespace Qelua

namespace Halcyra {

class TcpSocket;

/// A small Lua profiler: it hooks the calls of a running Lua state, sums each function's calls and seconds, and, while
/// connected to a viewer, sends the sums once a second as text:
///
///     profile <real time>\n
///     <calls>\t<seconds>\t<function>\t<source>:<line>\n   (one line a function, busiest first)
///     \n
///
/// It never keeps the state alive and never closes it; closing only takes its hook away.
class LuaProfilerClient {
 public:
  /// One function's sums since the last report.
  struct Sample {
    int calls = 0;
    double seconds = 0;
  };

  LuaProfilerClient();
  ~LuaProfilerClient();
  LuaProfilerClient(const LuaProfilerClient&) = delete;
  LuaProfilerClient& operator=(const LuaProfilerClient&) = delete;

  /// Hooks the state; false without one.
  bool Open(const std::shared_ptr<Qelua::LuaState>& state);
  bool HasState() const { return !luaState.expired(); }
  /// Takes the hook away from the state, when it still lives, and forgets it.
  void CloseState();
  /// Connects to the viewer; reports start once the connection is up.
  void Connect(const std::string& host, int port);
  /// Closes the connection; the sums go on.
  void Close();
  bool IsConnected() const;

  /// The sums since the last report, by function.
  const Vell::OrderedMap<std::string, Sample>& Samples() const { return samples; }
  /// Sends the sums now, when connected, and starts new ones.
  void Report();

 private:
  struct Frame {
    std::string key;
    double start;
  };

  void OnCall(const Qelua::CallEvent& event);
  void SendNext();

  std::weak_ptr<Qelua::LuaState> luaState;
  std::shared_ptr<TcpSocket> socket;
  std::shared_ptr<bool> connected;
  std::shared_ptr<std::vector<std::string>> outbox;  ///< Reports waiting for the one send in flight.
  std::shared_ptr<bool> sending;
  Vell::OrderedMap<std::string, Sample> samples;
  std::vector<Frame> stack;
  double lastReport = 0;
};

}  // namespace Halcyra
