#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The role record that the scripts fill and the channel SDK receives as one line of JSON. Every number starts at 0
/// and every text absent (nil to the scripts, which may also set one to nil); an absent text is written as an empty
/// string.
struct ChannelUserInfo {
  static void Describe(Vell::TypeBuilder<ChannelUserInfo>& type);

  /// The sixteen members in their fixed order, as the Java side reads them.
  std::string GetJson() const;

  int32_t ZoneID = 0;                         ///< The game server (zone) that the role plays on.
  std::optional<std::string> ZoneName;        ///< That server's name as players see it.
  int32_t RoleID = 0;                         ///< The role's id on the game server.
  std::optional<std::string> RoleName;        ///< The role's name.
  int32_t RoleLevel = 0;                      ///< The role's level.
  int32_t Currency = 0;                       ///< The role's balance of the game's common currency.
  int32_t Diamond = 0;                        ///< The role's balance of the paid currency.
  int32_t VIP = 0;                            ///< The role's VIP rank; 0 for none.
  std::optional<std::string> GuildName;       ///< The role's guild; absent for none.
  std::optional<std::string> UserID;          ///< The player's account id at the channel, from its login record.
  int64_t CreateTime = 0;                     ///< Written as a decimal number inside string quotes.
  std::optional<std::string> ProductName;     ///< For `Pay`: the name of the product bought, as the channel shows it.
  std::optional<std::string> ProductDesc;     ///< For `Pay`: the product's description.
  std::optional<std::string> Ratio;           ///< For `Pay`: how much paid currency one unit of money buys, as text.
  std::optional<std::string> paramStr;        ///< Extra text passed through to the channel unchanged.
  std::optional<std::string> RoleCapability;  ///< Written under the key "roleCapability".
};

}  // namespace Halcyra
