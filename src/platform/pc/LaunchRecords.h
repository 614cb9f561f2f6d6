#pragma once

#include <string>

namespace Halcyra {

/// The launch records that the PC lobbies hand to the scripts through the stored preferences. Those that hold
/// logins, tokens or keys are readable through the same getters for this run only, and never reach the disk.
struct LaunchRecords {
  static constexpr const char* Morlen = "morlen_launch_arguments";
  static constexpr const char* MorlenLeftTime = "morlen_launch_arguments_left_time";
  static constexpr const char* TarskGame = "tarskgame_launch_arguments";
  static constexpr const char* Orvo = "orvo_launch_arguments";
  static constexpr const char* OrvoWidth = "orvo_launch_width";
  static constexpr const char* OrvoHeight = "orvo_launch_height";
  static constexpr const char* Vantor = "vantor_launch_arguments";

  /// Whether the record of that key is kept for this run only.
  static bool IsSecret(const std::string& key);
  /// Stores a text record; a secret one also drops any value that an older client left on disk.
  static void Store(const std::string& key, const std::string& value);
  static void Store(const std::string& key, int value);
};

}  // namespace Halcyra
