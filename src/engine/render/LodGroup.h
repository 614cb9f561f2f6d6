#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Vell {

class Renderer;
struct CameraView;

/// One level of detail.
struct LodLevel {
  static void Describe(TypeBuilder<LodLevel>& type);

  float screenHeight = 0;                ///< It shows while the group covers at least this share of the view's height.
  std::vector<Ref<Renderer>> renderers;  ///< What shows at this level; a renderer may belong to several.
};

/// Lets each camera see the renderers of one level, and none beyond the last. While it is disabled all levels show.
class LodGroup final : public Behaviour {
 public:
  static void Describe(TypeBuilder<LodGroup>& type);

  /// The most detailed first.
  const std::vector<LodLevel>& Levels() const { return levels; }
  void SetLevels(const std::vector<LodLevel>& value) { levels = value; }
  /// How many levels the group has.
  int LevelCount() const { return static_cast<int>(levels.size()); }

  /// The centre and the extent by which the group is measured, in its own space.
  Vector3 Center() const { return center; }
  void SetCenter(const Vector3& value) { center = value; }
  float Size() const { return size; }
  void SetSize(float value) { size = value; }
  /// Takes the centre and the size from the renderers.
  void RecalculateBounds();

  /// Shows one level at any distance; -1 lets the distance choose again.
  void ForceLevel(int level) { forcedLevel = level; }

  /// The level that a view shows, or -1.
  int LevelFor(const CameraView& view) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Culling;

  void HideOtherLevels(const CameraView& view, uint64_t culling) const;

  std::vector<LodLevel> levels;
  Vector3 center;
  float size = 1;  ///< The group's height in its own space, scaled by its object and the quality's LOD bias.
  int forcedLevel = -1;
};

}  // namespace Vell
