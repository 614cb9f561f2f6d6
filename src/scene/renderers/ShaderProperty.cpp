/*
 * Hands out shader property ids from one shared object that the first call to any getter builds
 * and later calls reuse.
 */
#include "scene/renderers/ShaderProperty.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Ids {
  PropertyId srcBlend = "_SrcBlend";
  PropertyId dstBlend = "_DstBlend";
  PropertyId mainColor = "_MainColor";
  PropertyId rimIntensity = "_RimIntensity";
  PropertyId rimFresnel = "_RimFresnel";
};

const Ids& Known() {
  // Being local to the function, the object is built on first use and not during static
  // initialisation, whose order across source files is not fixed.
  static const Ids ids;
  return ids;
}

}  // namespace

PropertyId ShaderProperty::SrcBlend() { return Known().srcBlend; }

PropertyId ShaderProperty::DstBlend() { return Known().dstBlend; }

PropertyId ShaderProperty::MainColor() { return Known().mainColor; }

PropertyId ShaderProperty::RimIntensity() { return Known().rimIntensity; }

PropertyId ShaderProperty::RimFresnel() { return Known().rimFresnel; }

}  // namespace Halcyra
