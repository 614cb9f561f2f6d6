/*
 * Holds the process-wide logging state: loggers by name, the shared destination and the tracing
 * switches.
 */
#include "core/logging/LogSystem.h"

#include <bitset>
#include <map>
#include <mutex>

#include "engine/base/Singleton.h"

namespace Halcyra {
namespace {

struct Switches : Vell::Singleton<Switches> {
  std::bitset<32> logFlag;

  // The remainder keeps the index inside the bitset, whose operator does not check it: 33 lands on
  // bit 1. The result is a proxy, so assigning to it sets the bit.
  auto operator[](LogActType type) { return logFlag[static_cast<unsigned>(type) % logFlag.size()]; }
};

}  // namespace

const Logger& LogSystem::GetLogger(std::string_view moduleName) {
  static std::mutex mutex;
  // Map nodes stay in place as others are added, and none is erased, so references handed out
  // remain valid.
  static std::map<std::string, Logger> loggers;

  const std::string name(moduleName);
  const std::lock_guard lock(mutex);
  return loggers.try_emplace(name, name).first->second;
}

LogDestination& LogSystem::Destination() { return Vell::Singleton<LogDestination>::Instance(); }

bool LogSystem::IsLogAct(LogActType type) { return Switches::Instance()[type]; }

void LogSystem::SetLogAct(LogActType type, bool on) { Switches::Instance()[type] = on; }

void LogSystem::UnActAllLog() { Switches::Instance().logFlag.reset(); }

}  // namespace Halcyra
