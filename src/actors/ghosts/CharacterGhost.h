#pragma once

#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class GameObject;
class Material;
class Mesh;
class SkinnedMeshRenderer;
class Transform;
}  // namespace Vell

namespace Halcyra {

/// Leaves a trail of after-images behind a skinned character: at a fixed interval it places a frozen copy of the
/// mesh, in a copy of the ghost material, where the mesh stands, and fades each copy out. The copies of each kind
/// stay, hidden, and the next trail of that kind reuses them with the pose they were made with.
/// The ghost material's shader must read "_Alpha"; `Halcyra/Ghost` does.
class CharacterGhost final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CharacterGhost>& type);

  /// One after-image.
  class GhostInfo {
   public:
    static void Describe(Vell::TypeBuilder<GhostInfo>& type);

    Vell::Ref<Vell::GameObject> ghost;   ///< The after-image's object; none until made, or once destroyed.
    Vell::Ref<Vell::Material> Material;  ///< The ghost's own copy of the ghost material.
    float ShowTime = 0;                  ///< Real-time seconds of its last placement.
    Vell::Ref<Vell::Mesh> mesh;          ///< The baked pose; released with the ghost even when its object is gone.
  };
  using GhostList = std::vector<GhostInfo>;

  /// The component on `go`, added when it has none.
  static CharacterGhost& Bind(Vell::GameObject& go);

  /// Sets the mesh to copy, and where ghosts go. Ends a running trail and destroys every ghost made so far.
  void SetSkinnedMeshRenderer(const Vell::Ref<Vell::SkinnedMeshRenderer>& renderer);
  const Vell::Ref<Vell::SkinnedMeshRenderer>& GetSkinnedMeshRenderer() const { return skinnedMeshRenderer; }

  /// The highest ghost kind that `ShowGhost` accepts.
  void SetMaxGhostTypeNum(int num) { maxGhostTypeNum = num; }
  /// How much a ghost's alpha falls each second.
  void SetSpeedFactor(float factor) { speedFactor = factor; }

  /// The material that each ghost is drawn in a copy of; while none is set, no ghost is placed.
  const Vell::Ref<Vell::Material>& GetMaterial() const { return material; }
  void SetMaterial(const Vell::Ref<Vell::Material>& value);
  /// The parent of the ghosts made from now on; none leaves them at the top of the scene.
  const Vell::Ref<Vell::Transform>& GetRoot() const { return root; }
  void SetRoot(const Vell::Ref<Vell::Transform>& value) { root = value; }

  /// Starts a trail of the kind `type`: a ghost every `timeInterval` seconds, ending after `maxGhostNum` - 1
  /// intervals, so it normally shows `maxGhostNum` - 1 ghosts. A kind above the maximum is refused with an error and
  /// leaves a running trail alone. `maxConcurrentGhostNum` is kept and not used.
  void ShowGhost(int type, int maxGhostNum, int maxConcurrentGhostNum, float timeInterval);
  /// Ends the running trail at most `time` seconds from now.
  void Stop(float time);

  /// The running trail's kind; -1 when none runs.
  int CurrentGhostType() const { return curGhostType; }
  /// Ghosts placed in the running trail.
  int PlacedGhostCount() const { return curGhostIdx; }
  /// The ghosts made so far for a kind; empty for a kind never shown.
  const GhostList& Ghosts(int type) const;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  /// Hides the running trail's ghosts and forgets its list.
  void EndTrail();
  void PlaceGhost(float now);
  /// Makes the ghost of that slot, or makes it again when its object has gone.
  void MakeGhost(GhostInfo& info, int index, float now);
  void DestroyGhosts();
  static void Release(GhostInfo& info);

  /// The mesh that ghosts copy; none takes the first below the object at start.
  Vell::Ref<Vell::SkinnedMeshRenderer> skinnedMeshRenderer;
  Vell::Ref<Vell::Transform> skinnedMeshTransform;  ///< Where each ghost is placed: the copied mesh's transform.
  Vell::OrderedMap<int, std::shared_ptr<GhostList>> ghostListDict;
  std::shared_ptr<GhostList> curGhostList;
  Vell::Ref<Vell::Transform> cachedTransform;
  Vell::Ref<Vell::Transform> root;  ///< The parent of new ghosts; none leaves them at the top of the scene.
  int maxGhostTypeNum = 2;
  int curShowMinGhostIdx = -1;
  int curGhostIdx = 0;
  int curMaxGhostNum = 5;            ///< Most ghosts that the running trail places.
  int curMaxConcurrentGhostNum = 5;  ///< Kept from `ShowGhost`; not used.
  int curGhostType = -1;
  float ghostInterval = 0.2F;     ///< Seconds between placements.
  float ghostLastCreateTime = 0;  ///< Real time of the last placement.
  float hideGhostTime = 0;        ///< Real time at which the trail ends.
  int alphaNameId = -1;
  float speedFactor = 2.5F;            ///< Alpha lost per second: from 1 to 0 in 0.4 s.
  Vell::Ref<Vell::Material> material;  ///< Each ghost is drawn in a copy of it; while none is set, none is placed.
};

}  // namespace Halcyra
