/*
 * Carries parameter values from one animator to another, or across a disable of the same one,
 * addressing them by name hash. The synchronizer hashes its name lists once on creation and then
 * copies on each update while both animators exist. The preserver takes a snapshot when disabled,
 * plays it back when enabled and then empties it.
 */
#include "actors/animation/AnimatorSynchronizer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

std::vector<int> HashAndDrop(std::vector<std::string>& names) {
  std::vector<int> keys;
  keys.reserve(names.size());
  for (const std::string& name : names) keys.push_back(Animator::Hash(name));
  names.clear();
  return keys;
}

}  // namespace

Animator* AnimatorSynchronizer::Source() const { return source.Get(); }

void AnimatorSynchronizer::SetSource(Animator* value) { source = value; }

void AnimatorSynchronizer::OnCreate() {
  animator = GetComponent<Animator>();
  booleanParamKeys = HashAndDrop(booleanParams);
  integerParamKeys = HashAndDrop(integerParams);
  floatParamKeys = HashAndDrop(floatParams);
}

void AnimatorSynchronizer::OnUpdate() {
  if (!source || !animator) return;
  // One key serves both animators, so a parameter must have the same name and kind in each.
  for (const int key : booleanParamKeys) animator->SetBool(key, source->GetBool(key));
  for (const int key : integerParamKeys) animator->SetInteger(key, source->GetInteger(key));
  for (const int key : floatParamKeys) animator->SetFloat(key, source->GetFloat(key));
}

void PreserveAnimatorOnDisable::OnStart() { animator = GetComponent<Animator>(); }

void PreserveAnimatorOnDisable::OnDisable() {
  // Before `OnStart` has found the animator, or without a controller, nothing is saved and the
  // next enable has nothing to restore.
  if (!animator || !animator->Controller()) return;
  for (const AnimatorParameter& parameter : animator->Parameters()) {
    AnimParam saved{static_cast<int>(parameter.kind), parameter.nameHash, {}};
    switch (parameter.kind) {
      case ParameterKind::Float:
        // Widened to a double, which holds every float exactly, so the cast back in `OnEnable`
        // returns the same value.
        saved.Data = static_cast<double>(animator->GetFloat(parameter.nameHash));
        break;
      case ParameterKind::Int:
        saved.Data = animator->GetInteger(parameter.nameHash);
        break;
      case ParameterKind::Bool:
        saved.Data = animator->GetBool(parameter.nameHash);
        break;
      // The entry is saved without a value and skipped on enable, so a pending trigger is not
      // carried over.
      case ParameterKind::Trigger:
        break;
    }
    parameters.push_back(std::move(saved));
  }
  const int layers = animator->LayerCount();
  // The position in the list is the layer number, which `OnEnable` relies on.
  for (int layer = 0; layer < layers; ++layer) layerState.push_back(animator->CurrentState(layer).shortNameHash);
}

void PreserveAnimatorOnDisable::OnEnable() {
  if (animator) {
    for (const AnimParam& saved : parameters) {
      switch (static_cast<ParameterKind>(saved.Type)) {
        case ParameterKind::Float:
          animator->SetFloat(saved.NameHash, static_cast<float>(saved.Data.AsNumber()));
          break;
        case ParameterKind::Int:
          animator->SetInteger(saved.NameHash, static_cast<int>(saved.Data.AsInteger()));
          break;
        case ParameterKind::Bool:
          if (const bool* flag = saved.Data.Get<bool>()) animator->SetBool(saved.NameHash, *flag);
          break;
        default:
          break;
      }
    }
    for (int layer = 0; layer < std::ssize(layerState); ++layer) {
      animator->Play(layerState[static_cast<size_t>(layer)], layer, 0);
    }
  }
  // Emptied even when the animator is gone. If they were kept, a second disable with two layers
  // would leave four hashes: the old states at layers 0 and 1, and the new ones at 2 and 3.
  parameters.clear();
  layerState.clear();
}

// The names are read in `OnCreate` only, so names filled in later are not copied. The source can
// change at any time, as the keys do not depend on it.
void AnimatorSynchronizer::Describe(TypeBuilder<AnimatorSynchronizer>& type) {
  type.Field("source", &AnimatorSynchronizer::source)
      .Field("booleanParams", &AnimatorSynchronizer::booleanParams)
      .Field("integerParams", &AnimatorSynchronizer::integerParams)
      .Field("floatParams", &AnimatorSynchronizer::floatParams)
      .Property("Source", &AnimatorSynchronizer::Source, &AnimatorSynchronizer::SetSource);
}

void PreserveAnimatorOnDisable::AnimParam::Describe(TypeBuilder<AnimParam>& type) {
  type.ScriptName("PreserveAnimatorOnDisable.AnimParam")
      .ReadOnly("Type", &AnimParam::Type)
      .ReadOnly("NameHash", &AnimParam::NameHash)
      .ReadOnly("Data", &AnimParam::Data);
}

void PreserveAnimatorOnDisable::Describe(TypeBuilder<PreserveAnimatorOnDisable>&) {}

void AnimatorOptimizer::Describe(TypeBuilder<AnimatorOptimizer>&) {}

}  // namespace Halcyra
