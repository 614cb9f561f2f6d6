/*
 * Starts the game through a lobby's dynamic library and guards the window's size around that
 * start. Init notes the screen size, picks the edition and schedules Start, which calls AskLobby
 * after a wait and then checks the size repeatedly. AskLobby loads the table of entry points,
 * obtains the lobby's handle and stores the parameters. ReqOrvoPay needs both the table and the
 * handle, so it does nothing before that point; GameExit releases the handle and clears it. The
 * two final classes add just an edition and a registered name.
 */
#include "platform/lobbies/OrvoSDK.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "core/scheduler/Scheduler.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "engine/window/Screen.h"
#include "lua/DebugLog.h"
#include "platform/pc/LaunchRecords.h"
#include "platform/pc/PCPlatform.h"
#include "platform/pc/Win32APIUtil.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr const char* LibraryFile = "OrvoGameEngine.dll";
constexpr int32_t GameType = 2;

// CurrentEdition picks rows by index, 0 for OrvoSDK and 1 or 2 for OrvoWmqSDK, so reordering them
// would change keys and messages. The array has static storage, which keeps the stored edition
// pointer valid.
constexpr OrvoLobby::Edition Editions[] = {
    {"wov", "kxvpc", "请在Orvo游戏大厅启动【Ashendel】"},
    {"wmq", "mtqol", "请在Orvo游戏大厅启动【Mirethal】"},
    {"wo6", "tlqorvozf", "请在Orvo游戏大厅启动【TalvenorOrvo专服】"},
};

template <class Function>
Function* EntryPoint(void* library, const char* name) {
  // The cast is unchecked: a signature in Library that differs from the real export shows up only
  // when the function is called.
  return reinterpret_cast<Function*>(Win32APIUtil::GetProcAddress(library, name));
}

}  // namespace

/// The lobby library's entry points that the game calls; booleans come back as 32-bit values.
struct OrvoLobby::Library {
  using Init = int32_t(const char* key, int32_t type, intptr_t window);
  using GetInterface = intptr_t();
  using GetGameParam = int32_t(intptr_t lobby, char* buffer, int32_t size);
  using ShowPayWindow = int32_t(intptr_t lobby, const char* uid, const char* key, const char* amount, const char* rid,
                                const char* pid, const char* extra, const char* payKey);
  using Release = int32_t(intptr_t lobby);

  /// Null unless the library and each entry point are there.
  static std::shared_ptr<const Library> Load() {
    void* handle = LoadDLL();
    if (!handle) return nullptr;
    // Filled by position, so the order must follow the fields below. The signatures all differ, so
    // a swapped pair does not compile.
    Library found{
        EntryPoint<Init>(handle, "GameEngine_Init_f"),
        EntryPoint<GetInterface>(handle, "GameEngine_GetInterface_f"),
        EntryPoint<GetGameParam>(handle, "IGetGameParam_f"),
        EntryPoint<ShowPayWindow>(handle, "BShowMiniPayWndSales_f"),
        EntryPoint<Release>(handle, "GameEngine_Release_f"),
    };
    // One missing entry point rejects the whole table, so callers test the library pointer and not
    // each function.
    if (!found.init || !found.getInterface || !found.getGameParam || !found.showPayWindow || !found.release) {
      return nullptr;
    }
    return std::make_shared<const Library>(found);
  }

  Init* init;
  GetInterface* getInterface;
  GetGameParam* getGameParam;
  ShowPayWindow* showPayWindow;
  Release* release;
};

void* OrvoLobby::LoadDLL() {
  if (void* loaded = Win32APIUtil::GetModuleHandle(LibraryFile)) return loaded;
  return Win32APIUtil::LoadLibrary(LibraryFile);
}

void OrvoLobby::Init() {
  // Taken before the isInit test, so a repeated Init also updates the records and the size that
  // GuardSize restores.
  curWidth = Screen::Width();
  curHeight = Screen::Height();
  LaunchRecords::Store(LaunchRecords::OrvoWidth, curWidth);
  LaunchRecords::Store(LaunchRecords::OrvoHeight, curHeight);
  if (isInit) {
    Qelua::DebugLog::Info("Screen.width:" + std::to_string(curWidth) +
                          "     Screen.height:" + std::to_string(curHeight));
    if (curWidth <= 100 || curHeight <= 100) GuardSize();
    Qelua::DebugLog::Info("OrvoSDK Init twice");
    return;
  }
  // Must be set before Start runs, because AskLobby and Refuse dereference it.
  edition = &CurrentEdition();
  isInit = true;
  // weak_from_this is empty unless a shared_ptr owns the object; Start would then end after its
  // first wait without asking the lobby.
  Scheduler::RunCoroutine(Start(weak_from_this()));
}

Task OrvoLobby::Start(std::weak_ptr<OrvoLobby> weak) {
  // Just a weak pointer is held during this wait, so an integration destroyed in the meantime ends
  // the coroutine and is not touched.
  co_await Wait::RealSeconds(2);
  if (const std::shared_ptr<OrvoLobby> lobby = weak.lock(); !lobby || !lobby->AskLobby()) co_return;
  const double start = Time::PreciseRealTime();
  // With 0.2 seconds between checks this makes about ten of them. The strong pointer taken in the
  // loop lives through each wait and is dropped before the next lock.
  while (Time::PreciseRealTime() - start < 2) {
    const std::shared_ptr<OrvoLobby> lobby = weak.lock();
    if (!lobby) co_return;
    lobby->GuardSize();
    co_await Wait::RealSeconds(0.2F);
  }
}

