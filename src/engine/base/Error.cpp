/*
 * Throws the error for a failed index check in `At`.
 */
#include "engine/base/Error.h"

namespace Vell {

void ThrowOutOfRange(long long index, size_t size) {
  throw Error("Index {} is out of range: there are {} elements", index, size);
}

}  // namespace Vell
