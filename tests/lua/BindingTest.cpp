/*
 * Checks the bridge between native classes and Lua from both sides: scripts act on a Gadget and
 * the tests read its fields, or the other way round. Gadget and its helper types describe members
 * of many shapes, and the fixture registers them and publishes one instance as the global
 * `gadget`. The tests then cover conversion, overloads, error texts, callback identity, lifetime
 * and reflection. Lua globals carry over between the Run, Eval and ErrorOf calls of a test, so
 * their order matters.
 */
#include <set>
#include <thread>

#include "engine/object/Behaviour.h"
#include "engine/reflect/List.h"
#include "support/lua/ScriptTest.h"

namespace {

using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Registered as a closed enumeration, so scripts may assign 1 and 4 but no number between or
// beyond them.
enum class Mood { Calm = 1, Wild = 4 };
/// An enumeration whose users say what any other number does.
enum class Pace { Slow, Fast };

// Appears in Gadget both as a shared pointer and as an embedded member, which gives scripts two
// kinds of lifetime for one class.
struct Ledger {
  static void Describe(TypeBuilder<Ledger>& type) { type.Constructor<>().Property("note", &Ledger::note); }
  std::string note;
};

// A component whose members each stand for one kind of binding: plain and enumerated properties,
// callbacks, shared and embedded objects, containers, events, overloads and defaults.
class Gadget : public Behaviour {
 public:
  static void Describe(TypeBuilder<Gadget>& type) {
    // The values after Join's lambda are defaults for its last parameters, b = 7 and c = true.
    // Split's pair reaches Lua as two results. Inner hands out a reference into the gadget, so
    // what a script holds of it is usable only while the gadget lives.
    type.Property("big", &Gadget::big)
        .Property("mood", &Gadget::mood)
        .Property("pace", &Gadget::pace)
        .Property("onAsk", &Gadget::onAsk)
        .Property("ledger", &Gadget::ledger)
        .Property("numbers", &Gadget::numbers)
        .Property("anything", &Gadget::anything)
        .Property("Rung", &Gadget::rung)
        .Property("Inner", [](Gadget& gadget) -> Ledger& { return gadget.inner; })
        .Method("Ask", [](Gadget& gadget, int value) { return gadget.onAsk(value); })
        .Method("Fail", [](Gadget&) { throw Error("out of steam"); })
        .Method(
            "Join", [](Gadget&, const std::string& a, int b, bool c) { return fmt::format("{} {} {}", a, b, c); }, 7,
            true)
        .Static("Split", [](double value) { return std::pair(int(value), value - int(value)); })
        .Static("Count", [](const std::vector<std::string_view>& items) { return items.size(); })
        .Static("Form", [](const std::map<std::string, std::string>& form) { return form; })
        .Static("Members", [](const std::set<std::string>& members) { return members; })
        .Static("Kind", [](int) { return "int"; })
        .Static("Kind", [](float) { return "float"; })
        .Static("Kind", [](std::string_view) { return "text"; })
        .Static("Kind", [](Vector3) { return "vector"; })
        .Static("Kind", [](Component&) { return "component"; })
        .Static("Kind", [](Gadget&) { return "gadget"; })
        .Static("Kind", [](const Action&) { return "function"; })
        .StaticProperty(
            "Level", [] { return level; }, [](int value) { level = value; });
  }

  // Being static, it keeps what a script assigned after the gadget is gone, so a later test in the
  // same process must not count on 0.
  static inline int level = 0;
  // 64 bits wide, to hold whole numbers that a double would round.
  int64_t big = 0;
  Mood mood = Mood::Calm;
  Pace pace = Pace::Slow;
  Callback<int(int)> onAsk;
  std::shared_ptr<Ledger> ledger;
  // Shared, so that a list held by a script and this field are one vector.
  std::shared_ptr<std::vector<int>> numbers;
  Value anything;
  Event<int> rung;
  Ledger inner;
};

// Adds one property to Transform, so that a script can tell whether its value has taken on the
// derived class.
class WideTransform final : public Transform {
 public:
  static void Describe(TypeBuilder<WideTransform>& type) {
    type.Property("Width", [](WideTransform&) { return 3; });
  }
};

class BindingTest : public Testing::ScriptTest {
 protected:
  BindingTest() {
    // The types are registered before the gadget is made and before any script names them.
    RegisterType<Gadget>();
    RegisterType<Ledger>();
    RegisterType<WideTransform>();
    RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Wild", Mood::Wild}});
    RegisterOpenEnum<Pace>({{"Slow", Pace::Slow}, {"Fast", Pace::Fast}});
    gadget = NewWith<Gadget>("Box");
    SetGlobal("gadget", gadget);
  }

