#include <array>

#include "devtools/DevtoolsFixture.h"
#include "devtools/diagnostics/ParticleSystemUtil.h"
#include "devtools/diagnostics/TextureFillRateUtil.h"
#include "engine/graphics/Texture2D.h"
#include "engine/particles/ParticleSettings.h"

using namespace Halcyra;
using namespace Vell;

namespace {

using EstimatorsTest = Testing::EngineTest;

ParticleSettings System(float delay, float lifetime, float rate, float size = 1) {
  ParticleSettings settings;
  settings.startDelay = delay;
  settings.lifetime = lifetime;
  settings.rate = rate;
  settings.size = size;
  return settings;
}

/// A real DXT5 texture, compressed from a transparent picture with opaque white squares of 4 pixels at the given
/// corners, counted from the bottom left.
Ref<Texture2D> Dxt5With(int size, std::initializer_list<std::pair<int, int>> blocks) {
  Bitmap picture(size, size);
  for (const auto& [left, bottom] : blocks) {
    for (int y = bottom; y < bottom + 4; ++y) {
      for (int x = left; x < left + 4; ++x) picture.At(x, y) = Color32(255, 255, 255, 255);
    }
  }
  return Texture2D::FromBitmap(picture, TextureFormat::DXT5);
}

}  // namespace

TEST_F(EstimatorsTest, LiveParticlesComeFromTheFirstBurstOrTheMeanRateOverTheMeanLifetime) {
  ParticleSettings steady = System(0, 2, 10);
  EXPECT_EQ(ParticleSystemUtil::CalcParticleCountInPerSecond(steady), 20);
  steady.lifetime = {1, 3};
  steady.rate = {4, 6};
  EXPECT_FLOAT_EQ(ParticleSystemUtil::CalcParitcleAvgLifeTime(steady), 2);
  EXPECT_EQ(ParticleSystemUtil::CalcParticleCountInPerSecond(steady), 10);

  ParticleSettings burst = System(0, 2, 10);
  burst.bursts = {{.time = 0, .count = {20, 30}}, {.time = 1, .count = 100}};
  burst.maxParticles = 1000;
  EXPECT_EQ(ParticleSystemUtil::CalcParticleCountInPerSecond(burst), 60);
  burst.maxParticles = 50;
  EXPECT_EQ(ParticleSystemUtil::CalcParticleCountInPerSecond(burst), 50);
  burst.emitting = false;
  EXPECT_EQ(ParticleSystemUtil::CalcParticleCountInPerSecond(burst), 0);
}

TEST_F(EstimatorsTest, SizesFollowTheLargerStartSizeAndTheSizeCurve) {
  ParticleSettings settings = System(0, 1, 1);
  settings.size = {3, 2};
  EXPECT_FLOAT_EQ(ParticleSystemUtil::EvaluateParticlePlanSize(settings, 5), 3);
  EXPECT_FLOAT_EQ(ParticleSystemUtil::CalcParticlePlanMaxSize(settings), 3);
  settings.sizeOverLife = AnimationCurve::Linear(0, 1, 2, 0.5F);
  EXPECT_FLOAT_EQ(ParticleSystemUtil::EvaluateParticlePlanSize(settings, 1), 2.25F);
  EXPECT_FLOAT_EQ(ParticleSystemUtil::CalcParticlePlanMaxSize(settings), 3);
  settings.sizeOverLife = AnimationCurve::Linear(0, -1, 1, -2);
  EXPECT_FLOAT_EQ(ParticleSystemUtil::CalcParticlePlanMaxSize(settings), 0) << "a curve below 0 counts as 0";
}

TEST_F(EstimatorsTest, TheLargestTotalIsSampledTenTimesOverTheLongestRun) {
  const ParticleSettings early = System(0, 1, 10);  // 10 particles of 1 from 0 to 1.
  ParticleSettings late = System(0.5F, 2, 4, 2);    // 8 particles of 2 from 0.5 to 2.5, shrinking.
  late.sizeOverLife = AnimationCurve::Linear(0, 1, 2, 0);
  const std::array<const ParticleSettings*, 3> effect{&early, nullptr, &late};
  // At 0.5 both run and the late one is at its start: 10 + 16. Its curve is read from its own start, or the total
  // would peak lower.
  EXPECT_FLOAT_EQ(ParticleSystemUtil::CaleParticleMaxTotalSize(effect), 26);

  const ParticleSettings idle = System(0, 0, 10);
  EXPECT_EQ(ParticleSystemUtil::CaleParticleMaxTotalSize(std::array{&idle}), 0) << "a horizon of 0";
  EXPECT_EQ(ParticleSystemUtil::CaleParticleMaxTotalSize({}), 0);
}

