#pragma once

#include <string>

#include "lua/LuaTable.h"
#include "platform/host/WindowSystem.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

class PCIntegration;

/// The PC edition's channel: finds the channel code in the product name ("Game_w61" gives "w61"), gives the game's
/// window the edition's title, starts the channel's lobby integration and hands it the frame and the exit, and
/// passes on the scripts' login, pay and report calls. The program calls `InitPCChannel` once at start, `Update`
/// every frame and `GameExit` at exit. Main thread only.
class PCPlatform {
 public:
  static void Describe(Vell::TypeBuilder<PCPlatform>& type);

  /// The process-wide instance, made on first use; it ends with the engine.
  static PCPlatform& Instance();

  /// Finds the channel code and the launch records, then runs `ExecutePCChannelLogic`. Later calls do nothing.
  void InitPCChannel();
  bool IsChannelInitialised() const { return initialised; }
  /// Sets the window title and starts the channel's integration.
  void ExecutePCChannelLogic();
  void Update();
  void GameExit();

  std::string GetPCChannelID() const { return PCChannelId; }
  /// The login record for the game server: the channel lobby's for the Orvo, "wtz" and Selvik channels, else the
  /// one that the launcher marker passed; empty when there is none.
  std::string GetLoginArguments() const;
  WindowHandle GetParentHandle() const { return windowHandle; }
  void OnLogin();
  /// The channel's window title; empty for the lobbies that keep the title they had.
  std::string WindowTitle() const;

  static void ReqOrvoPay(const std::string& uid, const std::string& sKey, const std::string& amount,
                         const std::string& strRid, const std::string& strPid, const std::string& strExtscp,
                         const std::string& strPayKey);
  static void ReqWmqPay(const std::string& uid, const std::string& sKey, const std::string& amount,
                        const std::string& strRid, const std::string& strPid, const std::string& strExtscp,
                        const std::string& strPayKey);
  static void ReqOmrithPay(const Qelua::LuaTable& paramsTable);
  /// Has the Tovesk launcher open its payment page at that address; does nothing on other channels.
  static void ReqToveskPay(const std::string& url);
  /// Tells the Tovesk launcher that the game still runs; does nothing on other channels.
  static void ToveskHeartBeatReport();
  /// Tells the Tovesk launcher that the player has started playing; does nothing on other channels.
  static void ToveskStartGameReport();
  /// Hands the Tovesk launcher a game event of that kind with its detail text; does nothing on other channels.
  static void ToveskEventReport(int32_t actionType, const std::string& parameter);
  /// A payment through the Selvik library: the user, the game server's number, the sum as text, a text passed back
  /// with the order, and the game's order id. Does nothing unless the Selvik integration has started.
  static void ReqSelvikPay(const std::string& userId, int32_t serverOrder, const std::string& money,
                           const std::string& extra, const std::string& orderId);
  /// Reports to the Selvik library that the user created a role on that game server.
  static void SelvikUserCreateReport(const std::string& userId, int32_t serverOrder);
  /// Reports to the Selvik library that the user started playing on that game server.
  static void SelvikStartGameReport(const std::string& userId, int32_t serverOrder);
  /// Whether the Vantor store started the game to finish a payment; always false elsewhere.
  bool CheckVantorPay() const;
  /// The launch text of such a payment start; empty elsewhere.
  std::string GetPayArguments() const;

  /// True when the command line holds the launcher marker "IsMorlenLoader".
  static bool IsMorlenLoader(const std::string& commandLine);
  bool IsOrvoBrowser() const { return PCChannelId == "wov"; }
  bool IsWMQBrowser() const { return PCChannelId == "wmq" || PCChannelId == "wo6"; }
  bool IsVessk() const { return PCChannelId == "w73"; }
  bool IsDravikPc() const;
  bool IsWn1() const { return PCChannelId == "wn1"; }
  bool IsWn4() const { return PCChannelId == "wn4"; }
  bool IsZentarel() const { return PCChannelId == "wzt"; }
  bool IsBrundel() const { return PCChannelId == "w61"; }
  bool IsWBXChanne() const { return PCChannelId == "wbx"; }
  bool IsQE38() const { return PCChannelId == "wqe"; }
  bool IsW58() const { return PCChannelId == "w58"; }
  bool IsPellane() const { return PCChannelId == "wpz"; }
  bool IsTovesk() const { return PCChannelId == "wtv"; }
  bool IsTovesk2() const { return PCChannelId == "wtz"; }
  bool IsSelvik() const { return PCChannelId == "wsk"; }
  bool IsTarskGame() const { return PCChannelId == "wtk" || PCChannelId == "w2k"; }
  bool IsVantor() const { return PCChannelId == "wvt"; }

 private:
  void ReadChannelCode();
  void StoreLaunchRecords();

  /// The three-letter channel code from the product name, such as "wov"; "win" when the name carries none.
  std::string PCChannelId = "win";
  std::string loginArguments;     ///< Set only by the launcher marker.
  WindowHandle windowHandle = 0;  ///< The parent window of the game's; never set, so always 0.
  bool initialised = false;
};

}  // namespace Halcyra
