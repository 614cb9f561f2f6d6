#include "engine/application/Time.h"
#include "engine/tasks/AsyncOperation.h"
#include "support/lua/ScriptTest.h"

namespace {

using namespace Vell;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

class LibraryTest : public Testing::ScriptTest {
 protected:
  LibraryTest() { Run("trace = ''; function note(text) trace = trace .. text .. ' ' end"); }
  std::string Trace() { return Eval<std::string>("trace"); }
};

TEST_F(LibraryTest, CoroutinesWaitAndStop) {
  const auto operation = std::make_shared<AsyncOperation>();
  SetGlobal("operation", operation);
  Run(R"(
    local first = Wait.Run(function(word)
      note(word); Wait.Frame(); note("frame"); Wait.EndOfFrame(); note("drawn")
      Wait.PhysicsStep(); Wait.Seconds(1); note("second"); Wait.For(operation); note("done")
    end, "start")
    Wait.Run(function() Wait.For(first); note("joined") end)
    Wait.Stop(Wait.Run(function() Wait.Frame(); note("stopped") end))
    Wait.Run(function() Wait.Frame(); error("late failure") end))");
  EXPECT_EQ(Trace(), "start ");
  Step();
  EXPECT_EQ(Trace(), "start frame drawn ");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("late failure")));
  Advance(0.9F);
  EXPECT_EQ(Trace(), "start frame drawn ");
  Advance(0.3F);
  EXPECT_EQ(Trace(), "start frame drawn second ");
  operation->Finish();
  Step(2);
  EXPECT_EQ(Trace(), "start frame drawn second done joined ");
  EXPECT_THAT(ErrorOf("Wait.Frame()"), HasSubstr("only a coroutine can wait"));
}

TEST_F(LibraryTest, ACoroutineLeftSuspendedWithNothingToResumeItIsReported) {
  Run(R"(
    local lazy = setmetatable({}, { __index = function(_, key) Wait.Frame(); return key end })
    local stray = setmetatable({}, { __index = function(_, key) coroutine.yield(); return key end })
    Wait.Run(function() note(lazy.waited) end)
    Wait.Run(function() coroutine.yield(42); note("never") end)
    Wait.Run(function() note(stray.lost) end))");
  Step(2);
  EXPECT_EQ(Trace(), "waited ");
  EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("A coroutine yielded 42 instead of waiting through Wait"),
                                          HasSubstr("stack traceback")),
                                    HasSubstr("A coroutine yielded nil instead of waiting through Wait")));
}

TEST_F(LibraryTest, BeatsSurviveChangesAndErrorsOfTheirListeners) {
  Run(R"(
    local function removed() note("removed") end
    local function once() UpdateBeat:Remove(once); UpdateBeat:Remove(removed); error("broken") end
    UpdateBeat:Add(once)
    UpdateBeat:Add(removed)
    UpdateBeat:Add(function(self, scaled, unscaled) note(self.word .. unscaled / scaled) end, { word = "update" })
    LateUpdateBeat:Add(function() note("late") end)
    function GameUpdate() note("game") end)");
  Time::SetTimeScale(0.5F);
  Step(2);
  EXPECT_EQ(Trace(), "update2 late update2 game late ");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LibraryTest, AMissingBeatEndsTheDriver) {
  Run("LateUpdateBeat = 3; UpdateBeat:Add(function() note('update') end)");
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lua table LateUpdateBeat not exists")));
  EXPECT_EQ(Trace(), "");
}

TEST_F(LibraryTest, ScriptsComeFromTheReader) {
  folder.Write("lua/a/b.lua", "return 42");
  folder.Write("lua/bad.lua", "return +");
  EXPECT_EQ(Eval<int>("require 'a.b' + dofile 'a/b.lua'"), 84);
  EXPECT_THAT(ErrorOf("require 'bad'"), HasSubstr("bad.lua:1:"));
  EXPECT_THAT(ErrorOf("require 'none'"), HasSubstr("no script 'none.lua'"));
  EXPECT_THROW(Lua().DoFile("none.lua"), Qelua::ScriptError);
}

TEST_F(LibraryTest, ModulesAreThere) {
  Run(R"(
    assert(require "cjson".decode('{"a":[1,2]}').a[2] == 2 and require "cjson.safe".decode("{") == nil)
    assert(package.loaded["mime.core"] == nil and require "mime.core".b64("hi") == "aGk="))");
}

