#pragma once

#include <cstdint>
#include <string>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The role record that the scripts fill and the channel SDK receives as one line of JSON. Every number starts at 0
/// and every text empty, which the record writes as an empty string.
struct ChannelUserInfo {
  static void Describe(Vell::TypeBuilder<ChannelUserInfo>& type);

  /// The sixteen members in their fixed order, as the Java side reads them.
  std::string GetJson() const;

  int32_t ZoneID = 0;
  std::string ZoneName;
  int32_t RoleID = 0;
  std::string RoleName;
  int32_t RoleLevel = 0;
  int32_t Currency = 0;
  int32_t Diamond = 0;
  int32_t VIP = 0;
  std::string GuildName;
  std::string UserID;
  int64_t CreateTime = 0;  ///< Written as a decimal number inside string quotes.
  std::string ProductName;
  std::string ProductDesc;
  std::string Ratio;
  std::string paramStr;
  std::string RoleCapability;  ///< Written under the key "roleCapability".
};

}  // namespace Halcyra
