#pragma once

namespace Testing {

/// While it lives, the lookup of a host name that ends in ".stall.test" waits, as one whose resolver never answers
/// would, until `Release` or the end of this object, and then finds nothing; every other name is looked up as usual.
/// It stands in for the system's resolver everywhere in the test program, the libraries' own lookups included.
class StallingLookup {
 public:
  StallingLookup();
  StallingLookup(const StallingLookup&) = delete;
  ~StallingLookup();

  /// Until a stalled lookup has begun; false when none began within some seconds.
  bool AwaitStalled() const;
  /// Whether a stalled lookup has begun and has not yet returned.
  bool Stalled() const;
  /// Lets every stalled lookup return, finding nothing.
  void Release();
};

}  // namespace Testing
