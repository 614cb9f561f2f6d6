/*
 * Passes login, payment and role events to a dynamic library and turns its numeric answers into
 * log lines, message boxes and launch records. SelvikSDK keeps the login parameters and the game
 * id, while SelvikSDKHelper converts the texts and names the entry points. Init has to come first,
 * because the Start it calls sets the gameId that the later calls send. Answers of the library and
 * failures found on this side share StatusCode, so one table words both.
 */
#include "platform/lobbies/SelvikSDK.h"

#include <array>
#include <span>

#include "engine/application/Application.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"
#include "lua/DebugLog.h"
#include "platform/pc/LaunchRecords.h"
#include "platform/pc/Win32APIUtil.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// A text as the library takes it; its block lives as long as this.
class OwnedGoString {
 public:
  explicit OwnedGoString(const std::string& text) : bytes(text) {}
  // The length counts bytes, without the terminating zero. The pointer leads into this object's
  // own string, so the callers keep these objects as locals until the library has returned.
  GoString Get() const { return {bytes.c_str(), static_cast<std::ptrdiff_t>(bytes.size())}; }

 private:
  std::string bytes;
};

/// Calls the entry point of that name with the arguments, or answers why it cannot.
template <class... Args>
StatusCode CallLibrary(const char* name, Args... arguments) {
  // Looks for a module already in the process first, so the library is loaded just when a call
  // finds it absent.
  void* library = Win32APIUtil::GetModuleHandle(SelvikSDKHelper::DllName);
  if (!library) library = Win32APIUtil::LoadLibrary(SelvikSDKHelper::DllName);
  if (!library) return StatusCode::FilepathError;
  using Function = int32_t(Args...);
  // The function type is deduced from the arguments as passed. Their order, integer width and
  // by-value GoStrings therefore have to match the export exactly; the compiler cannot check it.
  auto* function = reinterpret_cast<Function*>(Win32APIUtil::GetProcAddress(library, name));
  if (!function) return StatusCode::MethodNotFound;
  // The number is not checked against the enumerators: Init reads one that is not negative as
  // minutes, and StatusLine prints one without a row in digits.
  return static_cast<StatusCode>(function(arguments...));
}

/// The status lines of table form: the name, then the line of each call, null for the other-code line.
struct StatusRow {
  StatusCode code;
  const char* name;
  // Indexed by the numeric value of Call, so the four texts must stand in that enum's order.
  std::array<const char*, 4> lines;
};

// A row with {} has four null lines, so it gives StatusLine nothing but its name.
constexpr StatusRow StatusRows[] = {
    {StatusCode::CallSuccess, "CallSuccess", {nullptr, "支付成功！", "角色创建成功！", "游戏开始成功！"}},
    {StatusCode::Adult, "Adult", {}},
    {StatusCode::BanChildren, "BanChildren", {}},
    {StatusCode::InitStatus, "InitStatus", {}},
    {StatusCode::NetworkError,
     "NetworkError",
     {"网络错误，请检查网络连接。", "网络错误，请检查网络连接。", "网络错误，请检查网络连接。",
      "网络错误，请检查网络连接。"}},
    {StatusCode::WrongParameter,
     "WrongParameter",
     {"参数错误，请检查登录参数。", "参数错误，请检查支付参数。", "参数错误，请检查角色创建参数。",
      "参数错误，请检查游戏开始参数。"}},
    {StatusCode::WrongSignature,
     "WrongSignature",
     {"签名错误，请检查签名参数。", "签名错误，请检查签名参数。", "签名错误，请检查签名参数。",
      "签名错误，请检查签名参数。"}},
    {StatusCode::VerifyFail,
     "VerifyFail",
     {"实名认证失败，请重新认证。", "实名认证失败，请重新认证。", "实名认证失败，请重新认证。",
      "实名认证失败，请重新认证。"}},
    {StatusCode::QueryVerificationFail,
     "QueryVerificationFail",
     {"实名信息查询失败，请重试。", "实名信息查询失败，请重试。", "实名信息查询失败，请重试。",
      "实名信息查询失败，请重试。"}},
    {StatusCode::FilepathError,
     "FilepathError",
     {"动态库文件路径错误，请检查 DLL 路径。", "动态库文件路径错误，请检查 DLL 路径。",
      "动态库文件路径错误，请检查 DLL 路径。", "动态库文件路径错误，请检查 DLL 路径。"}},
    {StatusCode::MethodNotFound,
     "MethodNotFound",
     {"动态库内方法不存在，请检查 DLL 版本。", "动态库内方法不存在，请检查 DLL 版本。",
      "动态库内方法不存在，请检查 DLL 版本。", "动态库内方法不存在，请检查 DLL 版本。"}},
    {StatusCode::CallUnknownError,
     "CallUnknownError",
     {nullptr, "未知错误，支付失败。", "未知错误，角色创建失败。", "未知错误，游戏开始失败。"}},
};

