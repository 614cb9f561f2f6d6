/*
 * Chooses which level of detail a camera sees, by comparing the group's height with the height of
 * the view at its distance. Enabling a group adds it to the render scene's list and disabling
 * takes it out. For a given view, HideOtherLevels asks LevelFor for the level and marks the
 * renderers of the others as hidden.
 */
#include "engine/render/LodGroup.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/CameraView.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/pass/RenderScene.h"

namespace Vell {

void LodGroup::OnEnable() { RenderScene::Instance().lodGroups.push_back(this); }
void LodGroup::OnDisable() { std::erase(RenderScene::Instance().lodGroups, this); }

void LodGroup::RecalculateBounds() {
  // Stays empty until a renderer is found, so that the box does not start out around the origin.
  // With no renderers the old centre and size are kept.
  std::optional<Bounds> all;
  for (const LodLevel& level : levels) {
    for (const Ref<Renderer>& renderer : level.renderers) {
      if (!renderer) continue;
      const Bounds bounds = renderer->WorldBounds().Transformed(GetTransform().WorldToLocal());
      if (!all) all = bounds;
      all->Encapsulate(bounds);
    }
  }
  if (!all) return;
  center = all->center;
  // Extents are half sizes, so extents of 1, 3 and 2 give a size of 6.
  size = 2 * std::max({all->extents.x, all->extents.y, all->extents.z});
}

int LodGroup::LevelFor(const CameraView& view) const {
  // A forced level past the end becomes the last one; with no levels this gives -1.
  if (forcedLevel >= 0) return std::min(forcedLevel, LevelCount() - 1);

  const QualitySettings& quality = QualitySettings::Current();
  const Vector3 scale = Vector3::Abs(GetTransform().LossyScale());
  const float distance = view.orthographic ? 1 : view.DistanceTo(GetTransform().TransformPoint(center));
  // The projection's y scale turns distance into height: in perspective at 60 degrees it is about
  // 1.73, so 10 units away the view is about 11.5 high. An orthographic view has the same height
  // everywhere, hence the distance of 1.
  const float viewHeight = 2 * distance / std::abs(view.projection(1, 1));
  const float height = size * std::max({scale.x, scale.y, scale.z}) * quality.lodBias;
  for (int level = 0; level < LevelCount(); ++level) {
    if (height >= levels[level].screenHeight * viewHeight) {
      // The quality's limit can only move the choice to a coarser level, and never past the last.
      return std::min(std::max(level, quality.maximumLodLevel), LevelCount() - 1);
    }
  }
  return -1;
}

void LodGroup::HideOtherLevels(const CameraView& view, uint64_t culling) const {
  const auto mark = [](const LodLevel& level, uint64_t value) {
    for (const Ref<Renderer>& renderer : level.renderers) {
      if (renderer) renderer->hiddenInCulling = value;
    }
  };
  // The mark is this culling's number, and 0 clears it.
  for (const LodLevel& level : levels) mark(level, culling);
  // Last, because a renderer may belong to several levels.
  if (const int shown = LevelFor(view); shown >= 0) mark(levels[shown], 0);
}

void LodLevel::Describe(TypeBuilder<LodLevel>& type) {
  type.Constructor<>()
      .PublicField("screenHeight", &LodLevel::screenHeight)
      .PublicField("renderers", &LodLevel::renderers);
}

void LodGroup::Describe(TypeBuilder<LodGroup>& type) {
  type.Field("levels", &LodGroup::levels)
      .Field("center", &LodGroup::center)
      .Field("size", &LodGroup::size)
      .Property("Levels", &LodGroup::levels)
      .Property("Center", &LodGroup::center)
      .Property("Size", &LodGroup::size)
      .Property("LevelCount", &LodGroup::LevelCount)
      .Method("RecalculateBounds", &LodGroup::RecalculateBounds)
      .Method("ForceLevel", &LodGroup::ForceLevel);
}

}  // namespace Vell