bool OrvoLobby::AskLobby() {
  const WindowHandle window = Win32APIUtil::GetProcessWnd();
  if (window == 0) {
    Application::Quit();
    return false;
  }
  // Assigned to the member before the later checks, so GameExit can still call release when one of
  // them refuses the start.
  library = Library::Load();
  // Without the library or one of its entry points the lobby cannot have started the game.
  if (!library) {
    Refuse();
    return false;
  }
  // A string_view promises no terminating zero, which the library's C string needs.
  const std::string key(edition->key);
  // A zero from init leaves the handle at 0, so a failed init and a missing interface end in the
  // same refusal.
  if (library->init(key.c_str(), GameType, window) != 0) m_pNativeObject = library->getInterface();
  if (m_pNativeObject == 0) {
    Refuse();
    return false;
  }
  // Asked twice: without a buffer for the size, then with one for the text. For a size of 12 the
  // buffer has 13 bytes, the library is told 12, and strnlen reads no more than 12, so the spare
  // byte stays a zero.
  const int32_t size = library->getGameParam(m_pNativeObject, nullptr, 0);
  // The text is bounded by the buffer whatever the library answers; a negative size is no text.
  std::vector<char> buffer(static_cast<size_t>(std::max(size, 0)) + 1, '\0');
  if (size < 0 || library->getGameParam(m_pNativeObject, buffer.data(), size) < 2) {
    Refuse();
    return false;
  }
  loginArguments.assign(buffer.data(), strnlen(buffer.data(), static_cast<size_t>(size)));
  LaunchRecords::Store(LaunchRecords::Orvo, loginArguments);
  const std::filesystem::path crashes = std::filesystem::path(Application::PersistentDataPath()) / "Crashes";
  std::error_code error;
  // The error code overloads keep a folder that cannot be read or deleted from throwing; the start
  // goes on either way.
  if (std::filesystem::is_directory(crashes, error)) {
    std::filesystem::remove_all(crashes, error);
    Qelua::DebugLog::Info("删除文件");
  }
  return true;
}

void OrvoLobby::Refuse() const {
  // AskLobby returns false right after this call, which keeps Start out of its size checks.
  Win32APIUtil::MessageBox(std::string(edition->message), "");
  Application::Quit();
}

void OrvoLobby::GuardSize() const {
  const int width = Screen::Width();
  const int height = Screen::Height();
  Qelua::DebugLog::Info("Screen.width:" + std::to_string(width) + "     Screen.height:" + std::to_string(height));
  if (width > 100 && height > 100) return;
  // Both sides are restored together or not at all. With 1280x720 noted, a window of 90x40 goes
  // back to 1280x720; with 60x720 noted, both values are dropped for 1334x768.
  const bool keep = curWidth >= 100 && curHeight >= 100;
  Screen::SetResolution(keep ? curWidth : 1334, keep ? curHeight : 768, false);
  Qelua::DebugLog::Info("newScreen.width:" + std::to_string(Screen::Width()) +
                        "     newScreen.height:" + std::to_string(Screen::Height()));
}

void OrvoLobby::ReqOrvoPay(const std::string& uid, const std::string& sKey, const std::string& amount,
                           const std::string& strRid, const std::string& strPid, const std::string& strExtscp,
                           const std::string& strPayKey) {
  Qelua::DebugLog::Info("开始支付");
  if (m_pNativeObject == 0 || !library) return;
  library->showPayWindow(m_pNativeObject, uid.c_str(), sKey.c_str(), amount.c_str(), strRid.c_str(), strPid.c_str(),
                         strExtscp.c_str(), strPayKey.c_str());
}

void OrvoLobby::GameExit() {
  Qelua::DebugLog::Info("关闭回调");
  if (!isInit) return;
  // After a refused start the handle is zero, and the lobby still hears of the exit.
  if (library) library->release(m_pNativeObject);
  // Makes later ReqOrvoPay calls do nothing. isInit stays true, so another Init does not start the
  // lobby again.
  m_pNativeObject = 0;
}

template <class T>
void OrvoLobby::DescribeLobby(TypeBuilder<T>& type) {
  // The registered integration, made and registered on first use.
  type.StaticProperty("Instacne", [] { return &T::Instacne(); })
      .Field("isInit", &T::isInit)
      .Field("m_pNativeObject", &T::m_pNativeObject)
      .Field("parentHandle", &T::parentHandle)
      .Field("curWidth", &T::curWidth)
      .Field("curHeight", &T::curHeight)
      .Method("Init", &T::Init)
      .Method("GameExit", &T::GameExit)
      .Method("ReqOrvoPay", &T::ReqOrvoPay)
      .Method("GetLoginArguments", &T::GetLoginArguments)
      .Method("GetParentHandle", &T::GetParentHandle)
      .Static("LoadDLL", [] { return reinterpret_cast<intptr_t>(LoadDLL()); });
}

const OrvoLobby::Edition& OrvoSDK::CurrentEdition() const { return Editions[0]; }

OrvoSDK& OrvoSDK::Instacne() { return PCIntegration::Instance<OrvoSDK>("OrvoSDK"); }

void OrvoSDK::Describe(TypeBuilder<OrvoSDK>& type) { DescribeLobby(type); }

const OrvoLobby::Edition& OrvoWmqSDK::CurrentEdition() const {
  // Only the exact channel of row 2 selects it; any other channel code, known or not, gets row 1.
  return PCPlatform::Instance().GetPCChannelID() == Editions[2].channel ? Editions[2] : Editions[1];
}

OrvoWmqSDK& OrvoWmqSDK::Instacne() { return PCIntegration::Instance<OrvoWmqSDK>("OrvoWmqSDK"); }

void OrvoWmqSDK::Describe(TypeBuilder<OrvoWmqSDK>& type) { DescribeLobby(type); }

}  // namespace Halcyra
