#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// The login record that a lobby's web page sends.
struct LoginData {
  static void Describe(Vell::TypeBuilder<LoginData>& type);

  std::string uid;   ///< The user's id at the lobby.
  std::string time;  ///< When the lobby signed the record, as the lobby writes it.
  std::string fcm;   ///< The lobby's play-time restriction flag for a minor, as text.
  std::string sign;  ///< The lobby's signature over the record, which the game server checks.
};

/// Hears the login messages of a web page, on the object that a scene gives it; nothing in the client adds one. It
/// logs who logged in and keeps nothing of the record.
class ExternalInterface final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ExternalInterface>& type);

  /// Reads `jsonData` as a `LoginData` record and logs its uid. Throws when it is no such record.
  void AppLogin(const std::string& jsonData);
  /// The same, logging `user_id`.
  void webLogin(const std::string& user_id, const std::string& jsonData);  // NOLINT(readability-identifier-naming)

 private:
  static LoginData ReadLogin(const std::string& jsonData);
  static void LogLogin(const std::string& uid);
};

}  // namespace Halcyra
