/*
 * Puts the local time and the frame count before each message and hands it to the engine log; the
 * three public functions differ only in the kind they pass to `Write`.
 */
#include "lua/DebugLog.h"

#include <chrono>
#include <ctime>

#include "engine/application/Time.h"
#include "engine/base/Log.h"

namespace Qelua::DebugLog {
namespace {

void Write(Vell::LogKind kind, std::string_view text) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Taken from the same instant as the seconds, so both parts agree; 7 is printed as 007.
  const auto thousandths = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  Vell::Log::Write(kind, fmt::format("{:02}:{:02}:{:02}.{:03}-{}: {}", local.tm_hour, local.tm_min, local.tm_sec,
                                     thousandths, Vell::Time::FrameCount(), text));
}

}  // namespace

void Info(std::string_view text) { Write(Vell::LogKind::Info, text); }
void Warning(std::string_view text) { Write(Vell::LogKind::Warning, text); }
void Error(std::string_view text) { Write(Vell::LogKind::Error, text); }

}  // namespace Qelua::DebugLog
