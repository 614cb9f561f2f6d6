#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace Halcyra {

/// One outgoing frame. A few are kept for reuse, with their storage.
struct WriteMessage {
  static constexpr size_t PoolCount = 8;

  static std::shared_ptr<WriteMessage> Make(std::string_view payload, Vell::Action context);
  static void Free(std::shared_ptr<WriteMessage> message);

  /// Makes the frame of that payload, in the storage it already has.
  void SetData(std::string_view payload);

  std::string frame;
  Vell::Action context;  ///< Runs once the whole frame is written.
};

}  // namespace Halcyra
