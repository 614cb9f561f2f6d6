#pragma once

#include "engine/base/Error.h"

namespace Qelua {

/// An error raised inside Lua. Its text is the script's message with the Lua traceback.
class ScriptError : public Vell::Error {
 public:
  using Error::Error;
};

}  // namespace Qelua
