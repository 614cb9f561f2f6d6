/*
 * Holds the engine ids of the environment's shader properties, so that code which runs for each
 * camera can pass a ready id instead of a string. The first call of Get builds the one shared
 * instance, and its member initializers do the lookups in order of declaration. After that the
 * object is const and is only read.
 */
#pragma once

#include "engine/graphics/PropertyId.h"

namespace Halcyra {

/// The shader properties of the environment, looked up once.
struct ClimoraShaderIds {
  static const ClimoraShaderIds& Get() {
    // A local static is built when control first reaches it, and C++ makes concurrent first
    // callers wait for that. The ids are therefore looked up at the first use, not at program
    // load.
    static const ClimoraShaderIds ids;
    return ids;
  }

  static Vell::PropertyId ID(std::string_view name) { return name; }

  // Up to the last one, the members repeat their property's name in the string. The compiler
  // checks only the member, so a rename in the shaders has to be made in the string too.
  Vell::PropertyId _SrcBlendMode = "_SrcBlendMode";
  Vell::PropertyId _DstBlendMode = "_DstBlendMode";
  Vell::PropertyId _ClimoraDownsampleScale = "_ClimoraDownsampleScale";
  Vell::PropertyId _ClimoraSunDirectionDown = "_ClimoraSunDirectionDown";
  Vell::PropertyId _ClimoraSunDirectionDown2D = "_ClimoraSunDirectionDown2D";
  Vell::PropertyId _ClimoraSunDirectionUp = "_ClimoraSunDirectionUp";
  Vell::PropertyId _ClimoraSunDirectionUp2D = "_ClimoraSunDirectionUp2D";
  Vell::PropertyId _ClimoraSunPositionNormalized = "_ClimoraSunPositionNormalized";
  Vell::PropertyId _ClimoraSunPositionWorldSpace = "_ClimoraSunPositionWorldSpace";
  Vell::PropertyId _ClimoraSunColor = "_ClimoraSunColor";
  Vell::PropertyId _ClimoraSunTintColor = "_ClimoraSunTintColor";
  Vell::PropertyId _ClimoraSunVar1 = "_ClimoraSunVar1";
  Vell::PropertyId _ClimoraSunLightPower = "_ClimoraSunLightPower";
  Vell::PropertyId _ClimoraSkyMie = "_ClimoraSkyMie";
  Vell::PropertyId _MainTex2 = "_MainTex2";
  Vell::PropertyId _MainTex3 = "_MainTex3";
  Vell::PropertyId _MainTex4 = "_MainTex4";
  Vell::PropertyId _ClimoraTemporaryDepthTexture = "_ClimoraTemporaryDepthTexture";
  // KyrnCommandBufferManager publishes its half-size depth target under this id in each update
  // that has a downsample material.
  Vell::PropertyId _CameraDepthTextureHalf = "_CameraDepthTextureHalf";
  Vell::PropertyId _ClimoraInverseProj = "_ClimoraInverseProj";
  Vell::PropertyId _ClimoraInverseView = "_ClimoraInverseView";
  Vell::PropertyId _DownsampleDepthScale = "_DownsampleDepthScale";
  Vell::PropertyId _ClimoraFogSunShaftsParam1 = "_ClimoraFogSunShaftsParam1";
  Vell::PropertyId _ClimoraFogSunShaftsParam2 = "_ClimoraFogSunShaftsParam2";
  Vell::PropertyId _ClimoraDirLightViewportPosition = "_ClimoraDirLightViewportPosition";
  Vell::PropertyId _ClimoraDirLightColor = "_ClimoraDirLightColor";
  Vell::PropertyId _ClimoraDirLightVar1 = "_ClimoraDirLightVar1";
  Vell::PropertyId _ClimoraDirLightPosition = "_ClimoraDirLightPosition";
  Vell::PropertyId _ClimoraFogColor = "_ClimoraFogColor";
  Vell::PropertyId _ClimoraFogStartDepth = "_ClimoraFogStartDepth";
  Vell::PropertyId _ClimoraFogEndDepth = "_ClimoraFogEndDepth";
  Vell::PropertyId _ClimoraFogCloudShadowStrength = "_ClimoraFogCloudShadowStrength";
  Vell::PropertyId _ClimoraFogLinearFogFactor = "_ClimoraFogLinearFogFactor";
  Vell::PropertyId _ClimoraFogFactorMax = "_ClimoraFogFactorMax";
  Vell::PropertyId _ClimoraFogFactorMultiplier = "_ClimoraFogFactorMultiplier";
  Vell::PropertyId _ClimoraTime = "_ClimoraTime";
  Vell::PropertyId _ClimoraDirLightPower = "_ClimoraDirLightPower";
  Vell::PropertyId _ClimoraFogLightAbsorption = "_ClimoraFogLightAbsorption";
  Vell::PropertyId _ClimoraFogDirectionalLightScatterIntensity = "_ClimoraFogDirectionalLightScatterIntensity";
  Vell::PropertyId _ClimoraFogDensity = "_ClimoraFogDensity";
  Vell::PropertyId _ClimoraFogDensityScatter = "_ClimoraFogDensityScatter";
  Vell::PropertyId _ClimoraCloudGlobalShadow = "_ClimoraCloudGlobalShadow";
  Vell::PropertyId _ClimoraCloudGlobalShadow2 = "_ClimoraCloudGlobalShadow2";
  Vell::PropertyId _ClimoraFogSunShaftsTintColor = "_ClimoraFogSunShaftsTintColor";
  // Copies the id of the member above, so both members address "_ClimoraDownsampleScale". Members
  // are initialized in order of declaration, so this one must stay below its source.
  Vell::PropertyId _WeatherDownsampleScale = _ClimoraDownsampleScale;
};

}  // namespace Halcyra
