/*
 * Gathers the stack's shader property and keyword names as ready-made ids, so passes need not look
 * up strings while recording. All of them are built together on the first call to Get and are
 * read-only from then on.
 */
#pragma once

#include "engine/graphics/PropertyId.h"

namespace Halcyra {

/// The shader properties of the post-processing stack, looked up once.
struct KyrnShaderIDs {
  // A function-local static is initialised once, even when several threads make the first call
  // together, and is not built before someone asks for it.
  static const KyrnShaderIDs& Get() {
    static const KyrnShaderIDs ids;
    return ids;
  }

  // The strings are the contract with the shaders: a name changed here has to change there too,
  // letter for letter. BlitFullscreenTriangle binds its source under this one.
  Vell::PropertyId MainTex = "_MainTex";
  Vell::PropertyId Threshold = "_Threshold";
  Vell::PropertyId SampleScale = "_SampleScale";
  Vell::PropertyId BloomTex = "_BloomTex";
  Vell::PropertyId Bloom_Settings = "_Bloom_Settings";
  Vell::PropertyId UVTransform = "_UVTransform";
  Vell::PropertyId Bloom_DirtTex = "_Bloom_DirtTex";
  Vell::PropertyId Bloom_DirtTileOffset = "_Bloom_DirtTileOffset";
  Vell::PropertyId Lut2D_Params = "_Lut2D_Params";
  Vell::PropertyId Lut2D = "_Lut2D";
  Vell::PropertyId TestParam = "_TestParam";
  Vell::PropertyId ColorBalance = "_ColorBalance";
  Vell::PropertyId ColorFilter = "_ColorFilter";
  Vell::PropertyId HueSatCon = "_HueSatCon";
  Vell::PropertyId ChannelMixerRed = "_ChannelMixerRed";
  Vell::PropertyId ChannelMixerGreen = "_ChannelMixerGreen";
  Vell::PropertyId ChannelMixerBlue = "_ChannelMixerBlue";
  Vell::PropertyId Lift = "_Lift";
  Vell::PropertyId InvGamma = "_InvGamma";
  Vell::PropertyId Gain = "_Gain";
  Vell::PropertyId Brightness = "_Brightness";
  Vell::PropertyId Curves = "_Curves";
  Vell::PropertyId UserLut2D_Params = "_UserLut2D_Params";
  Vell::PropertyId DepthOfFieldTemp = "_DepthOfFieldTemp";
  Vell::PropertyId DepthOfFieldTex = "_DepthOfFieldTex";
  Vell::PropertyId Distance = "_Distance";
  Vell::PropertyId LensCoeff = "_LensCoeff";
  Vell::PropertyId MaxCoC = "_MaxCoC";
  Vell::PropertyId RcpMaxCoC = "_RcpMaxCoC";
  Vell::PropertyId RcpAspect = "_RcpAspect";
  Vell::PropertyId CoCTex = "_CoCTex";
  Vell::PropertyId WaveStrength = "_WaveStrength";
  Vell::PropertyId TotalFactor = "_TotalFactor";
  Vell::PropertyId WaveWith = "_WaveWith";
  // From here on the names are written without a leading underscore. They share the PropertyId
  // type, which is also what a property sheet's EnableKeyword and DisableKeyword take.
  Vell::PropertyId BLOOM_LOW = "BLOOM_LOW";
  Vell::PropertyId BLOOM_DIRT = "BLOOM_DIRT";
  Vell::PropertyId COLOR_GRADING_LDR_2D = "COLOR_GRADING_LDR_2D";
  Vell::PropertyId FINALPASS = "FINALPASS";
};

}  // namespace Halcyra
