#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <ranges>
#include <thread>

#include "engine/application/FileOpener.h"
#include "engine/base/Files.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeDescription.h"
#include "hostile/Descriptions.h"
#include "support/client/ClientTest.h"

namespace {

using namespace Vell;
namespace fs = std::filesystem;

// The call in progress, for the watchdog and for a crash. A signal handler reads it, so it is plain bytes.
char currentCall[512] = "the client's start";
std::atomic<uint64_t> callsMade = 0;
std::mutex currentCallLock;

void NoteCall(std::string_view type, std::string_view member, std::string_view receiver, int position,
              std::string_view value) {
  const std::scoped_lock lock(currentCallLock);
  std::snprintf(currentCall, sizeof currentCall, "%.*s.%.*s, receiver %.*s, argument %d = %.*s", int(type.size()),
                type.data(), int(member.size()), member.data(), int(receiver.size()), receiver.data(), position,
                int(value.size()), value.data());
  callsMade.fetch_add(1, std::memory_order_relaxed);
}

void SayCurrentCall() {
  constexpr std::string_view prefix = "\nThe hostile walk died while calling ";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, prefix.data(), prefix.size());
  written = write(STDERR_FILENO, currentCall, strnlen(currentCall, sizeof currentCall));
  written = write(STDERR_FILENO, "\n", 1);
}

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

/// Names the call in progress when the process dies of a signal, or of a sanitizer's report.
void ReportCrashes() {
  static const bool installed = [] {
    if (__sanitizer_set_death_callback) {
      __sanitizer_set_death_callback(SayCurrentCall);
      return true;
    }
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
      struct sigaction action {};
      action.sa_handler = [](int number) {
        SayCurrentCall();
        std::signal(number, SIG_DFL);
        std::raise(number);
      };
      action.sa_flags = SA_RESETHAND;
      sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  (void)installed;
}

/// Ends the process, naming the call, when no call has begun for that long: a member that blocks or loops.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds patience)
      : thread([patience](const std::stop_token& stop) {
          uint64_t seen = callsMade;
          auto since = std::chrono::steady_clock::now();
          while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto now = std::chrono::steady_clock::now();
            if (callsMade != seen) {
              seen = callsMade;
              since = now;
            } else if (now - since > patience) {
              const std::scoped_lock lock(currentCallLock);
              std::fprintf(stderr, "\nNo call has ended for %lld s: %s\n", static_cast<long long>(patience.count()),
                           currentCall);
              std::_Exit(3);
            }
          }
        }) {}

 private:
  std::jthread thread;
};

/// Every file below a folder with its time of change.
std::map<fs::path, fs::file_time_type> Survey(const fs::path& root) {
  std::map<fs::path, fs::file_time_type> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
    files[entry->path()] = entry->last_write_time(error);
  }
  return files;
}

/// The names in a folder that the walk's own texts could give a file.
std::vector<std::string> WalkNamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (name.starts_with("hostile") || name.starts_with("x\xf0")) names.push_back(name);
  }
  return names;
}

/// Runs the walk with its working folder, home, temporary and data folders inside the test's own folder, and tells
/// afterwards whether anything was written outside.
class Scratch {
 public:
  explicit Scratch(const std::string& root)
      : outside(fs::current_path()),
        before(Survey(outside)),
        temporary(fs::temp_directory_path()),
        namesBefore(WalkNamesIn(temporary)) {
    fs::create_directories(root);
    // The graphics driver's shader cache, which outlives the test, stays where it was.
    if (const char* home = std::getenv("HOME"); home && !std::getenv("XDG_CACHE_HOME")) {
      Set("XDG_CACHE_HOME", fs::path(home) / ".cache");
    }
    for (const char* variable : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) Set(variable, root);
    // Texts such as "hostile" and "nan" become host names; a lookup that no server answers ends in a second.
    Set("RES_OPTIONS", "timeout:1 attempts:1");
    fs::current_path(root);
  }

