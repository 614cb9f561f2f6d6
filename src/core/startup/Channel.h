#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"
#include "lua/LuaTable.h"

namespace Halcyra {

/// What start-up and the scripts ask of the publishing channel and the PC lobby, which live in higher modules.
/// app/Wiring.cpp fills the slots; an empty one gives empty text or does nothing.
struct Channel : Vell::Singleton<Channel> {
  /// A payment through a PC lobby's pay window, with its seven texts in this order.
  using PayRequest = Vell::Callback<void(const std::string& uid, const std::string& sKey, const std::string& amount,
                                         const std::string& strRid, const std::string& strPid,
                                         const std::string& strExtscp, const std::string& strPayKey)>;

  Vell::Callback<std::string()> id;
  Vell::Callback<std::string()> encryptKey;  ///< Decimal bytes separated by commas.
  Vell::Callback<std::string()> initUrl;     ///< Comma-separated addresses; the last one is the hot-fix query's.
  Vell::Callback<std::string()> initData;    ///< The channel's initial data, passed on to the hot-fix query.
  Vell::Callback<std::string()> deviceId;

  // The PC edition's lobby.
  Vell::Callback<std::string()> pcChannelId;  ///< Three letters; "win" for the plain Windows edition.
  PayRequest reqOrvoPay;
  PayRequest reqWmqPay;
  Vell::Callback<void(const Qelua::LuaTable& paramsTable)> reqOmrithPay;
  Vell::Action onLogin;
};

}  // namespace Halcyra
