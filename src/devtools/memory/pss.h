#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// The process's total proportional set size (PSS), as the Android system reports it; as a component, a label at the
/// top left that shows it, asked anew every second.
class pss final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<pss>& type);

  /// Whole megabytes, or -1 when the system cannot say.
  static int GetUsedPssMemory();

  float DeltaTime() const { return deltaTime; }
  int Memory() const { return memory; }

  void OnGUI() override;

 private:
  float deltaTime = 0;  ///< Seconds since the last query.
  int memory = -1;      ///< The last answer, in megabytes.
};

}  // namespace Halcyra
