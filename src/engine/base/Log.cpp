/*
 * Filters log lines, prints them to standard output or standard error, and passes those of the
 * main thread on to listeners. Write is the path for all of them; Exception and Assert only choose
 * the kind. The switches are atomic, as other threads may log too, while the listeners live in
 * Session and are called on the main thread alone.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include "engine/base/ScopeExit.h"
#include "engine/base/Singleton.h"

namespace Vell::Log {
namespace {

constexpr int maxNesting = 8;  // Ends a listener that answers every line with another.

// Set during static initialisation, so the thread that runs it counts as the main one.
const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<LogKind> filter = LogKind::Info;
std::atomic<bool> enabled = true;
std::atomic<bool> printing = true;

/// Ties the log's listeners and switches to the engine's life.
struct Session : Singleton<Session> {
  ~Session() {
    filter = LogKind::Info;
    enabled = true;
  }

  Event<const std::string&, const std::string&, LogKind> received;
  int nesting = 0;
};

/// What a line on standard error begins with, so that it does not read as information.
std::string_view Mark(LogKind kind) {
  switch (kind) {
    case LogKind::Info:
      return "";
    case LogKind::Warning:
      return "warning: ";
    case LogKind::Assert:
      return "error: assertion failed: ";
    case LogKind::Error:
    case LogKind::Exception:
      return "error: ";
  }
  return "";
}

void Print(LogKind kind, std::string_view text, std::string_view stackTrace) {
  std::FILE* stream = kind == LogKind::Info ? stdout : stderr;
  // One fwrite for the whole line keeps lines from different threads from mixing.
  const std::string line = fmt::format("{}{}{}{}\n", Mark(kind), text, stackTrace.empty() ? "" : "\n", stackTrace);
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

void Write(LogKind kind, std::string_view text, std::string_view stackTrace) {
  // Exceptions pass whatever the filter says, but not when logging is disabled.
  if (!enabled || (kind != LogKind::Exception && kind > filter)) return;
  if (printing) Print(kind, text, stackTrace);
  if (std::this_thread::get_id() != mainThread) return;

  Session* session = Session::Existing();
  // A listener that logs re-enters Write; the limit stops delivery, not printing.
  if (!session || session->nesting >= maxNesting) return;
  ++session->nesting;
  const ScopeExit leave([session] { --session->nesting; });
  session->received.InvokeGuarded(std::string(text), std::string(stackTrace), kind);
}

void Exception(const std::exception& exception) { Write(LogKind::Exception, exception.what()); }

bool Assert(bool condition, std::string_view text) {
  if (!condition) Write(LogKind::Assert, text);
  return condition;
}

Event<const std::string&, const std::string&, LogKind>& Received() { return Session::Instance().received; }

LogKind Filter() { return filter; }

void SetFilter(LogKind leastSevere) {
  // The session's destructor resets the filter, so the session has to exist before it changes.
  Session::Instance();
  filter = leastSevere;
}

bool Enabled() { return enabled; }

void SetEnabled(bool value) {
  Session::Instance();
  enabled = value;
}

void SetPrinting(bool value) { printing = value; }

}  // namespace Vell::Log
