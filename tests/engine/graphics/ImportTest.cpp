/*
 * Loads shaders, materials, textures and sprites out of bundles and checks the resulting objects,
 * in one case by drawing with them. Settings for a picture come from a second file with .import
 * added to its name, and a name after # picks one sprite of an atlas. A file that cannot be
 * imported must give null and one logged error.
 */
#include "GraphicsFixture.h"
#include "engine/graphics/Sprite.h"
#include "support/Bundles.h"

namespace Testing {
namespace {

using namespace Vell;
using GraphicsImportTest = GraphicsFixture;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string tintShader = R"(
  shader "Game/Tint"
  keywords DIM
  fragment
    #include "lib/Tint.glsl"
    void main() { fragColor = Tinted(); }
  end)";

// Tinted exists only when DIM is defined, so the shader compiles only if the material's keyword
// reaches this included text. The include path is relative to the folder of the shader.
const std::string tintInclude = R"(
  uniform sampler2D _MainTex;
  uniform vec4 _Color;
  #ifdef DIM
  vec4 Tinted() { return texture(_MainTex, uv) * _Color * 0.5; }
  #endif)";

TEST_F(GraphicsImportTest, AMaterialFindsItsShaderAndTextureInItsBundleAndDraws) {
  const Ref<AssetBundle> bundle = LoadBundle({
      {"fx/Tint.shader", tintShader},
      {"fx/lib/Tint.glsl", tintInclude},
      {"fx/yellow.png", Bitmap(4, 4, Color::Yellow).EncodePng()},
      {"fx/a.material", R"({"shader": "Game/Tint", "keywords": ["DIM"], "renderQueue": 2100, "tags": {"Kind": "Leaf"},
                           "properties": {"_Color": "#00FFFF"}, "textures": {"_MainTex": "yellow.png"}})"},
      {"fx/b.material", R"({"shader": "Tint.shader", "properties": {"_Color": [1, 0, 0, 1], "_Level": 2}})"},
  });
  const Ref<Material> material = bundle->LoadAsset<Material>("a");
  ASSERT_TRUE(material);
  // Yellow (1, 1, 0) times the material's (0, 1, 1) leaves green, and DIM halves it to 0.5.
  EXPECT_THAT(Drawn(Cover(material)), IsColor({0, 0.5F, 0}));
  EXPECT_EQ(material->Name(), "a");
  EXPECT_EQ(material->RenderQueue(), 2100);
  EXPECT_EQ(material->Tag("Kind"), "Leaf");
  // One material names the shader by the name declared inside it and the other by its file, yet
  // both must share a single object.
  EXPECT_EQ(bundle->LoadAsset<Material>("b")->GetShader(), material->GetShader());
  EXPECT_EQ(bundle->LoadAsset<Material>("b")->MainColor(), Color::Red);

  bundle->Unload(true);
  EXPECT_FALSE(Shader::Find("Game/Tint"));
}

TEST_F(GraphicsImportTest, OptionsMakeAtlasesCubesAndCompressedTextures) {
  // 24 x 4 pixels can be cut in two ways: into six square faces of 4 x 4 for the cube, or into the
  // atlas regions of 8 and 16 pixels in width.
  const std::string strip = Bitmap(24, 4, Color::Red).EncodePng();
  const Ref<AssetBundle> bundle = LoadBundle({
      {"plain.png", strip},
      {"sky.png", strip},
      {"sky.png.import", R"({"cube": true})"},
      {"atlas.png", strip},
      {"atlas.png.import", R"({"format": "DXT5", "filter": "Point", "sprites": {
         "Left": {"region": [0, 0, 8, 4], "border": [1, 1, 2, 1]},
         "Right": {"region": [8, 0, 16, 4], "outline": [[0, 0], [0, 4], [16, 0]], "triangles": [0, 1, 2]}}})"},
  });
  EXPECT_GT(bundle->LoadAsset<Texture2D>("plain")->MipCount(), 1);
  EXPECT_EQ(bundle->LoadAsset<Sprite>("plain")->GetTexture(), bundle->LoadAsset<Texture2D>("plain"));
  EXPECT_TRUE(bundle->LoadAsset<Texture>("sky")->IsCube());

  // The part is found whatever its case, as the options spell it Left.
  const Ref<Sprite> left = bundle->LoadAsset<Sprite>("atlas#left");
  EXPECT_EQ(left->Border(), Vector4(1, 1, 2, 1));
  EXPECT_EQ(left->GetTexture()->Format(), TextureFormat::DXT5);
  EXPECT_EQ(left->GetTexture()->MipCount(), 1);
  EXPECT_EQ(bundle->LoadAsset<Sprite>("atlas#Right")->Vertices().size(), 3U);
  EXPECT_FALSE(bundle->LoadAsset<Sprite>("atlas#Middle"));
}