TEST_F(LibraryTest, StructPacksAndUnpacksRecords) {
  Run(R"(
    assert(struct.pack(">hI3<I2", -2, 0x010203, 0x0405) == "\255\254\1\2\3\5\4")
    assert(struct.size("!4bi") == 8 and struct.size("bi") == 5)
    local data = struct.pack("<bfdsBc0l", -1, 1.5, 0.1, "ab", 3, "xyz", -9007199254740993LL)
    local b, f, d, s, c, l, after = struct.unpack("<bfdsBc0l", data)
    assert(b == -1 and f == 1.5 and d == 0.1 and s == "ab" and c == "xyz" and l == -9007199254740993LL)
    assert(after == #data + 1 and struct.unpack("B", "\1\2", 2) == 2)
    assert(struct.unpack("L", ("\255"):rep(8)) == 18446744073709551615ULL))");
  for (const char* code : {"struct.unpack('i', 'abc')", "struct.unpack('s', 'abc')", "struct.unpack('Bc0', '\\9a')",
                           "struct.unpack('c0', 'a')", "struct.unpack('b', 'a', 0)", "struct.pack('i9', 1)",
                           "struct.pack('c4', 'a')", "struct.pack('?')", "struct.pack('i', 0/0)", "struct.size('s')"}) {
    EXPECT_THAT(ErrorOf(code), HasSubstr("bad argument")) << code;
  }
}

TEST_F(LibraryTest, PrintFunctionsWriteOutTables) {
  std::vector<std::string> lines;
  Lua().AddPrintFunction("show", [&](std::string_view line) { lines.emplace_back(line); });
  Run("show(1, 'a', nil, true, { x = 1 }); show({ { { { { 1 } } } } }); show({ [{ 7, 8 }] = 0.5 }); show(print)");
  EXPECT_THAT(lines, ElementsAre("1    a    nil    true    {x = 1}", "{1 = {1 = {1 = {1 = {...}}}}}",
                                 "{{1 = 7, 2 = 8} = 0.5}", MatchesRegex("function:0x[1-9A-F][0-9A-F]*")));
}

TEST_F(LibraryTest, MathsValuesHaveOperators) {
  Run(R"(
    local V, Q = Vell.Vector3, Vell.Quaternion
    assert(2 * V.New(1, 2) + -V.One / 2 - { 0, 0, 1 } == V.New(1.5, 3.5, -1.5) and V.One ~= Vell.Vector2.One)
    assert(tostring(V.Up * 0.5) == '(0, 0.5, 0)' and V.New(3, 4).Magnitude == 5)
    assert(V.Approximately(Q.Euler(0, 45, 0) * Q.AngleAxis(45, V.Up) * V.Forward, V.Right))
    assert(Vell.Matrix4x4.Translate(V.Up):Inverse():MultiplyPoint(V.Zero) == V.Down)
    assert(Vell.Color.White * { 1, 0, 0 } == Vell.Color.Red and Vell.Rect.New(0, 0, 2, 2):Contains({ 1, 1 }))
    assert(Vell.Bounds.New(V.Zero, V.One):IntersectRay({ V.Back, { 0, 0, 9 } }) == 0.5)
    assert(Vell.AnimationCurve.New({ { 0, 0 }, { 2, 4 } }):Evaluate(1) == 2)
    assert(Vell.Gradient.New(Vell.Color.Black, Vell.Color.White):Evaluate(0.5) == Vell.Color.Gray)
    assert(Vell.Math.Lerp(0, 4, 0.25) == 1 and Vell.Random.RangeInt(3, 4) == 3))");
  EXPECT_THAT(ErrorOf("Vell.Matrix4x4.New():Set(4, 0, 1)"), HasSubstr("Matrix4x4.Set"));
}

TEST_F(LibraryTest, FilesFoldersAndAddresses) {
  SetGlobal("root", folder.Path("data"));
  Run(R"(
    local File, Directory, Path = System.IO.File, System.IO.Directory, System.IO.Path
    local path = Path.Combine(root, "a", "b.txt")
    File.WriteAllBytes(path, "x\0y\n"); File.AppendAllText(path, "z"); File.Copy(path, root .. "/c.bin")
    assert(File.ReadAllLines(path)[1] == "x\0y" and not pcall(File.Copy, path, root .. "/c.bin"))
    assert(#Directory.GetFiles(root) == 1 and Directory.GetFiles(root, "*.txt", true)[1] == path)
    assert(not pcall(Directory.Delete, root .. "/a"))
    Directory.Delete(root .. "/a", true)
    assert(not File.Exists(path) and select(2, pcall(File.ReadAllText, path)):find("b.txt"))

    local uri = System.Uri.New("HTTP://me@Example.test:81/a/b?c=d#e")
    assert(uri.Host == "example.test" and uri.Port == 81 and uri.AbsolutePath == "/a/b" and uri.Query == "?c=d")
    assert(System.Uri.EscapeDataString("a b/é") == "a%20b%2F%C3%A9" and System.Uri.UnescapeDataString("%41%4") == "A%4")
    local list = System.Collections.List_string.New()
    list:Add("one")
    assert(list.Count == 1 and list[0] == "one"))");
}

}  // namespace
