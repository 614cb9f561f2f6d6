/*
 * Edits, recalls and runs one command line, whose text, history and position live in a single
 * state shared by the whole process. Handling a key, running a line and asking for the last
 * command load the stored history first, while the plain getters return whatever is in memory.
 * Running a line puts it in the history, saves the history, and then passes the line to the game
 * root.
 */
#include "devtools/editor/DeveloperGm.h"

#include "core/startup/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/base/Singleton.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputEvent.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr const char* CountKey = "history_gm_count";

std::string EntryKey(size_t index) { return "history_gm_" + std::to_string(index); }

struct GmState : Singleton<GmState> {
  std::string gmContent;
  std::vector<std::string> historyList;
  // The history entry that Up and Down step from.
  int history_index = 0;
  bool is_reloaded = false;
};

/// The stored history is read once per process, before the first key, command or question.
void ReloadOnce() {
  if (!GmState::Instance().is_reloaded) DeveloperGm::ReloadHistory();
}

// Gives -1 for an empty history, so the test for Down fails there. The cast comes before the
// subtraction, as an unsigned 0 - 1 would wrap round.
int LastIndex() { return static_cast<int>(GmState::Instance().historyList.size()) - 1; }

}  // namespace

const std::string& DeveloperGm::GmContent() { return GmState::Instance().gmContent; }
void DeveloperGm::SetGmContent(std::string text) { GmState::Instance().gmContent = std::move(text); }
const std::vector<std::string>& DeveloperGm::History() { return GmState::Instance().historyList; }
int DeveloperGm::HistoryIndex() { return GmState::Instance().history_index; }

bool DeveloperGm::OnKeyUp() {
  ReloadOnce();
  GmState& state = GmState::Instance();
  const InputEvent* event = Gui::CurrentEvent();
  const KeyCode key = event ? event->key : KeyCode::None;
  switch (key) {
    case KeyCode::UpArrow:
      // The index moves first and the entry is read after: from index 2, Up shows entry 1. At the
      // oldest entry the line stays as it is, but the key still counts as handled.
      if (state.history_index >= 1) state.gmContent = state.historyList.at(--state.history_index);
      return true;
    case KeyCode::DownArrow:
      if (state.history_index < LastIndex()) state.gmContent = state.historyList.at(++state.history_index);
      return true;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      ExecuteGm();
      return true;
    default:
      return false;
  }
}

void DeveloperGm::ReloadHistory() {
  GmState& state = GmState::Instance();
  // Replaced, not appended to, so that a second reload cannot grow the history past its bound.
  state.historyList.clear();
  // Set even when nothing is stored, so that an empty store is not read again at each key.
  state.is_reloaded = true;
  const int count = Preferences::GetInt(CountKey);
  for (int index = 0; index < count; ++index) {
    std::string entry = Preferences::GetString(EntryKey(index));
    // Empty entries are dropped, so the list can be shorter than the stored count. The index below
    // is therefore taken from the list.
    if (!entry.empty()) state.historyList.push_back(std::move(entry));
  }
  if (count > 0) state.history_index = LastIndex();
}

void DeveloperGm::ExecuteGm() {
  ReloadOnce();
  GmState& state = GmState::Instance();
  // Only a repeat of the newest entry is left out: running a, b, a keeps all three.
  if (state.historyList.empty() || state.historyList.back() != state.gmContent) {
    if (state.historyList.size() >= MaxHistory) state.historyList.erase(state.historyList.begin());
    state.historyList.push_back(state.gmContent);
  }
  state.history_index = LastIndex();
  const GameRoot* root = GameRoot::Instance();
  if (!Application::IsPlaying() || !root || state.gmContent.empty()) return;
  Preferences::SetInt(CountKey, static_cast<int>(state.historyList.size()));
  // Every entry is written again, because dropping the oldest one moves all the others down by one
  // index.
  for (size_t index = 0; index < state.historyList.size(); ++index) {
    Preferences::SetString(EntryKey(index), state.historyList[index]);
  }
  root->ExecuteGm(state.gmContent);
}

std::string DeveloperGm::GetLastGm() {
  ReloadOnce();
  const std::vector<std::string>& history = GmState::Instance().historyList;
  return history.empty() ? std::string() : history.back();
}

}  // namespace Halcyra
