/*
 * Checks the bridge through which C++ calls Java classes, using classes registered in the same
 * process. test.Echo gives arguments back, counts them, fills arrays, throws and makes objects, so
 * one class covers values, sharing and failures. Calls go in through `CallStatic` or `GetStatic`
 * with the wanted result type, and a result of another type is a `JavaError`. The way back, from
 * Java to C++, is a `JavaProxy`, whose handler runs on the thread that calls it.
 */
#include "platform/host/JavaBridge.h"

#include <thread>

#include "platform/Register.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using namespace testing;

/// A Java side of a few classes, registered in process as the desktop's are.
class JavaBridgeTest : public Testing::EngineTest {
 protected:
  JavaBridgeTest() {
    RegisterPlatform();
    const auto echo = JavaClass::Register("test.Echo");
    // Hands back the first argument as it is, type included, so a test sees exactly what the
    // bridge made of it.
    echo->Define("echo", [](const JavaArgs& args) { return args.Values()[0]; });
    echo->Define("count", [](const JavaArgs& args) { return JavaValue(static_cast<int32_t>(args.Count())); });
    // The return type is written out because a lambda that only throws would be taken to return
    // void.
    echo->Define("fail", [](const JavaArgs&) -> JavaValue { throw JavaError("java.lang.IllegalStateException: no"); });
    echo->Define("fill", [](const JavaArgs& args) {
      const JavaBytes& array = args.Get<JavaBytes>(0);
      // Writes through the shared pointer, so the values land in the caller's own array. An array
      // of three becomes F0, F1, F2.
      for (size_t at = 0; at < array->size(); ++at) (*array)[at] = static_cast<uint8_t>(0xF0 + at);
      return JavaValue(static_cast<int32_t>(array->size()));
    });
    echo->SetField("version", 3);
    echo->Define("make", [](const JavaArgs& args) {
      auto made = std::make_shared<JavaObject>("test.Thing");
      // The name is read now and stored in the method, because `args` is gone by the time the
      // object is asked for it.
      made->Define("name", [name = args.Text(0)](const JavaArgs&) { return ToJava(name); });
      return JavaValue(made);
    });
  }

  static JavaClass& Echo() { return *JavaClass::Find("test.Echo"); }
};

TEST_F(JavaBridgeTest, EveryValueTypeCrossesBothWaysUnchanged) {
  JavaClass& echo = Echo();
  EXPECT_TRUE(echo.CallStatic<bool>("echo", true));
  EXPECT_EQ(echo.CallStatic<int32_t>("echo", int32_t{-7}), -7);
  // The shift binds tighter than the |, so this is 2^53 + 1, the first whole number a double
  // cannot hold. If the value passed through a double on its way, it would come back changed.
  EXPECT_EQ(echo.CallStatic<int64_t>("echo", int64_t{1} << 53 | 1), int64_t{1} << 53 | 1);
  EXPECT_EQ(echo.CallStatic<float>("echo", 0.25F), 0.25F);
  EXPECT_EQ(echo.CallStatic<double>("echo", 1e300), 1e300);
  EXPECT_EQ(echo.CallStatic<JavaText>("echo", std::string("文字")), "文字");
  // Null and empty texts stay apart; read as plain text, null is empty.
  EXPECT_EQ(echo.CallStatic<JavaText>("echo", JavaText()), std::nullopt);
  EXPECT_EQ(echo.CallStatic<JavaText>("echo", std::string()), std::string());
  EXPECT_EQ(echo.CallStatic<std::string>("echo", JavaText()), "");
  // Arguments of different types may be mixed in one call, each keeping its own place.
  EXPECT_EQ(echo.CallStatic<int32_t>("count", 1, 2.0, "three"), 3);

  const auto thing = echo.CallStatic<std::shared_ptr<JavaObject>>("make", "lamp");
  EXPECT_EQ(thing->ClassName(), "test.Thing");
  EXPECT_EQ(thing->Call<std::string>("name"), "lamp");
  // Shared pointers compare by address, so this asks for the same object back, not for an equal
  // one. The same holds for the proxy and the arrays below.
  EXPECT_EQ(echo.CallStatic<std::shared_ptr<JavaObject>>("echo", thing), thing);
  const auto proxy = std::make_shared<JavaProxy>("test.Listener", [](auto, const JavaArgs&) { return JavaValue(); });
  EXPECT_EQ(echo.CallStatic<std::shared_ptr<JavaProxy>>("echo", proxy), proxy);
  const auto ints = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3, -1});
  EXPECT_EQ(echo.CallStatic<JavaInts>("echo", ints), ints);
  // The list holds a null entry next to a real object, as a Java array may.
  const auto objects = std::make_shared<std::vector<std::shared_ptr<JavaObject>>>(
      std::vector<std::shared_ptr<JavaObject>>{thing, nullptr});
  EXPECT_EQ(echo.CallStatic<JavaObjects>("echo", objects), objects);
  // One kind of array is not converted to another, even though both are arrays.
  EXPECT_THROW(echo.CallStatic<JavaInts>("echo", objects), JavaError);
}

