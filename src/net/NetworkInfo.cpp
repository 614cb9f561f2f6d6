#include "net/NetworkInfo.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include "engine/base/ScopeExit.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

std::string NetworkInfo::GetMacAddress() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const Vell::ScopeExit release([first] { freeifaddrs(first); });

  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    const std::span<const unsigned char> bytes(link.sll_addr, link.sll_halen);
    if (!bytes.empty()) return fmt::format("{:02X}", fmt::join(bytes, ""));
  }
  return {};
}

void NetworkInfo::Describe(Vell::TypeBuilder<NetworkInfo>& type) { type.Static("GetMacAddress", &GetMacAddress); }

}  // namespace Halcyra
