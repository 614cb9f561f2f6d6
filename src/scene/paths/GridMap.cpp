/*
 * Packs a map's cell bytes into base64 text and back, with LZMA in between. The text holds five
 * property bytes and then the bare stream. It carries no cell count, so a reader has to know the
 * count already, and DecodeGridMap stops as soon as it has that many.
 */
#include "scene/paths/GridMap.h"

#include <lzma.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace Halcyra {

using namespace Vell;

std::vector<uint8_t> DecodeGridMap(std::string_view text, size_t cellCount) {
  constexpr size_t propertyBytes = 5;
  constexpr size_t firstChunk = 1 << 16;

  const std::optional<std::string> packed = FromBase64(text);
  if (!packed) throw Error("The map is not valid base64");
  if (packed->size() < propertyBytes) throw Error("input .lzma is too short");
  const auto* bytes = reinterpret_cast<const uint8_t*>(packed->data());

  lzma_filter filters[] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
  if (lzma_properties_decode(filters, nullptr, bytes, propertyBytes) != LZMA_OK) {
    throw Error("The map's LZMA properties are not valid");
  }
  // With no allocator given, liblzma allocates the options with malloc, so `free` releases them.
  // `filters` points at them too, so they have to outlive the decoder's setup.
  const std::unique_ptr<lzma_options_lzma, void (*)(void*)> options(static_cast<lzma_options_lzma*>(filters[0].options),
                                                                    std::free);
  // No match can reach further back than the map is long, whatever dictionary the stream asks for.
  options->dict_size = std::min<size_t>(options->dict_size, std::max<size_t>(cellCount, LZMA_DICT_SIZE_MIN));

  lzma_stream stream = LZMA_STREAM_INIT;
  const ScopeExit release([&] { lzma_end(&stream); });
  lzma_ret status = lzma_raw_decoder(&stream, filters);
  stream.next_in = bytes + propertyBytes;
  stream.avail_in = packed->size() - propertyBytes;

  // The buffer grows with what really comes out, not with the size that was claimed.
  std::vector<uint8_t> cells;
  while (status == LZMA_OK && stream.total_out < cellCount) {
    // For 200,000 cells the buffer grows from 65,536 to 131,072 to 200,000. Growing may move it,
    // so `next_out` is set again each round.
    cells.resize(std::min(cellCount, std::max<size_t>(firstChunk, 2 * stream.total_out)));
    stream.next_out = cells.data() + stream.total_out;
    stream.avail_out = cells.size() - stream.total_out;
    status = lzma_code(&stream, LZMA_RUN);
  }
  // The count is tested before the status, because data past the last wanted cell is ignored. A
  // count of 0 gives an empty map.
  if (stream.total_out == cellCount) return cells;
  if (status == LZMA_STREAM_END) throw Error("The map holds {} cells, but needs {}", stream.total_out, cellCount);
  throw Error("The map's LZMA data is corrupt or cut short");
}

std::string EncodeGridMap(std::span<const uint8_t> cells) {
  constexpr size_t propertyBytes = 5;
  constexpr size_t sizeBytes = 8;

  lzma_options_lzma options;
  if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) throw Error("The LZMA preset is missing");
  lzma_stream stream = LZMA_STREAM_INIT;
  const ScopeExit release([&] { lzma_end(&stream); });
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK) throw Error("The LZMA encoder does not start");

  std::string packed(lzma_stream_buffer_bound(cells.size()) + propertyBytes + sizeBytes, '\0');
  stream.next_in = cells.data();
  stream.avail_in = cells.size();
  stream.next_out = reinterpret_cast<uint8_t*>(packed.data());
  stream.avail_out = packed.size();
  // All the input is there from the start, so each call passes LZMA_FINISH. Running out of output
  // space also ends the loop, with an error status.
  lzma_ret status = LZMA_OK;
  while (status == LZMA_OK) status = lzma_code(&stream, LZMA_FINISH);
  if (status != LZMA_STREAM_END) throw Error("The map does not compress");
  // The unused tail goes first: if the size field were cut before it, this resize would keep 8
  // stray bytes at the end.
  packed.resize(stream.total_out);
  // The stored form has no size field: the reader is told how many cells to expect.
  packed.erase(propertyBytes, sizeBytes);
  return ToBase64(packed);
}

}  // namespace Halcyra
