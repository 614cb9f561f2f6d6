#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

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

void Append(NetBuffer& buffer, std::string_view chunk) {
  std::memcpy(buffer.Prepare(chunkSize).data(), chunk.data(), chunk.size());
  buffer.Submit(chunk.size());
}

/// Cuts, deciphers and hands over 64-byte frames. Goal: at most 3 times the baseline.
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

  const std::string chunk = SmallFrames();
  NetBuffer buffer(2 * chunkSize);
  for (auto _ : state) {
    Append(buffer, chunk);
    while (const auto payload = Frame::Cut(buffer)) client->ReceiveEvent().Invoke(*payload, payloadSize);
  }
  state.SetItemsProcessed(state.iterations() * framesPerChunk);
}
BENCHMARK(FramesToLua);

/// Makes the same Lua strings and passes each in a protected call.
void FramesToLuaBaseline(benchmark::State& state) {
  Bench::BenchEngine engine;
  Qelua::LuaState lua(std::make_shared<Qelua::FileReader>());
  lua.DoString(listenerCode);
  lua_State* L = lua.GetRuntime().Main();
  lua_getglobal(L, "OnMessage");
  const int listener = luaL_ref(L, LUA_REGISTRYINDEX);

  const std::string chunk = SmallFrames();
  for (auto _ : state) {
    for (size_t start = Frame::headerSize; start < chunk.size(); start += Frame::headerSize + payloadSize) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, listener);
      lua_pushlstring(L, &chunk[start], payloadSize);
      lua_pcall(L, 1, 0, 0);
    }
  }
  state.SetItemsProcessed(state.iterations() * framesPerChunk);
}
BENCHMARK(FramesToLuaBaseline);

/// A chunk of filler that lies half a page away from any page-aligned target, as a socket's data does. A copy whose
/// target starts a few bytes past its source, counted within a page, runs many times slower on some processors, and
/// where the heap happened to put the chunk would otherwise decide the figures.
std::string_view FillerChunk() {
  constexpr size_t page = 4096;
  alignas(page) static std::array<char, chunkSize + page> storage;
  const std::span<char> chunk = std::span(storage).subspan(page / 2, chunkSize);
  std::ranges::fill(chunk, 'x');
  return {chunk.data(), chunk.size()};
}

/// Assembles one frame of that many MiB from chunks, each in a new buffer as the first frame of its size is. Goals: 16
/// costs at most 5 times 4, and 64, the largest frame, at most twice copying the same chunks.
void AssembleLargeFrame(benchmark::State& state) {
  const std::string header = Loopback::Frame(std::string(state.range() << 20, 'x')).substr(0, Frame::headerSize);
  const std::string_view chunk = FillerChunk();
  for (auto _ : state) {
    NetBuffer buffer(2 * chunkSize);
    for (Append(buffer, header); !Frame::Cut(buffer);) Append(buffer, chunk);
  }
}
BENCHMARK(AssembleLargeFrame)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

/// Copies the same chunks into memory of the final size: what the machine's caches alone make of the two sizes.
void AssembleLargeFrameBaseline(benchmark::State& state) {
  const std::string_view chunk = FillerChunk();
  std::string frame(state.range() << 20, '\0');
  for (auto _ : state) {
    for (size_t start = 0; start < frame.size(); start += chunkSize) chunk.copy(&frame[start], chunkSize);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AssembleLargeFrameBaseline)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halcyra
