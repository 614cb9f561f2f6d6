/*
 * Supplies the meshes, materials, textures and blit commands that the stack's passes have in
 * common. Shared objects are made on first use and kept in one singleton state. UpdateResources
 * has to run before the copy material can exist, and each call to it discards the material made
 * from the earlier resources. The blits only record into the command buffer they are given.
 */
#include "environment/postprocessing/KyrnRuntimeUtilities.h"

#include <cmath>
#include <map>

#include "engine/base/Singleton.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Shader.h"
#include "environment/postprocessing/KyrnPostProcessResources.h"
#include "environment/postprocessing/KyrnPropertySheet.h"
#include "environment/postprocessing/KyrnShaderIDs.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Lives as long as the engine, so every test starts without it.
struct Shared {
  Owned<Mesh> s_FullscreenTriangle;
  Ref<KyrnPostProcessResources> s_Resources;
  Owned<Material> s_CopyStdMaterial;
  Owned<Texture2D> m_TransparentTexture;
  std::map<RenderTextureFormat, bool> s_SupportedRenderTextureFormats;
};

Shared& State() { return Singleton<Shared>::Instance(); }

}  // namespace

namespace KyrnRuntimeUtilities {

const Ref<Mesh>& fullscreenTriangle() {
  Owned<Mesh>& mesh = State().s_FullscreenTriangle;
  if (!mesh) {
    mesh = Mesh::New();
    mesh->SetName("Fullscreen Triangle");
    mesh->SetHideFlags(HideFlags::HideAndDontSave);
    // The long edge runs along x + y = 2 and so passes through (1, 1), the far corner of the
    // viewport. The square from -1 to 1 is covered with no diagonal seam, as two triangles would
    // have. The mesh carries positions only, no texture coordinates.
    const Vector3 corners[] = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
    const int indices[] = {0, 1, 2};
    mesh->SetVertices(corners);
    mesh->SetTriangles(indices);
  }
  return mesh;
}

const Ref<Material>& copyStdMaterial() {
  Shared& state = State();
  // Until resources with a copy shader arrive this stays null, and every call checks again.
  if (!state.s_CopyStdMaterial && state.s_Resources && state.s_Resources->shaders.copyStd) {
    state.s_CopyStdMaterial = Material::New(state.s_Resources->shaders.copyStd);
    state.s_CopyStdMaterial->SetName("PostProcess - CopyStd");
    state.s_CopyStdMaterial->SetHideFlags(HideFlags::HideAndDontSave);
  }
  return state.s_CopyStdMaterial;
}

// The material is dropped even when the same resources are passed again; the next copyStdMaterial
// call rebuilds it.
void UpdateResources(const Ref<KyrnPostProcessResources>& resources) {
  State().s_CopyStdMaterial.Reset();
  State().s_Resources = resources;
}

const Ref<Texture2D>& transparentTexture() {
  Owned<Texture2D>& texture = State().m_TransparentTexture;
  if (!texture) {
    texture = Texture2D::New(1, 1, TextureFormat::RGBA32, false);
    texture->SetName("Transparent Texture");
    texture->SetHideFlags(HideFlags::HideAndDontSave);
    texture->SetPixel(0, 0, Color(0, 0, 0, 0));
    texture->Apply();
  }
  return texture;
}

RenderTextureFormat defaultHDRRenderTextureFormat() {
  // The fallback is returned without asking whether the device supports it.
  return KyrnTextureFormatUtilities::IsSupported(RenderTextureFormat::ARGBHalf) ? RenderTextureFormat::ARGBHalf
                                                                                : RenderTextureFormat::DefaultHDR;
}

void BlitFullscreenTriangle(CommandBuffer& cmd, const TargetId& source, const TargetId& destination,
                            const KyrnPropertySheet& sheet, int pass) {
  // The source is bound globally, not in the sheet's values, so it stays bound for later draws
  // until something replaces it.
  cmd.SetGlobalTexture(KyrnShaderIDs::Get().MainTex, source);
  cmd.SetTarget(destination);
  cmd.DrawMesh(fullscreenTriangle(), Matrix4x4::Identity, sheet.material, 0, pass, &sheet.properties);
}

void BuiltinBlit(CommandBuffer& cmd, const TargetId& source, const TargetId& destination, const Ref<Material>& material,
                 int pass) {
  // The destination is set first because the blit then draws into whatever target is current.
  cmd.SetTarget(destination);
  cmd.Blit(source, TargetId::CurrentTarget(), material, pass);
}

void Destroy(const Ref<Object>& obj) {
  if (obj) DestroyImmediate(obj);
}

// Uses 2^x = e^(x ln 2), with 0.6931472 as ln 2: x = 3 gives about 8.
float Exp2(float x) { return std::exp(x * 0.6931472F); }

}  // namespace KyrnRuntimeUtilities

namespace KyrnTextureFormatUtilities {

bool IsSupported(RenderTextureFormat format) {
  std::map<RenderTextureFormat, bool>& table = State().s_SupportedRenderTextureFormats;
  // The first question fills the table for every value from 0 to DefaultHDR, and later ones only
  // look it up. A format numbered above DefaultHDR is not in the table and counts as unsupported.
  if (table.empty()) {
    for (int value = 0; value <= static_cast<int>(RenderTextureFormat::DefaultHDR); ++value) {
      const auto kind = static_cast<RenderTextureFormat>(value);
      table[kind] = GraphicsDevice::Supports(kind);
    }
  }
  const auto found = table.find(format);
  return found != table.end() && found->second;
}

}  // namespace KyrnTextureFormatUtilities

}  // namespace Halcyra
