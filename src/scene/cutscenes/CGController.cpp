/*
 * Casts live actors into a sequence, plays it and undoes the cast when it ends. AddActor binds an
 * actor and notes it in newActorList. OnUpdate watches the player from frame to frame and takes a
 * change from playing to stopped as the end. That end and Skip go through EndStep, which undoes
 * the cast and then runs the end callback, while Stop undoes the cast and drops the callback.
 * Without a player nothing can be cast or played.
 */
#include "scene/cutscenes/CGController.h"

#include <algorithm>

#include "core/extensions/TransformExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LodGroup.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/camera/CameraFadeInAndOut.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Level-of-detail switching of an actor: its group, and the skinned renderers below it named with "LOD".
void SetLodSwitching(GameObject& actor, bool on) {
  // Without a group on the actor itself, its renderers are left alone too.
  auto* group = actor.GetComponent<LodGroup>();
  if (!group) return;
  group->SetEnabled(on);
  for (SkinnedMeshRenderer* renderer : actor.GetComponentsInChildren<SkinnedMeshRenderer>())
    if (Strings::Contains(renderer->GetGameObject().Name(), "LOD")) renderer->SetEnabled(on);
}

// Goes on below a track that matched, so nested tracks of the same name are set as well.
void Mute(const Sequence::Tracks& tracks, const std::string& name, bool isMute) {
  for (const auto& track : tracks) {
    if (track->name == name) track->muted = isMute;
    Mute(track->tracks, name, isMute);
  }
}

}  // namespace

// One hook shared by all cutscenes. As a function-local static it is built on first use, so it can
// be set before any cutscene exists; Play skips it while it is empty.
std::function<void(GameObject& root)>& CGController::HdTextureSwitch() {
  static std::function<void(GameObject & root)> hook;
  return hook;
}

void CGController::OnCreate() {
  director = GetComponentInChildren<SequencePlayer>(true);
  if (skinBtn) skipClick = skinBtn->OnClick().Add([this] { Skip(); });
}

bool CGController::AddActor(const Ref<GameObject>& newActor, const std::string& trackName) {
  if (!newActor || !director || !director->GetSequence()) return false;
  // Added before the track is looked up, so the actor has an animator even when the name is not
  // found and the result is false.
  newActor->GetOrAddComponent<Animator>();
  Sequence::Tracks outputs = director->GetSequence()->Outputs();
  const auto output = std::ranges::find(outputs, trackName, [](const auto& track) { return track->name; });
  if (output == outputs.end()) return false;

  // An output of another kind has no track to cast into; the actor still joins the cast.
  const bool animated = (*output)->kind == SequenceTrackKind::Animation;
  if (const Ref<GameObject> standIn = animated ? director->GetBinding(trackName) : Ref<GameObject>()) {
    const auto* standInAttach = standIn->GetComponent<AttachTransform>();
    if (standInAttach && !newActor->GetComponent<AttachTransform>()) {
      auto& attach = newActor->AddComponent<AttachTransform>();
      attach.target = standInAttach->target;
      attach.offset = standInAttach->offset;
      attach.rotation = standInAttach->rotation;
    }
    standIn->SetActive(false);
    newActor->SetActive(true);
  }
  if (animated) director->SetBinding(trackName, newActor);

  for (const Ref<AttachTransform>& effect : roleEffcts) {
    // The bone is matched by name within the new actor. An effect without a match keeps its
    // target, so an actor cast later can still take it over.
    if (!effect || !effect->target) continue;
    if (Transform* found = TransformExtensions::FindByName(newActor->GetTransform(), effect->target->Name()))
      effect->target = *found;
  }
  SetLodSwitching(*newActor, false);
  newActorList.push_back(newActor);
  return true;
}

void CGController::SetTrackMute(const std::string& trackName, bool isMute) {
  if (director && director->GetSequence()) Mute(director->GetSequence()->RootTracks(), trackName, isMute);
}

void CGController::SetOperaBtnCallback(int btnIndex, const ButtonCallback& callback) {
  if (btnIndex < 0 || btnIndex >= static_cast<int>(operaBtns.size())) return;
  const Ref<UI::Button>& button = operaBtns[btnIndex];
  if (button) button->OnClick().Add([callback, btnIndex] { callback(btnIndex); });
}

void CGController::Play() {
  if (!director) return;
  director->Rebuild();
  director->Play();
  if (HdTextureSwitch()) HdTextureSwitch()(GetGameObject());
}

void CGController::Stop() {
  if (!director) return;
  // The next frame's watch still sees a player that has just ended, so a callback set before it is called there.
  director->Stop();
  ClearCast();
  endCallback = nullptr;
}

void CGController::Skip() {
  // A skip while nothing plays does nothing, so the end callback is kept for a real end.
  if (!director || !director->IsPlaying()) return;
  director->Stop();
  EndStep();
}

void CGController::OnUpdate() {
  if (!director) return;
  const bool playing = director->IsPlaying();
  if (lasIsPlaying && !playing) {
    // Cleared before EndStep, so this watch reports one ending once.
    lasIsPlaying = false;
    EndStep();
  }
  // The player is checked and asked afresh, because the end callback may have dropped it or
  // started it again.
  if (director && director->IsPlaying()) lasIsPlaying = true;
  // The screen fade is started so that it is darkest as the cutscene ends.
  CameraFadeInAndOut* fade = CameraFadeInAndOut::Instance();
  // With a duration of 10 and a fade time of 2, the fade starts on the first frame at or past 8.
  // Clearing needFadeOut keeps the next frame from starting it again.
  if (needFadeOut && fade && director && director->Duration() - director->Time() <= fade->time) {
    needFadeOut = false;
    fade->TriggerFade();
  }
}

void CGController::EndStep() {
  // Undone before the callback runs, so that actors the callback casts for a next showing are not
  // cleared here.
  ClearCast();
  // Taken first, so that a callback it sets for the next showing is kept.
  endCallback.Take()();
}

void CGController::ClearCast() {
  // Waking an actor runs its components, which may cast again: work on the list as it was.
  const std::vector<Ref<GameObject>> cast = std::exchange(newActorList, {});
  for (const Ref<GameObject>& actor : cast) {
    if (!actor) continue;
    actor->SetActive(true);
    if (auto* attach = actor->GetComponent<AttachTransform>()) Destroy(*attach);
    SetLodSwitching(*actor, true);
    operaBtns.clear();
  }
}

// needFadeOut is registered both as a plain field and as a property that goes through its getter
// and setter.
void CGController::Describe(TypeBuilder<CGController>& type) {
  type.Field("director", &CGController::director)
      .Field("newActorList", &CGController::newActorList)
      .Field("lasIsPlaying", &CGController::lasIsPlaying)
      .Field("skinBtn", &CGController::skinBtn)
      .Field("operaBtns", &CGController::operaBtns)
      .Field("roleEffcts", &CGController::roleEffcts)
      .Field("needFadeOut", &CGController::needFadeOut)
      .Method("AddActor", &CGController::AddActor)
      .Method("SetTrackMute", &CGController::SetTrackMute)
      .Method("SetOperaBtnCallback", &CGController::SetOperaBtnCallback)
      .Method("SetPlayEndCallback", &CGController::SetPlayEndCallback)
      .Method("Play", &CGController::Play)
      .Method("Stop", &CGController::Stop)
      .Method("Skip", &CGController::Skip)
      .Method("GetPlayableDirector", &CGController::GetPlayableDirector)
      .Property("needFadeOut", &CGController::NeedFadeOut, &CGController::SetNeedFadeOut);
}

}  // namespace Halcyra
