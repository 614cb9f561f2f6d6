/*
 * Implements the Java classes behind the device and media bridges with what a desktop offers: SDL
 * message boxes, /proc, /sys, the engine's clipboard and its mixer. Each Provide function claims a
 * class name and defines its methods as closures, or leaves the name alone when it is already
 * taken. Methods that report to a listener return first and let Answer post the call to one shared
 * thread, so listeners must expect to run off the caller's thread. Dialogs take one more step,
 * through the SDK scheduler, before they answer. The audio player also hooks into the frame loop
 * to notice when a sound has ended.
 */
#include "platform/host/DesktopDeviceHost.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <limits>

#include "core/startup/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/application/Engine.h"
#include "engine/application/Settings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/input/Clipboard.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "platform/android/AudioPlayer.h"
#include "platform/android/AudioRecorder.h"
#include "platform/android/AudioVoCara.h"
#include "platform/android/ClipboardTool.h"
#include "platform/android/DeviceTool.h"
#include "platform/android/DialogManager.h"
#include "platform/android/ImagePicker.h"
#include "platform/android/ImageTool.h"
#include "platform/android/LocalNotification.h"
#include "platform/android/NetWorkState.h"
#include "platform/android/SdkScheduler.h"
#include "platform/android/WebView.h"
#include "platform/host/JavaBridge.h"
#include "platform/host/JavaThread.h"
#include "platform/host/WindowSystem.h"

namespace Halcyra {

using namespace Vell;

namespace {

using Proxy = std::shared_ptr<JavaProxy>;

/// The thread on which the desktop's services answer their listeners, made with the first answer.
JavaThread& AnswerThread() {
  struct Host : Singleton<Host> {
    JavaThread thread;
  };
  return Host::Instance().thread;
}

// Posts the call to the answer thread and returns without waiting. The closure owns a reference to
// the listener, so a listener that is replaced meanwhile still lives until its call has run. A
// null listener is skipped here, which lets callers pass on whatever they were given.
void Answer(Proxy listener, std::function<void(const JavaProxy&)> call) {
  if (listener) AnswerThread().Post([listener = std::move(listener), call = std::move(call)] { call(*listener); });
}

/// Registers the class when nobody registered one of that name first.
std::shared_ptr<JavaClass> Provide(const char* name) {
  // Null tells the caller that the name is taken and that it must define nothing, so what was
  // registered earlier stays whole rather than mixed with these methods.
  return JavaClass::IsRegistered(name) ? nullptr : JavaClass::Register(name);
}

/// Stable for this computer, and telling nothing about it.
std::string DesktopDeviceId() {
  // The first source that can be read and is not empty decides. Its text is hashed exactly as
  // read, line end included, so trimming it or reordering the sources would change the id of
  // existing installations.
  for (const char* source : {"/etc/machine-id", "/var/lib/dbus/machine-id", "/etc/hostname"}) {
    if (const std::optional<std::string> text = Files::TryRead(source); text && !text->empty()) {
      return Md5::Of(*text).ToString();
    }
  }
  return "desktop";
}

/// Whether an interface other than loopback is up and has an address.
bool HasNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
    // An entry may come without an address, so the pointer is tested first. The loop stops at the
    // first match, and the list is freed afterwards on either outcome.
    found = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}

/// The display's backlight as the system sets it, from 0 to 1; full where the computer has none it reports.
float SystemBrightness() {
  // The error code turns a missing backlight folder into an empty loop, which falls through to
  // full brightness.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/backlight", error)) {
    const auto level = Strings::ParseFloat(Files::TryRead(entry.path() / "brightness").value_or(""));
    const auto most = Strings::ParseFloat(Files::TryRead(entry.path() / "max_brightness").value_or(""));
    // A device counts only when both numbers parse and the maximum is above zero, which also rules
    // out dividing by zero. A level of 300 with a maximum of 1200 gives 0.25.
    if (level && most && *most > 0) return std::clamp(*level / *most, 0.0f, 1.0f);
  }
  return 1;
}

