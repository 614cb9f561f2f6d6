#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/KeywordSet.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/pass/VisibleLights.h"

namespace Vell {

class RenderScene;

/// Draws a camera's sorted items with their lights and lightmaps, joining neighbours into one call where it can.
class ItemDrawer {
 public:
  void Begin(const RenderScene& scene, const DrawList& drawList, const ShaderReplacement& shaderReplacement);

  /// Makes the main light global, for what is drawn outside the list.
  void PublishMainLight() const;

  void Draw(std::span<const DrawList::Entry> entries);

 private:
  /// What an item takes from the scene around it.
  struct Surroundings {
    bool operator==(const Surroundings&) const = default;

    LightChoice lights;
    int lightmap = -1;
    Vector4 lightmapScaleOffset;
  };

  Surroundings SurroundingsOf(const DrawItem& item) const;
  void Apply(const Surroundings& surroundings);

  /// Widens the call to take in the next item too. False when the two cannot be one call.
  bool Join(DrawCall& call, const DrawItem& next, const Surroundings& surroundings);
  void Submit(DrawCall& call) const;
  void DrawCustom(const DrawItem& item) const;

  const DrawList* list = nullptr;
  ShaderReplacement replacement;
  VisibleLights lights;
  std::optional<Surroundings> applied;  ///< What the two members below stand for.
  PropertyBlock environment;
  KeywordSet keywords;
  std::vector<Matrix4x4> instances;
};

}  // namespace Vell
