/*
 * Loads the stack's default shader set on demand and describes the set to the reflection system.
 * The loaded reference lives in a singleton shared by all callers. Each shader is registered under
 * one name twice, as a field and as a property, so both views reach the same member.
 */
#include "environment/postprocessing/KyrnPostProcessResources.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/bundles/Resources.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

Ref<KyrnPostProcessResources> KyrnPostProcessResources::Default() {
  Ref<KyrnPostProcessResources>& loaded = Singleton<Ref<KyrnPostProcessResources>>::Instance();
  // A failed load leaves the reference empty, so the error is logged and the next call tries
  // again. Once loaded, the set is returned without another read.
  if (!loaded) {
    try {
      loaded = Resources::Load<KyrnPostProcessResources>("postprocessing/PostProcessResources.asset");
    } catch (const std::exception& error) {
      Log::Error("The post-processing shaders cannot be read: {}", error.what());
    }
  }
  return loaded;
}

namespace {
using Shaders = KyrnPostProcessResources::Shaders;

// The member is a template argument, which lets the two lambdas name it without capturing
// anything.
template <ShaderReference Shaders::*Member>
void DescribeShader(TypeBuilder<Shaders>& type, const char* name) {
  // The getter gives scripts a plain shader reference, and the setter assigns only through the
  // Ref<Shader> view of the member.
  type.Field(name, Member)
      .Property(
          name, [](const Shaders& self) -> Ref<Shader> { return self.*Member; },
          [](Shaders& self, const Ref<Shader>& shader) { static_cast<Ref<Shader>&>(self.*Member) = shader; });
}
}  // namespace

void KyrnPostProcessResources::Shaders::Describe(TypeBuilder<Shaders>& type) {
  DescribeShader<&Shaders::bloom>(type, "bloom");
  DescribeShader<&Shaders::copyStd>(type, "copyStd");
  DescribeShader<&Shaders::uber>(type, "uber");
  DescribeShader<&Shaders::lut2DBaker>(type, "lut2DBaker");
  DescribeShader<&Shaders::wave>(type, "wave");
  DescribeShader<&Shaders::finalPass>(type, "finalPass");
  DescribeShader<&Shaders::depthOfField>(type, "depthOfField");
  type.Unnamed();
}

void KyrnPostProcessResources::Describe(TypeBuilder<KyrnPostProcessResources>& type) {
  // The getter returns a reference, so setting a shader through it changes this asset and not a
  // temporary copy.
  type.Field("shaders", &KyrnPostProcessResources::shaders)
      .Property("shaders", [](KyrnPostProcessResources& self) -> Shaders& { return self.shaders; })
      .Static("Default", &KyrnPostProcessResources::Default)
      .Alias("KyrnPostProcessing.KyrnPostProcessResources");
}

}  // namespace Halcyra
