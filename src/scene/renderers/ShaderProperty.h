#pragma once

#include "engine/graphics/PropertyId.h"

namespace Halcyra {

/// The ids of the shader properties that render effects write every frame. Each is looked up once.
struct ShaderProperty {
  static Vell::PropertyId SrcBlend();
  static Vell::PropertyId DstBlend();
  static Vell::PropertyId MainColor();
  static Vell::PropertyId RimIntensity();
  static Vell::PropertyId RimFresnel();
};

}  // namespace Halcyra
