#pragma once

#include <memory>
#include <string>

#include "platform/host/WindowSystem.h"
#include "platform/pc/PCIntegration.h"

namespace Vell {
class Task;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// The Orvo lobby's integration, which differs between its editions only in the lobby's game key and the message
/// shown when the lobby gives no game. `Init` waits two seconds, then asks the lobby's library ("OrvoGameEngine.dll")
/// to accept the game and hand over the game parameters, which become the launch record "orvo_launch_arguments";
/// for two seconds more it keeps the window from collapsing. A lobby that refuses the game, a missing library or
/// entry point, and parameters shorter than two bytes show the edition's message and quit.
class OrvoLobby : public PCIntegration, public std::enable_shared_from_this<OrvoLobby> {
 public:
  /// The edition's lobby game key and refusal message.
  struct Edition {
    std::string_view channel;
    std::string_view key;
    std::string_view message;
  };

  void Init() override;
  /// Tells the lobby's library that the game ends, once it has been started; also after a refused start.
  void GameExit() override;
  void ReqOrvoPay(const std::string& uid, const std::string& sKey, const std::string& amount, const std::string& strRid,
                  const std::string& strPid, const std::string& strExtscp, const std::string& strPayKey) override;
  std::string GetLoginArguments() const override { return loginArguments; }
  /// The lobby's parent window; the lobby names none, so it is always 0.
  WindowHandle GetParentHandle() const { return parentHandle; }
  /// The library's handle, loading it when need be; null when it cannot be loaded.
  static void* LoadDLL();

 protected:
  template <class T>
  static void DescribeLobby(Vell::TypeBuilder<T>& type);

  /// The edition of this start.
  virtual const Edition& CurrentEdition() const = 0;

 private:
  struct Library;
  /// The rest of the start, on later frames.
  static Vell::Task Start(std::weak_ptr<OrvoLobby> weak);

  /// The rest of the start after the first wait: asks the lobby to accept the game and takes its parameters. False
  /// when the game quits.
  bool AskLobby();
  /// Gives up with the edition's message.
  void Refuse() const;
  /// Resets a window that has collapsed to 100 pixels or less.
  void GuardSize() const;

  bool isInit = false;            ///< Whether `Init` has started the lobby; later calls only guard the window's size.
  intptr_t m_pNativeObject = 0;   ///< The lobby's handle for this game; 0 before the lobby accepted it and after exit.
  WindowHandle parentHandle = 0;  ///< Never set: always 0.
  int32_t curWidth = 1334;     ///< The window's width in pixels at the latest `Init`; a collapsed window gets it back.
  int32_t curHeight = 768;     ///< The window's height in pixels at the latest `Init`.
  std::string loginArguments;  ///< The lobby's game parameters: kept in memory only.
  std::shared_ptr<const Library> library;
  const Edition* edition = nullptr;
};

/// The Orvo lobby of the channel "wov".
class OrvoSDK final : public OrvoLobby {
 public:
  static void Describe(Vell::TypeBuilder<OrvoSDK>& type);
  /// The registered integration, made and registered on first use.
  static OrvoSDK& Instacne();

 private:
  const Edition& CurrentEdition() const override;
};

/// The Orvo lobby of the channels "wmq" and "wo6", chosen by the channel code when `Init` starts.
class OrvoWmqSDK final : public OrvoLobby {
 public:
  static void Describe(Vell::TypeBuilder<OrvoWmqSDK>& type);
  /// The registered integration, made and registered on first use.
  static OrvoWmqSDK& Instacne();

 private:
  const Edition& CurrentEdition() const override;
};

}  // namespace Halcyra
