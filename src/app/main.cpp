/*
 * Parses the options, then either writes the script reference or runs the client, and turns an
 * exception into a message and an exit status.
 */
#include <fmt/core.h>

#include <cstdio>
#include <exception>

#include "app/Client.h"
#include "app/ScriptReference.h"
#include "engine/application/Engine.h"

int main(int count, char** words) {
  constexpr int BadOptions = 2;
  int failureStatus = BadOptions;
  try {
    const std::optional<Halcyra::Options> options = Halcyra::Options::Parse(count, words);
    if (!options) return 0;
    // Tells the two kinds of failure apart: an exception from Parse ends with 2, one from here on
    // with 1.
    failureStatus = 1;
    Halcyra::HandleSignals();
    Vell::Engine engine;
    if (!options->luaReference.empty()) {
      Halcyra::WriteScriptReference(options->luaReference);
      return 0;
    }
    return Halcyra::Client(engine, *options).Run();
  } catch (const std::exception& exception) {
    fmt::print(stderr, "halcyra: error: {}\n", exception.what());
    return failureStatus;
  }
}
