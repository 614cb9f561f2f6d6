#pragma once

#include "engine/object/Behaviour.h"
#include "engine/physics/TriggerListener.h"

namespace Halcyra {

/// Tells a script when a 2D collider enters its object.
class ListenTrigger final : public Vell::Behaviour, public Vell::TriggerListener {
 public:
  using TriggerEnterDelegate = Vell::Callback<void(Vell::Ref<Vell::GameObject>)>;

  static void Describe(Vell::TypeBuilder<ListenTrigger>& type);

  /// Gets the object of the entering collider.
  TriggerEnterDelegate triggerenter;

 private:
  void OnTriggerEnter2D(Vell::Collider2D& other) override;
};

}  // namespace Halcyra