int32_t Code(StatusCode status) { return static_cast<int32_t>(status); }

const StatusRow* RowOf(StatusCode status) {
  for (const StatusRow& row : StatusRows) {
    if (row.code == status) return &row;
  }
  return nullptr;
}

}  // namespace

StatusCode SelvikSDKHelper::InitSdk(const std::string& userId, int32_t gameId, const std::string& token,
                                    int32_t serverOrder) {
  const OwnedGoString user(userId);
  const OwnedGoString sign(token);
  return CallLibrary("Init_selvik_gamesdk", user.Get(), gameId, sign.Get(), serverOrder);
}

StatusCode SelvikSDKHelper::Pay(const std::string& userId, int32_t gameId, int32_t serverOrder,
                                const std::string& money, const std::string& extra, const std::string& orderId) {
  const OwnedGoString user(userId);
  const OwnedGoString amount(money);
  const OwnedGoString extraParam(extra);
  const OwnedGoString order(orderId);
  return CallLibrary("Pay", user.Get(), gameId, serverOrder, amount.Get(), extraParam.Get(), order.Get());
}

StatusCode SelvikSDKHelper::CreateRole(const std::string& userId, int32_t gameId, int32_t serverOrder) {
  const OwnedGoString user(userId);
  return CallLibrary("Activate", user.Get(), gameId, serverOrder);
}

StatusCode SelvikSDKHelper::StartGame(const std::string& userId, int32_t gameId, int32_t serverOrder) {
  const OwnedGoString user(userId);
  // Entry point names are matched exactly, upper and lower case included, so this spelling has to
  // stay as it is.
  return CallLibrary("Startgame", user.Get(), gameId, serverOrder);
}

SelvikSDK& SelvikSDK::Instance() { return PCIntegration::Instance<SelvikSDK>("SelvikSDK"); }

// Answers the text and whether it is an error. NetworkError for a payment gives its own line;
// Adult has a row but no line and gives the generic text ending in "Adult"; a status without a row
// ends in its number. A null line makes the result an error whatever the status, even for
// CallSuccess with Call::Init.
std::pair<std::string, bool> SelvikSDK::StatusLine(StatusCode status, Call call) {
  const StatusRow* row = RowOf(status);
  const char* line = row ? row->lines[static_cast<size_t>(call)] : nullptr;
  if (line) return {line, status != StatusCode::CallSuccess};
  const std::string code = row ? std::string(row->name) : std::to_string(static_cast<int32_t>(status));
  return {Format("未知错误，错误码：{0}", code), true};
}

void SelvikSDK::Report(StatusCode status, Call call) {
  const auto [line, error] = StatusLine(status, call);
  if (error) return Qelua::DebugLog::Error(line);
  Qelua::DebugLog::Info(line);
  if (call == Call::Pay) Qelua::DebugLog::Info("支付成功");
}

void SelvikSDK::Init() {
  // Placed before the guard, so each call sets the window size again while the login runs once.
  Screen::SetResolution(1920, 1080, false);
  if (std::exchange(isInit, true)) return Qelua::DebugLog::Info("SelvikSDK Init twice");
  const std::vector<std::string>& words = Application::Info().arguments;
  // A view into the application's own argument list, with no copy. The empty case is split off
  // because subspan(1) needs at least one element.
  const std::span<const std::string> arguments =
      words.empty() ? std::span<const std::string>() : std::span(words).subspan(1);
  if (arguments.empty()) {
    Win32APIUtil::MessageBox("登录游戏失败，请关闭游戏后重新进入游戏", "");
    return Application::Quit();
  }
  // Only the first argument is parsed: "user_id=u1&game_id=12" gives two entries. A part that does
  // not split into exactly two pieces is skipped, and a repeated key keeps its last value.
  for (const std::string& part : Strings::Split(arguments[0], "&")) {
    const std::vector<std::string> pieces = Strings::Split(part, "=");
    if (pieces.size() == 2) loginParams[pieces[0]] = pieces[1];
  }
  // Stored before the login is tried, so -1 remains unless an answer in minutes replaces it below.
  // Adults and failed logins therefore leave -1.
  LaunchRecords::Store(LaunchRecords::MorlenLeftTime, -1);
  const StatusCode status = Start();
  // One number carries both a status and a playing time. Adult is compared first and wins whatever
  // its value; after that a number that is not negative is the minutes left, so 45 there stores
  // 45.
  const auto minutes = static_cast<int32_t>(status);
  if (status == StatusCode::Adult) {
    Qelua::DebugLog::Info("用户是成年人，可以正常游戏。");
    Qelua::DebugLog::Info("游戏开始！");
    // Only this branch fills loginArguments; the branch for limited time stores its record and
    // leaves the member alone.
    loginArguments = Strings::Join(arguments, "");
    LaunchRecords::Store(LaunchRecords::Morlen, loginArguments);
  } else if (minutes >= 0) {
    Qelua::DebugLog::Info(Format("游戏开始！剩余游戏时间：{0} 分钟。", minutes));
    std::string joined;
    for (const std::string& argument : arguments) joined += argument + ";";
    LaunchRecords::Store(LaunchRecords::Morlen, joined);
    LaunchRecords::Store(LaunchRecords::MorlenLeftTime, minutes);
  } else if (status == StatusCode::BanChildren) {
    Qelua::DebugLog::Error("未成年人不允许登录（不在晚上8-10点，或剩余游戏时长为0）。");
    Win32APIUtil::MessageBox("未成年人不允许登录，请在晚上8-10点之间登录，或确保剩余游戏时长大于0。", "");
    Application::Quit();
  } else {
    // The remaining negative statuses are just logged: no message box, no quit, and no Morlen
    // record is stored.
    Report(status, Call::Init);
  }
}

