#pragma once

#include "engine/animation/ClipTrack.h"
#include "engine/reflect/TypeDescription.h"

/// Reads and writes an object's script properties as track values, without allocating.
namespace Vell::PropertyCall {

/// Whether the member is a writable flag, number, vector or colour.
bool Suits(const Member& member);

TrackValue Get(Object& object, const Binding& getter);
void Set(Object& object, const Binding& setter, const TrackValue& value);

}  // namespace Vell::PropertyCall
