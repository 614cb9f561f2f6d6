#pragma once

#include <lzma.h>

#include <string>

#include "engine/base/Digest.h"
#include "engine/base/Error.h"

namespace Testing {

/// A walk grid's text from its cell bytes: what `xz --format=lzma` writes, without the size field, in base64.
inline std::string GridText(const std::string& cells) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 0);
  lzma_stream stream = LZMA_STREAM_INIT;
  std::string packed(2 * cells.size() + 100, 0);
  const lzma_ret ready = lzma_alone_encoder(&stream, &options);
  stream.next_in = reinterpret_cast<const uint8_t*>(cells.data());
  stream.avail_in = cells.size();
  stream.next_out = reinterpret_cast<uint8_t*>(packed.data());
  stream.avail_out = packed.size();
  const bool packedAll = ready == LZMA_OK && lzma_code(&stream, LZMA_FINISH) == LZMA_STREAM_END;
  packed.resize(stream.total_out);
  lzma_end(&stream);
  if (!packedAll) throw Vell::Error("The grid cannot be packed");
  return Vell::ToBase64(packed.erase(5, 8));
}

}  // namespace Testing
