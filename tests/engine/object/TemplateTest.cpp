/*
 * Builds objects from JSON templates and checks references, amendments, error messages and the
 * unloading of unused assets. The Describe functions name the fields that JSON may set, and the
 * fixture registers the types before a template is read. A template is itself an object that is
 * never created in the life-cycle sense; copies made from it are.
 */
#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DataAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Vell;
using ::testing::HasSubstr;

enum class Mood { Calm, Angry };

struct Row {
  static void Describe(TypeBuilder<Row>& type) { type.Field("target", &Row::target).Field("tint", &Row::tint); }
  Ref<Transform> target;
  Color tint;
};

struct Palette : DataAsset {
  // A palette can hold another one, which gives the unloading test a chain of assets.
  static void Describe(TypeBuilder<Palette>& type) { type.Field("next", &Palette::next); }
  Ref<Palette> next;
};

struct Holder : Behaviour {
  static void Describe(TypeBuilder<Holder>& type) {
    type.Field("mood", &Holder::mood).Field("rows", &Holder::rows).Field("palette", &Holder::palette);
  }
  // Records how many rows there are at creation, to show that fields are filled in before OnCreate
  // runs.
  void OnCreate() override { rowsAtCreation = rows.size(); }

  Mood mood = Mood::Calm;
  std::vector<Row> rows;
  Ref<Palette> palette;
  size_t rowsAtCreation = 0;
};

class Templates : public EngineTest {
 protected:
  Templates() {
    // A template may give the name or the number: "Angry" and 1 mean the same, and 7 is refused.
    RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    RegisterType<Row>();
    RegisterType<Palette>();
    RegisterType<Holder>();
  }
};

TEST_F(Templates, ACopyRefersToItsOwnObjectsAndSharesAssets) {
  const Ref<Palette> palette = Create<Palette>();
  // Makes the asset known by the name that the template uses for its palette field.
  Provide("warm", palette);
  const Ref<GameObject> original = Template(R"({
    "name": "Hero",
    "components": [{"type": "Holder", "mood": "Angry", "palette": "warm", "rows": [{"target": "@Hand", "tint": "#ff0000"}]}],
    "children": [{"name": "Arm", "children": [{"name": "Hand", "position": [0, 1, 0]}]}]
  })");
  EXPECT_FALSE(original->GetComponent<Holder>()->IsCreated());

  // Instantiating a component copies its whole object with all children and returns the matching
  // component of the copy.
  const Ref<Holder> copy = Instantiate(Ref<Holder>(original->GetComponent<Holder>()));
  EXPECT_EQ(copy->Name(), "Hero(Clone)");
  EXPECT_EQ(copy->mood, Mood::Angry);
  EXPECT_EQ(copy->palette, palette);
  ASSERT_EQ(copy->rowsAtCreation, 1U);
  // The reference "@Hand" leads to the Hand below the copy, not to the template's. The palette
  // above is an asset and stays the same object.
  EXPECT_EQ(copy->rows[0].target, copy->GetTransform().Find("Arm/Hand"));
  EXPECT_EQ(copy->rows[0].target->Position(), Vector3::Up);
  EXPECT_EQ(copy->rows[0].tint, Color::Red);
}

TEST_F(Templates, ATemplateAmendsTheOneItBuildsOn) {
  Provide("base", Template(R"({"components": [{"type": "Holder", "rows": [{}]}], "children": [{"name": "Arm"}]})"));
  // Components are matched by type and children by name. The Holder therefore keeps its row and
  // gains a mood, Arm is switched off, and Leg, which matches nothing, is added as the second
  // child.
  GameObject& object = Spawn(R"({"template": "base", "components": [{"type": "Holder", "mood": 1}],
                                 "children": [{"name": "Arm", "active": false}, {"name": "Leg"}]})");
  ASSERT_EQ(object.GetComponents<Holder>().size(), 1U);
  EXPECT_EQ(object.GetComponent<Holder>()->mood, Mood::Angry);
  EXPECT_EQ(object.GetComponent<Holder>()->rows.size(), 1U);
  EXPECT_EQ(object.GetTransform().ChildCount(), 2);
  EXPECT_FALSE(object.GetTransform().GetChild(0).GetGameObject().ActiveSelf());
}

TEST_F(Templates, AMistakeNamesItsFileAndPlaceAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "Nonsense"})", "components[0]: there is no type \"Nonsense\""},
      {R"({"type": "Palette"})", "is no Component"},
      {R"({"type": "Holder", "mod": 1})", "components[0].mod: Testing.Holder has no field \"mod\""},
      {R"({"type": "Holder", "mood": 7})", "7 is no value of"},
      {R"({"type": "Holder", "rows": [{}, {"tint": [1]}]})", "components[0].rows[1].tint: expected 4 numbers"},
      {R"({"type": "Holder", "rows": [{"target": "@Nobody"}]})", "there is no Transform \"@Nobody\""},
      {R"({"type": "Holder", "palette": "missing"})", "there is no Palette \"missing\""},
  };
  // The path counts from 0, so the second child is children[1].
  EXPECT_THAT([&] { Template(R"({"children": [{}, {"template": "absent.prefab"}]})"); },
              ::testing::ThrowsMessage<Error>(
                  HasSubstr("test.prefab, at children[1].template: there is no GameObject \"absent.prefab\"")));
  const int before = ObjectCount();
  for (const auto& [component, message] : cases) {
    // Doubled braces are fmt's way to write a single one; the remaining {} takes the component.
    const std::string json = fmt::format(R"({{"children": [{{"components": [{}]}}]}})", component);
    EXPECT_THAT([&] { Template(json); }, ::testing::ThrowsMessage<Error>(::testing::AllOf(
                                             HasSubstr("test.prefab, at children[0]."), HasSubstr(message))));
    // A template that fails halfway must destroy the objects it has already made, or the count
    // would grow with each case.
    EXPECT_EQ(ObjectCount(), before);
  }
}

TEST_F(Templates, UnusedAssetsGoWithAllThatOnlyTheyHeld) {
  const int before = ObjectCount();
  Ref<Holder> holder =
      Template(R"({"components": [{"type": "Holder", "palette": {"next": {}}}]})").GetComponent<Holder>();
  // The handle to the component keeps its whole template and both palettes in use, so nothing is
  // unloaded.
  EXPECT_EQ(UnloadUnusedAssets(), 0);
  holder = nullptr;
  UnloadUnusedAssets();
  // The count is compared after a step, which completes destructions that wait for the end of the
  // frame.
  Step();
  EXPECT_EQ(ObjectCount(), before);
}

}  // namespace
}  // namespace Testing
