#include "core/startup/HotFix.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "core/facade/WebCalls.h"
#include "core/packaged/EncryptMgr.h"
#include "core/startup/Channel.h"
#include "core/startup/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/application/Settings.h"
#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/web/WebRequest.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr const char* VersionKey = "GameRootPackageVersion";
constexpr const char* CachedManifest = "BundleCache/LuaAssetBundle/LuaAssetBundle.lua";

/// The installer is the platform's; a desktop client has none to name.
constexpr const char* InstallerName = "";

std::string OperatingSystem() { return Application::Info().edition == Edition::Windows ? "windows" : "android"; }

std::string LastItem(const std::string& list) {
  const size_t comma = list.rfind(',');
  return comma == std::string::npos ? list : list.substr(comma + 1);
}

/// The gate of the PC channel: one for the plain Windows editions, another for the lobbies'.
std::string GateAddress(const std::string& pcChannel) {
  return pcChannel == "win" || pcChannel == "wi7" ? Settings::Get("hotfixGate", "")
                                                  : Settings::Get("hotfixLobbyGate", "");
}

std::string InitDataBase64() { return ToBase64(Channel::Instance().initData()); }

/// The most bytes of the query's answer, of the fix code and of its signature.
uint64_t AnswerLimit() {
  constexpr int64_t fallback = int64_t{16} << 20;
  return static_cast<uint64_t>(std::max<int64_t>(1, Settings::Get<int64_t>("hotfixAnswerLimit", fallback)));
}

}  // namespace

QueryData QueryData::DecodeJson(const std::string& json) {
  const Json answer = Json::Parse(json, "the hot-fix answer");
  QueryData data;
  const Json* params = answer.Find("param_list");
  if (!params || !params->IsObject()) return data;
  data.hasParamList = true;
  if (const Json* url = params->Find("update_url"); url && url->IsText()) data.update_url = url->AsText();
  if (const Json* url = params->Find("update_url2"); url && url->IsText()) data.update_url2 = url->AsText();
  const Json* switches = params->Find("switch_list");
  if (!switches || !switches->IsObject()) return data;
  data.hasSwitchList = true;
  if (const Json* open = switches->Find("open_fix"); open && open->IsBool()) data.open_fix = open->AsBool();
  return data;
}

bool QueryData::IsEmpty(const QueryData& data) {
  return !data.hasParamList || !data.hasSwitchList || !data.open_fix || data.update_url.empty();
}

void HotFix::CheckPackageVersion() {
  HotFix& self = Instance();
  if (self.checkedVersion) return;
  self.checkedVersion = true;

  const std::string& version = Application::Version();
  if (version.empty()) {
    Log::Error(fmt::format("Application Version is null {} {}", Application::ProductName(), InstallerName));
    return;
  }
  const std::string stored = Preferences::GetString(VersionKey);
  if (!stored.empty() && stored == version) return;

  bool deleted = false;
  try {
    deleted = DelLuaCache();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[CheckPackageVersion]删除lua缓存失败 Message:{} OldVersion:{} NewVersion:{} ProductName:{}",
                           error.what(), stored, version, Application::ProductName()));
    return;  // The next process tries again.
  }
  Preferences::SetString(VersionKey, version);
  if (deleted) {
    Log::Error(fmt::format("[CheckPackageVersion]换包了删除缓存重启 OldVersion:{} NewVersion:{} ProductName:{}", stored,
                           version, Application::ProductName()));
  }
}

bool HotFix::DelLuaCache() {
  // Before the game starts no key is loaded, and a scrambled manifest would be looked for under its plain name.
  EncryptMgr::InitEncryptKey();
  const std::filesystem::path manifest =
      std::filesystem::path(Application::PersistentDataPath()) / EncryptMgr::GetEncryptPath(CachedManifest);
  if (!std::filesystem::exists(manifest)) return false;
  std::filesystem::remove(manifest);
  return true;
}

