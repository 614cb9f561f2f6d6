#pragma once

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Reports the average frame rate once in each period.
class FPSSampler final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<FPSSampler>& type);

  /// In seconds; a change counts from the next period.
  float SamplePeriod() const { return samplePeriod; }
  void SetSamplePeriod(float value) { samplePeriod = value; }
  /// A longer frame, such as one that loads, counts as this many seconds.
  float ThresholdDeltaTime() const { return thresholdDeltaTime; }
  void SetThresholdDeltaTime(float value) { thresholdDeltaTime = value; }

  /// Raised with the frames per second.
  Vell::Event<int> FPSEvent;

 private:
  void OnCreate() override { BeginPeriod(); }
  void OnUpdate() override;

  void BeginPeriod();

  float samplePeriod = 60;
  float thresholdDeltaTime = 0.1F;
  float sampleTimeLeft = 0;
  float sampleAccumTime = 0;
  int sampleFrameCount = 0;
};

}  // namespace Halcyra