/// The window's brightness attribute: set on the window's own thread a little after the call, read at once.
struct WindowAttributes : Singleton<WindowAttributes> {
  // Holds -1 until a brightness is first set. It is atomic because the answer thread stores it
  // while getters load it on their caller's thread, and shared so that a posted store owns its
  // target.
  std::shared_ptr<std::atomic<float>> screenBrightness = std::make_shared<std::atomic<float>>(-1.0f);
};

void ProvideDeviceTool() {
  const std::shared_ptr<JavaClass> device = Provide(DeviceTool::JavaClassName);
  if (!device) return;
  // Adapts a function without parameters to the signature Define expects, ignoring the arguments.
  const auto value = [](auto answer) { return [answer](const JavaArgs&) -> JavaValue { return answer(); }; };
  device->Define("getDeviceID", value([] { return ToJava(DesktopDeviceId()); }))
      .Define("getVersion", value([] { return ToJava(Application::Version()); }))
      .Define("getNetworkAccessibility", value([] { return ToJava(HasNetwork()); }))
      .Define("finish", value([] {
                Application::Quit();
                return JavaValue();
              }))
      .Define("setScreenBrightness",
              [](const JavaArgs& args) {
                // The argument is read now, on the caller's thread, and only the store is posted.
                // A getScreenBrightness right after this call may therefore still see the former
                // value.
                AnswerThread().Post([target = WindowAttributes::Instance().screenBrightness,
                                     brightness = args.Get<float>(0)] { target->store(brightness); });
                return JavaValue();
              })
      .Define("getScreenBrightness",
              value([] { return ToJava(WindowAttributes::Instance().screenBrightness->load()); }))
      .Define("getUserScreenBrightness", value([] { return ToJava(SystemBrightness()); }))
      .Define("getNotchScreenHeight", value([] { return ToJava(0.0f); }))
      .Define("getNotchScreenInfo", value([] {
                const int width = Screen::Width();
                const int height = Screen::Height();
                // A window of 1920 by 1080 gives "0_0_1920_1080_1920_1080".
                return ToJava(fmt::format("0_0_{}_{}_{}_{}", width, height, width, height));
              }))
      .Define("getObbFilePath", value([] { return ToJava(std::string()); }))
      .Define("isEmulator", value([] { return ToJava(false); }))
      .Define("isEmulator2",
              [](const JavaArgs& args) {
                args.Text(0);
                // The answer is the text "false", unlike the boolean that isEmulator gives.
                return ToJava(std::string("false"));
              })
      .Define("isART64", value([] { return ToJava(sizeof(void*) == 8); }))
      .Define("restartApplication", value([] {
                if (GameRoot* root = GameRoot::Instance()) root->Restart();
                return JavaValue();
              }))
      .Define("UpdateApk", [](const JavaArgs& args) {
        Log::Warning("[DeviceTool]The desktop installs no package: {}", args.Text(0));
        return ToJava(false);
      });
}

