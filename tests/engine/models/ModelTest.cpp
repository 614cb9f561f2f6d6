/*
 * Builds a small skinned glTF model in memory, loads it through an asset bundle and checks
 * rendered pixels, shared parts, import options, texture sampling and load errors. The JSON text
 * and the binary buffer are written apart and must agree on every offset and count. Text
 * replacement turns the same JSON into the binary container or into damaged variants. The bundle
 * puts model, options, buffer and texture in one folder, where the relative names in the JSON are
 * looked up.
 */
#include <cstdlib>

#include "../render/RenderTest.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Files.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/Bundles.h"
#include "support/TempFolder.h"

namespace Testing {
namespace {

/// A banner from (0, 0) to (2, 2) that faces +z, skinned to a joint at x = 1. In a second the joint rises by 1 and
/// turns a quarter anticlockwise about z.
constexpr std::string_view banner = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "Banner", "mesh": 0, "skin": 0},
            {"name": "Pole", "matrix": [1,0,0,0, 0,1,0,0, 0,0,1,0, 1,0,0,1], "children": [2]}, {"name": "Joint"}],
  "skins": [{"joints": [2], "inverseBindMatrices": 5}],
  "meshes": [{"name": "Cloth", "primitives": [{"indices": 4, "material": 0,
              "attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}}]}],
  "materials": [{"name": "Dye", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}},
                 "extensions": {"KHR_materials_unlit": {}}}],
  "textures": [{"source": 0, "sampler": 0}], "samplers": [{"magFilter": 9728}], "images": [{"uri": "dye.png"}],
  "animations": [{"name": "Wave", "samplers": [{"input": 6, "output": 7}, {"input": 6, "output": 8}],
                  "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}},
                               {"sampler": 1, "target": {"node": 2, "path": "rotation"}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "count": 4, "type": "VEC2"},
                {"componentType": 5121, "count": 4, "type": "VEC4"},
                {"bufferView": 1, "byteOffset": 120, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
                {"bufferView": 2, "componentType": 5121, "count": 6, "type": "SCALAR"},
                {"bufferView": 1, "componentType": 5126, "count": 1, "type": "MAT4"},
                {"bufferView": 1, "byteOffset": 64, "componentType": 5126, "count": 2, "type": "SCALAR"},
                {"bufferView": 1, "byteOffset": 72, "componentType": 5126, "count": 2, "type": "VEC3"},
                {"bufferView": 3, "componentType": 5126, "count": 2, "type": "VEC4"}],
  "bufferViews": [{"buffer": 0, "byteLength": 80, "byteStride": 20}, {"buffer": 0, "byteOffset": 80, "byteLength": 144},
                  {"buffer": 0, "byteOffset": 216, "byteLength": 6}, {"buffer": 0, "byteOffset": 224, "byteLength": 32}],
  "buffers": [{"uri": "banner.bin", "byteLength": 256}]})";

// Copies the values as they lie in memory, so they have the host's byte order. glTF buffers are
// little-endian, which this matches on a little-endian host.
template <class T>
std::string Bytes(std::initializer_list<T> values) {
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

std::string BannerBuffer() {
  // Four vertices of x, y, z, u, v fill bytes 0 to 79, at the stride of 20 that the JSON gives.
  // The inverse bind matrix follows at 80, the key times at 144 and the translations at 152. The
  // 24 zero bytes then bring the weights to 200, which is the view's offset 80 plus the accessor's
  // 120. The indices start at 216 with two bytes of padding, and the rotations at 224 end the
  // buffer at 256. Changing a part's length means changing the offsets in the JSON.
  return Bytes<float>({0, 0, 0, 0, 1, 2, 0, 0, 1, 1, 2, 2, 0, 1, 0, 0, 2, 0, 0, 0}) +
         Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1}) + Bytes<float>({0, 1}) +
         Bytes<float>({0, 0, 0, 0, 1, 0}) + std::string(24, '\0') + Bytes<uint32_t>({255, 255, 255, 255}) +
         Bytes<uint8_t>({0, 1, 2, 0, 2, 3, 0, 0}) + Bytes<float>({0, 0, 0, 1, 0, 0, 0.70710678f, 0.70710678f});
}

// Replaces the first occurrence. If `from` is not in the text, find gives npos and replace throws
// std::out_of_range, so a pattern that no longer fits the JSON fails the test instead of passing
// an unchanged model on.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  return std::string(text).replace(text.find(from), from.size(), to);
}

