/*
 * Parses a login record sent as JSON text and logs a user id, through two entry points that share
 * `ReadLogin` and `LogLogin`.
 */
#include "platform/webview/ExternalInterface.h"

#include "engine/base/Json.h"
#include "engine/reflect/Stored.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/DebugLog.h"

namespace Halcyra {

using namespace Vell;

LoginData ExternalInterface::ReadLogin(const std::string& jsonData) {
  LoadContext context("the web page's login record");
  return LoadAs<LoginData>(Json::Parse(jsonData, "the web page's login record"), context);
}

void ExternalInterface::LogLogin(const std::string& uid) {
  Qelua::DebugLog::Info("UID:" + uid);
  // Logs the name of the record's type, not its contents, so `time`, `fcm` and `sign` stay out of
  // the log.
  Qelua::DebugLog::Info("orvo_launch_arguments:" + std::string(TypeOf<LoginData>().Name()));
}

void ExternalInterface::AppLogin(const std::string& jsonData) { LogLogin(ReadLogin(jsonData).uid); }

void ExternalInterface::webLogin(const std::string& user_id, const std::string& jsonData) {
  // Called only so that a malformed record throws before anything is logged. The result is
  // dropped, and its `uid` is not compared with `user_id`.
  ReadLogin(jsonData);
  LogLogin(user_id);
}

void LoginData::Describe(TypeBuilder<LoginData>& type) {
  type.Constructor()
      .PublicField("uid", &LoginData::uid)
      .PublicField("time", &LoginData::time)
      .PublicField("fcm", &LoginData::fcm)
      .PublicField("sign", &LoginData::sign);
}

void ExternalInterface::Describe(TypeBuilder<ExternalInterface>& type) {
  type.Method("AppLogin", &ExternalInterface::AppLogin).Method("webLogin", &ExternalInterface::webLogin);
}

}  // namespace Halcyra
