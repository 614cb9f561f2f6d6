/*
 * Passes each setting straight to and from the stored preferences. No copy is held here, so the
 * next read sees what was last set, whoever set it.
 */
#include "devtools/editor/DeveloperQuickLogin.h"

#include "engine/application/Preferences.h"

namespace Halcyra {

using Vell::Preferences;

namespace {

// An empty stored value is treated like none at all: after the server id is set to "", it reads
// back as "1".
std::string Read(const char* key, const char* whenEmpty = "") {
  std::string value = Preferences::GetString(key);
  return value.empty() ? whenEmpty : value;
}

}  // namespace

// A getter and its setter are tied together only by the key text, so a key must be changed in
// both, and values stored under the old key are then no longer found.
std::string DeveloperQuickLogin::UserName() { return Read("quick_login_user_name"); }
void DeveloperQuickLogin::SetUserName(const std::string& value) {
  Preferences::SetString("quick_login_user_name", value);
}
std::string DeveloperQuickLogin::ServerId() { return Read("quick_login_server_id", "1"); }
void DeveloperQuickLogin::SetServerId(const std::string& value) {
  Preferences::SetString("quick_login_server_id", value);
}
std::string DeveloperQuickLogin::Path() { return Read("quick_login_screen_shot_path"); }
void DeveloperQuickLogin::SetPath(const std::string& value) {
  Preferences::SetString("quick_login_screen_shot_path", value);
}
std::string DeveloperQuickLogin::CommonPath() { return Read("kv47_common_path"); }
void DeveloperQuickLogin::SetCommonPath(const std::string& value) { Preferences::SetString("kv47_common_path", value); }
std::string DeveloperQuickLogin::DocPath() { return Read("kv47_doc_path"); }
void DeveloperQuickLogin::SetDocPath(const std::string& value) { Preferences::SetString("kv47_doc_path", value); }
std::string DeveloperQuickLogin::UiPath() { return Read("kv47_ui_path"); }
void DeveloperQuickLogin::SetUiPath(const std::string& value) { Preferences::SetString("kv47_ui_path", value); }

}  // namespace Halcyra