std::string BannerAsBinary() {
  // Without a uri, the first buffer stands for the binary chunk of the container.
  std::string json = Replaced(banner, R"("uri": "banner.bin", )", "");
  // Chunks must end on a multiple of four, and JSON is padded with spaces: a text of 1001 bytes
  // becomes (1001 + 3) / 4 * 4 = 1004. The length is taken after this, since the header counts the
  // padding.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const auto size = static_cast<uint32_t>(json.size());
  // The 28 bytes besides the two contents are the file header of 12 and two chunk headers of 8
  // each.
  return "glTF" + Bytes<uint32_t>({2, size + 256 + 28, size}) + "JSON" + json + Bytes<uint32_t>({256, 0x004E4942}) +
         BannerBuffer();
}

class ModelTest : public RenderTest {
 protected:
  /// The camera looks at the model's front, where the file's +x is on the right.
  ModelTest() { camera.GetTransform().SetPositionAndRotation({0, 0, 10}, Quaternion::Euler(0, 180, 0)); }

  // The buffer and the texture go into every bundle. The binary variant still needs the texture,
  // which it refers to by name.
  static Ref<AssetBundle> Bundle(const std::string& file, std::string_view bytes, const std::string& options = "{}") {
    return LoadBundle({{"props/" + file, std::string(bytes)},
                       {"props/" + file + ".import", options},
                       {"props/banner.bin", BannerBuffer()},
                       {"props/dye.png", QuartersTexture()->EncodeToPng()}});
  }
};

TEST_F(ModelTest, ASkinnedModelShowsAndPlaysTheRightWayRound) {
  for (const auto& [file, bytes] : {std::pair{"banner.gltf", std::string(banner)}, {"banner.glb", BannerAsBinary()}}) {
    const auto bundle = Bundle(file, bytes);
    const Ref<GameObject> model = Instantiate(bundle->LoadAsset<GameObject>(file));
    Step();
    EXPECT_THAT(Seen(0.5f, 0.5f), IsColor(Color::Red));
    EXPECT_THAT(Seen(1.5f, 0.5f), IsColor(Color::Green));
    EXPECT_THAT(Seen(0.5f, 1.5f), IsColor(Color::Blue));

    ASSERT_TRUE(model->RequireComponent<ClipPlayer>().Play("Wave"));
    // Four quarter seconds bring the clip to its end, where the joint has gone from (1, 0) to (1,
    // 1) and turned a quarter. The green point (1.5, 0.5) lies (0.5, 0.5) from the joint; turned,
    // that is (-0.5, 0.5), so it is now seen at (0.5, 1.5). Red lands on its old place again, and
    // blue moves to (-0.5, 0.5).
    Step(4, 0.25f);
    EXPECT_THAT(Seen(0.5f, 0.5f), IsColor(Color::Red));
    EXPECT_THAT(Seen(0.5f, 1.5f), IsColor(Color::Green));
    EXPECT_THAT(Seen(-0.5f, 0.5f), IsColor(Color::Blue));

    model->GetTransform().Rotate({0, 180, 0});
    Step();
    // Turned half round, the banner shows the camera its back, which is not drawn, so the whole
    // screen is black.
    EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(Color::Black)), side * side);
    // Both the instance and the bundle must go, or the banner would still be on screen when the
    // second format is checked.
    DestroyImmediate(model);
    bundle->Unload(true);
  }
}

TEST_F(ModelTest, PartsAreSharedAssetsAndTakeOptions) {
  const auto bundle = Bundle("banner.gltf", banner,
                             R"({"play": "Wave", "clips": {"Wave": {"loop": true, "events": [[0.5, "flap"]]}}})");
  // The part after # names a clip, mesh or material inside the model file.
  const auto clip = bundle->LoadAsset<AnimationClip>("banner.gltf#Wave");
  const Ref<GameObject> model = Instantiate(bundle->LoadAsset<GameObject>("banner.gltf"));
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->IsLooping());
  EXPECT_EQ(clip->Events().size(), 1u);
  // Identity, not equality of content: the instance uses the same clip object that loading by name
  // returns.
  EXPECT_EQ(model->RequireComponent<ClipPlayer>().Clip(), clip);
  EXPECT_TRUE(model->RequireComponent<ClipPlayer>().IsPlaying());
  EXPECT_EQ(model->GetComponentInChildren<SkinnedMeshRenderer>()->SharedMesh(),
            bundle->LoadAsset<Mesh>("banner.gltf#Cloth"));
  EXPECT_FALSE(bundle->LoadAsset<AnimationClip>("banner.gltf#Other"));
}

