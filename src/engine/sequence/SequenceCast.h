#pragma once

#include <map>

#include "engine/animation/Rig.h"
#include "engine/sequence/Sequence.h"

namespace Vell {

class GameObject;

/// A sequence's tracks joined to their objects.
class SequenceCast {
 public:
  SequenceCast(const Sequence& sequence, const std::map<std::string, Ref<GameObject>>& bindings);

  /// Sets the objects as they are at that time. An animation track holds its nearest pose outside its spans.
  void Show(float time);

 private:
  struct Role {
    Sequence::Tracks lineage;  ///< The track last, after those above it.
    Ref<GameObject> object;
    std::unique_ptr<Rig> rig;
    std::vector<BoundClip> clips;  ///< One for each span.
  };

  void AddRoles(const Sequence::Tracks& tracks, const Sequence::Tracks& above,
                const std::map<std::string, Ref<GameObject>>& bindings);
  void ShowActivation(const Role& role, float time) const;
  static void ShowAnimation(Role& role, float time);

  float duration;
  std::vector<Role> roles;
};

}  // namespace Vell
