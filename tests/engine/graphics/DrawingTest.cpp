/*
 * Draws quads on the fixture's small screen and checks the pixels read back or the device's
 * counters. Drawn clears to black first and returns the middle pixel, so its results stand alone,
 * while a bare Graphics::Draw adds to what is already on the screen, in depth and in the stencil.
 * Culling, scissor, viewport and shader globals are set outside the draw call, so they also act on
 * the draws that follow in the same test.
 */
#include "GraphicsFixture.h"
#include "engine/graphics/RenderState.h"

namespace Testing {
namespace {

using namespace Vell;
using DrawingTest = GraphicsFixture;

TEST_F(DrawingTest, ATexturedQuadIsTheRightWayUpAndFollowsItsTiling) {
  const Ref<Material> material = FlatMaterial();
  material->SetMainTexture(QuartersTexture());
  Graphics::Draw(Cover(material));
  EXPECT_THAT(ScreenPixel(2, 2), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(13, 2), IsColor(Color::Green));
  EXPECT_THAT(ScreenPixels().At(2, 13), IsColor(Color::Blue));

  // Half a texture to the right: pixel 2 has its centre at u = 2.5 / 16, about 0.16, and now
  // samples 0.66, in the green quarter.
  material->SetTextureOffset("_MainTex", {0.5F, 0});
  Graphics::Draw(Cover(material));
  EXPECT_THAT(ScreenPixel(2, 2), IsColor(Color::Green));
}

TEST_F(DrawingTest, BackFacesAreCulledAndMirroringKeepsTheFront) {
  DrawCall call = Cover(FlatMaterial(Color::Red));
  call.matrix = Matrix4x4::Rotate(Quaternion::Euler(0, 180, 0));
  EXPECT_THAT(Drawn(call), IsColor(Color::Black));
  // A negative scale reverses the winding on the screen, so the renderer has to make up for it or
  // the front would be culled like the turned quad above. The unit quad still covers the middle
  // without the scale that Cover gives.
  call.matrix = Matrix4x4::Scale({-1, 1, 1});
  EXPECT_THAT(Drawn(call), IsColor(Color::Red));
  Graphics::SetInvertCulling(true);
  EXPECT_THAT(Drawn(call), IsColor(Color::Black));
}

TEST_F(DrawingTest, TheDrawOutranksTheMaterialWhichOutranksDefaultsAndGlobals) {
  const Ref<Material> listed = Drawing("_Tint", "property _Tint color 0 0 1 1", "uniform vec4 _Tint;");
  const Ref<Material> unlisted = Drawing("_Tint", "", "uniform vec4 _Tint;");
  Shader::Globals().SetColor("_Tint", Color::Yellow);
  EXPECT_THAT(Drawn(Cover(unlisted)), IsColor(Color::Yellow));
  // The same global is set for both, but this shader lists the property, so its default of blue
  // wins over the global yellow.
  EXPECT_THAT(Drawn(Cover(listed)), IsColor(Color::Blue));

  listed->SetColor("_Tint", Color::Green);
  PropertyBlock block;
  block.SetColor("_Tint", Color::Red);
  DrawCall call = Cover(listed);
  call.properties = &block;
  EXPECT_THAT(Drawn(call), IsColor(Color::Red));
  // A call without the block shows the material's own green again, so the block changed nothing in
  // the material.
  EXPECT_THAT(Drawn(Cover(listed)), IsColor(Color::Green));

  Shader::Globals().Clear();
  EXPECT_THAT(Drawn(Cover(unlisted)), IsColor(Color::Black));
}

TEST_F(DrawingTest, AGlobalTextureReachesOnlyShadersThatDoNotListIt) {
  Shader::Globals().SetTexture("_MainTex", SolidTexture(Color::Red));
  EXPECT_THAT(Drawn(Cover(Drawing("texture(_MainTex, uv)", "", "uniform sampler2D _MainTex;"))), IsColor(Color::Red));
  EXPECT_THAT(Drawn(Cover(FlatMaterial())), IsColor(Color::White));
}

TEST_F(DrawingTest, AShorterArrayLeavesNothingOfALongerOne) {
  const Ref<Material> material = Drawing("vec4(_List[0] + _List[2], 1)", "", "uniform vec3 _List[4];");
  material->SetColorArray("_List", std::array{Color::Red, Color::Green, Color::Blue});
  EXPECT_THAT(Drawn(Cover(material)), IsColor(Color::Magenta));
  // Only element 0 is given now, and element 2 must read as zero. If the old blue stayed there,
  // the sum would be cyan instead of green.
  material->SetColorArray("_List", std::array{Color::Green});
  EXPECT_THAT(Drawn(Cover(material)), IsColor(Color::Green));
}

TEST_F(DrawingTest, BlendingAndDepthFollowProperties) {
  const Ref<Material> glass = Drawing("vec4(0, 0, 1, 0.25)", "blend [_Src] [_Dst]\nztest [_ZTest]\nzwrite off");
  glass->SetInt("_Src", static_cast<int>(BlendFactor::SrcAlpha));
  glass->SetInt("_Dst", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
  Graphics::Draw(Cover(FlatMaterial(Color::Red)));
  Graphics::Draw(Cover(glass, 0.5F));
  EXPECT_THAT(Middle(), IsColor(Color::Red));
  glass->SetInt("_ZTest", static_cast<int>(Comparison::Always));
  Graphics::Draw(Cover(glass, 0.5F));
  // The depth test now passes, and an alpha of 0.25 mixes a quarter of blue with three quarters of
  // the red beneath it.
  EXPECT_THAT(Middle(), IsColor({0.75F, 0, 0.25F}));

  // Clearing is not hindered by the last draw's masks.
  EXPECT_THAT(Drawn(Cover(FlatMaterial(Color::Green), 0.9F)), IsColor(Color::Green));
}

TEST_F(DrawingTest, AStencilMaskAndAScissorLimitLaterDraws) {
  DrawCall mask = Cover(Drawing("vec4(1)", "colormask 0\nstencil ref 3 pass Replace"));
  mask.matrix = Matrix4x4::Identity;
  EXPECT_THAT(Drawn(mask), IsColor(Color::Black));
  Graphics::SetScissor(PixelRect{0, 0, 8, 16});
  Graphics::Draw(Cover(Drawing("vec4(1)", "colormask G\nstencil ref 3 compare Equal")));
  // With the identity matrix the mask marked pixels 4 to 11 on both axes. The scissor keeps
  // columns 0 to 7, so columns 4 to 7 and rows 4 to 11 remain. A draw through Drawn would have
  // cleared the screen in between.
  EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(Color::Green)), 4 * 8);
}

TEST_F(DrawingTest, ClearingKeepsToTheViewport) {
  Graphics::SetViewport({4, 4, 2, 3});
  Graphics::Clear(Color::Red, false);
  EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(Color::Red)), 6);
}