/// The proportional set size of a process in kilobytes, as its /proc entry reports it; 0 for a process that is not
/// there or not ours to read, as Android answers.
int32_t ProportionalSetKilobytes(int32_t pid) {
  const std::filesystem::path folder = std::filesystem::path("/proc") / std::to_string(pid);
  int64_t total = 0;
  bool found = false;
  // The rollup has the sum on one line; older kernels give it mapping by mapping.
  for (const char* file : {"smaps_rollup", "smaps"}) {
    const std::optional<std::string> text = Files::TryRead(folder / file);
    if (!text) continue;
    for (const std::string& line : Strings::Split(*text, '\n')) {
      // The colon in the prefix matters: it keeps out lines such as "Pss_Anon:", which hold parts
      // of the same sum and would be counted twice.
      if (!line.starts_with("Pss:")) continue;
      found = true;
      // "Pss:    1234 kB" loses its label and unit and adds 1234. In smaps there is one such line
      // for each mapping, so mappings of 12 and 30 kB give 42.
      total += Strings::ParseInt64(Strings::Trim(Strings::Replace(line.substr(4), "kB", ""))).value_or(0);
    }
    // Stops after the first file that had the figure; reading smaps on top of the rollup would
    // double the total.
    if (found) break;
  }
  // The sum is kept in 64 bits and capped here, so a huge value becomes the largest int32_t rather
  // than wrapping to a negative one.
  return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

void ProvideProcess() {
  if (const auto process = Provide("android.os.Process")) {
    // The id can be passed to the activity manager's getProcessMemoryInfo, which looks it up under
    // /proc.
    process->Define("myPid", [](const JavaArgs&) { return ToJava(static_cast<int32_t>(getpid())); });
  }
}

void ProvideClipboard() {
  if (const auto clipboard = Provide(ClipboardTool::JavaClassName)) {
    clipboard
        ->Define("copyTextToClipboard",
                 [](const JavaArgs& args) {
                   Clipboard::SetText(args.Text(0));
                   return JavaValue();
                 })
        .Define("getTextClipboard", [](const JavaArgs&) { return ToJava(Clipboard::Text()); });
  }
}

/// Shows a message box with its buttons at the next update, on the main thread as the desktop requires, and answers
/// the pressed button's listener. Without a display it logs the box and answers `fallback` at once.
void ShowDialog(const std::string& title, const std::string& message,
                std::vector<std::pair<std::string, Proxy>> buttons, size_t fallback) {
  // `fallback` indexes `buttons` without a check, here and below, so it must be less than their
  // number.
  if (!Window::Native() || Application::Info().headless) {
    Log::Warning("[DialogManager]{}: {}", title, message);
    return Answer(buttons[fallback].second, [](const JavaProxy& to) { to.Call("onPick"); });
  }
  // The closure copies the texts and buttons, because it runs after this call has returned and the
  // SDL structures point into those strings.
  SdkScheduler::Delay([title, message, buttons, fallback] {
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t index = 0; index < buttons.size(); ++index) {
      const uint32_t flags =
          index == fallback ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
      // The button's id is its index, so the id that SDL reports leads straight back to the right
      // listener.
      data.push_back({flags, static_cast<int>(index), buttons[index].first.c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,    nullptr,     title.c_str(), message.c_str(),
                                 static_cast<int>(data.size()), data.data(), nullptr};
    int pressed = -1;
    // SDL leaves the id at -1 when the box is closed without a button. That case and a failure to
    // show the box both count as the fallback, so a closed confirm answers its second button.
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) pressed = static_cast<int>(fallback);
    Answer(buttons[static_cast<size_t>(pressed)].second, [](const JavaProxy& to) { to.Call("onPick"); });
  });
}

void ProvideDialogs() {
  const auto dialogs = Provide(DialogManager::JavaClassName);
  if (!dialogs) return;
  dialogs->Define("showMessage", [](const JavaArgs& args) {
    ShowDialog(args.Text(0), args.Text(1), {{args.Text(2), args.Get<Proxy>(3)}}, 0);
    return JavaValue();
  });
  dialogs->Define("showConfirm", [](const JavaArgs& args) {
    // The first button's text and listener are arguments 2 and 3, the second's are 4 and 5. Index
    // 1 makes the second the one that Escape, a closed box or a missing display picks.
    ShowDialog(args.Text(0), args.Text(1), {{args.Text(2), args.Get<Proxy>(3)}, {args.Text(4), args.Get<Proxy>(5)}}, 1);
    return JavaValue();
  });
}

/// The folder that stands for the device's photo library.
std::filesystem::path PhotoFolder() {
  // The setting is looked up at each call, so a change applies to the next picture saved. An empty
  // one selects "photos" in the persistent data folder.
  const std::string setting = Settings::Get("photoLibraryFolder", "");
  if (setting.empty()) return std::filesystem::path(Application::PersistentDataPath()) / "photos";
  return setting;
}

void ProvideImages() {
  if (const auto picker = Provide(ImagePicker::JavaClassName)) {
    // No camera and no photos to pick from: every pick ends as one the player cancelled.
    for (const char* method : {"pickFromCamera", "pickFromPhoto"}) {
      picker->Define(method, [](const JavaArgs& args) {
        // The listener is argument 2 for both methods, and it is called later on the answer
        // thread, not within the pick.
        Answer(args.Get<Proxy>(2), [](const JavaProxy& to) { to.Call("onPick", JavaText(), JavaText()); });
        return JavaValue();
      });
    }
  }
  if (const auto images = Provide(ImageTool::JavaClassName)) {
    images->Define("isPhotoPurview", [](const JavaArgs&) { return ToJava(true); });
    images->Define("requestPhotoPurview", [](const JavaArgs& args) {
      // Permission is granted without asking, in line with isPhotoPurview, so a caller that waits
      // for this callback goes on.
      Answer(args.Get<Proxy>(0), [](const JavaProxy& to) { to.Call("onCallback", true, std::string("{}")); });
      return JavaValue();
    });
    images->Define("addToPhoto", [](const JavaArgs& args) {
      const std::filesystem::path source = args.Text(0);
      bool copied = false;
      std::string detail;
      // A path without a file name, such as one ending in a slash, is refused like an unreadable
      // file, since there would be no name to save under.
      if (const std::optional<std::string> bytes = Files::TryRead(source); bytes && !source.filename().empty()) {
        // Only the last part of the source path is kept: "/tmp/a/shot.png" is saved as "shot.png"
        // directly in the photo folder.
        const std::filesystem::path target = PhotoFolder() / source.filename();
        Files::CreateFolders(target.parent_path());
        Files::Write(target, *bytes);
        copied = true;
        detail = Json::Object({{"path", target.string()}}).Dump();
      } else {
        detail = Json::Object({{"error", "no such picture"}}).Dump();
      }
      // Both outcomes meet here, so the listener gets one callback either way: true with a "path"
      // record or false with an "error" record.
      Answer(args.Get<Proxy>(1), [copied, detail](const JavaProxy& to) { to.Call("onCallback", copied, detail); });
      return JavaValue();
    });
  }
}

void ProvideNetworkAndPages() {
  if (const auto network = Provide(NetWorkState::JavaClassName)) {
    // A listener hears the present state once; the desktop reports no later changes.
    network->Define("setListener", [](const JavaArgs& args) {
      // The state is taken at the time of the call and carried along by value, so the listener
      // hears what held when it was set.
      const bool online = HasNetwork();
      Answer(args.Get<Proxy>(0), [online](const JavaProxy& to) {
        to.Call("onComplete", online ? 1 : 0, std::string(online ? "connected" : "disconnected"));
      });
      return JavaValue();
    });
  }
  if (const auto page = Provide(WebView::JavaClassName)) {
    page->Define("open", [](const JavaArgs& args) {
      const std::string url = args.Text(0);
      // Only web addresses go on to xdg-open, which would otherwise hand files and other schemes
      // to whatever program is registered for them.
      const bool web = url.starts_with("https://") || url.starts_with("http://");
      if (!web || !Window::Native() || Application::Info().headless) {
        Log::Info("[WebView]Not opened here: {}", url);
      } else if (!WindowSystem::Current().StartProcess("xdg-open", {url})) {
        Log::Warning("[WebView]No browser opens {}", url);
      }
      return JavaValue();
    });
  }
}

void ProvideNotifications() {
  const auto notifications = Provide(LocalNotification::JavaClassName);
  if (!notifications) return;
  // The desktop has no notification service: each request is logged, so that a developer sees what a phone would show.
  notifications->Define("SetNotification", [](const JavaArgs& args) {
    // Arguments are read by the types the bridge passes: a 32-bit id, then 64-bit times, then
    // text. The repeating form has its interval at index 2, which moves the text to index 3.
    Log::Info("[LocalNotification]{} at {}: {}", args.Get<int32_t>(0), args.Get<int64_t>(1), args.Text(2));
    return JavaValue();
  });
  notifications->Define("SetRepeatingNotification", [](const JavaArgs& args) {
    Log::Info("[LocalNotification]{} at {} every {} ms: {}", args.Get<int32_t>(0), args.Get<int64_t>(1),
              args.Get<int64_t>(2), args.Text(3));
    return JavaValue();
  });
  for (const char* cancel : {"CancelNotification", "CancelAllNotifications"}) {
    notifications->Define(cancel, [](const JavaArgs& args) {
      args.Get<int32_t>(0);
      return JavaValue();
    });
  }
}

/// No microphone and no voice service: starts fail and the voice SDK reports an error for each operation.
void ProvideRecording() {
  if (const auto recorder = Provide(AudioRecorder::JavaClassName)) {
    // The closures share this one slot, so a start uses the listener most recently set, whichever
    // order the methods were defined in.
    auto listener = std::make_shared<Proxy>();  // Set and read on the main thread.
    recorder->Define("setListener", [listener](const JavaArgs& args) {
      *listener = args.Get<Proxy>(0);
      return JavaValue();
    });
    for (const char* start : {"start", "startRecorder"}) {
      recorder->Define(start, [listener](const JavaArgs&) {
        // A start fails twice over: it returns false at once, and the listener hears the failure
        // later on the answer thread.
        Answer(*listener, [](const JavaProxy& to) {
          to.Call("onComplete", false, -1, std::string("The desktop records no sound."));
        });
        return ToJava(false);
      });
    }
    recorder->Define("stop", [](const JavaArgs&) { return ToJava(std::string()); });
    recorder->Define("stopRecorder", [](const JavaArgs&) { return JavaValue(); });
  }
  if (const auto voice = Provide(AudioVoCara::JavaClassName)) {
    // This slot is separate from the recorder's, so the two classes can have different listeners.
    auto listener = std::make_shared<Proxy>();
    voice->Define("setListener", [listener](const JavaArgs& args) {
      *listener = args.Get<Proxy>(0);
      return JavaValue();
    });
    for (const char* operation : {"initVocara", "voiceToText", "stopRecorder", "startPlay"}) {
      voice->Define(operation, [listener](const JavaArgs&) {
        Answer(*listener, [](const JavaProxy& to) {
          to.Call("onErrorCallback", std::string("-1"), std::string("The desktop has no voice chat."));
        });
        return JavaValue();
      });
    }
    // These three methods stay silent towards the listener; only the operations in the loop above
    // report an error.
    voice->Define("startRecorder", [](const JavaArgs&) { return JavaValue(); });
    voice->Define("startRecorder2", [](const JavaArgs&) { return ToJava(false); });
    voice->Define("stopPlay", [](const JavaArgs&) { return JavaValue(); });
  }
}

/// The desktop's file player: one sound at a time, through the engine's mixer, on an object of its own that outlives
/// scene loads. It tells its listener when a sound has played to its end, and also when a file cannot be played, as
/// a phone's player completes after an error; a stopped or replaced sound is not reported.
struct FilePlayer : Singleton<FilePlayer> {
  // Watching begins when the instance is first used and goes on for each frame after that, whether
  // or not a sound plays.
  FilePlayer() {
    frame = Engine::Phase(FramePhase::PostUpdate).Add([this] { NoteTheEnd(); });
  }

  void Play(const std::string& uri) {
    // Cleared before the old sound stops, so that NoteTheEnd does not take the replacement for a
    // natural end. It stays false when the new file cannot be loaded, and that case answers the
    // listener right here instead.
    playing = false;
    if (source) source->Stop();
    Ref<AudioClip> clip = Load(uri);
    if (!clip) return Answer(listener, [](const JavaProxy& to) { to.Call("onComplete"); });
    // The carrier is made with the first sound that loads and used again for later ones. It is
    // marked to survive scene loads, which would otherwise take the source away in the middle of a
    // sound.
    if (!source) {
      GameObject& carrier = *Create<GameObject>("AudioPlayer");
      carrier.DontDestroyOnLoad();
      source = &carrier.AddComponent<AudioSource>();
    }
    source->SetClip(std::move(clip));
    source->Play();
    // Set only after the source has started; from here on, a source that no longer plays means the
    // sound is over.
    playing = true;
  }

  void Stop() {
    // With the flag down, the silence that follows is not reported as a completion.
    playing = false;
    if (source) source->Stop();
  }

  /// A path, or a "file://" address; a relative path is in the persistent data folder.
  static Ref<AudioClip> Load(const std::string& uri) {
    std::string path = uri.starts_with("file://") ? uri.substr(7) : uri;
    if (!path.empty() && !Files::Path(path).is_absolute()) {
      path = (Files::Path(Application::PersistentDataPath()) / path).string();
    }
    const std::optional<std::string> bytes = path.empty() ? std::nullopt : Files::TryRead(path);
    if (!bytes) {
      Log::Warning("[AudioPlayer]No sound file at {}", uri);
      return nullptr;
    }
    // Bytes that are no sound throw here. Catching the error gives null, the same result as a
    // missing file, so Play has a single failure to handle.
    try {
      return AudioClip::FromBytes(*bytes);
    } catch (const Error& error) {
      Log::Warning("[AudioPlayer]{} holds no sound: {}", uri, error.what());
      return nullptr;
    }
  }

  void NoteTheEnd() {
    // A source that has gone counts as ended too, so the listener is not left waiting for it.
    if (!playing || (source && source->IsPlaying())) return;
    // Lowered before answering, so that one sound gives one onComplete and not one in each
    // following frame.
    playing = false;
    Answer(listener, [](const JavaProxy& to) { to.Call("onComplete"); });
  }

  Proxy listener;
  Ref<AudioSource> source;
  // True from a successful Play until the sound ends, is stopped or is replaced.
  bool playing = false;
  Subscription frame;
};

void ProvideAudioPlayer() {
  const auto player = Provide(AudioPlayer::JavaClassName);
  if (!player) return;
  player->Define("setListener", [](const JavaArgs& args) {
    FilePlayer::Instance().listener = args.Get<Proxy>(0);
    return JavaValue();
  });
  player->Define("play", [](const JavaArgs& args) {
    FilePlayer::Instance().Play(args.Text(0));
    return JavaValue();
  });
  player->Define("stop", [](const JavaArgs&) {
    FilePlayer::Instance().Stop();
    return JavaValue();
  });
}

}  // namespace

