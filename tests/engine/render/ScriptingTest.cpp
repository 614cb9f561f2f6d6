/*
 * Drives a scene from Lua snippets, renders a frame after each one and checks pixels of the 16 by
 * 16 screen. The first snippet leaves camera, renderer and rendered as Lua globals, which the
 * later snippets and the Eval calls read, so the snippets must run in this order.
 */
#include "engine/window/Screen.h"
#include "support/Pixels.h"
#include "support/lua/ScriptTest.h"

namespace Testing {
namespace {

using Vell::Color;
using RenderScriptingTest = ScriptTest;

TEST_F(RenderScriptingTest, AScriptBuildsALitSceneAndChangesItsPicture) {
  Vell::Screen::SetResolution(16, 16, false);
  Run(R"(
    camera = Vell.GameObject.New("Camera"):AddComponent(Vell.Camera)
    camera.Transform.Position = {0, 0, -1.5}
    camera.ClearMode = Vell.ClearMode.SolidColor
    camera.BackgroundColor = Vell.Color.New(0, 0, 0, 1)
    Vell.GameObject.New("Sun"):AddComponent(Vell.Light).Color = Vell.Color.New(1, 0, 0, 1)
    Vell.RenderSettings.AmbientMode = Vell.AmbientMode.Flat
    Vell.RenderSettings.AmbientLight = Vell.Color.New(0, 0, 1, 1)
    renderer = Vell.GameObject.CreatePrimitive(Vell.Primitive.Cube):GetComponent(Vell.Renderer)
    Vell.Camera.PreRender:AddListener(function(rendering) rendered = rendering end))");
  // The red light and the flat blue ambient light add up to magenta on the cube.
  Step();
  EXPECT_THAT(ScreenPixel(8, 8), IsColor(Color::Magenta));
  EXPECT_TRUE(Eval<bool>("rendered == camera and renderer.IsVisible"));
  // The camera looks straight at the origin, which lands at half the width: 16 / 2 = 8.
  EXPECT_EQ(Eval<float>("camera:WorldToScreenPoint({0, 0, 0}).x"), 8);

  Run(R"(
    local block = Vell.PropertyBlock.New()
    block:SetColor("_Color", Vell.Color.New(1, 0, 0, 1))
    renderer:SetProperties(block))");
  // The block's red colour multiplies the magenta light, so the blue part drops out.
  Step();
  EXPECT_THAT(ScreenPixel(8, 8), IsColor(Color::Red));

  Run(R"(
    renderer:SetProperties(nil)
    renderer.Enabled = false
    local mesh = renderer:GetComponent(Vell.MeshFilter).SharedMesh
    Vell.FrameDraws.DrawMesh(mesh, renderer.Transform.LocalToWorld, renderer.OwnMaterial)
    local buffer = Vell.CommandBuffer.New()
    buffer:ClearTarget(Vell.Color.New(0, 1, 0, 1), true)
    camera:AddCommandBuffer(Vell.CameraEvent.BeforeOpaque, buffer))");
  // The renderer is now off, so the cube in the middle comes from DrawMesh alone. The green clear
  // runs before the opaque draws and therefore stays behind it, visible in the corner.
  Step();
  EXPECT_THAT(ScreenPixel(8, 8), IsColor(Color::Magenta));
  EXPECT_THAT(ScreenPixel(0, 0), IsColor(Color::Green));
}

}  // namespace
}  // namespace Testing