TEST_F(DrawingTest, BonesMoveTheirVertices) {
  const Ref<Mesh> mesh = Instantiate(PrimitiveMesh(Primitive::Quad));
  // Each vertex follows bones 1 and 200 equally. If bone 1 leaves it in place, the shift of (1, 1)
  // is halved to (0.5, 0.5), and the quad moves from the middle to pixels 8 to 15.
  mesh->SetBoneWeights(std::vector(4, BoneWeight{{1, 200}, {0.5F, 0.5F}}));
  std::vector<Matrix4x4> bones(300);
  bones[200] = Matrix4x4::Translate({1, 1, 0});
  Graphics::Draw({.mesh = mesh.Get(), .material = FlatMaterial().Get(), .bones = bones});
  EXPECT_THAT(ScreenPixel(15, 15), IsColor(Color::White));
  EXPECT_THAT(ScreenPixel(7, 7), IsColor(Color::Black));
}

TEST_F(DrawingTest, InstancesKeepTheirIndicesAcrossCalls) {
  const Ref<Material> material = MaterialOf(R"(
    vertex
      flat varying int index;
      void main() { index = InstanceIndex(); gl_Position = ObjectToClip(aPosition); }
    end
    fragment
      flat varying int index;
      void main() { fragColor = vec4(index == 299); }
    end)");
  std::vector instances(300, Matrix4x4::Translate({5, 0, 0}));
  // The other instances lie outside clip space, and the shader paints white for index 299 alone.
  // The 300 instances take two draw calls, so a count that began again at zero in the second would
  // leave the middle black.
  instances[299] = Matrix4x4::Identity;
  DrawCall call = Cover(material);
  call.instances = instances;
  const int64_t before = GraphicsDevice::Counters().drawCalls;
  EXPECT_THAT(Drawn(call), IsColor(Color::White));
  EXPECT_EQ(GraphicsDevice::Counters().drawCalls - before, 2);
}

TEST_F(DrawingTest, ARepeatedDrawSendsNothingButTheDraw) {
  const DrawCall call = Cover(FlatMaterial());
  Graphics::Draw(call);
  // A copy, since the counters go on changing. The draw before it has already sent the state and
  // data that the repeats can reuse.
  const GraphicsCounters before = GraphicsDevice::Counters();
  for (int i = 0; i < 10; ++i) Graphics::Draw(call);
  const GraphicsCounters& after = GraphicsDevice::Counters();
  EXPECT_EQ(after.drawCalls - before.drawCalls, 10);
  EXPECT_EQ(after.stateChanges, before.stateChanges);
  EXPECT_EQ(after.uniformUploads, before.uniformUploads);
  EXPECT_EQ(after.dataUploads, before.dataUploads);
}

TEST_F(DrawingTest, DeviceObjectsEndWithTheEngineAndTheNextEngineDraws) {
  const int64_t before = GraphicsDevice::Counters().liveObjects;
  Graphics::Blit(QuartersTexture(), RenderTexture::GetTemporary(4, 4, 24));
  Graphics::Draw(Cover(FlatMaterial()));
  EXPECT_GT(GraphicsDevice::Counters().liveObjects, before);
  engine.reset();
  EXPECT_EQ(GraphicsDevice::Counters().liveObjects, before);
  engine.emplace();
  EXPECT_THAT(Drawn(Cover(FlatMaterial(Color::Red))), IsColor(Color::Red));
}

}  // namespace
}  // namespace Testing
