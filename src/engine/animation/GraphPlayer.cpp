/*
 * Plays a whole graph for one animator by holding the parameter values and one LayerPlayer for
 * each layer. The layers read the values and append notices to the shared context while they
 * advance; Deliver later turns those notices into behaviour calls and clip events. Callbacks may
 * restart the player or destroy the animator in the middle of that, so the delivery loop keeps its
 * position in a member and tests its state again before each call.
 */
#include "engine/animation/GraphPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Log.h"

namespace Vell {
namespace {

double DefaultOf(const AnimatorParameter& parameter) {
  if (parameter.kind == ParameterKind::Float) return parameter.defaultFloat;
  if (parameter.kind == ParameterKind::Int) return parameter.defaultInt;
  return parameter.defaultBool ? 1 : 0;
}

void Tell(StateBehaviour& behaviour, Animator& animator, const LayerNotice& notice) {
  if (notice.kind == LayerNotice::Kind::Enter) behaviour.OnStateEnter(animator, notice.info, notice.layer);
  if (notice.kind == LayerNotice::Kind::Update) behaviour.OnStateUpdate(animator, notice.info, notice.layer);
  if (notice.kind == LayerNotice::Kind::Exit) behaviour.OnStateExit(animator, notice.info, notice.layer);
}

}  // namespace

// Each layer keeps references to the graph and to context, so both are declared before layers and
// this object cannot be copied. Restart then fills the values, which are still empty while the
// layers are built.
GraphPlayer::GraphPlayer(const Ref<AnimatorController>& controller) : data(controller->Data()), context{controller} {
  layers.reserve(data->layers.size());
  for (size_t i = 0; i < data->layers.size(); ++i) layers.emplace_back(*data, static_cast<int>(i), context);
  Restart();
}

// Bool and Trigger pass for each other, while asking for a Float as an Int gives null. The pointer
// leads into context.values, which Restart refills, so it is not for keeping.
double* GraphPlayer::FindValue(NameHash name, ParameterKind kind) {
  const int index = data->FindParameter(name);
  if (index < 0) return nullptr;
  const auto isFlag = [](ParameterKind each) { return each == ParameterKind::Bool || each == ParameterKind::Trigger; };
  const ParameterKind own = data->parameters[index].kind;
  return own == kind || (isFlag(own) && isFlag(kind)) ? &context.values[index] : nullptr;
}

void GraphPlayer::Restart() {
  context.values.clear();
  for (const AnimatorParameter& parameter : data->parameters) context.values.push_back(DefaultOf(parameter));
  for (LayerPlayer& layer : layers) layer.Restart();
  DropNotices();
}

void GraphPlayer::Deliver(Animator& animator, const Event<const ClipEvent&>& clipEvents) {
  while (delivered < context.notices.size() && !animator.IsDestroyed()) {
    // A copy, because a callback can add notices or drop them and so invalidate a reference. The
    // position moves on before the call, so that DropNotices within it can set it to 0 and end the
    // loop.
    const LayerNotice notice = context.notices[delivered++];
    if (notice.kind == LayerNotice::Kind::Event) {
      if (notice.clip) clipEvents.InvokeGuarded(ClipEvent(notice.clip->Events()[notice.event]));
      continue;
    }
    for (const auto& behaviour : layers[notice.layer].Behaviours(notice.state)) {
      // Tested for each behaviour, since the one before may have destroyed the animator.
      if (!animator.IsDestroyed()) Guarded([&] { Tell(*behaviour, animator, notice); });
    }
  }
  DropNotices();
}

void GraphPlayer::DropNotices() {
  context.notices.clear();
  delivered = 0;
}

}  // namespace Vell
