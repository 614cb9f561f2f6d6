/*
 * Keeps the launch arguments as a launch record, at most once per integration object. The shared
 * Init joins them with ";" for three classes that differ only in type and registered name. PCW58
 * joins them with spaces instead, cuts out the text between the outermost braces and picks a uid
 * from it. Both versions set isInit before they check the arguments, so a first call that fails is
 * not retried by a second one. PCWje stores no record and has no such guard.
 */
#include "platform/lobbies/ArgumentLobbies.h"

#include <cctype>

#include "engine/application/Application.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/DebugLog.h"
#include "platform/pc/LaunchRecords.h"
#include "platform/pc/Win32APIUtil.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The launch arguments after the program's path.
std::vector<std::string> LaunchArguments() {
  const std::vector<std::string>& words = Application::Info().arguments;
  // begin() + 1 is not valid on an empty list, hence the test. A list with just the program's path
  // also gives an empty result, so callers handle both cases alike.
  return words.empty() ? words : std::vector<std::string>(words.begin() + 1, words.end());
}

// The cast is needed because isalnum is undefined for negative values, which non-ASCII bytes have
// where char is signed.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

/// Drops every run of backslashes together with the double quote after it.
std::string WithoutEscapedQuotes(std::string_view text) {
  std::string plain;
  for (size_t index = 0; index < text.size();) {
    size_t end = index;
    while (end < text.size() && text[end] == '\\') ++end;
    // A run of backslashes goes only when a quote ends it: {\"uid\":\"7\"} becomes {uid:7}. Other
    // runs are copied whole, and a quote with no backslash before it stays.
    if (end > index && end < text.size() && text[end] == '"') {
      index = end + 1;
    } else if (end > index) {
      plain.append(text.substr(index, end - index));
      index = end;
    } else {
      plain.push_back(text[index++]);
    }
  }
  return plain;
}

}  // namespace

void ArgumentLobby::Init() {
  if (std::exchange(isInit, true)) return;
  hWnd = Win32APIUtil::GetProcessWnd();
  mallHwnd = 0;
  const std::vector<std::string> arguments = LaunchArguments();
  if (arguments.empty()) return Win32APIUtil::MessageBox("命令行参数缺失", "");
  std::string joined;
  for (const std::string& argument : arguments) joined += argument + ";";
  LaunchRecords::Store(LaunchRecords::Morlen, joined);
}

template <class T>
void ArgumentLobby::DescribeLobby(TypeBuilder<T>& type) {
  // The registered integration, made and registered on first use.
  type.StaticProperty("Instance", [] { return &T::Instance(); })
      .Field("isInit", &T::isInit)
      .Field("hWnd", &T::hWnd)
      .Field("mallHwnd", &T::mallHwnd)
      .Method("Init", &T::Init);
}

PCQe38& PCQe38::Instance() { return PCIntegration::Instance<PCQe38>("PCQe38"); }
void PCQe38::Describe(TypeBuilder<PCQe38>& type) { DescribeLobby(type); }
PCWpz& PCWpz::Instance() { return PCIntegration::Instance<PCWpz>("PCWpz"); }
void PCWpz::Describe(TypeBuilder<PCWpz>& type) { DescribeLobby(type); }
PCWbx& PCWbx::Instance() { return PCIntegration::Instance<PCWbx>("PCWbx"); }
void PCWbx::Describe(TypeBuilder<PCWbx>& type) { DescribeLobby(type); }

PCW58& PCW58::Instance() { return PCIntegration::Instance<PCW58>("PCW58"); }

void PCW58::Init() {
  if (std::exchange(isInit, true)) return;
  const std::vector<std::string> arguments = LaunchArguments();
  if (arguments.empty()) {
    Win32APIUtil::MessageBox("登录游戏失败，请关闭游戏后从桌面游戏图标进入游戏", "");
    return Application::Quit();
  }
  // An object with spaces in it arrives as several words; "{a:1," and "b:2}" become "{a:1, b:2}"
  // again.
  const std::string joined = Strings::Join(arguments, " ");
  const size_t open = joined.find('{');
  const size_t close = joined.rfind('}');
  // The outermost braces keep nested groups inside: "x {a:{b:1}} y" gives "{a:{b:1}}". The last
  // test refuses text such as "} {", where the length below would wrap round.
  if (open == std::string::npos || close == std::string::npos || close < open) {
    Win32APIUtil::MessageBox("未找到有效的json数据，请关闭重新登录", "");
    return Application::Quit();
  }
  const std::string object = joined.substr(open, close - open + 1);
  // The record keeps the escaped quotes; FindUid strips them from a copy of its own.
  LaunchRecords::Store(LaunchRecords::Morlen, object);
  uid = FindUid(object);
}

std::string PCW58::FindUid(const std::string& object) {
  // The pairs "key:value", where a value is a braced group without "}" inside or a run up to the next ",". Read by
  // hand, left to right, each match starting where the last one ended.
  const std::string text = WithoutEscapedQuotes(object);
  std::string found;
  size_t index = 0;
  while (index < text.size()) {
    if (!IsWordCharacter(text[index])) {
      ++index;
      continue;
    }
    size_t keyEnd = index;
    while (keyEnd < text.size() && IsWordCharacter(text[keyEnd])) ++keyEnd;
    // The check on keyEnd + 1 makes text[valueStart] below a valid read.
    if (keyEnd >= text.size() || text[keyEnd] != ':' || keyEnd + 1 >= text.size()) {
      ++index;
      continue;
    }
    const size_t valueStart = keyEnd + 1;
    size_t valueEnd = std::string::npos;
    if (text[valueStart] == '{') {
      const size_t brace = text.find('}', valueStart + 1);
      // An empty group "{}" or an unclosed brace does not count as a group and falls through to
      // the run up to the next comma.
      if (brace != std::string::npos && brace > valueStart + 1) valueEnd = brace + 1;
    }
    if (valueEnd == std::string::npos) {
      if (text[valueStart] == ',') {
        ++index;
        continue;
      }
      // find answers npos, the largest size_t, when no comma follows, so min then picks the end of
      // the text.
      valueEnd = std::min(text.find(',', valueStart), text.size());
    }
    // A later match overwrites an earlier one, and without a match the result is empty. A braced
    // value is skipped whole, so in "{uid:7,role:{uid:9}}" the inner key is not seen and the
    // answer is "7".
    if (text.compare(index, keyEnd - index, "uid") == 0) found = text.substr(valueStart, valueEnd - valueStart);
    index = valueEnd;
  }
  return found;
}

void PCW58::Describe(TypeBuilder<PCW58>& type) {
  type.StaticProperty("Instance", [] { return &Instance(); })
      .Field("isInit", &PCW58::isInit)
      .Field("uid", &PCW58::uid)
      .Method("Init", &PCW58::Init)
      .Method("DoPay", &PCW58::DoPay)
      .Method("DoSetCallbackLoginState", &PCW58::DoSetCallbackLoginState);
}

PCWje& PCWje::Instance() { return PCIntegration::Instance<PCWje>("PCWje"); }

void PCWje::Init() { hWnd = Win32APIUtil::GetProcessWnd(); }

void PCWje::OnLogin() { Qelua::DebugLog::Info("开始登录OnLogin"); }

void PCWje::Describe(TypeBuilder<PCWje>& type) {
  type.StaticProperty("Instance", [] { return &Instance(); })
      .Field("hWnd", &PCWje::hWnd)
      .Method("Init", &PCWje::Init)
      .Method("OnLogin", &PCWje::OnLogin);
}

}  // namespace Halcyra
