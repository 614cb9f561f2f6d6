#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/scheduler/Scheduler.h"
#include "lua/FileReader.h"
#include "lua/LuaState.h"
#include "lua/binding/Runtime.h"
#include "net/Frame.h"
#include "net/NetClientExtensions.h"
#include "server/GameServer.h"
#include "support/BenchEngine.h"

namespace Halcyra {
namespace {

constexpr size_t chunkSize = 32768;
constexpr size_t payloadSize = 64;
constexpr size_t framesPerChunk = chunkSize / (Frame::headerSize + payloadSize);
constexpr auto listenerCode = "local bytes = 0 function OnMessage(message) bytes = bytes + #message end";

/// A chunk of small frames that all differ.
std::string SmallFrames() {
  std::string chunk;
  for (size_t index = 0; index < framesPerChunk; ++index) chunk += Loopback::Frame(fmt::format("{:<64}", index));
  return chunk;
}

/// Bytes kept half a page away from where they are to be copied, counted within a page. A copy whose target starts a
/// few bytes past its source within a page runs many times slower on some processors, and where the heap happened to
/// put the two would otherwise decide the figures, differently from one run to the next.
class ApartFrom {
 public:
  ApartFrom(std::string_view bytes, const void* target) : storage(bytes.size() + page) {
    const uintptr_t wanted = (reinterpret_cast<uintptr_t>(target) + page / 2) % page;
    const uintptr_t had = reinterpret_cast<uintptr_t>(storage.data()) % page;
    char* const start = storage.data() + (wanted + page - had) % page;
    std::ranges::copy(bytes, start);
    view = {start, bytes.size()};
  }

  std::string_view View() const { return view; }

 private:
  static constexpr size_t page = 4096;
  std::vector<char> storage;
  std::string_view view;
};

void Append(NetBuffer& buffer, std::string_view chunk) {
  std::memcpy(buffer.Prepare(chunkSize).data(), chunk.data(), chunk.size());
  buffer.Submit(chunk.size());
}

/// Makes a Lua string of each frame's payload and passes it to the listener in a protected call.
void PassByHand(lua_State* L, int listener, std::string_view chunk) {
  for (size_t start = Frame::headerSize; start < chunk.size(); start += Frame::headerSize + payloadSize) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, listener);
    lua_pushlstring(L, &chunk[start], payloadSize);
    lua_pcall(L, 1, 0, 0);
  }
}

/// Cuts, deciphers and hands over 64-byte frames. Goal: at most 2 times the baseline. After each chunk the same
/// strings are made and passed by hand, timed apart: `baselineUs` a chunk, and `timesBaseline` the chunk's time
/// against it. The two run on the same core moments apart, so the ratio holds where the machine's cores differ.
void FramesToLua(benchmark::State& state) {
  Bench::BenchEngine engine;
  Scheduler::Instance();
  Qelua::LuaState lua(std::make_shared<Qelua::FileReader>());
  lua.DoString(listenerCode);

  // Only a connected client makes a key.
  const Loopback::GameServer server;
  const auto client = std::make_shared<NetClient>();
  bool answered = false;
  client->Connect("127.0.0.1", server.Port(), [&](bool) { answered = true; });
  while (!answered) engine.Step();
  NetClientExtensions::SetIsNeedEncryptMsg(true);
  NetClientExtensions::TrySendEncryptKeyToServer(*client);
  NetClientExtensions::ListenMessage(*client,
                                     lua.Load("return OnMessage").Call<NetClientExtensions::ReceiveMessageDelegate>());

  lua_State* L = lua.GetRuntime().Main();
  lua_getglobal(L, "OnMessage");
  const int listener = luaL_ref(L, LUA_REGISTRYINDEX);
  const std::string plain = SmallFrames();

  NetBuffer buffer(2 * chunkSize);
  // Every chunk is cut whole, so each is copied to the start of the buffer.
  const ApartFrom chunk(plain, buffer.Prepare(chunkSize).data());
  using Clock = std::chrono::steady_clock;
  Clock::duration own{};
  Clock::duration byHand{};
  for (auto _ : state) {
    const auto start = Clock::now();
    Append(buffer, chunk.View());
    while (const auto payload = Frame::Cut(buffer)) client->ReceiveEvent().Invoke(*payload, payloadSize);
    const auto cut = Clock::now();
    PassByHand(L, listener, plain);
    byHand += Clock::now() - cut;
    own += cut - start;
    state.SetIterationTime(std::chrono::duration<double>(cut - start).count());
  }
  state.SetItemsProcessed(state.iterations() * framesPerChunk);
  const double byHandSeconds = std::chrono::duration<double>(byHand).count();
  state.counters["baselineUs"] = benchmark::Counter(byHandSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["timesBaseline"] = std::chrono::duration<double>(own).count() / byHandSeconds;
}
BENCHMARK(FramesToLua)->UseManualTime();

/// Makes the same Lua strings and passes each in a protected call.
void FramesToLuaBaseline(benchmark::State& state) {
  Bench::BenchEngine engine;
  Qelua::LuaState lua(std::make_shared<Qelua::FileReader>());
  lua.DoString(listenerCode);
  lua_State* L = lua.GetRuntime().Main();
  lua_getglobal(L, "OnMessage");
  const int listener = luaL_ref(L, LUA_REGISTRYINDEX);

  const std::string chunk = SmallFrames();
  for (auto _ : state) PassByHand(L, listener, chunk);
  state.SetItemsProcessed(state.iterations() * framesPerChunk);
}
BENCHMARK(FramesToLuaBaseline);

/// Assembles one frame of that many MiB from chunks, each in a new buffer as the first frame of its size is. Goals: 16
/// costs at most 5 times 4, and 64, the largest frame, at most twice copying the same chunks.
void AssembleLargeFrame(benchmark::State& state) {
  const std::string header = Loopback::Frame(std::string(state.range() << 20, 'x')).substr(0, Frame::headerSize);
  // A frame of megabytes lies in memory of its own, which starts a page.
  const ApartFrom chunk(std::string(chunkSize, 'x'), nullptr);
  for (auto _ : state) {
    NetBuffer buffer(2 * chunkSize);
    for (Append(buffer, header); !Frame::Cut(buffer);) Append(buffer, chunk.View());
  }
}
BENCHMARK(AssembleLargeFrame)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

/// Copies the same chunks into memory of the final size: what the machine's caches alone make of the two sizes.
void AssembleLargeFrameBaseline(benchmark::State& state) {
  std::string frame(state.range() << 20, '\0');
  const ApartFrom chunk(std::string(chunkSize, 'x'), frame.data());
  for (auto _ : state) {
    for (size_t start = 0; start < frame.size(); start += chunkSize) chunk.View().copy(&frame[start], chunkSize);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AssembleLargeFrameBaseline)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halcyra
