/*
 * Records commands into buffers that hang on events of a camera, renders with Step and reads the
 * screen back with Seen, so the colour tells which commands ran and in what order. `picture` names
 * the target the camera is drawing to, and `scratch` a temporary texture that a buffer must obtain
 * before it can be used. The last test also looks at the recorded commands themselves.
 */
#include "engine/render/CommandBuffer.h"

#include "RenderTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CommandBufferTest : public RenderTest {
 protected:
  // The local pointer ends here, so the returned reference is good only while the camera holds the
  // buffer.
  CommandBuffer& Attach(CameraEvent event) {
    const auto buffer = std::make_shared<CommandBuffer>("test");
    camera.AddCommandBuffer(event, buffer);
    return *buffer;
  }

  const TargetId picture = TargetId::CameraTarget();
  const PropertyId scratch = "_Scratch";
};

TEST_F(CommandBufferTest, RunsAtItsEventWhereverTheCameraDraws) {
  Quad(Paint(Color::Red), {-2, 0, 0});
  Quad(Paint(Color::Red, "Vell/Transparent"), {2, 0, 0});
  CommandBuffer& buffer = Attach(CameraEvent::BeforeTransparent);
  buffer.GetTemporary(scratch, side, side);
  buffer.Blit(picture, scratch);
  // Swaps red and green in what is drawn so far: the opaque quad turns green, while the
  // transparent one comes later and stays red.
  buffer.Blit(scratch, picture, Filter("source.grba"));
  buffer.SetTarget(scratch);
  buffer.ReleaseTemporary(scratch);

  for (const bool throughTexture : {false, true}) {
    camera.SetAllowHdr(throughTexture);
    Step();
    EXPECT_THAT(Seen(-2, 0), IsColor(Color::Green));
    EXPECT_THAT(Seen(2, 0), IsColor(Color::Red));
  }
}

TEST_F(CommandBufferTest, BuffersSurroundTheImageEffects) {
  // Attached first but due last. The fill gives (1, 0, 0), the effect turns that into (0, 0.5, 0),
  // and gbra then moves the half into red.
  Attach(CameraEvent::AfterEverything).Blit(picture, picture, Filter("source.gbra"));
  Attach(CameraEvent::BeforeImageEffects).Blit({}, picture, Filter("vec4(1, 0, 0, 1)"));
  AddEffect(camera, "source.grba * vec4(0, 0.5, 0, 1)");
  Step();
  EXPECT_THAT(Seen(), IsColor(Color(0.5F, 0, 0)));
}

TEST_F(CommandBufferTest, CopiesBlocksWhenRecordingButReadsMaterialsWhenRunning) {
  const Ref<Material> material = Paint(Color::Red);
  PropertyBlock block;
  block.SetColor("_Color", Color::Green);
  CommandBuffer& buffer = Attach(CameraEvent::BeforeOpaqueImageEffects);
  buffer.DrawMesh(PrimitiveMesh(Primitive::Quad), Matrix4x4::Translate({-2, 0, 0}), material, 0, -1, &block);
  buffer.DrawMesh(PrimitiveMesh(Primitive::Quad), Matrix4x4::Translate({2, 0, 0}), material);
  block.SetColor("_Color", Color::White);
  material->SetMainColor(Color::Blue);
  Step();
  EXPECT_THAT(Seen(-2, 0), IsColor(Color::Green));
  EXPECT_THAT(Seen(2, 0), IsColor(Color::Blue));
}

TEST_F(CommandBufferTest, TemporariesAndGlobalsLastUntilTheCameraHasFinished) {
  CommandBuffer& early = Attach(CameraEvent::BeforeOpaque);
  // A size of zero or below must still give a usable texture. No command releases it, so the later
  // buffer can read it and the end of the camera's frame has to free it.
  early.GetTemporary(scratch, 0, -3);
  early.SetGlobalColor("_Value", Color::Yellow);
  early.Blit({}, scratch, Filter("_Value"));
  Attach(CameraEvent::AfterTransparent).Blit(scratch, picture);
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Yellow));

  const int temporaries = RenderTexture::TemporaryCount();
  Step(30);
  EXPECT_EQ(RenderTexture::TemporaryCount(), temporaries);
  EXPECT_FALSE(Shader::Globals().GetTexture(scratch));
}

TEST_F(CommandBufferTest, AnUnknownTargetIsReportedAndKeepsThePicture) {
  Quad(Paint(Color::Red));
  // No buffer obtains this texture, so the copy must be dropped, with one error for the one frame.
  Attach(CameraEvent::BeforeImageEffects).Blit(scratch, picture);
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Red));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("_Scratch")));
}

TEST_F(CommandBufferTest, CanBeInspectedClearedAndDetached) {
  CommandBuffer& buffer = Attach(CameraEvent::BeforeImageEffects);
  buffer.Blit(picture, scratch, Filter("source"), 2);
  EXPECT_EQ(buffer.Commands()[0].destination, TargetId(scratch));
  EXPECT_EQ(buffer.Commands()[0].pass, 2);
  buffer.Clear();
  buffer.ClearTarget(Color::Green, false);
  ASSERT_EQ(buffer.Size(), 1);
  EXPECT_FALSE(buffer.Commands()[0].material);

  const auto attached = camera.CommandBuffers(CameraEvent::BeforeImageEffects);
  // Naming the wrong event must remove nothing: the next frame is still green.
  camera.RemoveCommandBuffer(CameraEvent::BeforeOpaque, attached.at(0));
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Green));
  camera.RemoveCommandBuffer(CameraEvent::BeforeImageEffects, attached.at(0));
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Black));
}

}  // namespace
}  // namespace Testing
