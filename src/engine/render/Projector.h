#pragma once

#include "engine/graphics/PropertyBlock.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Layers.h"

namespace Vell {

class DrawList;
class Material;

/// Draws every opaque mesh in its beam once more with its own material, whose shader gets "_ProjectorMatrix": from the
/// world to the beam, 0 to 1 on each axis after the division by w. A material tagged IgnoreProjector True is left out.
class Projector final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Projector>& type);

  const Ref<Material>& GetMaterial() const { return material; }
  void SetMaterial(const Ref<Material>& value) { material = value; }
  LayerMask IgnoreLayers() const { return ignoreLayers; }
  void SetIgnoreLayers(LayerMask value) { ignoreLayers = value; }

  // The beam is shaped as a camera's view is.
  bool Orthographic() const { return orthographic; }
  void SetOrthographic(bool value) { orthographic = value; }
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float value) { fieldOfView = value; }
  float Aspect() const { return aspect; }
  void SetAspect(float value) { aspect = value; }
  float NearClip() const { return nearClip; }
  void SetNearClip(float value) { nearClip = value; }
  float FarClip() const { return farClip; }
  void SetFarClip(float value) { farClip = value; }

  /// Adds its draws for those of the list's first `receivers` items that it shines on.
  void AddDraws(DrawList& list, size_t receivers);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Material> material;       ///< What draws the beam on the meshes that it meets; none draws nothing.
  LayerMask ignoreLayers;       ///< Meshes on these layers are not drawn on.
  bool orthographic = false;    ///< A beam of parallel sides, as a box; else a pyramid that widens from the projector.
  float orthographicSize = 10;  ///< Half the height of an orthographic beam, in units.
  float fieldOfView = 60;       ///< Degrees between the top and bottom of a beam in perspective.
  float aspect = 1;             ///< The beam's width divided by its height.
  float nearClip = 0.1F;        ///< The distance along z at which the beam begins.
  float farClip = 100;          ///< The distance along z at which the beam ends.
  PropertyBlock properties;
};

}  // namespace Vell
