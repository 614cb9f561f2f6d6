#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Register.h"
#include "platform/android/SdkScheduler.h"
#include "platform/host/JavaBridge.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {

/// A Java side for the bridges: classes whose methods note each call, answer from a table and keep every listener
/// they are given, in order.
class JavaFakeTest : public Testing::ScriptTest {
 protected:
  JavaFakeTest() {
    RegisterPlatform();
    SdkScheduler::Instance();
  }

  /// A class whose methods note their calls and give the answer listed for them, or nothing.
  void Fake(const std::string& className, std::vector<std::pair<std::string, JavaValue>> methods) {
    // The bridges keep the class they found first, so a class is extended, not replaced.
    auto made = JavaClass::IsRegistered(className) ? JavaClass::Find(className) : JavaClass::Register(className);
    for (auto& [method, answer] : methods) {
      made->Define(method, [this, className, method, answer](const JavaArgs& args) {
        calls.push_back(Note(className, method, args));
        for (const JavaValue& value : args.Values()) {
          if (const auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&value)) proxies.push_back(*proxy);
        }
        return answer;
      });
    }
  }

  /// How `calls` notes a call: by its method's name.
  virtual std::string Note(const std::string& /*className*/, const std::string& method, const JavaArgs& /*args*/) {
    return method;
  }

  /// Calls a listener from a Java thread of its own, and waits for that thread.
  template <class... Args>
  void FireFromJava(const std::shared_ptr<JavaProxy>& listener, std::string_view method, Args... args) {
    std::thread([&] { listener->Call(method, args...); }).join();
  }

  std::vector<std::string> calls;
  std::vector<std::shared_ptr<JavaProxy>> proxies;
};

}  // namespace Halcyra
