#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/GraphPlayer.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace Vell {
namespace {

/// How often an unseen animator looks for renderers that were added below it.
constexpr int framesBetweenSearches = 15;

}  // namespace

void Animator::SetController(const Ref<AnimatorController>& value) {
  if (value == controller) return;
  if (player) player->DropNotices();
  player.reset();
  controller = value;
}

bool Animator::IsInitialized() const { return (player || controller) && GetGameObject().ActiveInHierarchy(); }

GraphPlayer* Animator::Player(bool forChange) {
  if (!player && controller && controller->Data()) player = std::make_shared<GraphPlayer>(controller);
  if (mustRestart && (forChange || GetGameObject().ActiveInHierarchy())) {
    mustRestart = false;
    if (player) player->Restart();
  }
  return player.get();
}

std::span<const AnimatorParameter> Animator::Parameters() {
  return Player() ? player->Data().parameters : std::span<const AnimatorParameter>();
}

bool Animator::HasParameter(NameHash name) { return Player() && player->Data().FindParameter(name) >= 0; }

double* Animator::ParameterValue(NameHash name, ParameterKind kind, bool forChange) {
  if (!Player(forChange)) return nullptr;
  double* value = player->FindValue(name, kind);
  if (!value) Log::Warning("{} has no parameter of that kind with the hash {}", ToString(), name.Value());
  return value;
}

double Animator::ReadParameter(NameHash name, ParameterKind kind) {
  const double* value = ParameterValue(name, kind, false);
  return value ? *value : 0;
}

void Animator::WriteParameter(NameHash name, ParameterKind kind, double value) {
  if (double* stored = ParameterValue(name, kind, true)) *stored = value;
}

int Animator::LayerCount() { return Player() ? static_cast<int>(player->Layers().size()) : 0; }

int Animator::FindLayer(std::string_view name) {
  for (int i = 0; i < LayerCount(); ++i) {
    if (player->Data().layers[i].name == name) return i;
  }
  return -1;
}

LayerPlayer* Animator::Layer(int layer, bool forChange) {
  if (!Player(forChange)) return nullptr;
  if (layer >= 0 && layer < LayerCount()) return &player->Layers()[layer];
  Log::Warning("{} has no layer {}", ToString(), layer);
  return nullptr;
}

float Animator::GetLayerWeight(int layer) {
  const LayerPlayer* found = Layer(layer);
  return found ? found->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (LayerPlayer* found = Layer(layer, true)) found->weight = weight > 0 ? std::min(weight, 1.0f) : 0;
}

void Animator::CrossFade(NameHash state, float seconds, int layer, float normalizedTime) {
  if (!Player(true) || state == NameHash()) return;
  for (int i = 0; i < LayerCount(); ++i) {
    const int found = layer == AnyLayer || layer == i ? player->Data().layers[i].FindState(state) : -1;
    if (found >= 0) return player->Layers()[i].Begin(found, normalizedTime, seconds);
  }
  Log::Warning("{} has no state with the hash {} on layer {}", ToString(), state.Value(), layer);
}

bool Animator::HasState(int layer, NameHash state) {
  return layer >= 0 && layer < LayerCount() && player->Data().layers[layer].FindState(state) >= 0;
}

AnimatorStateInfo Animator::CurrentState(int layer) {
  const LayerPlayer* found = Layer(layer);
  return found ? found->Current() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) {
  const LayerPlayer* found = Layer(layer);
  return found ? found->Next() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) {
  const LayerPlayer* found = Layer(layer);
  return found && found->IsFading();
}

std::vector<std::shared_ptr<StateBehaviour>> Animator::FindBehaviours(const Type& type) {
  std::vector<std::shared_ptr<StateBehaviour>> found;
  if (!Player()) return found;
  for (const LayerPlayer& layer : player->Layers()) {
    for (size_t state = 0; state < layer.Definition().states.size(); ++state) {
      std::ranges::copy_if(layer.Behaviours(static_cast<int>(state)), std::back_inserter(found),
                           [&](const auto& behaviour) { return Boxed::Of(behaviour).type->IsA(type); });
    }
  }
  return found;
}

