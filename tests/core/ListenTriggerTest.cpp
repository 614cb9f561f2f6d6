/*
 * Moves a trigger collider in and out of a listening object and checks that its Lua callback runs
 * once per entry, even when the callback fails.
 */
#include "core/events/ListenTrigger.h"

#include "core/Register.h"
#include "support/lua/ScriptTest.h"

using ListenTriggerTest = Testing::ScriptTest;

TEST_F(ListenTriggerTest, AScriptHearsEachEntryAndItsErrorIsLogged) {
  Halcyra::RegisterCore();
  Vell::GameObject& basket = Spawn(R"({"components": [{"type": "BoxCollider2D"}, {"type": "ListenTrigger"}]})");
  Vell::GameObject& coin = Spawn(R"({"name": "Coin", "position": [5, 0, 0],
                                     "components": [{"type": "BoxCollider2D", "isTrigger": true}]})");
  SetGlobal("listener", basket.GetComponent<Halcyra::ListenTrigger>());
  Run("entered = '' listener.triggerenter = function(object) entered = entered .. object.Name error('spilt') end");
  // Only the moves from 5 to 0.5 are entries. Going on to 0 stays inside, so five positions give
  // two calls. The name is appended before error() runs, so it survives the failure.
  for (const float x : {5.0F, 0.5F, 0.0F, 5.0F, 0.5F}) {
    coin.GetTransform().SetPosition({x, 0, 0});
    Step(3);
  }
  EXPECT_EQ(Eval<std::string>("entered"), "CoinCoin");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("spilt"), testing::HasSubstr("spilt")));
}