StatusCode SelvikSDK::Start() {
  // All five keys must be present, although "time" is merely checked for and not passed on. The
  // check also keeps operator[] below from adding empty entries to the map.
  for (const char* key : {"user_id", "game_id", "time", "server_id", "sign"}) {
    if (!loginParams.contains(key)) {
      Qelua::DebugLog::Error("Missing required login parameters!");
      return StatusCode::WrongParameter;
    }
  }
  // Numbers that are no 32-bit decimals are wrong parameters; the library is not asked.
  const std::optional<int> game = Strings::ParseInt(loginParams["game_id"]);
  const std::optional<int> server = Strings::ParseInt(loginParams["server_id"]);
  if (!game || !server) return StatusCode::WrongParameter;
  // Set before the library answers, so it stays in place even when the login is refused.
  gameId = *game;
  return SelvikSDKHelper::InitSdk(loginParams["user_id"], gameId, loginParams["sign"], *server);
}

void SelvikSDK::ReqSelvikPay(const std::string& userId, int32_t serverOrder, const std::string& money,
                             const std::string& extra, const std::string& orderId) {
  Qelua::DebugLog::Info("开始支付");
  // The user comes from the caller and is not compared with the login's user_id; the game id is
  // the one Start parsed.
  Report(SelvikSDKHelper::Pay(userId, gameId, serverOrder, money, extra, orderId), Call::Pay);
}

void SelvikSDK::OnUserCreateRole(const std::string& userId, int32_t serverOrder) {
  Qelua::DebugLog::Info("Selvik创建角色userId：" + userId + "serverOrder" + std::to_string(serverOrder));
  Report(SelvikSDKHelper::CreateRole(userId, gameId, serverOrder), Call::CreateRole);
}

void SelvikSDK::OnUserStartGame(const std::string& userId, int32_t serverOrder) {
  Qelua::DebugLog::Info("Selvik开始游戏userId：" + userId + "serverOrder" + std::to_string(serverOrder));
  Report(SelvikSDKHelper::StartGame(userId, gameId, serverOrder), Call::StartGame);
}

// The lambdas hand out plain 32-bit numbers in place of StatusCode. Pay is not registered here;
// ReqSelvikPay, registered with SelvikSDK, leads to it and adds the game id and the logging.
void SelvikSDKHelper::Describe(TypeBuilder<SelvikSDKHelper>& type) {
  // The library's file name, without its extension.
  type.StaticProperty("DllName", [] { return std::string(DllName); })
      .Static("InitSdk", [](const std::string& userId, int32_t gameId, const std::string& token,
                            int32_t serverOrder) { return Code(InitSdk(userId, gameId, token, serverOrder)); })
      .Static("CreateRole", [](const std::string& userId, int32_t gameId,
                               int32_t serverOrder) { return Code(CreateRole(userId, gameId, serverOrder)); })
      .Static("StartGame", [](const std::string& userId, int32_t gameId, int32_t serverOrder) {
        return Code(StartGame(userId, gameId, serverOrder));
      });
}

void SelvikSDK::Describe(TypeBuilder<SelvikSDK>& type) {
  type.StaticProperty("Instance", [] { return &Instance(); })
      .Field("isInit", &SelvikSDK::isInit)
      .Field("gameId", &SelvikSDK::gameId)
      .Method("Init", &SelvikSDK::Init)
      .Method("GetLoginArguments", &SelvikSDK::GetLoginArguments)
      .Method("ReqSelvikPay", &SelvikSDK::ReqSelvikPay)
      .Method("OnUserCreateRole", &SelvikSDK::OnUserCreateRole)
      .Method("OnUserStartGame", &SelvikSDK::OnUserStartGame);
}

}  // namespace Halcyra
