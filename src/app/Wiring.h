#pragma once

namespace Halcyra {

struct Options;

/// Tells the core what the higher modules do at each step of start-up, frame and restart. Call it once per engine,
/// before the first scene loads.
void WireModules(const Options& options);

}  // namespace Halcyra
