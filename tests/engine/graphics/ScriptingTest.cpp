/*
 * Runs Lua scripts against the graphics bindings. Scripts check their own results with assert,
 * while C++ looks at the screen or at the text ErrorOf returns. Lua tables count from 1, so index
 * 2 in a script is the second element.
 */
#include "engine/graphics/Material.h"
#include "support/Pixels.h"
#include "support/lua/ScriptTest.h"

namespace Testing {
namespace {

using namespace Vell;
using GraphicsScriptTest = ScriptTest;
using testing::HasSubstr;

TEST_F(GraphicsScriptTest, AScriptPaintsATextureAndDrawsItWithAMaterial) {
  // Not used again, but it stays in scope while the script looks up Test/Flat by name.
  const Ref<Material> keepsShader = FlatMaterial();
  // Yellow (1, 1, 0) times the material's cyan (0, 1, 1) leaves green, so the final pixel proves
  // that both the texture and the copied colour reached the shader. The colour is set by id and
  // read by name. The captured picture is 8 wide because of SetResolution, and the sprite's
  // default pivot is the middle of its 4 pixels.
  Run(R"(
    Vell.Screen.SetResolution(8, 8)
    local texture = Vell.Texture2D.New(1, 1)
    texture:SetPixels({Vell.Color.New(1, 1, 0, 1)})
    texture:Apply()
    local original = Vell.Material.New(Vell.Shader.Find("Test/Flat"))
    original:SetColor(Vell.Shader.PropertyToId("_Color"), Vell.Color.New(0, 1, 1, 1))
    local material = Vell.Material.New(original)
    assert(material:GetColor("_Color").b == 1)
    local target = Vell.RenderTexture.GetTemporary(4, 4)
    Vell.Graphics.Blit(texture, target, material)
    Vell.Graphics.Blit(target, nil)
    local shot = Vell.ScreenCapture.ToTexture()
    assert(texture:LoadImage(shot:EncodeToPng()) and texture.Width == 8)
    assert(Vell.Sprite.New(texture, Vell.Rect.New(0, 0, 4, 4)).Pivot.x == 2)
    local block = Vell.PropertyBlock.New()
    block:SetFloatArray("_List", {1, 2})
    assert(block:GetFloatArray("_List")[2] == 2)
  )");
  EXPECT_THAT(ScreenPixel(4, 4), IsColor(Color::Green));
}

TEST_F(GraphicsScriptTest, LiveObjectsCountTheOpenGlObjectsThatExistNowInAllAndByKind) {
  // The first counts must be snapshots, since they are compared again after objects were made and
  // released. Allocate creates the objects at once, and with 0 depth bits exactly one texture is
  // added. Release must bring the total back within the same script, without waiting for a frame.
  Run(R"(
    local function Sum(kinds)
      local sum = 0
      for _, count in pairs(kinds) do sum = sum + count end
      return sum
    end
    local before = Vell.GraphicsDevice.LiveObjects
    local kinds = Vell.GraphicsDevice.LiveObjectsByKind
    assert(Sum(kinds) == before, "the kinds do not add up to all")
    local target = Vell.RenderTexture.New(4, 4, 0)
    target:Allocate()
    local made = Vell.GraphicsDevice.LiveObjects
    assert(made > before, "a render texture made no OpenGL object")
    local madeKinds = Vell.GraphicsDevice.LiveObjectsByKind
    assert(madeKinds.Texture == kinds.Texture + 1, "the render texture's colour is no texture")
    assert(madeKinds.Framebuffer > kinds.Framebuffer, "the render texture has no framebuffer")
    assert(madeKinds.Program == kinds.Program and madeKinds.Buffer == kinds.Buffer, "it made other kinds")
    assert(Sum(madeKinds) == made, "the kinds do not add up to all")
    target:Release()
    assert(Vell.GraphicsDevice.LiveObjects == before, "the released texture's objects live on")
    assert(Vell.GraphicsDevice.LiveObjectsByKind.Texture == kinds.Texture, "its texture lives on")
  )");
}

TEST_F(GraphicsScriptTest, AScriptReadsAndWritesAMeshsBoneWeights) {
  // The first entry has bone 2 in its first slot and weight 0.25 in its second; the other is left
  // at its defaults, so its weights read as 0. Both 0.75 and 0.25 are exact in binary, so
  // comparing with == is sound.
  Run(R"(
    local mesh = Vell.Mesh.New()
    mesh.Vertices = {{0, 0, 0}, {1, 0, 0}}
    local weight = Vell.BoneWeight.New()
    weight.bones = {2, 1, 0, 0}
    weight.weights = {0.75, 0.25, 0, 0}
    mesh.BoneWeights = {weight, Vell.BoneWeight.New()}
    local read = mesh.BoneWeights
    assert(#read == 2 and read[1].bones[1] == 2 and read[1].weights[2] == 0.25 and read[2].weights[1] == 0)
  )");
}

TEST_F(GraphicsScriptTest, BadArgumentsAreErrors) {
  // A 4 by 4 texture at 4 bytes a pixel takes 64 bytes.
  EXPECT_THAT(ErrorOf("Vell.Texture2D.New(4, 4):SetRawData('short')"), HasSubstr("needs 64 bytes"));
  EXPECT_THAT(ErrorOf("Vell.Mesh.New():SetTriangles({0, 1, 2})"), HasSubstr("names none"));
  EXPECT_THAT(ErrorOf("Vell.Material.New(Vell.Shader.Find('None'))"), HasSubstr("needs a shader"));
  // From here only the presence of an error is required, not its wording.
  EXPECT_NE(ErrorOf("Vell.Shader.SetGlobalFloat({}, 1)"), "");
  EXPECT_NE(ErrorOf("Vell.Texture2D.New(4, 4, 999)"), "");
}

}  // namespace
}  // namespace Testing
