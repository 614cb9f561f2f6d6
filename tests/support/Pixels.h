#pragma once

#include <gmock/gmock.h>

#include <iosfwd>
#include <string>

#include "engine/graphics/Bitmap.h"
#include "engine/object/Ref.h"

namespace Vell {

class Material;
class RenderTexture;
class Texture2D;

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Color32& color, std::ostream* out);

}  // namespace Vell

// For checking what is drawn: `EXPECT_THAT(ScreenPixel(8, 8), IsColor(Color::Red))`. Pixels count from the bottom left.
// A small screen, `Screen::SetResolution(64, 64, false)`, keeps a test quick.
namespace Testing {

/// The screen as it was last drawn, opaque.
Vell::Bitmap ScreenPixels();
Vell::Color ScreenPixel(int x, int y);

/// One pixel of a render texture, with its alpha; that of a float texture is not limited to 0 to 1.
Vell::Color PixelOf(const Vell::Ref<Vell::RenderTexture>& texture, int x, int y);

/// Matches a `Color` or a `Color32` whose red, green and blue each lie within that many 255ths.
::testing::Matcher<Vell::Color> IsColor(Vell::Color expected, float tolerance = 2);

/// The same, and for alpha too.
::testing::Matcher<Vell::Color> IsColorWithAlpha(Vell::Color expected, float tolerance = 2);

int CountPixels(const Vell::Bitmap& bitmap, const ::testing::Matcher<Vell::Color>& matcher);

/// The most that red, green or blue differ anywhere, in 255ths; 255 for pictures of different sizes.
int LargestDifference(const Vell::Bitmap& a, const Vell::Bitmap& b);

/// Writes "<name>.png" into the folder that the variable HALCYRA_TEST_PICTURES names, if it is set, for a look.
void SavePicture(const Vell::Bitmap& bitmap, const std::string& name);

/// A texture of one colour.
Vell::Ref<Vell::Texture2D> SolidTexture(Vell::Color color, int size = 4);

/// A point-sampled 2 x 2 texture that shows which way up it is: red and green below, blue and white above.
Vell::Ref<Vell::Texture2D> QuartersTexture();

/// A material of a shader's text; its "shader" line may be left out.
Vell::Ref<Vell::Material> MaterialOf(const std::string& shaderText);

/// An opaque, unlit material that draws "_MainTex" times "_Color" times the vertex colour.
Vell::Ref<Vell::Material> FlatMaterial(Vell::Color color = Vell::Color::White);

}  // namespace Testing