  ~Scratch() {
    fs::current_path(outside);
    for (const auto& [variable, value] : std::views::reverse(saved)) {
      value ? setenv(variable, value->c_str(), 1) : unsetenv(variable);
    }
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  /// Sets an environment variable until the walk ends.
  void Set(const char* variable, const std::string& value) {
    const char* old = std::getenv(variable);
    saved.emplace_back(variable, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(variable, value.c_str(), 1);
  }

  /// What changed in the folder that the test began in, and what the walk's texts named in the temporary folder.
  std::vector<std::string> WrittenOutside() const {
    std::vector<std::string> written;
    for (const auto& [path, time] : Survey(outside)) {
      const auto known = before.find(path);
      if (known == before.end() || known->second != time) written.push_back(path);
    }
    for (const std::string& name : WalkNamesIn(temporary)) {
      if (std::ranges::find(namesBefore, name) == namesBefore.end()) written.push_back(temporary / name);
    }
    return written;
  }

 private:
  fs::path outside;
  std::map<fs::path, fs::file_time_type> before;
  fs::path temporary;
  std::vector<std::string> namesBefore;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

/// Whether the class keeps its one instance for scripts, as `GameRoot.Instance`. A second instance would take that
/// place, so the walk borrows the one that is there, and makes one only when there is none.
bool IsSingleton(const Type& type) {
  const Member* instance = type.Description().FindMember("Instance");
  if (!instance || instance->kind != Member::Kind::StaticProperty) return false;
  const auto results = instance->getter.results;
  return results.size() == 1 && results[0]->kind == Shape::Kind::Object && &results[0]->type() == &type;
}

/// A new instance of an object class, or null when it cannot be made bare.
Ref<Object> NewObjectOf(const Type& type) {
  const TypeDescription& description = type.Description();
  if (&type == &TypeOf<GameObject>()) {
    GameObject& object = *Create<GameObject>("Hostile");
    object.DontDestroyOnLoad();
    return Ref<Object>(object);
  }
  if (type.IsA(TypeOf<Component>())) {
    if (!description.createObject) return nullptr;
    GameObject& host = *Create<GameObject>(fmt::format("Hostile {}", type.Name()));
    host.DontDestroyOnLoad();
    if (&type == &TypeOf<Transform>()) return Ref<Object>(host.GetTransform());
    return Ref<Object>(host.AddComponent(type));
  }
  return description.createObject ? Ref<Object>(CreateObject(type)) : nullptr;
}

/// The living object that a singleton class has.
Ref<Object> ExistingObjectOf(const Type& type) {
  Ref<Object> found;
  ForEachObject(type, [&](Object& object) {
    if (!found && &object.GetType() == &type && !object.IsDying()) found = Ref<Object>(object);
  });
  return found;
}

/// An instance of exactly that class, made bare: a living one, or a destroyed one. Nil when there is none.
Value BareSampleOf(const Type& type, bool destroyed) {
  if (type.IsA(TypeOf<Object>())) {
    if (IsSingleton(type) && destroyed) return {};
    if (IsSingleton(type)) {
      if (Ref<Object> existing = ExistingObjectOf(type)) return Value(existing);
    }
    const Ref<Object> object = NewObjectOf(type);
    if (object && destroyed) DestroyImmediate(object);
    return Value(object);
  }
  const TypeDescription& description = type.Description();
  if (destroyed || !description.createShared) return {};
  Boxed boxed = description.createShared();
  boxed.isValue = !description.defaultValue.empty();
  return boxed;
}

/// An instance of the class for the walk, made bare; with `derived`, of the first derived class that can be.
Value SampleOf(const std::string& name, bool destroyed, bool derived) {
  const Type* type = Type::Find(name);
  if (!type) return {};
  try {
    if (!derived) return BareSampleOf(*type, destroyed);
    for (const Type* other : Type::All()) {
      if (other == type || !other->IsA(*type)) continue;
      if (Value sample = BareSampleOf(*other, destroyed); !sample.IsNil()) return sample;
    }
  } catch (const std::exception&) {
  }
  return {};
}

/// The walker in a state, with the native helpers that it takes. `made` keeps what it makes.
Qelua::LuaFunction LoadWalker(Qelua::LuaState& lua, std::vector<Ref<Object>>& made) {
  const Callback<void(std::string_view, std::string_view, std::string_view, int, std::string_view)> note = NoteCall;
  const Callback<Value(std::string, bool, bool)> sample = [&made](const std::string& name, bool destroyed,
                                                                  bool derived) {
    Value value = SampleOf(name, destroyed, derived);
    if (const auto* object = value.Get<Ref<Object>>(); object && !destroyed) made.push_back(*object);
    return value;
  };
  const Callback<std::string(std::string)> makers = [](const std::string& name) {
    const Type* type = Type::Find(name);
    return type ? Testing::DescribeMakers(*type) : "return {}";
  };
  const Callback<void(Ref<Object>)> destroy = [](const Ref<Object>& object) { DestroyImmediate(object); };
  return lua.Load(Files::Read(HOSTILE_WALKER), "@Walker.lua").Call<Qelua::LuaFunction>(note, sample, makers, destroy);
}

class HostileScriptTest : public Testing::ClientTest, public ::testing::WithParamInterface<std::string> {
 protected:
  static const Testing::ModuleClasses& Module() {
    for (const Testing::ModuleClasses& module : Testing::ClassesByModule()) {
      if (module.name == GetParam()) return module;
    }
    throw std::logic_error("no such module");
  }

  /// Lets what the calls left behind run, and forgets what they logged: errors are their right.
  void Settle() {
    Step();
    TakeErrors();
    warnings.clear();
    infos.clear();
  }

  std::vector<Ref<Object>> made;  ///< Kept until the engine ends, so that none is taken for an unused asset.
};

TEST_P(HostileScriptTest, EveryBoundMemberReturnsOrRaisesALuaError) {
  ReportCrashes();
  const Watchdog watchdog(std::chrono::seconds(60));
  const Scratch scratch(folder.Path("scratch"));
  Start();
  // Files handed to the system's applications are only counted, so that no program starts.
  int filesOpened = 0;
  FileOpener::Replace([&](const std::string&) { return ++filesOpened > 0; });
  const Qelua::LuaFunction walk = LoadWalker(Lua(), made);

  for (const Type* type : Module().types) {
    NoteCall(type->FullName(), "(description)", "none", 0, "none");
    const auto failures = walk.Call<std::vector<std::string>>(Testing::DescribeForWalker(*type));
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    NoteCall(type->FullName(), "(the frame after)", "none", 0, "none");
    Settle();
    ASSERT_TRUE(walk) << "The Lua state ended while " << type->FullName() << " was walked";
    ASSERT_TRUE(Halcyra::GameRoot::Instance()) << "The game ended while " << type->FullName() << " was walked";
  }
  EXPECT_THAT(scratch.WrittenOutside(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modules, HostileScriptTest, ::testing::ValuesIn(Testing::ModuleNames()),
                         [](const auto& info) { return info.param; });

}  // namespace

namespace Testing {

/// One member that does what none may, letting an exception that is no `std::exception` leave, and one that raises
/// proper errors. The walk must name the first only.
struct HostileProbe {
  static void Describe(Vell::TypeBuilder<HostileProbe>& type) {
    type.Static("Throw", [](int) { throw 42; }).Static("Proper", [](const std::string& text) { return text.size(); });
  }
};

namespace {

using namespace Vell;

class HostileWalkTest : public ScriptTest {
 protected:
  std::vector<Ref<Object>> made;
};

TEST_F(HostileWalkTest, NamesTheMembersThatDoWorseThanRaiseALuaError) {
  RegisterType<HostileProbe>();
  const Qelua::LuaFunction walk = LoadWalker(Lua(), made);
  const auto failures = walk.Call<std::vector<std::string>>(DescribeForWalker(TypeOf<HostileProbe>()));
  EXPECT_THAT(failures, ::testing::Contains(::testing::StartsWith("Testing.HostileProbe.Throw (")));
  EXPECT_THAT(failures, ::testing::Each(::testing::StartsWith("Testing.HostileProbe.Throw (")));
  TakeErrors();
}

TEST(HostileWalk, SkipsOnlyMembersThatExist) {
  Testing::ClassesByModule();
  for (const Testing::Skipped& skip : Testing::SkippedMembers()) {
    const size_t dot = skip.member.rfind('.');
    const Type* type = Type::Find(skip.member.substr(0, dot));
    ASSERT_NE(type, nullptr) << skip.member;
    EXPECT_NE(type->Description().FindMember(skip.member.substr(dot + 1)), nullptr) << skip.member;
  }
}

}  // namespace
}  // namespace Testing
