#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "support/TempFolder.h"

namespace Testing {

/// A fresh engine for each test, with its own folders, a seeded random source, and a real-time clock that starts at
/// 100 and moves with the frames. An error that is logged and not taken by `TakeErrors` fails the test.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float frameTime = 1.0F / 60;

  EngineTest();
  ~EngineTest() override;

  /// Ends the engine and starts a fresh one, with the same folders and the same capture of the log: one engine for
  /// each case of a table.
  void Renew();

  void Step(int frames = 1, float seconds = frameTime);
  /// Steps through that much unscaled time.
  void Advance(float seconds, float secondsPerFrame = frameTime);
  /// Steps until the condition holds, pausing between frames for other threads. False after 20 s of wall time.
  bool StepUntil(Vell::FunctionRef<bool()> condition);
  /// Runs a frame and counts its draw calls.
  int64_t CountDraws();

  /// A new active object.
  static Vell::GameObject& NewObject(std::string name = "Object", Vell::Transform* parent = nullptr);
  /// A new active object with that component.
  template <class T>
  static T& NewWith(std::string name = "Object", Vell::Transform* parent = nullptr) {
    return NewObject(std::move(name), parent).AddComponent<T>();
  }

  /// Makes an asset available, under that name, to the templates that this test reads.
  void Provide(std::string name, Vell::Ref<Vell::Object> asset);
  /// A template from its JSON.
  Vell::GameObject& Template(std::string_view json);
  /// An instance of such a template.
  Vell::GameObject& Spawn(std::string_view json, Vell::Transform* parent = nullptr);

  /// The errors, assertions and exceptions logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  TempFolder folder;  ///< Holds "game", the packed game's folder, and "data", the persistent one.
  std::optional<Vell::Engine> engine;
  std::vector<std::string> warnings;
  std::vector<std::string> infos;

 private:
  std::vector<std::string> errors;
  std::vector<std::pair<std::string, Vell::Ref<Vell::Object>>> provided;
};

}  // namespace Testing
