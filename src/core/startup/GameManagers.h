#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"

namespace Halcyra {

/// The managers of higher modules that take part in the game's life, one slot each. app/Wiring.cpp fills the slots
/// and `GameRoot` calls them in the order that start-up, the frame and a restart require; an empty slot is skipped.
///
/// - start of each game: `overrideOrderGroupMgr` (after the UI material's shader), then `materialMgr` (after the
///   asset key is loaded);
/// - every frame: `fontTextureReBuild`, `materialMgr`, the developer GUI, `downloadBufferMgr`, then the memory
///   inspector while it counts;
/// - each pass of the immediate-mode GUI: the memory inspector's window while it shows, then `downloadBufferMgr`;
/// - a restart, after the tweens are killed: `overrideOrderGroupMgr`, `materialMgr`, `cameraCullObjMgr`,
///   `fontTextureReBuild`, `effectOrderGroup`, `gpuInstancingOrderGroup`, `richTextGroup` (which empties its pool),
///   `cameraDepthMgr`, `downloadBufferMgr`.
struct GameManagers : Vell::Singleton<GameManagers> {
  struct Manager {
    Vell::Action onGameStartup;
    Vell::Action update;
    Vell::Action onGUI;
    Vell::Action onGameStop;
  };

  Manager overrideOrderGroupMgr;  ///< The sorting order of UI effects and models.
  Manager materialMgr;            ///< The renderers' cloned materials.
  Manager cameraCullObjMgr;       ///< The objects that cameras cull by distance.
  Manager fontTextureReBuild;     ///< The texts of fonts whose glyph texture changed.
  Manager effectOrderGroup;
  Manager gpuInstancingOrderGroup;
  Manager richTextGroup;  ///< The pool of rich-text items.
  Manager cameraDepthMgr;
  Manager downloadBufferMgr;
};

}  // namespace Halcyra