TEST_F(GraphicsImportTest, OneWrapModeSetsBothAxesAndEachAxisMayHaveItsOwn) {
  Bitmap picture(2, 2, Color::Red);
  picture.At(1, 0) = Color::Green;
  picture.At(0, 1) = Color::Blue;
  // In a picture two pixels wide, position 2 reads pixel 0 when repeated but pixel 1 when mirrored
  // or clamped. The colours cannot tell those two apart, so the modes are compared as well. The
  // last two cases show that an axis without a mode of its own falls back to Repeat, but to Clamp
  // once a pivot is given.
  const struct {
    const char* options;
    TextureWrap u, v;
    Color beyondRight, aboveTop;  // The pixels at (2, 0) and (0, 2).
  } cases[] = {
      {"{}", TextureWrap::Repeat, TextureWrap::Repeat, Color::Red, Color::Red},
      {R"({"wrap": "Mirror"})", TextureWrap::Mirror, TextureWrap::Mirror, Color::Green, Color::Blue},
      {R"({"wrap": "Clamp", "wrapV": "Mirror"})", TextureWrap::Clamp, TextureWrap::Mirror, Color::Green, Color::Blue},
      {R"({"wrapU": "Mirror"})", TextureWrap::Mirror, TextureWrap::Repeat, Color::Green, Color::Red},
      {R"({"wrapV": "Mirror", "pivot": [0, 0]})", TextureWrap::Clamp, TextureWrap::Mirror, Color::Green, Color::Blue}};
  for (const auto& each : cases) {
    const Ref<AssetBundle> bundle = LoadBundle({{"p.png", picture.EncodePng()}, {"p.png.import", each.options}});
    const Ref<Texture2D> texture = bundle->LoadAsset<Texture2D>("p");
    ASSERT_TRUE(texture) << each.options;
    EXPECT_EQ(texture->WrapU(), each.u) << each.options;
    EXPECT_EQ(texture->WrapV(), each.v) << each.options;
    EXPECT_EQ(texture->GetPixel(2, 0), each.beyondRight) << each.options;
    EXPECT_EQ(texture->GetPixel(0, 2), each.aboveTop) << each.options;
    // Each pass uses the same file names, so the bundle and its texture go before the next one is
    // loaded.
    bundle->Unload(true);
  }
}

TEST_F(GraphicsImportTest, ABadFileIsALoggedErrorThatNamesItAndAMissingAsset) {
  const std::string png = Bitmap(4, 4).EncodePng();
  // A PNG has 8 bytes of signature and 25 of header chunk, so a cut at 40 bytes keeps the
  // picture's size but ends inside the next chunk.
  const Ref<AssetBundle> bundle = LoadBundle({
      {"cut.png", png.substr(0, 40)},
      {"odd.png", png},
      {"odd.png.import", R"({"shiny": true})"},
      {"bad.shader", "shader Bad\nsparkle"},
      {"lost.material", R"({"shader": "No/Such"})"},
      {"bare.material", "{}"},
  });
  // Each reason is a piece of the expected message; ':2: ' is the line of the shader on which the
  // unknown word stands.
  const std::pair<const char*, const char*> cases[] = {{"cut.png", "damaged"},
                                                       {"odd.png", "shiny"},
                                                       {"bad.shader", ":2: "},
                                                       {"lost.material", "No/Such"},
                                                       {"bare.material", "no shader"}};
  // Taken after the bundle is loaded, so that only objects left over from the failed imports could
  // change it.
  const int objects = ObjectCount();
  for (const auto& [file, reason] : cases) {
    EXPECT_FALSE(bundle->LoadAsset<Object>(file));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason))));
  }
  EXPECT_EQ(ObjectCount(), objects);
}

}  // namespace
}  // namespace Testing
