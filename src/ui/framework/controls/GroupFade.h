#pragma once

#include "engine/object/Behaviour.h"

namespace Vell::UI {
class CanvasGroup;
}

namespace Halcyra {

/// How a control shows or hides an object.
enum class TransitionModeEnum {
  Instant,  ///< Switched on or off at once.
  Fade,     ///< Faded in or out by its canvas group; at once without one.
};

/// Shows or hides objects, at once or by fading their canvas group.
class GroupFade {
 public:
  /// Sets the object's activity; in `Fade` mode, when the object has a canvas group and is active in the hierarchy
  /// once activated, the group's alpha moves linearly from where it is to 1 or 0 over that many seconds of game time
  /// in a task of `host`, and a hidden object is deactivated at the end. `restart` first stops the host's tasks.
  /// An object shown at once gets its full alpha back, so that an earlier fade-out does not keep it invisible.
  static void Show(Vell::Behaviour& host, Vell::GameObject& object, bool show, TransitionModeEnum mode, float seconds,
                   const Vell::Ref<Vell::UI::CanvasGroup>& group, bool restart);
};

}  // namespace Halcyra
