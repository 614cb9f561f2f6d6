#pragma once

#include <string>

#include "platform/pc/PCIntegration.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The Tovesk launcher's integration ("wtv" and "wtz", which differ only in the game's id at the launcher, the
/// setting `toveskGameId` or `tovesk2GameId`). The launch arguments become the launch record and give the user id;
/// the launcher's library ("ToveskGameLauncher.dll") then authenticates the user, and a refusal, or a missing library,
/// quits. Pay and reports go to the library when it is there and do nothing otherwise.
class ToveskLobby : public PCIntegration {
 public:
  void Init() override;
  /// Has the launcher open its payment page at that address for the user.
  void Pay(const std::string& url) override;
  /// Tells the launcher that the user still plays this game; logs when the library lacks the call.
  void ReportHeartBeat() override;
  /// Tells the launcher that the user has started playing this game.
  void ReportPlayGame() override;
  /// Hands the launcher a game event of that kind, with its detail text.
  void Report(int32_t actionType, const std::string& parameter) override;

  std::string UserId() const { return userId; }
  /// The game's id at the launcher.
  std::string GameId() const;

 protected:
  template <class T>
  static void DescribeLobby(Vell::TypeBuilder<T>& type);

  /// The setting that holds the game's id.
  virtual const char* GameIdSetting() const = 0;

  bool isInit = false;         ///< Whether `Init` has run; it runs once, later calls do nothing.
  std::string userId;          ///< The value of the first launch argument "userId=…"; empty when there is none.
  std::string loginArguments;  ///< Kept in memory only; only "wtz" hands it to the scripts.
};

/// The Tovesk launcher of the channel "wtv".
class ToveskSDK final : public ToveskLobby {
 public:
  static void Describe(Vell::TypeBuilder<ToveskSDK>& type);
  /// The registered integration, made and registered on first use.
  static ToveskSDK& Instance();

 private:
  const char* GameIdSetting() const override { return "toveskGameId"; }
};

/// The Tovesk launcher of the channel "wtz", which also gives the scripts the joined launch arguments.
class Tovesk2SDK final : public ToveskLobby {
 public:
  static void Describe(Vell::TypeBuilder<Tovesk2SDK>& type);
  /// The registered integration, made and registered on first use.
  static Tovesk2SDK& Instance();

  std::string GetLoginArguments() const override { return loginArguments; }

 private:
  const char* GameIdSetting() const override { return "tovesk2GameId"; }
};

}  // namespace Halcyra
