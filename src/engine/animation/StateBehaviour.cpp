/*
 * Matches a playing state against names and tags by hash, and registers the state's fields and
 * tests for reflection.
 */
#include "engine/animation/StateBehaviour.h"

#include "engine/animation/NameHash.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

// One hash is compared with both stored ones, so a state "Run" on a layer "Base" answers to "Run"
// and to "Base.Run".
bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = NameHash(name).Value();
  return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return NameHash(tag).Value() == tagHash; }

void AnimatorStateInfo::Describe(TypeBuilder<AnimatorStateInfo>& type) {
  type.ReadOnly("FullPathHash", &AnimatorStateInfo::fullPathHash)
      .ReadOnly("ShortNameHash", &AnimatorStateInfo::shortNameHash)
      .ReadOnly("TagHash", &AnimatorStateInfo::tagHash)
      .ReadOnly("NormalizedTime", &AnimatorStateInfo::normalizedTime)
      .ReadOnly("Length", &AnimatorStateInfo::length)
      .ReadOnly("Speed", &AnimatorStateInfo::speed)
      .ReadOnly("SpeedMultiplier", &AnimatorStateInfo::speedMultiplier)
      .ReadOnly("Loop", &AnimatorStateInfo::loop)
      .Method("IsName", &AnimatorStateInfo::IsName)
      .Method("IsTag", &AnimatorStateInfo::IsTag);
}

// The builder goes unnamed because this base class has no fields to register.
void StateBehaviour::Describe(TypeBuilder<StateBehaviour>&) {}

}  // namespace Vell