  Ref<Gadget> gadget;
};

// The multiple assignment pairs names and values by position: Enabled gets false and Level gets 5.
// A position without z takes 0 for it, and a vector may be given by keys or as a list. An unknown
// name on the class reads as nil, whereas on an instance it is an error, as
// BadCallsAreErrorsThatNameTheFault shows.
TEST_F(BindingTest, MembersOfAClassAndItsBasesAreReachedAndOneObjectIsOneValue) {
  Run(R"(
    gadget.Name, gadget.mood, gadget.Enabled, Gadget.Level = "Crate", Mood.Wild, false, 5
    assert(rawequal(gadget.GameObject:GetComponent(Gadget), gadget))
    assert(Gadget.Level == 5 and Gadget.Missing == nil and tostring(gadget):find("Crate"))
    gadget.Transform.Position = { x = 1, y = 2 }
    gadget.Transform.LocalScale = { 4, 5, 6 })");
  EXPECT_EQ(gadget->Name(), "Crate");
  EXPECT_EQ(gadget->mood, Mood::Wild);
  EXPECT_FALSE(gadget->Enabled());
  EXPECT_EQ(gadget->GetTransform().Position(), Vector3(1, 2, 0));
  EXPECT_EQ(gadget->GetTransform().LocalScale(), Vector3(4, 5, 6));
}

TEST_F(BindingTest, AnOpenEnumerationTakesAnyNumberWhereAClosedOneRefusesIt) {
  Run("gadget.pace = Pace.Fast");
  EXPECT_EQ(gadget->pace, Pace::Fast);
  Run("gadget.pace = 9");
  EXPECT_EQ(static_cast<int>(gadget->pace), 9);
  EXPECT_EQ(Eval<int>("gadget.pace"), 9);
  EXPECT_THAT(Eval<std::string>("select(2, pcall(function() gadget.mood = 9 end))"),
              testing::HasSubstr("9 is no value of"));
  // The refused assignment must leave the old value in place.
  EXPECT_EQ(gadget->mood, Mood::Calm);
}

TEST_F(BindingTest, OverloadsDefaultsAndExtraResults) {
  // The exact type wins over a looser one: 2 is an int though it suits float, '2' stays text, and
  // a gadget is not taken as a mere Component. A table after a function is its owner, so
  // `Kind(print, {})` passes one callback. Nil in Join's second place takes the default 7. A set
  // comes from a table of booleans, where false leaves the key out.
  const std::pair<const char*, const char*> cases[] = {
      {"Gadget.Kind(2)", "int"},
      {"Gadget.Kind(2.5)", "float"},
      {"Gadget.Kind('2')", "text"},
      {"Gadget.Kind({ 1, 2, 3 })", "vector"},
      {"Gadget.Kind(gadget)", "gadget"},
      {"Gadget.Kind(gadget.Transform)", "component"},
      {"Gadget.Kind(print, {})", "function"},
      {"gadget:Join('a')", "a 7 true"},
      {"gadget:Join(1, nil, false)", "1 7 false"},
      {"table.concat({ Gadget.Split(2.25) }, ' ')", "2 0.25"},
      {"Gadget.Form({ [1] = 2, b = 'c' })['1']", "2"},
      {"tostring(Gadget.Members({ a = true, b = false }).a)", "true"},
      {"tostring(Gadget.Members({ a = true, b = false }).b)", "nil"},
  };
  for (const auto& [expression, result] : cases) EXPECT_EQ(Eval<std::string>(expression), result) << expression;
}

TEST_F(BindingTest, BadCallsAreErrorsThatNameTheFault) {
  // `part` refers to a member embedded in `dead`, so destroying the gadget must invalidate both.
  Run("dead = Vell.GameObject.New():AddComponent(Gadget); part = dead.Inner; Vell.Object.DestroyImmediate(dead)");
  // All cases share one state and one gadget. Those that set onAsk come last and each replaces the
  // callback, so the earlier ones fail before any script callback runs. 0/0 is not a number and
  // 2^40 exceeds a 32-bit int; neither may be cut to fit. The last case recurses between Lua and
  // native code and must end as a Lua error, not a crash.
  const std::pair<const char*, const char*> cases[] = {
      {"gadget:Fail()", "test:1: Gadget.Fail: out of steam"},
      {"gadget:Ask()", "Gadget.Ask: wrong number of arguments (1 expected, got 0)"},
      {"gadget:Join('a', 1, true, 2)", "at most 3 expected, got 4"},
      {"gadget:Ask({})", "bad argument #1 (integer expected, got table)"},
      {"gadget:Ask(0/0)", "integer expected"},
      {"gadget:Ask(2^40)", "Gadget.Ask"},
      {"gadget.Ask(1)", "call a method with ':'"},
      {"gadget.Ask(nil, 1)", "Gadget.Ask"},
      {"gadget.Ask(gadget.Transform, 1)", "bad receiver (Gadget expected, got Transform)"},
      {"gadget.Ask(io.stdout, 1)", "got userdata"},
      {"gadget.Ask(newproxy(), 1)", "got userdata"},
      {"dead:Ask(1)", "destroyed"},
      {"return part.note", "destroyed"},
      {"return gadget.nothing", "test:1: Gadget has no member 'nothing'"},
      {"gadget.InstanceId = 1", "Gadget.InstanceId is read-only"},
      {"Vell.Vector3.Up = 1", "Vector3.Up is read-only"},
      {"gadget.mood = 2", "Mood"},
      {"Gadget.Kind(true)", "no overload takes the arguments (boolean)"},
      {"Gadget.Count({ 'a', false })", "bad element in argument #1 (string expected, got boolean)"},
      {"Gadget.Members({ 'a' })", "boolean expected"},
      {"gadget.Transform.Position = { X = 1 }", "it has the key 'X'"},
      {"gadget.Transform.Position = { x = {} }", "'x' does not suit Vector3"},
      {"gadget.GameObject:AddComponent('Nothing')", "There is no type \"Nothing\""},
      {"gadget.onAsk = function() return {} end; gadget:Ask(1)", "bad result #1"},
      {"gadget.onAsk = function() error('inner') end; gadget:Ask(1)", "inner"},
      {"gadget.onAsk = function() return gadget:Ask(1) end; gadget:Ask(1)", "stack overflow"},
  };
  for (const auto& [code, text] : cases) EXPECT_THAT(ErrorOf(code), HasSubstr(text)) << code;
  // Destroyed objects can still be asked whether they are null and turned into text, without
  // raising an error.
  EXPECT_TRUE(Eval<bool>("Qelua.IsNull(dead) and Qelua.IsNull(part) and tostring(dead) == 'null'"));
}

TEST_F(BindingTest, LargeIntegersSurvive) {
  // 2^53 + 1 is the first positive whole number that a double cannot hold.
  for (const int64_t value : {INT64_MIN, INT64_MAX, (int64_t{1} << 53) + 1, int64_t{-5}}) {
    gadget->big = value;
    EXPECT_EQ(Eval<int64_t>("gadget.big"), value);
  }
  // The number is given as text because a Lua number literal could be rounded to 9007199254740992
  // first. Adding 2 must then keep the odd result exact.
  Run("gadget.big = '9007199254740993'; gadget.big = gadget.big + 2");
  EXPECT_EQ(gadget->big, 9007199254740995);
}

TEST_F(BindingTest, EveryGeneralCallbackTypeIsConstructedByName) {
  // `rawget` bypasses any `__index`, so these names must be entries of the table itself. Without
  // an owner, the constructor gives back the same function. With one, the owner becomes the first
  // argument, so onAsk(4) computes 4 * 3 = 12.
  Run(R"(
    local names = { "Action", "Action_bool", "Action_int", "Action_float", "Action_string", "Action_bool_string",
      "Action_bool_int", "Action_int_string", "Action_string_string", "Action_float_float", "Action_int_float_float",
      "Action_bool_int_string", "Action_bool_string_string", "Func_bool", "Func_int_int", "Func_float_bool",
      "Predicate_int", "Predicate_string", "Comparison_int", "Comparison_string" }
    for _, name in ipairs(names) do
      local construct = rawget(System, name)
      assert(construct, name .. " is missing")
      assert(construct(print) == print, name)
    end
    assert(System.Action_GameObject(print) == print and System.Nothing_int == nil)
    local scale = { by = 3 }
    function scale:Apply(value) return value * self.by end
    gadget.onAsk = System.Func_int_int(scale.Apply, scale))");
  EXPECT_EQ(gadget->onAsk(4), 12);
}

TEST_F(BindingTest, CallbacksKeepTheirIdentityWithAndWithoutAnOwner) {
  Run(R"(
    seen, owner = {}, { tag = "owner" }
    function plain(value) seen[#seen + 1] = "plain" .. value end
    function owner:Heard(value) seen[#seen + 1] = self.tag .. value end
    gadget.Rung:AddListener(plain)
    gadget.Rung:AddListener(owner.Heard, owner)
    gadget.onAsk = plain
    assert(gadget.onAsk == plain))");
  gadget->rung.Invoke(1);
  // The collection comes before the removal, so that matching the listener cannot depend on a
  // temporary Lua object. The callback built next is a new one and must equal the old by function
  // and owner.
  Lua().CollectGarbage();
  Run("gadget.Rung:RemoveListener(System.Action_int(owner.Heard, owner))");
  gadget->rung.Invoke(2);
  Run("gadget.Rung:RemoveListener(plain)");
  // No listener is left, so this call must add nothing to `seen`.
  gadget->rung.Invoke(3);
  EXPECT_THAT(Eval<std::vector<std::string>>("seen"), ElementsAre("plain1", "owner1", "plain2"));

  // The other direction: a native function put in the property is callable from Lua.
  gadget->onAsk = [](int value) { return value + 1; };
  EXPECT_EQ(Eval<int>("gadget.onAsk(4)"), 5);
}

TEST_F(BindingTest, ReferencesOfARetiredStateAreMissing) {
  Run("gadget.onAsk = function() return 9 end; gadget.anything = { 1 }");
  // A native handle to the same Lua table, taken while the state lives, to see what it does
  // afterwards.
  const Qelua::LuaTable table(gadget->anything);
  EXPECT_EQ(gadget->onAsk(0), 9);
  EXPECT_EQ(table.Length(), 1);
  CloseLua();
  EXPECT_FALSE(gadget->onAsk);
  // Calling a callback whose state has ended gives the default result, 0, instead of touching the
  // closed state.
  EXPECT_EQ(gadget->onAsk(0), 0);
  EXPECT_EQ(table.Length(), 0);
  // The global went with the old state, so it is set again for the new one, which must see nil in
  // place of the old references.
  SetGlobal("gadget", gadget);
  EXPECT_TRUE(Eval<bool>("gadget.onAsk == nil and gadget.anything == nil"));
}

TEST_F(BindingTest, WhatEitherSideDropsIsFreed) {
  // Weak values do not keep the function alive, so after this chunk only gadget.onAsk does.
  Run("weak = setmetatable({}, { __mode = 'v' }); weak[1] = function() return weak end; gadget.onAsk = weak[1]");
  Run("ledger = Ledger.New(); gadget.ledger = ledger; assert(rawequal(gadget.ledger, ledger))");
  // The exchange gives up the native share at once, which leaves the Lua global as the ledger's
  // only owner. The first collection must therefore free neither it nor the function.
  const std::weak_ptr<Ledger> ledger = std::exchange(gadget->ledger, nullptr);
  Lua().CollectGarbage();
  EXPECT_TRUE(Eval<bool>("weak[1] ~= nil"));
  EXPECT_FALSE(ledger.expired());

  // Takes the callback out of the gadget and lets it go on another thread, where the Lua state
  // must not be touched directly. The join makes sure that this has happened before the collection
  // that should free the function.
  std::thread([dropped = gadget->onAsk.Take()] {}).join();
  Run("ledger = nil; System.GC.Collect()");
  EXPECT_TRUE(Eval<bool>("weak[1] == nil"));
  EXPECT_TRUE(ledger.expired());
}

TEST_F(BindingTest, ListsAreSharedAndValuesAreCopied) {
  // The list writes through: Add gives 1, 2, 3, and index 0, the first element, then takes the
  // length 3. Vectors are copied both when read and when stored, so changing `up` alters neither
  // Vector3.Up nor the 5 already in `anything`.
  Run(R"(
    gadget.numbers = { 1, 2 }
    list = gadget.numbers
    list:Add(3); list[0] = #list
    local up = Vell.Vector3.Up
    up.y = 5
    gadget.anything = up
    up.y = 6
    assert(Vell.Vector3.Up.y == 1 and gadget.anything.y == 5))");
  EXPECT_THAT(*gadget->numbers, ElementsAre(3, 2, 3));
  gadget->numbers->clear();
  // The script's list sees the native clear, so index 0 is now out of range and must raise an
  // error.
  EXPECT_THAT(ErrorOf("return list[0]"), HasSubstr("0"));
}

TEST_F(BindingTest, AValueFollowsItsObjectIntoAnotherClass) {
  Run("transform = gadget.Transform");
  // The script fetched `transform` before this change, yet the same Lua value must now offer the
  // derived class's Width and still be the one that gadget.Transform returns.
  gadget->GetGameObject().AddComponent<WideTransform>();
  EXPECT_EQ(Eval<int>("transform.Width"), 3);
  EXPECT_TRUE(Eval<bool>("rawequal(transform, gadget.Transform)"));
}

TEST_F(BindingTest, ReflectionReachesUnnamedClasses) {
  // A class without a global is still found by its full name, and an unknown name gives nil
  // instead of an error. `Is` accepts a plain number and answers false. Members lists Ledger's
  // constructor under the name that scripts call, New.
  Run(R"(
    assert(Qelua.TypeName(Qelua.Type("Qelua.LuaLooper")) == "Qelua.LuaLooper" and LuaLooper == nil)
    assert(Qelua.Type("Nothing") == nil and Qelua.TypeOf(gadget) == Gadget and require "Vell.Transform" == Vell.Transform)
    assert(Qelua.Is(gadget, Vell.Component) and not Qelua.Is(gadget, Vell.Transform) and not Qelua.Is(1, Gadget))
    assert(table.concat(Qelua.Members(Ledger), " ") == "New note"))");
}

}  // namespace
