#pragma once

#include <mutex>
#include <string_view>
#include <vector>

namespace Qelua {

class Runtime;

/// What references know of their state. It outlives the state for as long as one of them does.
struct StateLink {
  Runtime* runtime = nullptr;  ///< Null once the state is retired.
  std::mutex mutex;            ///< A reference may end on any thread.
  std::vector<int> freed;      ///< The registry slots of references that have ended.
};

/// `Runtime::CallRegistered` with one string and no results, pushed straight: the path of every message to a script.
/// Declared here so that callers that see no Lua header reach it without a virtual call.
void CallRegisteredWithText(Runtime& runtime, int slot, std::string_view text);

}  // namespace Qelua
