#pragma once

#include <map>
#include <mutex>
#include <string>

#include "server/GameServer.h"

/// The sample's chat: the heroes who joined it, each on a session, hear every line that any of them says, under the
/// name they logged in with. Lines come from other players and are treated as hostile: cut to a bounded length at a
/// character's end, with control characters made spaces; their markup goes through as written, for the clients to
/// show safely.
class ChatRoom {
 public:
  /// Who speaks for the courtyard itself, and greets each hero who joins.
  static constexpr std::string_view KeeperName = "云台童子 Keeper";
  /// Characters a line keeps; a longer one is cut and ends in "…".
  static constexpr size_t LongestLine = 120;

  /// The hero's name on that session, once logged in.
  void Name(Loopback::GameSession& session, std::string name);
  /// Heroes the room takes at once.
  static constexpr size_t LargestRoom = 64;

  /// Joins the session's hero: sends it {"op": "joined"} and then the keeper's greeting, and returns the empty
  /// string; or returns why not, having sent nothing.
  std::string Join(Loopback::GameSession& session);
  /// Relays a line from the session's hero to everyone who joined, or tells the session why not.
  void Say(Loopback::GameSession& session, const std::string& text);
  /// Forgets the session, whose connection has ended.
  void Leave(Loopback::GameSession& session);

  /// The line as the room relays it: no control characters, at most `LongestLine` characters, no white space at
  /// its ends; empty when nothing is left. Bytes that are not UTF-8 become U+FFFD.
  static std::string Fit(std::string_view text);

 private:
  struct Hero {
    std::string name;
    bool joined = false;
  };

  static std::string ChatMessage(std::string_view from, std::string_view text);

  mutable std::mutex mutex;  ///< Also held while relaying, so that no session leaves in the middle of it.
  std::map<Loopback::GameSession*, Hero> heroes;
};
