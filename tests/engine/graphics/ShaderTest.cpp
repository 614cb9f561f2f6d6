/*
 * Tests the shader file format and the materials built on it, from parsing to drawn pixels. Small
 * sources are parsed in place, so each expected line number can be counted in the string itself.
 * Variants are compiled when a draw needs them, which is why several tests look at the count or at
 * the log only after drawing.
 */
#include "GraphicsFixture.h"
#include "engine/bundles/Resources.h"
#include "engine/graphics/shader/ShaderVariants.h"

namespace Testing {
namespace {

using namespace Vell;
using ShaderTest = GraphicsFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(ShaderTest, PassesInheritWhatComesBeforeThemAndDrawInTurn) {
  const Ref<Material> material = MaterialOf(R"(
    queue Transparent-5
    tag RenderType "Tree Leaf"
    blend One One  // for both
    common
      const float level = 0.5;
    end
    pass "Red"
    fragment
      void main() { fragColor = vec4(level, 0, 0, 1); }
    end
    pass "Green"
    tag LightMode Extra
    fragment
      void main() { fragColor = vec4(0, level, 0, 1); }
    end)");
  const Ref<Shader> shader = material->GetShader();
  // The queue name stands for 3000, and the file takes 5 off.
  EXPECT_EQ(material->RenderQueue(), 2995);
  EXPECT_EQ(shader->PassTag(1, "RenderType"), "Tree Leaf");
  EXPECT_EQ(shader->PassTag(1, "LightMode"), "Extra");
  // A tag set inside a pass stays with that pass and does not show on the shader.
  EXPECT_EQ(shader->Tag("LightMode"), "");
  EXPECT_EQ(shader->Variants().Count(), 0);

  DrawCall call = Cover(material);
  // Without a chosen pass both are drawn, and the inherited additive blend sums them: 0.5 red plus
  // 0.5 green.
  EXPECT_THAT(Drawn(call), IsColor({0.5F, 0.5F, 0}));
  call.pass = shader->FindPass("Green");
  EXPECT_THAT(Drawn(call), IsColor({0, 0.5F, 0}));
  call.pass = 2;
  EXPECT_THROW(Graphics::Draw(call), Error);
}

TEST_F(ShaderTest, KeywordsOfTheMaterialTheDrawAndTheWorldChooseAVariant) {
  const Ref<Material> material = MaterialOf(R"(
    keywords R G B
    fragment
      void main() {
        fragColor = vec4(0);
      #ifdef R
        fragColor.r = 1.0;
      #endif
      #ifdef G
        fragColor.g = 1.0;
      #endif
      #ifdef B
        fragColor.b = 1.0;
      #endif
      }
    end)");
  KeywordSet forDraw;
  DrawCall call = Cover(material);
  // The call holds only a pointer, so later changes to the set reach the next draw, and the set
  // must outlive the call.
  call.keywords = &forDraw;
  material->SetKeywordNames({"R", "UNKNOWN"});
  EXPECT_THAT(Drawn(call), IsColor(Color::Red));
  Shader::GlobalKeywords().Set("G", true);
  EXPECT_THAT(Drawn(call), IsColor(Color::Yellow));
  forDraw.Set("B", true);
  material->DisableKeyword("R");
  EXPECT_THAT(Drawn(call), IsColor(Color::Cyan));
  material->DisableKeyword("UNKNOWN");
  Drawn(call);
  // The draws used R, then R with G, then G with B. UNKNOWN is not declared by the shader, so
  // switching it off before the last draw must not add a fourth variant.
  EXPECT_EQ(material->GetShader()->Variants().Count(), 3);
}

TEST_F(ShaderTest, AMalformedFileNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "a.shader:1: the file has no \"shader\" line"},
      {"shader A\n\nshiny", "a.shader:3: unknown directive \"shiny\""},
      {"shader A\ncull Sideways", "a.shader:2: expected one of Off, Front, Back"},
      {"shader A\nblend", "a.shader:2: "},
      {"shader A\nblend One", "a.shader:2: "},
      {"shader A\nstencil ref 1 often", "a.shader:2: unexpected \"often\""},
      {"shader A\nproperty _C color 1 1", "a.shader:2: the line ends too early"},
      {"shader A\nfragment\nvoid main() {}", "a.shader:2: the block has no \"end\""},
      {"shader A\npass", "a.shader:2: the pass has no fragment block"},
      {"shader A\nfragment\n#include \"Gone.glsl\"\nend", "a.shader:3: there is no file \"Gone.glsl\""},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { Shader::Parse(row.first, "a.shader"); }, ThrowsMessage<Error>(HasSubstr(row.second)));
  }
}

TEST_F(ShaderTest, ACompilerErrorNamesTheIncludedFileOnceAndNothingIsDrawn) {
  const auto reader = [](const std::string& path) -> std::optional<std::string> {
    if (path != "fx/Lib.glsl") return std::nullopt;
    return "#include \"Lib.glsl\"\n\nfloat Level() { return nothing; }";
  };
  const Ref<Shader> shader =
      Shader::Parse("shader Broken\nfragment\n#include \"Lib.glsl\"\nvoid main() { fragColor = vec4(1); }\nend",
                    "fx/a.shader", reader);
  EXPECT_FALSE(shader->IsSupported());
  // The fragment would write white, so black shows that the broken shader drew nothing.
  EXPECT_THAT(Drawn(Cover(Material::New(shader))), IsColor(Color::Black));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fx/Lib.glsl:3: ")));
}

TEST_F(ShaderTest, EveryBuiltInShaderIsFoundByItsNameAndCompiles) {
  for (const std::string& path : Resources::List("shaders")) {
    if (!path.ends_with(".shader")) continue;
    const Ref<Shader> shader = Resources::Load<Shader>(path);
    ASSERT_TRUE(shader) << path;
    EXPECT_TRUE(shader->IsSupported()) << path;
    const std::string name = shader->Name();
    // With the loaded object gone, Find has to bring the shader back by its name alone. The name
    // was copied beforehand because the shader no longer exists afterwards.
    DestroyImmediate(shader);
    EXPECT_TRUE(Shader::Find(name)) << path;
  }
  EXPECT_FALSE(Shader::Find("No/Such"));
}

TEST_F(ShaderTest, ACopiedMaterialIsIndependentAndReadsItsShadersDefaults) {
  const Ref<Material> original = Drawing("vec4(1)", "property _Level float 3");
  original->EnableKeyword("A");
  original->SetRenderQueue(2100);
  const Ref<Material> copy = Instantiate(original);
  original->SetFloat("_Level", 5);
  original->DisableKeyword("A");
  // The level was never set before copying, so the copy falls through to the shader's default of 3
  // and does not see the 5 given to the original later.
  EXPECT_EQ(copy->GetFloat("_Level"), 3);
  EXPECT_TRUE(copy->HasProperty("_Level"));
  EXPECT_FALSE(copy->HasProperty("_Other"));
  EXPECT_THAT(copy->KeywordNames(), ElementsAre("A"));
  EXPECT_EQ(copy->RenderQueue(), 2100);
}

}  // namespace
}  // namespace Testing
