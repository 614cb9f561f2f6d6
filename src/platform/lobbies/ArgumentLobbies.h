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

  bool isInit = false;
  WindowHandle hWnd = 0;  ///< Noted at `Init`; nothing reads it.
  WindowHandle mallHwnd = 0;
};

/// The lobby of the channel "wqe".
class PCQe38 final : public ArgumentLobby {
 public:
  static void Describe(Vell::TypeBuilder<PCQe38>& type);
  static PCQe38& Instance();
};

/// The lobby of the channel "wpz".
class PCWpz final : public ArgumentLobby {
 public:
  static void Describe(Vell::TypeBuilder<PCWpz>& type);
  static PCWpz& Instance();
};

/// The lobby of the channel "wbx".
class PCWbx final : public ArgumentLobby {
 public:
  static void Describe(Vell::TypeBuilder<PCWbx>& type);
  static PCWbx& Instance();
};

/// The lobby of the channel "w58", whose launch arguments carry a JSON-like object: the text from its first "{"
/// to the last "}" becomes the launch record. Without arguments, or without such an object, a message, then quit.
class PCW58 final : public PCIntegration {
 public:
  static void Describe(Vell::TypeBuilder<PCW58>& type);
  static PCW58& Instance();

  void Init() override;
  void DoPay(const Qelua::LuaTable& /*paramsTable*/) override {}
  void DoSetCallbackLoginState() {}

  /// The value of the last "uid" key in the object's text, read with the lobby's loose key:value form.
  static std::string FindUid(const std::string& object);

 private:
  bool isInit = false;
  std::string uid;  ///< Nothing reads it.
};

/// A further channel class: it notes the game's window and logs the login; nothing calls it.
class PCWje final : public PCIntegration {
 public:
  static void Describe(Vell::TypeBuilder<PCWje>& type);
  static PCWje& Instance();

  void Init() override;
  void OnLogin() override;

 private:
  WindowHandle hWnd = 0;
};

}  // namespace Halcyra
