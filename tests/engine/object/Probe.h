#pragma once

#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/object/Behaviour.h"

namespace Testing {

/// The callbacks that all probes have had, as "name.Callback".
struct Trace : Vell::Singleton<Trace> {
  static std::vector<std::string> Take() { return std::exchange(Instance().lines, {}); }

  std::vector<std::string> lines;
};

/// Writes its callbacks to the trace, and runs `react` in each.
class Probe : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Probe>& /*type*/) {}

  Vell::Callback<void(Probe&, std::string_view)> react;

 private:
  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnUpdate() override { Note("Update"); }
  void OnLateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

  void Note(const std::string& callback) {
    Trace::Instance().lines.push_back(Name() + "." + callback);
    react(*this, callback);
  }
};

}  // namespace Testing
