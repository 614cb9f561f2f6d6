#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

#include "core/logging/LogItem.h"

namespace Halcyra {

/// An exception's type and message. A script's error carries its traceback in the message.
std::string FullText(const std::exception& exception);

/// The log of one module; `LogSystem::GetLogger` gives it. Every function takes an optional object that the record
/// concerns, then a message, or a format with numbered placeholders and its arguments. For the main thread only.
class Logger {
 public:
  using Context = Vell::Ref<Vell::Object>;

  explicit Logger(std::string moduleName) : moduleName(std::move(moduleName)) {}

  void Log(LogSeverity severity, const Context& context, std::string_view message) const;
  void Log(LogSeverity severity, const Context& context, const std::exception& exception) const;
  void Log(LogSeverity severity, const std::exception& exception) const { Log(severity, Context(), exception); }

  template <class First, class... Rest>
  void Log(LogSeverity severity, const Context& context, std::string_view format, const First& first,
           const Rest&... rest) const {
    Log(severity, context, fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }

  template <class... Args>
  void Log(LogSeverity severity, std::string_view messageOrFormat, const Args&... args) const {
    Log(severity, Context(), messageOrFormat, args...);
  }

  void LogDebug(const auto&... args) const { Log(LogSeverity::Debug, args...); }
  void LogInfo(const auto&... args) const { Log(LogSeverity::Info, args...); }
  void LogWarning(const auto&... args) const { Log(LogSeverity::Warning, args...); }
  /// Also takes an exception, and logs its full text.
  void LogError(const auto&... args) const { Log(LogSeverity::Error, args...); }

  /// Runs the action and logs what it throws as an error.
  void Guard(const auto& action) const {
    try {
      action();
    } catch (const std::exception& exception) {
      LogError(exception);
    }
  }

 private:
  const std::string moduleName;
};

}  // namespace Halcyra
