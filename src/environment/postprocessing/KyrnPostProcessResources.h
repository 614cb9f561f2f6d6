#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/object/DataAsset.h"

namespace Halcyra {

/// The shaders of the post-processing stack. "builtin:postprocessing/PostProcessResources.asset" names the defaults.
class KyrnPostProcessResources final : public Vell::DataAsset {
 public:
  /// The shaders that the passes of the stack draw with, one for each effect.
  struct Shaders {
    static void Describe(Vell::TypeBuilder<Shaders>& type);

    Vell::ShaderReference bloom;         ///< Bright pass, reductions and the upsampling blur.
    Vell::ShaderReference copyStd;       ///< Pass 0 copies a picture.
    Vell::ShaderReference uber;          ///< Pass 0 composites the built-in effects.
    Vell::ShaderReference lut2DBaker;    ///< Bakes colour grading into a strip.
    Vell::ShaderReference wave;          ///< The screen wave.
    Vell::ShaderReference finalPass;     ///< Pass 0 copies into the camera's target after the custom effects.
    Vell::ShaderReference depthOfField;  ///< Circle of confusion, bokeh and combine.
  };

  static void Describe(Vell::TypeBuilder<KyrnPostProcessResources>& type);

  /// The built-in set, loaded once; null when it cannot be read.
  static Vell::Ref<KyrnPostProcessResources> Default();

  Shaders shaders;
};

}  // namespace Halcyra
