#pragma once

namespace Halcyra {

/// Registers every class of the platform bridges.
void RegisterPlatform();

/// Readies the bridges before the first scene: installs the desktop's Java side where none is registered, makes the
/// `SdkScheduler` that carries its answers, and asks it what start-up needs (the channel agent, its listener, the
/// channel id and the device id). Throws, naming what the host lacks, when it cannot answer.
void StartPlatform();

}  // namespace Halcyra
