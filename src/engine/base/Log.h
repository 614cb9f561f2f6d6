#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Event.h"

namespace Vell {

/// The kinds of log line, the most severe first but for exceptions, which always count as errors.
enum class LogKind {
  Error,      ///< Something failed; written to standard error.
  Assert,     ///< A condition that should hold did not.
  Warning,    ///< Something may be wrong, and the game goes on.
  Info,       ///< A plain line of information; written to standard output.
  Exception,  ///< An error that was thrown and caught, with its trace where there is one.
};

/// The engine log. Information goes to standard output as it is; all else goes to standard error, each entry marked
/// "warning: " or "error: ". Any thread may write.
namespace Log {

void Write(LogKind kind, std::string_view text, std::string_view stackTrace = {});

inline void Info(std::string_view text) { Write(LogKind::Info, text); }
inline void Warning(std::string_view text) { Write(LogKind::Warning, text); }
inline void Error(std::string_view text) { Write(LogKind::Error, text); }
void Exception(const std::exception& exception);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// Logs a failed assertion and carries on. Returns the condition.
bool Assert(bool condition, std::string_view text = "Assertion failed");

/// Raised at once with the text, stack trace and kind of each line that the main thread writes.
Event<const std::string&, const std::string&, LogKind>& Received();

/// Lines less severe than the filter are dropped.
LogKind Filter();
void SetFilter(LogKind leastSevere);

bool Enabled();
void SetEnabled(bool enabled);

/// Whether lines reach the terminal. `Received` is raised either way.
void SetPrinting(bool printing);

}  // namespace Log

/// Runs the action, logging what it throws. Returns false when it threw.
template <class Action>
bool Guarded(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    return false;
  }
}

}  // namespace Vell
