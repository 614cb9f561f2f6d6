/*
 * Runs a real engine inside a test, frame by frame. Renew gives each engine the same starting
 * clock, random seed, folders and log capture, and the constructor goes through it too. Advance,
 * CountDraws and StepUntil all move the engine by way of Step. Template and Spawn look up assets
 * by name among those handed to Provide, so Provide has to come before the read that needs them.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/object/Template.h"
#include "engine/reflect/Stored.h"

namespace Testing {

using namespace Vell;

EngineTest::EngineTest() { Renew(); }

void EngineTest::Renew() {
  engine.reset();
  engine.emplace();
  Time::SetRealTime(100);
  Random::SetSeed(1);
  ApplicationInfo& info = Application::Info();
  info.gamePath = folder.Path("game");
  info.persistentDataPath = folder.Path("data");
  std::filesystem::create_directories(info.gamePath);
  std::filesystem::create_directories(info.persistentDataPath);

  Log::SetPrinting(false);
  Log::Received().Add([this](const std::string& text, const std::string&, LogKind kind) {
    (kind == LogKind::Info ? infos : kind == LogKind::Warning ? warnings : errors).push_back(text);
  });
}

EngineTest::~EngineTest() {
  engine.reset();
  Log::SetPrinting(true);
  // Renew leaves this list alone, so an error from an earlier engine is reported here too, as is
  // one logged while the last engine shut down.
  for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void EngineTest::Step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) engine->Step(seconds);
}

// Rounds to whole frames, so that a quotient such as 29.999 gives 30 steps and not 29. Less than
// half a frame gives none.
void EngineTest::Advance(float seconds, float secondsPerFrame) {
  Step(static_cast<int>(std::lround(seconds / secondsPerFrame)), secondsPerFrame);
}

int64_t EngineTest::CountDraws() {
  const int64_t before = GraphicsDevice::Counters().drawCalls;
  Step();
  return GraphicsDevice::Counters().drawCalls - before;
}

// Asks the condition before the first frame, so one that already holds runs no frame at all.
bool EngineTest::StepUntil(FunctionRef<bool()> condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Step();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

GameObject& EngineTest::NewObject(std::string name, Transform* parent) {
  return *Create<GameObject>(std::move(name), parent);
}

void EngineTest::Provide(std::string name, Ref<Object> asset) {
  provided.emplace_back(std::move(name), std::move(asset));
}

GameObject& EngineTest::Template(std::string_view json) {
  LoadContext context("test.prefab", [this](std::string_view name, const Type& /*type*/) -> Ref<Object> {
    for (const auto& [known, asset] : provided) {
      // With two assets under one name, the one provided first wins.
      if (known == name) return asset;
    }
    return nullptr;
  });
  return *ReadTemplate(Json::Parse(json, context.FileName()), context);
}

GameObject& EngineTest::Spawn(std::string_view json, Transform* parent) {
  const Owned<GameObject> original = Ref<GameObject>(Template(json));
  return original->CloneInto(parent, false, [&](GameObject& copy) { copy.SetName(original->Name()); });
}

}  // namespace Testing
