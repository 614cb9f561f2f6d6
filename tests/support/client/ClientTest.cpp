/*
 * Packs source files into a game folder and runs a headless client on it. `Start` keeps the order
 * needed: pack, launch, then one frame.
 */
#include "support/client/ClientTest.h"

#include "engine/base/Files.h"
#include "pack/Packer.h"

namespace Testing {

using Halcyra::GameRoot;

ClientTest::ClientTest() {
  options.game = folder.Path("game");
  options.data = folder.Path("data");
  options.headless = true;
  options.width = 320;
  options.height = 180;
}

void ClientTest::Pack(const Source& files) {
  constexpr std::string_view startup = "source/lua/lib/startup.lua";
  // Source files stay from one call to the next, so a start-up script packed earlier is kept.
  if (!Vell::Files::Exists(folder.Path(startup))) folder.Write(startup, "");
  for (const auto& [path, bytes] : files) folder.Write("source/" + path, bytes);
  Halcyra::Pack::PackGame(folder.Path("source"), options.game);
}

void ClientTest::Launch() { client.emplace(*engine, options); }

void ClientTest::Start(const Source& files) {
  Pack(files);
  Launch();
  Step();
}

void ClientTest::Restart() {
  const Vell::Ref<GameRoot> old = Root();
  old->Restart();
  // `old` turns false once its component is destroyed. It is tested first, so the phase read is
  // the new component's.
  ASSERT_TRUE(StepUntil([&] { return !old && Root().GetPhase() != GameRoot::Phase::Waiting; }));
}

GameRoot& ClientTest::Root() { return *Vell::Ref<GameRoot>(GameRoot::Instance()); }

Qelua::LuaState& ClientTest::Lua() {
  if (!Root().GetLuaState()) throw Vell::Error("No game is running");
  return *Root().GetLuaState();
}

}  // namespace Testing