void Animator::Rebind() {
  if (const auto old = std::exchange(rig, nullptr)) {
    if (player) std::ranges::for_each(player->Layers(), &LayerPlayer::Unbind);
    old->Apply();
  }
  mustRestart = true;
  framesUntilSearch = 0;
}

void Animator::OnEnable() {
  JoinFrame(*this, FrameWork::Animation);
  framesUntilSearch = 0;
}

void Animator::OnDisable() { mustRestart = mustRestart || !GetGameObject().ActiveInHierarchy(); }

void Animator::Work() {
  const bool isSeen = culling == AnimatorCulling::AlwaysAnimate || IsSeen();
  if (!isSeen && culling == AnimatorCulling::CullCompletely) return;
  Advance(updateMode == AnimatorUpdateMode::Normal ? Time::DeltaTime() : Time::UnscaledDeltaTime(), isSeen);
}

bool Animator::IsSeen() {
  const auto isVisible = [](const Ref<Renderer>& renderer) { return renderer && renderer->IsVisible(); };
  if (std::ranges::any_of(renderers, isVisible)) return true;
  if (--framesUntilSearch > 0) return renderers.empty();

  framesUntilSearch = framesBetweenSearches;
  renderers.clear();
  GetGameObject().SearchChildren(TypeOf<Renderer>(), true, [this](Component& found) {
    renderers.emplace_back(static_cast<Renderer&>(found));
    return false;
  });
  return renderers.empty() || std::ranges::any_of(renderers, isVisible);
}

void Animator::Advance(float seconds, bool writesPose) {
  if (!Player(true)) return;
  const std::shared_ptr<GraphPlayer> running = player;
  for (LayerPlayer& layer : running->Layers()) layer.Advance(seconds * speed);
  // An update from inside a callback leaves its notices to the delivery that is under way.
  const bool isNested = std::exchange(isAdvancing, true);
  if (writesPose) {
    if (!rig) rig = std::make_shared<Rig>(GetTransform());
    const std::shared_ptr<Rig> posed = rig;
    for (LayerPlayer& layer : running->Layers()) layer.AddPose(*posed);
    Guarded([&] { posed->Apply(); });
  }
  if (!isNested) running->Deliver(*this, clipEvents);
  isAdvancing = isNested;
}

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("culling", &Animator::culling)
      .Field("updateMode", &Animator::updateMode)
      .Static("Hash", &Animator::Hash)
      .Property("Controller", &Animator::Controller, &Animator::SetController)
      .Property("IsInitialized", &Animator::IsInitialized)
      .Property("Speed", &Animator::speed)
      .Property("Culling", &Animator::culling)
      .Property("UpdateMode", &Animator::updateMode)
      .Property("Parameters", &Animator::Parameters)
      .Property("LayerCount", &Animator::LayerCount)
      .ReadOnly("ClipEvents", &Animator::clipEvents)
      .Method("HasParameter", &Animator::HasParameter)
      .Method("GetFloat", &Animator::GetFloat)
      .Method("GetInteger", &Animator::GetInteger)
      .Method("GetBool", &Animator::GetBool)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("FindLayer", &Animator::FindLayer)
      .Method("GetLayerWeight", &Animator::GetLayerWeight)
      .Method("SetLayerWeight", &Animator::SetLayerWeight)
      .Method("Play", &Animator::Play, AnyLayer, 0.0)
      .Method("CrossFade", &Animator::CrossFade, AnyLayer, 0.0)
      .Method("HasState", &Animator::HasState)
      .Method("CurrentState", &Animator::CurrentState)
      .Method("NextState", &Animator::NextState)
      .Method("IsInTransition", &Animator::IsInTransition)
      .Method("GetBehaviours", &Animator::FindBehaviours)
      .Method("Update", &Animator::Update)
      .Method("Rebind", &Animator::Rebind);
}

}  // namespace Vell
