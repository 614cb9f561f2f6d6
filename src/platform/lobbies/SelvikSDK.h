#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/OrderedMap.h"
#include "platform/pc/PCIntegration.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// How a text passes to the Selvik library: its UTF-8 bytes with a terminating zero, and their count without it.
struct GoString {
  const char* p = nullptr;
  std::ptrdiff_t n = 0;
};

/// The Selvik library's answer; 0 or more from the start-up call is a minor's remaining play time in minutes.
enum class StatusCode : int32_t {
  CallSuccess = 1,
  Adult = -1,
  BanChildren = -2,
  InitStatus = -10,
  NetworkError = -10000,
  WrongParameter = -10001,
  WrongSignature = -10002,
  VerifyFail = -10003,
  QueryVerificationFail = -10004,
  FilepathError = -11000,
  MethodNotFound = -11001,
  CallUnknownError = -12000,
};

/// The calls of the Selvik library ("selvik_clientgame_sdk") with plain texts. A missing library answers
/// `FilepathError`, a missing entry point `MethodNotFound`.
class SelvikSDKHelper {
 public:
  static void Describe(Vell::TypeBuilder<SelvikSDKHelper>& type);

  static constexpr const char* DllName = "selvik_clientgame_sdk";

  /// Starts the library for the user, with the signature from the launch arguments as `token`; to scripts, the
  /// status as a number.
  static StatusCode InitSdk(const std::string& userId, int32_t gameId, const std::string& token, int32_t serverOrder);
  static StatusCode Pay(const std::string& userId, int32_t gameId, int32_t serverOrder, const std::string& money,
                        const std::string& extra, const std::string& orderId);
  /// Reports a role created on that game server; to scripts, the status as a number.
  static StatusCode CreateRole(const std::string& userId, int32_t gameId, int32_t serverOrder);
  /// Reports that the user started playing on that game server; to scripts, the status as a number.
  static StatusCode StartGame(const std::string& userId, int32_t gameId, int32_t serverOrder);
};

/// The Selvik game centre ("wsk"): the launch argument "user_id=…&game_id=…&time=…&server_id=…&sign=…" goes to the
/// library, whose answer tells an adult, a minor with minutes left, or a minor who may not play now (a message,
/// then quit). Other failures are logged and the game goes on. Pay and role reports go to the library too.
class SelvikSDK final : public PCIntegration {
 public:
  static void Describe(Vell::TypeBuilder<SelvikSDK>& type);
  /// The registered integration, made and registered on first use.
  static SelvikSDK& Instance();

  /// The step of each status line: which call it reports.
  enum class Call { Init, Pay, CreateRole, StartGame };
  /// The line that reports the status of that call, and whether it is an error.
  static std::pair<std::string, bool> StatusLine(StatusCode status, Call call);

  void Init() override;
  std::string GetLoginArguments() const override { return loginArguments; }
  /// Hands the payment to the library, for the game id of the launch, and logs how it went.
  void ReqSelvikPay(const std::string& userId, int32_t serverOrder, const std::string& money, const std::string& extra,
                    const std::string& orderId) override;
  /// Reports the new role to the library, and logs how it went.
  void OnUserCreateRole(const std::string& userId, int32_t serverOrder) override;
  /// Reports the start of play to the library, and logs how it went.
  void OnUserStartGame(const std::string& userId, int32_t serverOrder) override;

  int32_t GameId() const { return gameId; }

 private:
  StatusCode Start();
  static void Report(StatusCode status, Call call);

  bool isInit = false;  ///< Whether `Init` has run; it runs once, later calls only set the resolution again.
  Vell::OrderedMap<std::string, std::string> loginParams;  ///< Holds the signature: kept in memory only.
  int32_t gameId = 0;          ///< The "game_id" of the launch arguments; 0 until `Init` has read a valid one.
  std::string loginArguments;  ///< Kept in memory only.
};

}  // namespace Halcyra
