/*
 * Writes the role record as one line of JSON and describes its fields to the scripts. `GetJson`
 * fills a fixed template, with numbers put in as they are and texts passed through `Quoted`.
 */
#include "platform/android/ChannelUserInfo.h"

#include <fmt/format.h>

#include "engine/base/Json.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The result brings its own quotes, which is why the template has none around the texts. An absent
// text and an empty one both come out as "".
std::string Quoted(const std::optional<std::string>& text) { return Json(text.value_or("")).Dump(); }

}  // namespace

// Values meet their keys by position alone, so a member moved in the template has to move in the
// argument list too. Doubled braces are fmt's way to write a single one. A `CreateTime` of 5 is
// written as "5" with quotes from the template, whereas a `RoleLevel` of 5 is a bare 5.
std::string ChannelUserInfo::GetJson() const {
  // The Java side expects this layout to the letter, the missing blank before "ProductName" included.
  return fmt::format(
      R"({{"ZoneID": {}, "ZoneName": {}, "RoleID": {}, "RoleName": {}, "RoleLevel": {}, "Currency": {}, )"
      R"("Diamond": {}, "VIP": {}, "GuildName": {}, "UserID": {}, "CreateTime": "{}",)"
      R"("ProductName": {}, "ProductDesc": {}, "Ratio": {}, "paramStr": {}, "roleCapability": {}}})",
      ZoneID, Quoted(ZoneName), RoleID, Quoted(RoleName), RoleLevel, Currency, Diamond, VIP, Quoted(GuildName),
      Quoted(UserID), CreateTime, Quoted(ProductName), Quoted(ProductDesc), Quoted(Ratio), Quoted(paramStr),
      Quoted(RoleCapability));
}

void ChannelUserInfo::Describe(TypeBuilder<ChannelUserInfo>& type) {
  // These are the names the scripts use, set apart from the JSON keys: "RoleCapability" here is
  // "roleCapability" there.
  type.Constructor()
      .PublicField("ZoneID", &ChannelUserInfo::ZoneID)
      .PublicField("ZoneName", &ChannelUserInfo::ZoneName)
      .PublicField("RoleID", &ChannelUserInfo::RoleID)
      .PublicField("RoleName", &ChannelUserInfo::RoleName)
      .PublicField("RoleLevel", &ChannelUserInfo::RoleLevel)
      .PublicField("Currency", &ChannelUserInfo::Currency)
      .PublicField("Diamond", &ChannelUserInfo::Diamond)
      .PublicField("VIP", &ChannelUserInfo::VIP)
      .PublicField("GuildName", &ChannelUserInfo::GuildName)
      .PublicField("UserID", &ChannelUserInfo::UserID)
      .PublicField("CreateTime", &ChannelUserInfo::CreateTime)
      .PublicField("ProductName", &ChannelUserInfo::ProductName)
      .PublicField("ProductDesc", &ChannelUserInfo::ProductDesc)
      .PublicField("Ratio", &ChannelUserInfo::Ratio)
      .PublicField("paramStr", &ChannelUserInfo::paramStr)
      .PublicField("RoleCapability", &ChannelUserInfo::RoleCapability)
      .Method("GetJson", &ChannelUserInfo::GetJson);
}

}  // namespace Halcyra
