#include <unistd.h>

#include <cstdio>

#include "lua/binding/Safeguards.h"
#include "support/lua/ScriptTest.h"

namespace {

using namespace Vell;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

class SafeguardTest : public Testing::ScriptTest {
 protected:
  /// Runs the script in a child process, which writes the script's error and ends normally: without the guards, the
  /// child dies of the native stack's overflow instead.
  void ExpectErrorInsteadOfCrash(std::string_view code, const std::string& message) {
    const auto run = [&] {
      std::fputs(ErrorOf(code).c_str(), stderr);
      _exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), message) << code;
  }
};

constexpr std::string_view DropFailingProxies = R"(
  finalised = 0
  for i = 1, 20000 do
    local proxy = newproxy(true)
    getmetatable(proxy).__gc = function() finalised = finalised + 1; error("boom in gc") end
  end)";

using SafeguardDeathTest = SafeguardTest;

TEST_F(SafeguardDeathTest, AFailingFinaliserIsLoggedEvenWhenNativeCodeAllocatesOutsideAProtectedCall) {
  // Unguarded, the finaliser's error reaches whichever native push allocates next, and LuaJIT panics.
  const auto run = [this] {
    Run(DropFailingProxies);
    for (int i = 0; i < 100000; ++i) SetGlobal("text", std::to_string(i));
    const int finalised = Eval<int>("finalised");
    const auto errors = TakeErrors();
    const bool logged = !errors.empty() && errors.front().find("A finaliser failed") != std::string::npos &&
                        errors.front().find("boom in gc") != std::string::npos;
    std::fprintf(stderr, "finalised %s", finalised > 0 && logged ? "and logged" : "silently or not at all");
    _exit(0);
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), "finalised and logged");
}

TEST_F(SafeguardDeathTest, NestingThatWouldOverflowTheNativeStackRaisesAnError) {
  struct Case {
    std::string_view code;
    std::string message;
  };
  const Case cases[] = {
      {R"(local function nest(n) return n == 0 and "x" or (("a"):gsub("a", function() return nest(n - 1) end)) end
          nest(2000))",
       "test:1: string.gsub is nested too deeply for the native stack"},
      {R"(local replacement
          replacement = setmetatable({}, { __index = function() return ("a"):gsub("a", replacement) end })
          local _ = ("a"):gsub("a", replacement))",
       "string.gsub is nested too deeply for the native stack"},
      {R"(local function nest(n) return n == 0 and 0 or coroutine.wrap(function() return nest(n - 1) + 1 end)() end
          nest(200000))",
       "test:1: coroutine.wrap is nested too deeply"},
      {R"(local function nest()
            local ok, problem = coroutine.resume(coroutine.create(nest))
            error(problem, 0)
          end
          nest())",
       "test:2: coroutine.resume is nested too deeply for the native stack"},
      // At the deepest coroutine, what nothing guards still has room: string.format recursing through __tostring
      // until its own Lua stack is full.
      {R"(local looped = setmetatable({}, { __tostring = function(self) return string.format("%s", self) end })
          local function nest()
            local ok, problem = coroutine.resume(coroutine.create(nest))
            if not ok and problem:find("nested too deeply") then error(select(2, pcall(string.format, "%s", looped)), 0) end
            error(problem, 0)
          end
          nest())",
       "stack overflow"},
  };
  for (const Case& item : cases) ExpectErrorInsteadOfCrash(item.code, item.message);
}

TEST_F(SafeguardTest, AFailingFinaliserIsLoggedWhereItWouldHaveSurfacedInUnrelatedCode) {
  Run(DropFailingProxies);
  Run("collectgarbage(); collectgarbage(); survived = true");
  EXPECT_TRUE(Eval<bool>("survived"));
  EXPECT_EQ(Eval<int>("finalised"), 20000);
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, SizeIs(20000));
  EXPECT_THAT(errors, Each(AllOf(HasSubstr("A finaliser failed: test:5: boom in gc"), HasSubstr("stack traceback"))));
}

