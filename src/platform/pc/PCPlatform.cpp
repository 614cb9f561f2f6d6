/*
 * Picks the PC channel from the product name and routes start, frame, exit and lobby calls to the
 * integrations registered by name. InitPCChannel reads the code, stores the launch records and
 * only then starts the channel, because the later steps go by PCChannelId. Start and exit take
 * their integrations from the Channels table, while the other calls choose theirs in code.
 * Integrations are looked up anew at each call, and a missing one turns the call into nothing or
 * an empty result.
 */
#include "platform/pc/PCPlatform.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/application/Application.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/DebugLog.h"
#include "platform/pc/LaunchRecords.h"
#include "platform/pc/PCIntegration.h"
#include "platform/pc/Win32APIUtil.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// What one channel starts and ends; a channel not listed starts and ends only the embedded web page.
struct ChannelRow {
  std::array<std::string_view, 4> codes;
  // Names are called in the order listed; unused places are empty and Each skips them.
  std::array<std::string_view, 2> start;
  std::array<std::string_view, 2> exit;
};

constexpr std::string_view WebView = "EmbedWebView";

// The exit list is separate and not derived from the start list: "w73" ends its two in reverse
// order, while "wtv" starts ToveskSDK and ends only the web page.
constexpr ChannelRow Channels[] = {
    {{"wov"}, {"OrvoSDK"}, {"OrvoSDK"}},
    {{"wmq", "wo6"}, {"OrvoWmqSDK"}, {"OrvoWmqSDK"}},
    {{"w73"}, {WebView, "MsgVesskHandler"}, {"MsgVesskHandler", WebView}},
    {{"wbx"}, {"PCWbx"}, {WebView}},
    {{"wqe"}, {"PCQe38", WebView}, {WebView}},
    {{"w58"}, {"PCW58", WebView}, {WebView}},
    {{"wpz"}, {"PCWpz", WebView}, {WebView}},
    {{"wtv"}, {"ToveskSDK"}, {WebView}},
    {{"wtz"}, {"Tovesk2SDK"}, {WebView}},
    {{"wsk"}, {"SelvikSDK"}, {WebView}},
    {{"wtk", "w2k"}, {"SocketMsg"}, {"SocketMsg"}},
    {{"wvt"}, {"VantorSDK"}, {"VantorSDK"}},
};

constexpr ChannelRow OtherChannels = {{}, {WebView}, {WebView}};

// The code must not be empty, since an empty one would match the unused places of the first row.
// PCChannelId meets this by starting as "win", which has no row and so gets OtherChannels.
const ChannelRow& RowOf(std::string_view code) {
  for (const ChannelRow& row : Channels) {
    if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end()) return row;
  }
  return OtherChannels;
}

// The callback is a plain function pointer, so the lambdas passed here cannot capture anything.
void Each(std::span<const std::string_view> names, void (*call)(PCIntegration& integration)) {
  for (const std::string_view name : names) {
    if (name.empty()) continue;
    if (PCIntegration* integration = PCIntegration::Find(std::string(name))) call(*integration);
  }
}

PCIntegration* Named(std::string_view name) { return PCIntegration::Find(std::string(name)); }

/// The integration that serves the Tovesk calls on this channel, or null.
PCIntegration* Tovesk() {
  // The callers are static and have no channel at hand, so the instance is asked which of the two
  // integrations applies.
  const PCPlatform& platform = PCPlatform::Instance();
  if (platform.IsTovesk()) return Named("ToveskSDK");
  if (platform.IsTovesk2()) return Named("Tovesk2SDK");
  return nullptr;
}

/// The whole command line: the arguments separated by blanks, any that holds a blank or a quote in quotes.
std::string CommandLine() {
  std::string line;
  for (const std::string& argument : Application::Info().arguments) {
    if (!line.empty()) line += ' ';
    // An empty argument is quoted too, or it would vanish from the line: game.exe, "a b" and an
    // empty one give game.exe "a b" "".
    const bool quoted = argument.empty() || argument.find_first_of(" \t\"") != std::string::npos;
    line += quoted ? '"' + Strings::Replace(argument, "\"", "\\\"") + '"' : argument;
  }
  return line;
}

}  // namespace

PCPlatform& PCPlatform::Instance() { return Singleton<PCPlatform>::Instance(); }

void PCPlatform::InitPCChannel() {
  // The flag is set before the work starts, so a call made during start-up returns at once as
  // well.
  if (std::exchange(initialised, true)) return;
  ReadChannelCode();
  // The records are stored before any integration's Init runs, so they are already in place by
  // then.
  StoreLaunchRecords();
  ExecutePCChannelLogic();
}

