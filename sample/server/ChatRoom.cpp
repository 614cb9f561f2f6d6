/*
 * Keeps one table of heroes keyed by session and relays chat between them. Logging in makes an
 * entry through `Name`, `Join` marks it as listening, `Say` sends a line to the marked entries,
 * and `Leave` drops the entry. These four take the same mutex for their whole run, so a relay sees
 * a table that stays still. Lines pass through `Fit` before `ChatMessage` wraps them as JSON.
 */
#include "ChatRoom.h"

#include <utf8/checked.h>
#include <utf8/unchecked.h>
#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

using Json = nlohmann::json;

// Besides the ASCII controls this takes DEL with the C1 range, 0x7F to 0x9F, and the Unicode line
// and paragraph separators, which could break one chat line into several.
bool IsControl(uint32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
}

// The plain, no-break and ideographic space. Tabs and line breaks need no place here, as `Fit` has
// made them spaces before it asks.
bool IsBlank(uint32_t code) { return code == ' ' || code == 0xA0 || code == 0x3000; }

/// What the keeper says to a hero who joins: emoji, and a link to the pavilion (button 1).
std::vector<std::string> Greeting(const std::string& name) {
  return {
      "[smile] 欢迎, " + name + "! 天朗气清 [heart]",
      "[wow] 登高望远: <button><1><color=#8fe0ff><line>凉亭 the pavilion</line></color></button>",
  };
}

}  // namespace

void ChatRoom::Name(Loopback::GameSession& session, std::string name) {
  const std::scoped_lock lock(mutex);
  // A first login creates the entry with `joined` false; a later one on the same session changes
  // the name and leaves `joined` as it was.
  heroes[&session].name = std::move(name);
}

std::string ChatRoom::Join(Loopback::GameSession& session) {
  const std::scoped_lock lock(mutex);
  const auto hero = heroes.find(&session);
  if (hero == heroes.end()) return "Log in before joining the chat.";
  const auto joined = std::ranges::count_if(heroes, [](const auto& entry) { return entry.second.joined; });
  // With 64 heroes joined, the next newcomer is refused, but one who has already joined passes
  // even when the room is full.
  if (!hero->second.joined && static_cast<size_t>(joined) >= LargestRoom) return "The courtyard is full.";
  // The answer goes first, so that the greeting after it reaches a client that is already listening.
  session.Send(Json{{"op", "joined"}}.dump());
  // Joining twice sends the "joined" answer again, but the greeting only the first time.
  if (std::exchange(hero->second.joined, true)) return "";
  for (const std::string& line : Greeting(hero->second.name)) session.Send(ChatMessage(KeeperName, line));
  return "";
}

void ChatRoom::Say(Loopback::GameSession& session, const std::string& text) {
  const std::scoped_lock lock(mutex);
  const auto speaker = heroes.find(&session);
  if (speaker == heroes.end() || !speaker->second.joined) {
    session.Send(ChatMessage("", "发言前请先登入 · Log in and join the chat to speak"));
    return;
  }
  const std::string line = Fit(text);
  if (line.empty()) return;
  const std::string message = ChatMessage(speaker->second.name, line);
  for (const auto& [listener, hero] : heroes) {
    if (hero.joined) listener->Send(message);
  }
}

void ChatRoom::Leave(Loopback::GameSession& session) {
  const std::scoped_lock lock(mutex);
  // The key is the session's address, so an entry left behind would have `Say` send to a session
  // that has ended.
  heroes.erase(&session);
}

std::string ChatRoom::Fit(std::string_view text) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), 0xFFFD);

  std::vector<uint32_t> codes;
  for (auto at = valid.begin(); at != valid.end();) {
    // The unchecked reader relies on `replace_invalid` having made the text valid UTF-8 first.
    const uint32_t code = utf8::unchecked::next(at);
    codes.push_back(IsControl(code) ? ' ' : code);
  }
  auto first = std::ranges::find_if_not(codes, IsBlank);
  // The backward search stops at `first`, so a line of blanks alone gives an empty range and not a
  // reversed one.
  auto last = std::find_if_not(codes.rbegin(), std::make_reverse_iterator(first), IsBlank).base();
  const bool cut = static_cast<size_t>(last - first) > LongestLine;
  // The ellipsis counts towards the limit: of 130 characters the first 119 stay, and "…" makes
  // 120. Counting code points, not bytes, keeps a cut from splitting a character.
  if (cut) last = first + LongestLine - 1;

  std::string fitted;
  for (auto code = first; code != last; ++code) utf8::unchecked::append(*code, std::back_inserter(fitted));
  if (cut) fitted += "…";
  return fitted;
}

std::string ChatRoom::ChatMessage(std::string_view from, std::string_view text) {
  // By default `dump` throws on invalid UTF-8; the `replace` handler puts U+FFFD in its place.
  return Json{{"op", "chat"}, {"from", from}, {"text", text}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}
