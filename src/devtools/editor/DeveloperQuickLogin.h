#pragma once

#include <string>

namespace Halcyra {

/// The editor's quick-login settings, each one stored preference. The user name and server id are the ones the
/// developer login window reads and writes.
class DeveloperQuickLogin {
 public:
  static std::string UserName();
  static void SetUserName(const std::string& value);
  /// "1" when nothing is stored.
  static std::string ServerId();
  static void SetServerId(const std::string& value);
  static std::string Path();
  static void SetPath(const std::string& value);
  static std::string CommonPath();
  static void SetCommonPath(const std::string& value);
  static std::string DocPath();
  static void SetDocPath(const std::string& value);
  static std::string UiPath();
  static void SetUiPath(const std::string& value);
};

}  // namespace Halcyra