void PCPlatform::ReadChannelCode() {
  const std::string& product = Application::ProductName();
  // The name must split into exactly two parts: "My_Game_w61" gives three and leaves the code at
  // "win".
  const std::vector<std::string> parts = Strings::Split(product, "_");
  // A code's length is counted in characters as the product name shows them, not in bytes.
  if (parts.size() == 2 && Utf::Length16(parts[1]) == 3) PCChannelId = parts[1];
  // This name has no underscore and yields no code above, so it is given the code of the SelvikSDK
  // row directly.
  if (product == "wmtq") PCChannelId = "wsk";
  Qelua::DebugLog::Info("PCChannelId:" + PCChannelId);
}

void PCPlatform::StoreLaunchRecords() {
  const std::vector<std::string>& words = Application::Info().arguments;
  // The first word is left out. The empty case is handled apart because subspan(1) of an empty
  // span is undefined.
  const std::span<const std::string> arguments =
      words.empty() ? std::span<const std::string>() : std::span(words).subspan(1);
  if ((IsZentarel() || IsBrundel()) && !arguments.empty()) {
    std::string joined;
    // Each argument is followed by a semicolon, the last one too: "a" and "b" give "a;b;".
    for (const std::string& argument : arguments) joined += argument + ";";
    LaunchRecords::Store(LaunchRecords::Morlen, joined);
  }
  // Without a second launch argument the marker carries nothing, and start-up goes on.
  if (IsMorlenLoader(CommandLine()) && arguments.size() >= 2) {
    // The index counts from after the first word, so for game.exe IsMorlenLoader abc this is
    // "abc". It also replaces a joined record stored just above under the same key.
    loginArguments = arguments[1];
    LaunchRecords::Store(LaunchRecords::Morlen, loginArguments);
  }
}

std::string PCPlatform::WindowTitle() const {
  // An empty title makes ExecutePCChannelLogic leave the window's text alone; these codes would
  // otherwise fall through to the default title.
  if (IsOrvoBrowser() || IsWMQBrowser()) return {};
  static constexpr std::string_view mirethal[] = {"wtk", "wsk", "wtz", "wvt", "wbj", "w61"};
  if (std::find(std::begin(mirethal), std::end(mirethal), PCChannelId) != std::end(mirethal)) return "Mirethal";
  if (PCChannelId == "w2k") return "Quillspire";
  if (PCChannelId == "wg2" || PCChannelId == "wgu") return "Talvenor高爆版";
  return "Talvenor";
}

// The initialised flag does not guard this method, which is also registered for reflection. Each
// call sets the title and runs Init again, so an integration's Init must bear repetition.
void PCPlatform::ExecutePCChannelLogic() {
  if (const std::string title = WindowTitle(); !title.empty()) Win32APIUtil::SetWindowText(title);
  Each(RowOf(PCChannelId).start, [](PCIntegration& integration) { integration.Init(); });
}

void PCPlatform::Update() {
  if (IsTarskGame()) return;
  // The frame does not go by the Channels table: VantorSDK gets it on "wvt" and the web page
  // elsewhere, so an integration that is merely listed under start gets no Update.
  Each(std::array{IsVantor() ? std::string_view("VantorSDK") : WebView},
       [](PCIntegration& integration) { integration.Update(); });
}

void PCPlatform::GameExit() {
  // The row is looked up again here, so a code changed since the start would end another channel's
  // integrations.
  Each(RowOf(PCChannelId).exit, [](PCIntegration& integration) { integration.GameExit(); });
}

std::string PCPlatform::GetLoginArguments() const {
  const char* name = IsWMQBrowser()    ? "OrvoWmqSDK"
                     : IsOrvoBrowser() ? "OrvoSDK"
                     : IsTovesk2()     ? "Tovesk2SDK"
                     : IsSelvik()      ? "SelvikSDK"
                                       : nullptr;
  if (!name) return loginArguments;
  const PCIntegration* integration = Named(name);
  // An unregistered integration gives an empty text here, not the launcher's loginArguments.
  return integration ? integration->GetLoginArguments() : std::string();
}

void PCPlatform::OnLogin() {
  if (!IsVessk()) return;
  if (PCIntegration* integration = Named("MsgVesskHandler")) integration->OnLogin();
}

bool PCPlatform::IsDravikPc() const {
  return PCChannelId == "wg1" || PCChannelId == "wg4" || PCChannelId == "wg2" || PCChannelId == "wgu";
}

