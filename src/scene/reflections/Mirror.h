#pragma once

#include "engine/graphics/PropertyId.h"
#include "scene/reflections/ReflectingSurface.h"

namespace Vell {
class Renderer;
}

namespace Halcyra {

/// Draws the scene, mirrored in its object's plane, into a square texture for its renderer's shared materials.
/// It shows nothing new to an orthographic camera, or in another mirror.
class SquareMirror : public ReflectingSurface {
 public:
  static void Describe(Vell::TypeBuilder<SquareMirror>& type);

  void OnWillRenderObject() override;

 protected:
  /// What the kinds of mirror differ in.
  struct Traits {
    Vell::PropertyId textureProperty;
    int leastTextureSize = 1;
    bool clearsLikeViewer = false;  ///< Otherwise it clears to the viewer's background colour.
    bool showsFog = true;
  };

  explicit SquareMirror(const Traits& traits) : traits(traits) {}

  virtual Vell::Renderer* Surface() const;
  virtual Vell::Vector3 Normal(const Vell::Camera& viewer) const;

 private:
  void OnDisable() override;
  std::string ReflectionCameraName(const Vell::Camera& viewer) const override;

  void PrepareTexture();
  void CopyClearing(const Vell::Camera& viewer, Vell::Camera& reflectionCamera) const;
  void Reflect(Vell::Camera& viewer);

  Traits traits;
  bool disablePixelLights = true;  ///< Draws the reflection without per-pixel lights, which is cheaper.
  int textureSize = 256;  ///< Side of the square reflection texture in pixels, at least the mirror kind's least.
  float clipPlaneOffset = 0.07F;  ///< How far the plane is pushed along its normal.
  Vell::Owned<Vell::RenderTexture> reflectionTexture;
};

/// A mirror that faces along its up axis, for materials with "_ReflectionTex". It reflects no sky.
class Mirror2 final : public SquareMirror {
 public:
  static void Describe(Vell::TypeBuilder<Mirror2>& /*type*/) {}

  Mirror2() : SquareMirror({.textureProperty = "_ReflectionTex", .leastTextureSize = 64}) {}
};

/// A mirror for materials with "_Ref". It reflects the sky and no fog.
class Mirror final : public SquareMirror {
 public:
  static void Describe(Vell::TypeBuilder<Mirror>& type);

  Mirror() : SquareMirror({.textureProperty = "_Ref", .clearsLikeViewer = true, .showsFog = false}) {}

 private:
  void OnStart() override;
  Vell::Renderer* Surface() const override;
  Vell::Vector3 Normal(const Vell::Camera& viewer) const override;

  bool isFlatMirror = true;            ///< Otherwise the plane turns square to each viewer.
  Vell::Ref<Vell::Renderer> renderer;  ///< The mirror's surface; none takes the renderer on the same object.
};

}  // namespace Halcyra