// Builds a fresh object at each call. The application's closure holds the activity manager, so the
// manager lives as long as that method does.
std::shared_ptr<JavaObject> MakeDesktopApplication() {
  auto manager = std::make_shared<JavaObject>("android.app.ActivityManager");
  manager->Define("getProcessMemoryInfo", [](const JavaArgs& args) {
    const JavaInts& pids = args.Get<JavaInts>(0);
    if (!pids) throw JavaError("java.lang.NullPointerException: getProcessMemoryInfo");
    auto infos = std::make_shared<std::vector<std::shared_ptr<JavaObject>>>();
    // One entry for each id, in the order given, duplicates included, so callers can match results
    // to ids by index.
    for (const int32_t pid : *pids) {
      auto info = std::make_shared<JavaObject>("android.os.Debug$MemoryInfo");
      // The figure is read from /proc when getTotalPss is called, not when the info is made, so
      // calling it again gives a newer value.
      info->Define("getTotalPss", [pid](const JavaArgs&) { return ToJava(ProportionalSetKilobytes(pid)); });
      infos->push_back(std::move(info));
    }
    return ToJava(std::move(infos));
  });
  auto application = std::make_shared<JavaObject>("android.app.Application");
  application->Define("getSystemService", [manager](const JavaArgs& args) {
    // Services other than "activity" give a null object, as Android does for a name it does not
    // know.
    return args.Text(0) == "activity" ? JavaValue(manager) : JavaValue(std::shared_ptr<JavaObject>());
  });
  return application;
}

// Classes of a test's or port's own must be registered before this runs, because the names are
// claimed here. The calls do not depend on each other's order.
void InstallDesktopDeviceHost() {
  ProvideDeviceTool();
  ProvideProcess();
  ProvideClipboard();
  ProvideDialogs();
  ProvideImages();
  ProvideNetworkAndPages();
  ProvideNotifications();
  ProvideRecording();
  ProvideAudioPlayer();
}

}  // namespace Halcyra
