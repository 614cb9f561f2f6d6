#pragma once

namespace Vell {

class Collider;
class Collider2D;

/// A component that derives from this hears of the trigger pairs that the colliders on its object take part in, as the
/// trigger or as what enters it. It hears them while disabled too, so that entries and exits stay paired.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 protected:
  virtual ~TriggerListener() = default;
};

}  // namespace Vell