TEST_F(EstimatorsTest, AnEmptyDxt5TextureIsTrimmedByWholeCellsFromEachSide) {
  const Ref<Texture2D> empty = Dxt5With(64, {});
  ASSERT_EQ(empty->Format(), TextureFormat::DXT5);
  EXPECT_EQ(TextureFillRateUtil::GetTextureFillRect(empty.Get(), 8), Rect(24, 24, 16, 16));
}

TEST_F(EstimatorsTest, AVisibleBlockStopsTheTrimmingAtTheCellsThatReachIt) {
  // A block at (8, 40) holds the left edge and stops the sides at once; the lower and upper edges close in until the
  // upper one's cells reach its row.
  EXPECT_EQ(TextureFillRateUtil::GetTextureFillRect(Dxt5With(64, {{8, 40}}).Get(), 8), Rect(0, 16, 64, 32));
  // A block in the middle survives inside the last rectangle that still holds it whole.
  const Rect middle = TextureFillRateUtil::GetTextureFillRect(Dxt5With(64, {{32, 32}}).Get(), 8);
  EXPECT_TRUE(middle.Contains({32, 32}) && middle.Contains({35.5F, 35.5F})) << middle.x << " " << middle.width;
  EXPECT_LT(middle.width, 64);

  const Ref<Texture2D> plain = Texture2D::New(64, 32);
  EXPECT_EQ(TextureFillRateUtil::GetTextureFillRect(plain.Get(), 8), Rect(0, 0, 64, 32)) << "only DXT5 is analysed";
  EXPECT_EQ(TextureFillRateUtil::GetTextureFillRect(nullptr, 8), Rect());
  EXPECT_EQ(TextureFillRateUtil::GetTextureFillRect(Dxt5With(64, {}).Get(), 0), Rect(0, 0, 64, 64));
}

TEST_F(EstimatorsTest, APointIsFilledByItsBlocksEndPointsAndOpaqueBlackCountsAsEmpty) {
  std::vector<uint8_t> blocks(2 * 16);
  blocks[16 + 1] = 255;  // The second block: alpha end point 1 opaque, colour end point 1 pure blue (0x001F).
  blocks[16 + 10] = 0x1F;
  EXPECT_FALSE(TextureFillRateUtil::ChectPointIsFillFixel(blocks, 1, 1, 8, 4));
  EXPECT_TRUE(TextureFillRateUtil::ChectPointIsFillFixel(blocks, 5, 2, 8, 4));
  EXPECT_TRUE(TextureFillRateUtil::ChectPointIsFillFixel(blocks, 50, 50, 8, 4)) << "held to the last pixel";
  blocks[16 + 10] = 0;
  EXPECT_FALSE(TextureFillRateUtil::ChectPointIsFillFixel(blocks, 5, 2, 8, 4)) << "opaque black";
  EXPECT_FALSE(TextureFillRateUtil::ChectPointIsFillFixel(std::span<const uint8_t>(blocks).first(20), 5, 2, 8, 4))
      << "short data reads as empty";
}

TEST_F(EstimatorsTest, BorderCellsRingTheRectangleOnePixelSmallerEachWay) {
  std::vector<Rect> cells;
  TextureFillRateUtil::SplitCheckAroundRect({10, 20, 30, 30}, cells, 10, 10, true);
  ASSERT_EQ(cells.size(), 8U) << "a 3 x 3 grid without its middle";
  EXPECT_EQ(cells.front(), Rect(10, 20, 9, 9));
  EXPECT_EQ(cells.back(), Rect(30, 40, 9, 9));
  EXPECT_EQ(std::ranges::count(cells, Rect(20, 30, 9, 9)), 0);

  cells.clear();
  TextureFillRateUtil::CalcCheckRects({8, 0, 48, 24}, cells, true, 8, 8);
  EXPECT_EQ(cells, (std::vector<Rect>{
                       {8, 0, 8, 8}, {8, 8, 8, 8}, {8, 16, 8, 8}, {48, 0, 8, 8}, {48, 8, 8, 8}, {48, 16, 8, 8}}));
  cells.clear();
  TextureFillRateUtil::CalcCheckRects({0, 8, 16, 48}, cells, false, 8, 8);
  EXPECT_EQ(cells, (std::vector<Rect>{{0, 8, 8, 8}, {8, 8, 8, 8}, {0, 48, 8, 8}, {8, 48, 8, 8}}));
}
