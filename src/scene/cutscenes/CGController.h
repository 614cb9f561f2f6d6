#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/sequence/SequencePlayer.h"
#include "engine/ui/widgets/Button.h"
#include "scene/cutscenes/AttachTransform.h"

namespace Halcyra {

/// Runs a cutscene template: casts live actors in place of the stand-ins its sequence was made with, mutes tracks,
/// plays, stops or skips it, and says once when it ends. Every end undoes the cast: the actors are active again, lose
/// their `AttachTransform` and get their level-of-detail switching back. The stand-ins stay hidden.
class CGController final : public Vell::Behaviour {
 public:
  using EndCallback = Vell::Action;
  using ButtonCallback = Vell::Callback<void(int)>;

  static void Describe(Vell::TypeBuilder<CGController>& type);

  /// Binds the actor to the animation track named `trackName`, in place of its stand-in. False, binding nothing,
  /// without an actor, player or sequence, or when no output of that name is an animation track.
  bool AddActor(const Vell::Ref<Vell::GameObject>& newActor, const std::string& trackName);
  /// Every track of that name, at any depth.
  void SetTrackMute(const std::string& trackName, bool isMute);
  /// A click on that option button calls `callback(btnIndex)`; without such a button it does nothing.
  void SetOperaBtnCallback(int btnIndex, const ButtonCallback& callback);
  /// What runs once when the cutscene ends or is skipped, after the cast is undone; `Stop` forgets it. None runs
  /// nothing.
  void SetPlayEndCallback(const EndCallback& callback) { endCallback = callback; }
  /// Starts the sequence and switches the actor renders below to their HD textures.
  void Play();
  /// Ends without the end callback, which is forgotten.
  void Stop();
  /// Ends while playing, with the end callback.
  void Skip();
  /// The sequence player on the same object that runs the cutscene; none leaves every call doing nothing.
  const Vell::Ref<Vell::SequencePlayer>& GetPlayableDirector() const { return director; }
  /// Whether the screen fade starts before the end, so that it is darkest as the cutscene ends; it clears once started.
  bool NeedFadeOut() const { return needFadeOut; }
  void SetNeedFadeOut(bool value) { needFadeOut = value; }
  const std::vector<Vell::Ref<Vell::GameObject>>& Cast() const { return newActorList; }

  /// How `Play` switches the actor renders below a cutscene to HD textures; the actors module sets it.
  static std::function<void(Vell::GameObject& root)>& HdTextureSwitch();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void EndStep();
  void ClearCast();

  Vell::Ref<Vell::SequencePlayer> director;  ///< The sequence player that runs the cutscene.
  EndCallback endCallback;
  std::vector<Vell::Ref<Vell::GameObject>> newActorList;  ///< The live actors cast so far, undone at the end.
  bool lasIsPlaying = false;            ///< The sequence played in the last frame; its stop is the end.
  Vell::Ref<Vell::UI::Button> skinBtn;  ///< The button that skips the cutscene; none offers no skip.
  /// The option buttons, by index, that `SetOperaBtnCallback` answers.
  std::vector<Vell::Ref<Vell::UI::Button>> operaBtns;
  /// Effects on the stand-ins, moved to the bone of the same name on each cast actor.
  std::vector<Vell::Ref<AttachTransform>> roleEffcts;
  bool needFadeOut = false;
  Vell::Subscription skipClick;
};

}  // namespace Halcyra
