#pragma once

#include <string>

#include "platform/host/WindowSystem.h"
#include "platform/pc/PCIntegration.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// A lobby that only passes launch arguments ("wqe", "wpz", "wbx"): they become the launch record, each followed
/// by ";". Without any, a message says so and the game goes on.
class ArgumentLobby : public PCIntegration {
 public:
  void Init() override;

 protected:
  template <class T>
  static void DescribeLobby(Vell::TypeBuilder<T>& type);

  bool isInit = false;        ///< Whether `Init` has run; it runs once, later calls do nothing.
  WindowHandle hWnd = 0;      ///< Noted at `Init`; nothing reads it.
  WindowHandle mallHwnd = 0;  ///< The lobby's window; these lobbies name none, so it stays 0.
};

/// The lobby of the channel "wqe".
class PCQe38 final : public ArgumentLobby {
 public:
  static void Describe(Vell::TypeBuilder<PCQe38>& type);
  /// The registered integration, made and registered on first use.
  static PCQe38& Instance();
};

/// The lobby of the channel "wpz".
class PCWpz final : public ArgumentLobby {
 public:
  static void Describe(Vell::TypeBuilder<PCWpz>& type);
  /// The registered integration, made and registered on first use.
  static PCWpz& Instance();
};

/// The lobby of the channel "wbx".
class PCWbx final : public ArgumentLobby {
 public:
  static void Describe(Vell::TypeBuilder<PCWbx>& type);
  /// The registered integration, made and registered on first use.
  static PCWbx& Instance();
};

/// The lobby of the channel "w58", whose launch arguments carry a JSON-like object: the text from its first "{"
/// to the last "}" becomes the launch record. Without arguments, or without such an object, a message, then quit.
class PCW58 final : public PCIntegration {
 public:
  static void Describe(Vell::TypeBuilder<PCW58>& type);
  /// The registered integration, made and registered on first use.
  static PCW58& Instance();

  void Init() override;
  /// Does nothing: this lobby takes its payments outside the game.
  void DoPay(const Qelua::LuaTable& /*paramsTable*/) override {}
  /// Would tell the lobby how the login went; this lobby wants no word, so it does nothing.
  void DoSetCallbackLoginState() {}

  /// The value of the last "uid" key in the object's text, read with the lobby's loose key:value form.
  static std::string FindUid(const std::string& object);

 private:
  bool isInit = false;  ///< Whether `Init` has run; it runs once, later calls do nothing.
  std::string uid;      ///< Nothing reads it.
};

/// A further channel class: it notes the game's window and logs the login; nothing calls it.
class PCWje final : public PCIntegration {
 public:
  static void Describe(Vell::TypeBuilder<PCWje>& type);
  /// The registered integration, made and registered on first use.
  static PCWje& Instance();

  void Init() override;
  /// Only logs that the login has begun.
  void OnLogin() override;

 private:
  WindowHandle hWnd = 0;  ///< The game's window, noted at `Init`; 0 before. Nothing reads it.
};

}  // namespace Halcyra