TEST_F(JavaBridgeTest, ArraysAreSharedAsJavaSharesThem) {
  JavaClass& echo = Echo();
  const auto bytes = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{0, 0xFF, 7});
  EXPECT_EQ(echo.CallStatic<JavaBytes>("echo", bytes), bytes);
  // A method that fills the array it is given fills the caller's.
  EXPECT_EQ(echo.CallStatic<int32_t>("fill", bytes), 3);
  EXPECT_THAT(*bytes, ElementsAre(0xF0, 0xF1, 0xF2));
  // A null array stays null on the way back and does not become an empty one.
  EXPECT_EQ(echo.CallStatic<JavaBytes>("echo", JavaBytes()), nullptr);

  const auto texts = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "", "文"});
  EXPECT_EQ(echo.CallStatic<JavaStrings>("echo", texts), texts);
  EXPECT_EQ(echo.CallStatic<JavaStrings>("echo", JavaStrings()), nullptr);
  EXPECT_EQ(echo.GetStatic<int32_t>("version"), 3);
}

TEST_F(JavaBridgeTest, JavaFailuresReachTheCaller) {
  // Pairs each failing call with a part of its message. Types are named as Java names them, and
  // arguments are counted from 1, so a failing `args.Text(0)` speaks of argument 1. Even a null
  // array keeps its type: the empty `JavaStrings` is still refused as a String[].
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { JavaClass::Find("test.Missing"); }, "ClassNotFoundException: test.Missing"},
      {[] { Echo().CallStatic("nothing"); }, "NoSuchMethodError: test.Echo.nothing"},
      {[] { Echo().CallStatic("fail"); }, "IllegalStateException: no"},
      {[] { Echo().CallStatic<int32_t>("echo", "text"); }, "echo answered a String, not a int"},
      {[] { Echo().CallStatic<std::string>("echo", 4); }, "echo answered a int, not a String"},
      {[] { Echo().CallStatic("make"); }, "make was given 0 arguments, too few"},
      {[] { Echo().CallStatic("make", 5); }, "argument 1 of make is a int"},
      {[] { Echo().CallStatic("fill", JavaStrings()); }, "argument 1 of fill is a String[]"},
      {[] { Echo().CallStatic<JavaStrings>("echo", JavaBytes()); }, "echo answered a byte[], not a String[]"},
      {[] { Echo().GetStatic<int32_t>("nothing"); }, "NoSuchFieldError: test.Echo.nothing"},
      {[] { Echo().GetStatic<std::string>("version"); }, "version answered a int, not a String"},
  };
  for (const auto& [call, error] : cases) {
    EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(error))) << error;
  }
  // Comes after the loop because most of the calls in it look the class up again by name.
  JavaClass::Unregister("test.Echo");
  EXPECT_FALSE(JavaClass::IsRegistered("test.Echo"));
}

TEST_F(JavaBridgeTest, AProxyAnswersOnAnyThread) {
  std::mutex mutex;
  std::vector<std::pair<std::string, std::thread::id>> heard;
  // The handler may run on any thread, so a lock guards the list. The thread's id is stored with
  // each call to show where the handler ran.
  const JavaProxy proxy("test.Listener", [&](std::string_view method, const JavaArgs& args) {
    const std::lock_guard lock(mutex);
    heard.emplace_back(std::string(method) + ":" + args.Text(0), std::this_thread::get_id());
    return JavaValue();
  });
  std::thread worker([&] { proxy.Call("onDone", "far"); });
  // Joining before the second call fixes the order, so "far" is always the first entry and the
  // list can be read without the lock.
  worker.join();
  proxy.Call("onDone", "near");
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_EQ(heard[0].first, "onDone:far");
  EXPECT_NE(heard[0].second, std::this_thread::get_id());
  EXPECT_EQ(heard[1].second, std::this_thread::get_id());
}

}  // namespace
}  // namespace Halcyra
