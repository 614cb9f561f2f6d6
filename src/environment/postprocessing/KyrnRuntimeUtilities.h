#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/CommandBuffer.h"

namespace Halcyra {

class KyrnPropertySheet;
class KyrnPostProcessResources;

/// What the post-processing stack shares across layers: the full-screen triangle, the copy material and the blits.
namespace KyrnRuntimeUtilities {

/// One triangle, made once, that covers the whole viewport: (-1, -1), (-1, 3), (3, -1).
const Vell::Ref<Vell::Mesh>& fullscreenTriangle();
/// A material of the resources' copy shader, made again after the resources change; null without one.
const Vell::Ref<Vell::Material>& copyStdMaterial();
/// Takes new resources; the copy material follows them.
void UpdateResources(const Vell::Ref<KyrnPostProcessResources>& resources);
/// A 1 x 1 texture of (0, 0, 0, 0), made once.
const Vell::Ref<Vell::Texture2D>& transparentTexture();

/// Half floats where the device draws into them, else the engine's HDR format.
Vell::RenderTextureFormat defaultHDRRenderTextureFormat();

/// Records: the source as the global "_MainTex", the destination as target, and the triangle drawn with the sheet's
/// material, pass (-1: every pass) and values.
void BlitFullscreenTriangle(Vell::CommandBuffer& cmd, const Vell::TargetId& source, const Vell::TargetId& destination,
                            const KyrnPropertySheet& sheet, int pass);
/// Records the engine's blit from the source into the destination with a material.
void BuiltinBlit(Vell::CommandBuffer& cmd, const Vell::TargetId& source, const Vell::TargetId& destination,
                 const Vell::Ref<Vell::Material>& material, int pass = 0);

/// Destroys the object, if any.
void Destroy(const Vell::Ref<Vell::Object>& obj);

/// 2 to the power x.
float Exp2(float x);

}  // namespace KyrnRuntimeUtilities

/// Which render-texture formats the device draws into, asked once.
namespace KyrnTextureFormatUtilities {
bool IsSupported(Vell::RenderTextureFormat format);
}

}  // namespace Halcyra
