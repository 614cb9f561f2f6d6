/*
 * Keeps the lobby integrations in one process-wide table by name. The table shares ownership,
 * while Find only lends a pointer.
 */
#include "platform/pc/PCIntegration.h"

#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"

namespace Halcyra {
namespace {

struct Integrations {
  Vell::OrderedMap<std::string, std::shared_ptr<PCIntegration>> byName;
};

}  // namespace

void PCIntegration::Register(const std::string& name, std::shared_ptr<PCIntegration> integration) {
  // A second registration under a name replaces the first, so keep no pointer from Find across it.
  Vell::Singleton<Integrations>::Instance().byName[name] = std::move(integration);
}

PCIntegration* PCIntegration::Find(const std::string& name) {
  const auto& byName = Vell::Singleton<Integrations>::Instance().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second.get();
}

}  // namespace Halcyra
