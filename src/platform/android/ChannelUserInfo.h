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

  int32_t ZoneID = 0;
  std::optional<std::string> ZoneName;
  int32_t RoleID = 0;
  std::optional<std::string> RoleName;
  int32_t RoleLevel = 0;
  int32_t Currency = 0;
  int32_t Diamond = 0;
  int32_t VIP = 0;
  std::optional<std::string> GuildName;
  std::optional<std::string> UserID;
  int64_t CreateTime = 0;  ///< Written as a decimal number inside string quotes.
  std::optional<std::string> ProductName;
  std::optional<std::string> ProductDesc;
  std::optional<std::string> Ratio;
  std::optional<std::string> paramStr;
  std::optional<std::string> RoleCapability;  ///< Written under the key "roleCapability".
};

}  // namespace Halcyra
