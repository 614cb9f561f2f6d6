#pragma once

#include "core/Register.h"
#include "support/EngineTest.h"

namespace Testing {

/// An engine that knows the core's classes.
class CoreTest : public EngineTest {
 protected:
  CoreTest() { Halcyra::RegisterCore(); }
};

}  // namespace Testing
