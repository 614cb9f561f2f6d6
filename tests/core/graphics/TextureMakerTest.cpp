/*
 * Checks the pixels of small generated textures, the alpha test for textures and the copying of
 * meshes. Shapes are compared as text through Sketch, which turns a texture into rows of '#' and
 * '.', and one corner is also drawn to a render target to confirm that its rows are the right way
 * up.
 */
#include "core/graphics/TextureMaker.h"

#include "core/CoreTest.h"
#include "core/graphics/MeshExtensions.h"
#include "core/graphics/Texture2DExtensions.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using GraphicsHelpersTest = CoreTest;

// Sketch compares with this colour exactly, so it suits only textures whose pixels are unmixed
// foreground or background.
constexpr Color fg = Color::Red;
constexpr Color bg = Color::Blue;

/// The rows from the top, with '#' for the foreground.
std::string Sketch(const Ref<Texture2D>& texture) {
  std::string sketch;
  // Row 0 is the bottom one, so counting down puts the top row first in the text.
  for (int y = texture->Height() - 1; y >= 0; --y) {
    for (int x = 0; x < texture->Width(); ++x) sketch += texture->GetPixel(x, y) == fg ? '#' : '.';
    if (y > 0) sketch += ' ';
  }
  return sketch;
}

TEST_F(GraphicsHelpersTest, EachShapeCoversItsPixels) {
  EXPECT_EQ(Sketch(TextureMaker::Dot(5, fg, bg)), "..... .###. .###. .###. .....");
  // The corners differ in extent: at size 4 the top-left one is 2 wide and 1 high, and the
  // bottom-right one 1 wide and 2 high.
  EXPECT_EQ(Sketch(TextureMaker::CornerTopLeft(4, fg, bg)), "##.. .... .... ....");
  EXPECT_EQ(Sketch(TextureMaker::CornerTopRight(4, fg, bg)), "...# .... .... ....");
  EXPECT_EQ(Sketch(TextureMaker::CornerBottomLeft(5, fg, bg)), "..... ..... ..... ##... ##...");
  EXPECT_EQ(Sketch(TextureMaker::CornerBottomRight(4, fg, bg)), ".... .... ...# ...#");
  // One diagonal has x = y and the other x + y = 4. The second would meet the bottom row at x = 4,
  // outside the picture, so that row has a single mark.
  EXPECT_EQ(Sketch(TextureMaker::Cross(4, 0, fg, bg)), ".#.# ..#. .#.# #...");
  EXPECT_EQ(Sketch(TextureMaker::Monochromatic(2, fg)), "## ##");
  EXPECT_EQ(TextureMaker::Gray(0.5F)->Filter(), FilterMode::Point);
  EXPECT_THAT(TextureMaker::Gray(3, 0.25F)->GetPixel(2, 2), IsColorWithAlpha({0.25F, 0.25F, 0.25F}));
}

TEST_F(GraphicsHelpersTest, ADrawnTopLeftCornerIsAtTheTopLeft) {
  const Ref<RenderTexture> target = RenderTexture::New(8, 8);
  Graphics::Blit(TextureMaker::CornerTopLeft(8, fg, bg), target);
  EXPECT_THAT(PixelOf(target, 0, 7), IsColor(fg));
  // At size 8 the corner is 4 wide and 3 high.
  EXPECT_EQ(CountPixels(target->ToBitmap(), IsColor(fg)), 4 * 3);
}

TEST_F(GraphicsHelpersTest, AlphaGoesByTheFormat) {
  EXPECT_FALSE(Texture2DExtensions::HasAlpha(*Texture2D::New(1, 1, TextureFormat::RGB24)));
  EXPECT_TRUE(Texture2DExtensions::HasAlpha(*Texture2D::New(1, 1, TextureFormat::RGBA32)));
}

TEST_F(GraphicsHelpersTest, ADuplicateKeepsEachSubMeshAndIsItsOwn) {
  // The primitive is duplicated first so that the edits below change a copy and not the primitive
  // itself.
  const Ref<Mesh> origin = MeshExtensions::Duplicate(*PrimitiveMesh(Primitive::Quad));
  origin->SetSubMeshCount(2);
  origin->SetTriangles(std::array{3, 2, 1}, 1);
  // These bounds do not fit the quad's vertices, so finding them in the copy shows that they were
  // carried over and not recomputed.
  origin->SetBounds({{1, 2, 3}, Vector3::One});
  const Ref<Mesh> copy = MeshExtensions::Duplicate(*origin);
  // Emptying the source before the checks would expose a copy that still shared its data.
  origin->Clear();
  EXPECT_EQ(copy->Name(), "Quad (Clone) (Clone)");
  EXPECT_EQ(copy->Indices(0).size(), 6U);
  EXPECT_THAT(copy->Indices(1), testing::ElementsAre(3, 2, 1));
  EXPECT_EQ(copy->GetBounds().center, Vector3(1, 2, 3));
}

}  // namespace
}  // namespace Testing