void HotFix::SendFixRequest() {
  HotFix& self = Instance();
  if (self.hasSendFixRequest) return;
  self.hasSendFixRequest = true;
  std::string url = GetFixQueryUrl();
  if (url.empty()) return;  // Nobody to ask.
  WebCalls::RequestGetUpTo(std::move(url), AnswerLimit(),
                           [](bool succ, const std::string& data) { OnFixRequestCallback(succ, data); });
}

std::string HotFix::GetFixQueryUrl() {
  const Channel& channel = Channel::Instance();
  std::string base = LastItem(channel.initUrl());
  if (base.empty()) base = Settings::Get("hotfixQueryUrl", "");
  std::string plat = channel.id();
  const std::string& pkg = Application::Version();
  const std::string device = channel.deviceId();
  const std::string os = OperatingSystem();

  if (Application::Info().edition == Edition::Windows) {
    plat = channel.pcChannelId();
    const std::string gate = GateAddress(plat);
    base = gate.empty() ? std::string() : fmt::format("{}/{}/query/index", gate, WebRequest::Escape(plat));
  }
  if (base.empty()) return {};

  // Each inserted value is escaped: an "&" in it would add a parameter, and a Base64 "+" would arrive as a blank.
  const bool withData = !Application::IsDevelopmentBuild() && !channel.initData().empty();
  if (base.find('?') == std::string::npos) {
    std::string url = fmt::format("{}?plat={}&pkg={}&device={}&os={}&speed=fast", base, WebRequest::Escape(plat),
                                  WebRequest::Escape(pkg), WebRequest::Escape(device), WebRequest::Escape(os));
    if (withData) url = fmt::format("{}&data={}", url, WebRequest::Escape(InitDataBase64()));
    return url;
  }
  using Strings::Replace;
  std::string url = Replace(base, "{{plat}}", WebRequest::Escape(plat));
  url = Replace(url, "{{pkg}}", WebRequest::Escape(pkg));
  url = Replace(url, "{{asset}}", "");
  url = Replace(url, "{{device}}", WebRequest::Escape(device));
  url = Replace(url, "{{os}}", WebRequest::Escape(os));
  url = Replace(url, "{{speed}}", "fast");
  if (withData) url = Replace(url, "{{data}}", WebRequest::Escape(InitDataBase64()));
  return url;
}

void HotFix::OnFixRequestCallback(bool succ, const std::string& data) {
  if (!succ || data.empty()) return;
  const QueryData query = QueryData::DecodeJson(data);
  if (QueryData::IsEmpty(query)) return;
  std::string base = query.update_url;
  if (!query.update_url2.empty() && Random::Range(0, INT_MAX) % 2 == 0) base = query.update_url2;

  const std::string codeUrl = WebRequest::Join(base, "fixcode.lua");
  const auto onCode = [codeUrl, data](bool codeArrived, const std::string& code) {
    if (!codeArrived || code.empty()) return;
    // A missing signature fails the check, which logs it; it does not pass for a failed download.
    const auto onSignature = [code, data](bool signatureArrived, const std::string& signature) {
      OnFixCodeCallback(true, code, signatureArrived ? signature : std::string(), data);
    };
    WebCalls::RequestGetUpTo(codeUrl + ".sig", AnswerLimit(), onSignature);
  };
  WebCalls::RequestGetUpTo(codeUrl, AnswerLimit(), onCode);
}

void HotFix::OnFixCodeCallback(bool succ, const std::string& code, const std::string& signature,
                               const std::string& queryData) {
  GameRoot* root = GameRoot::Instance();
  if (!succ || code.empty() || !root || !root->GetLuaState()) return;
  try {
    const std::optional<std::string> key = FromHex(Settings::Get("hotfixPublicKey", ""));
    if (!key || key->empty()) throw Error("no fix code runs while the setting hotfixPublicKey is empty or no hex");
    if (!VerifyEd25519(*key, code, signature)) throw Error("fixcode.lua does not match its signature; it is not run");
    Qelua::LuaState& state = *root->GetLuaState();
    state.SetGlobal("QueryData", queryData);
    state.DoString(code, "LuaState");
  } catch (const std::exception& error) {
    Log::Error(fmt::format("FixCode Error: {}", error.what()));
  }
}

}  // namespace Halcyra