TEST_F(SafeguardTest, FinalisersInstalledEveryWayAreGuarded) {
  Run(R"(
    local ffi = require("ffi")
    ffi.cdef("typedef struct { int value; } GuardedThing;")
    local calls = {}
    local function failing(name) return function() calls[#calls + 1] = name; error(name .. " failed") end end
    do
      debug.setmetatable(newproxy(false), { __gc = failing("debug.setmetatable") })
      ffi.gc(ffi.new("int[1]"), failing("ffi.gc"))
      local thing = ffi.metatype("GuardedThing", { __gc = failing("ffi.metatype") })
      thing()
      local first = newproxy(true)
      getmetatable(first).__gc = failing("replaced")
      getmetatable(first).__gc = failing("newproxy")
      newproxy(first)  -- Shares the metatable, and so the finaliser.
    end
    collectgarbage(); collectgarbage()
    table.sort(calls)
    result = table.concat(calls, " "))");
  EXPECT_EQ(Eval<std::string>("result"), "debug.setmetatable ffi.gc ffi.metatype newproxy newproxy");
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, SizeIs(5));
  EXPECT_THAT(errors, Each(HasSubstr("A finaliser failed")));
}

TEST_F(SafeguardTest, AProxysMetatableBehavesAsBefore) {
  Run(R"(
    local proxy = newproxy(true)
    local metatable = getmetatable(proxy)
    local function finalise() end
    metatable.__index = function(_, key) return key .. "!" end
    metatable.__len = function() return 7 end
    metatable.__tostring = function() return "a proxy" end
    metatable.__gc = finalise
    assert(proxy.word == "word!" and #proxy == 7 and tostring(proxy) == "a proxy")
    assert(metatable.__gc == finalise and metatable.__len and metatable.__metatable == nil)
    local twin = newproxy(proxy)
    assert(getmetatable(twin) == metatable and twin.other == "other!")
    assert(getmetatable(newproxy(false)) == nil and getmetatable(newproxy()) == nil)
    metatable.__metatable = "locked"
    assert(getmetatable(proxy) == "locked")
    assert(not pcall(newproxy, {})))");
}

TEST_F(SafeguardTest, GuardedLibraryFunctionsWorkAndReportErrorsAsBefore) {
  Run(R"(
    assert(select(2, ("a-b-c"):gsub("-", function() return "+" end)) == 2)
    local list = { 3, 1, 2 }
    table.sort(list, function(a, b) return a > b end)
    assert(table.concat(list) == "321")
    assert(load("return 6")() == 6)
    local counter = coroutine.wrap(function(first)
      local second = coroutine.yield(first + 1)
      return second * 2
    end)
    assert(counter(1) == 2 and counter(5) == 10)
    local ok, problem = pcall(function() local _ = counter() end)
    assert(problem == "test:12: cannot resume dead coroutine", problem)
    ok, problem = pcall(function() local _ = ("a"):gsub() end)
    assert(problem:find("^test:14: bad argument #1 to 'gsub'"), problem)
    local failing = coroutine.wrap(function() error("inside") end)
    ok, problem = pcall(function() local _ = failing() end)
    assert(problem == "test:17: test:16: inside", problem)
    local thrown = {}
    failing = coroutine.wrap(function() error(thrown) end)
    ok, problem = pcall(failing)
    assert(problem == thrown)
    assert(not pcall(coroutine.wrap, 3)))");
}

TEST_F(SafeguardTest, NestedNativeCallsStopWellInsideTheNativeStack) {
  // A native function that calls back into Lua, as many bound members do, nested until the binding refuses.
  const Callback<void(Action)> call = [](const Action& action) { action(); };
  const Callback<double()> stackLeft = [] { return static_cast<double>(Qelua::NativeStackLeft()); };
  SetGlobal("call", call);
  SetGlobal("stackLeft", stackLeft);
  Run(R"(
    local levels, first, lowest = 0, stackLeft(), math.huge
    local function nest() levels = levels + 1; lowest = math.min(lowest, stackLeft()); call(nest) end
    local ok, problem = pcall(nest)
    assert(not ok and problem:find("stack overflow in calls between Lua and native code"), problem)
    depth, perLevel, deepestLeft = levels, (first - lowest) / levels, lowest)");
  EXPECT_GT(Eval<int>("depth"), 100);
  EXPECT_GT(Eval<double>("deepestLeft"), 1 << 20);
  EXPECT_THAT(TakeErrors(), ElementsAre());
}

}  // namespace
