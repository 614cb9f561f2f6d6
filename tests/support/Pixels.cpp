/*
 * Reads back what was drawn, compares it with expected colours, and makes small textures and
 * materials to draw with. ScreenPixel goes through PixelOf, which reads a single pixel from a
 * render target. IsColor and IsColorWithAlpha share one matcher and differ in how many channels it
 * looks at; CountPixels applies such a matcher to a whole bitmap.
 */
#include "support/Pixels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"

using namespace Vell;

// GoogleTest finds this overload through the colour's own namespace, so it must stay in Vell for
// failures to show the four numbers.
void Vell::PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

void Vell::PrintTo(const Color32& color, std::ostream* out) { PrintTo(Color(color), out); }

namespace Testing {
namespace {

MATCHER_P3(IsNear, expected, tolerance, channels,
           fmt::format("{} within {}/255 of {}", negation ? "is not" : "is", tolerance,
                       ::testing::PrintToString(expected))) {
  for (int channel = 0; channel < channels; ++channel) {
    // The comparison is negated so that a NaN channel fails, since no comparison with NaN holds.
    // The extra 0.001 keeps a difference of exactly the tolerance from failing through float
    // rounding.
    if (!(std::abs(arg[channel] - expected[channel]) * 255 <= tolerance + 0.001F)) return false;
  }
  return true;
}

}  // namespace

Bitmap ScreenPixels() { return ScreenCapture::ToBitmap(); }

// Alpha is set to 1, so whatever the screen's alpha holds cannot affect a match.
Color ScreenPixel(int x, int y) { return PixelOf(Graphics::ScreenTexture(), x, y).WithAlpha(1); }

Color PixelOf(const Ref<RenderTexture>& texture, int x, int y) {
  const GraphicsScope scope;
  Graphics::SetTarget(Ref<RenderTexture>(*texture));
  return Graphics::ReadPixels({x, y, 1, 1}).front();
}

::testing::Matcher<Color> IsColor(Color expected, float tolerance) { return IsNear(expected, tolerance, 3); }
::testing::Matcher<Color> IsColorWithAlpha(Color expected, float tolerance) { return IsNear(expected, tolerance, 4); }

int CountPixels(const Bitmap& bitmap, const ::testing::Matcher<Color>& matcher) {
  return static_cast<int>(std::ranges::count_if(bitmap.pixels, [&](Color pixel) { return matcher.Matches(pixel); }));
}

// Alpha is not compared. Reds of 10 and 250 give 240, whichever picture comes first, and two empty
// pictures of the same size give 0.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) return 255;
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Color32 p = a.pixels[i];
    const Color32 q = b.pixels[i];
    largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return largest;
}

void SavePicture(const Bitmap& bitmap, const std::string& name) {
  if (const char* folder = std::getenv("HALCYRA_TEST_PICTURES")) {
    Files::Write(Files::Path(folder) / (name + ".png"), bitmap.EncodePng());
  }
}

Ref<Texture2D> SolidTexture(Color color, int size) { return Texture2D::FromBitmap(Bitmap(size, size, color)); }

Ref<Texture2D> QuartersTexture() {
  Ref<Texture2D> texture = Texture2D::New(2, 2);
  texture->SetPixels(std::array{Color::Red, Color::Green, Color::Blue, Color::White});
  // Without point sampling, the four colours would blend into each other when the texture is drawn
  // larger.
  texture->SetFilter(FilterMode::Point);
  return texture;
}

// A missing "shader" line is added at the end, so the lines of the given text keep their numbers.
// The search covers the whole text, so the same words inside a comment also count as a name.
Ref<Material> MaterialOf(const std::string& shaderText) {
  const bool named = shaderText.find("shader \"") != std::string::npos;
  return Material::New(Shader::Parse(named ? shaderText : shaderText + "\nshader \"Test\"", "Test.shader"));
}

// Parses the text only when no shader of that name is found. The material is new on each call, so
// setting the colour here leaves earlier materials as they were.
Ref<Material> FlatMaterial(Color color) {
  Ref<Shader> shader = Shader::Find("Test/Flat");
  if (!shader) {
    shader = Shader::Parse(R"(
      shader "Test/Flat"
      property _MainTex texture white
      property _Color color 1 1 1 1
      tag RenderType Opaque
      common
        uniform sampler2D _MainTex;
        uniform vec4 _MainTex_ST;
        uniform vec4 _Color;
        varying vec2 uv;
        varying vec4 tint;
      end
      vertex
        void main() {
          uv = TileUv(aUv0.xy, _MainTex_ST);
          tint = aColor * _Color;
          gl_Position = ObjectToClip(aPosition);
        }
      end
      fragment
        void main() { fragColor = texture(_MainTex, uv) * tint; }
      end)",
                           "Flat.shader");
  }
  Ref<Material> material = Material::New(shader);
  material->SetMainColor(color);
  return material;
}

}  // namespace Testing