/// The rows that samplers.py draws: six cells from x = -3 to 3, one unit high, top row first.
TEST_F(ModelTest, SamplersWrapEachAxisAndFilterAsTheFileSays) {
  const TempFolder folder;
  // The script writes samplers.glb into the folder, so python3 must be on the path. Without the
  // file there is nothing to load, hence the assert.
  ASSERT_EQ(std::system(fmt::format("python3 '{}' '{}'", SAMPLERS_SCRIPT, folder.Path()).c_str()), 0);
  const auto bundle = LoadBundle({{"props/samplers.glb", Files::Read(folder.Path("samplers.glb"))}});
  Instantiate(bundle->LoadAsset<GameObject>("samplers.glb"));
  Step();

  const Color r = Color::Red, g = Color::Green, b = Color::Blue;
  // The six cells run over a two-texel texture three times, from one width before it to one width
  // after. Clamping stretches the edge texels to r r r g g g, repeating gives r g three times, and
  // mirroring turns the outer copies round to g r, r g, g r.
  const std::pair<const char*, std::array<Color, 6>> rows[] = {
      {"clamp s", {r, r, r, g, g, g}}, {"repeat s", {r, g, r, g, r, g}}, {"mirror s", {g, r, r, g, g, r}},
      {"clamp t", {r, r, r, b, b, b}}, {"repeat t", {r, b, r, b, r, b}}, {"mirror t", {b, r, r, b, b, r}}};
  for (size_t row = 0; row < std::size(rows); ++row) {
    // Samples lie at cell centres: row 0 at y = 3.5 and row 5 at -1.5, cell 0 at x = -2.5 and cell
    // 5 at 2.5.
    const float y = 3.5F - static_cast<float>(row);
    for (size_t cell = 0; cell < 6; ++cell) {
      EXPECT_THAT(Seen(static_cast<float>(cell) - 2.5F, y), IsColor(rows[row].second.at(cell)))
          << rows[row].first << ", cell " << cell;
    }
  }

  // Just left of the middle of the top row's two texels.
  EXPECT_THAT(Seen(-1.625F, -2.5F), IsColor(r)) << "magnify nearest";
  // At the same distance from the middle, linear filtering must mix in both colours, where nearest
  // gave pure red.
  const Color blended = Seen(1.375F, -2.5F);
  EXPECT_GT(std::min(blended.r, blended.g), 0.25F) << "magnify linear";

  for (int x = 0; x < 12; ++x) {
    // Nearest picks one texel per pixel and so keeps pure colours, while trilinear averages over
    // the mip levels towards mid grey. The tolerance of 30 leaves room for how levels are blended.
    const Color sharp = ScreenPixel(4 + x, 2);
    EXPECT_TRUE(sharp == Color::Red || sharp == Color::Green) << "minify nearest, pixel " << x;
    EXPECT_THAT(ScreenPixel(16 + x, 2), IsColor(Color(0.5F, 0.5F, 0.5F), 30)) << "minify trilinear, pixel " << x;
  }
  const auto texture = [&](const char* material) {
    return bundle->LoadAsset<Material>(fmt::format("samplers.glb#{}", material))->MainTexture();
  };
  EXPECT_EQ(texture("minify nearest")->MipCount(), 1);
  EXPECT_EQ(texture("minify trilinear")->Filter(), FilterMode::Trilinear);
  // The axes keep separate modes: this texture repeats along t but is mirrored along s. Mixing the
  // axes up would still pass on a texture with equal modes.
  EXPECT_EQ(texture("repeat t")->WrapU(), TextureWrap::Mirror);
  EXPECT_EQ(texture("repeat t")->WrapV(), TextureWrap::Repeat);
}

TEST_F(ModelTest, ADamagedModelIsALoggedErrorAndNoAsset) {
  // Each entry breaks one rule. With the index view moved from 216 to 200, for instance, it covers
  // the weights and yields index 255 for a mesh of four vertices. The children entry makes a node
  // its own child, and the output entry gives four values to a track of two keys.
  const std::string damaged[] = {
      "",
      "not a model",
      BannerAsBinary().substr(0, 300),
      Replaced(banner, R"("count": 6)", R"("count": 600)"),
      Replaced(banner, R"("byteOffset": 216)", R"("byteOffset": 200)"),
      Replaced(banner, R"("byteOffset": 224)", R"("byteOffset": 9000)"),
      Replaced(banner, R"("children": [2])", R"("children": [1])"),
      Replaced(banner, R"("joints": [2])", R"("joints": [7])"),
      Replaced(banner, R"("material": 0)", R"("material": 3)"),
      Replaced(banner, R"("output": 7)", R"("output": 0)"),
      Replaced(banner, "dye.png", "banner.bin"),
      Replaced(banner, "banner.bin", "/dev/zero"),
  };
  for (const std::string& bytes : damaged) {
    const auto bundle = Bundle("banner.gltf", bytes);
    // `bytes` refers to an element of the array, so the pointer difference is the index of the
    // failing case.
    EXPECT_FALSE(bundle->LoadAsset<GameObject>("banner.gltf")) << &bytes - damaged;
    // Exactly one error per model, and it must name the file.
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("banner.gltf"))) << &bytes - damaged;
    bundle->Unload(true);
  }
}

}  // namespace
}  // namespace Testing
