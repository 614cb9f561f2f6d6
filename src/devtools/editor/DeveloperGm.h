#pragma once

#include <string>
#include <vector>

namespace Halcyra {

/// The editor's GM command line with its history of at most 21 commands, kept in the stored preferences
/// ("history_gm_count" and "history_gm_<index>"). Up and Down walk the history, Return runs the line.
class DeveloperGm {
 public:
  static const std::string& GmContent();
  static void SetGmContent(std::string text);
  /// Handles the key of the current GUI event; false for a key it does not use.
  static bool OnKeyUp();
  /// Reads the stored history in place of the one in memory.
  static void ReloadHistory();
  /// Adds the line to the history, and while the game runs stores the history and hands the line to the scripts.
  static void ExecuteGm();
  /// The newest command, or the empty string.
  static std::string GetLastGm();

  static const std::vector<std::string>& History();
  static int HistoryIndex();

  static constexpr size_t MaxHistory = 21;
};

}  // namespace Halcyra