void PCPlatform::ReqOrvoPay(const std::string& uid, const std::string& sKey, const std::string& amount,
                            const std::string& strRid, const std::string& strPid, const std::string& strExtscp,
                            const std::string& strPayKey) {
  // No channel is checked: the request goes through wherever OrvoSDK is registered and is dropped
  // elsewhere.
  if (PCIntegration* orvo = Named("OrvoSDK")) orvo->ReqOrvoPay(uid, sKey, amount, strRid, strPid, strExtscp, strPayKey);
}

void PCPlatform::ReqWmqPay(const std::string& uid, const std::string& sKey, const std::string& amount,
                           const std::string& strRid, const std::string& strPid, const std::string& strExtscp,
                           const std::string& strPayKey) {
  // This lobby takes its payment through the same virtual call as OrvoSDK; only the registered
  // name differs.
  if (PCIntegration* wmq = Named("OrvoWmqSDK"))
    wmq->ReqOrvoPay(uid, sKey, amount, strRid, strPid, strExtscp, strPayKey);
}

void PCPlatform::ReqOmrithPay(const Qelua::LuaTable& paramsTable) {
  if (PCIntegration* omrith = Named("PCW58")) omrith->DoPay(paramsTable);
}

void PCPlatform::ReqToveskPay(const std::string& url) {
  if (PCIntegration* tovesk = Tovesk()) tovesk->Pay(url);
}

void PCPlatform::ToveskHeartBeatReport() {
  if (PCIntegration* tovesk = Tovesk()) tovesk->ReportHeartBeat();
}

void PCPlatform::ToveskStartGameReport() {
  if (PCIntegration* tovesk = Tovesk()) tovesk->ReportPlayGame();
}

void PCPlatform::ToveskEventReport(int32_t actionType, const std::string& parameter) {
  if (PCIntegration* tovesk = Tovesk()) tovesk->Report(actionType, parameter);
}

void PCPlatform::ReqSelvikPay(const std::string& userId, int32_t serverOrder, const std::string& money,
                              const std::string& extra, const std::string& orderId) {
  if (PCIntegration* selvik = Named("SelvikSDK")) selvik->ReqSelvikPay(userId, serverOrder, money, extra, orderId);
}

void PCPlatform::SelvikUserCreateReport(const std::string& userId, int32_t serverOrder) {
  if (PCIntegration* selvik = Named("SelvikSDK")) selvik->OnUserCreateRole(userId, serverOrder);
}

void PCPlatform::SelvikStartGameReport(const std::string& userId, int32_t serverOrder) {
  if (PCIntegration* selvik = Named("SelvikSDK")) selvik->OnUserStartGame(userId, serverOrder);
}

bool PCPlatform::CheckVantorPay() const {
  // The channel is tested before the lookup, so other channels answer false even if a VantorSDK is
  // registered.
  PCIntegration* vantor = IsVantor() ? Named("VantorSDK") : nullptr;
  return vantor && vantor->CheckPay();
}

std::string PCPlatform::GetPayArguments() const {
  PCIntegration* vantor = IsVantor() ? Named("VantorSDK") : nullptr;
  return vantor ? vantor->GetPayLaunchArgument() : std::string();
}

bool PCPlatform::IsMorlenLoader(const std::string& commandLine) {
  // This is a case-sensitive search for a substring, so the marker also counts inside a longer
  // argument.
  return commandLine.find("IsMorlenLoader") != std::string::npos;
}

void PCPlatform::Describe(TypeBuilder<PCPlatform>& type) {
  // The Tovesk and Selvik calls are registered as static, so they need no instance from the
  // caller, while those that read this object's state are methods.
  type.Constructor()
      .StaticProperty("Instance", [] { return &Instance(); })
      .Field("PCChannelId", &PCPlatform::PCChannelId)
      .Field("loginArguments", &PCPlatform::loginArguments)
      .Field("windowHandle", &PCPlatform::windowHandle)
      .Property("PCChannelId", &PCPlatform::GetPCChannelID)
      .Method("ExecutePCChannelLogic", &PCPlatform::ExecutePCChannelLogic)
      .Method("GetLoginArguments", &PCPlatform::GetLoginArguments)
      .Static("ReqToveskPay", &ReqToveskPay)
      .Static("ToveskHeartBeatReport", &ToveskHeartBeatReport)
      .Static("ToveskStartGameReport", &ToveskStartGameReport)
      .Static("ToveskEventReport", &ToveskEventReport)
      .Static("ReqSelvikPay", &ReqSelvikPay)
      .Static("SelvikUserCreateReport", &SelvikUserCreateReport)
      .Static("SelvikStartGameReport", &SelvikStartGameReport)
      .Method("CheckVantorPay", &PCPlatform::CheckVantorPay)
      .Method("GetPayArguments", &PCPlatform::GetPayArguments);
}

}  // namespace Halcyra
