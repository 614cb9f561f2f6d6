/*
 * Drives simulated input from a script and checks that gestures, touches and held keys come back
 * through the same script interface.
 */
#include "support/lua/ScriptTest.h"

using InputScriptTest = Testing::ScriptTest;

TEST_F(InputScriptTest, AScriptPlaysThePlayerAndHearsTheGestures) {
  Run(R"(
    Vell.Gestures.Tap:AddListener(function(gesture) tapped = gesture end)
    Vell.SimulatedInput.Tap(Vell.Vector2.New(30, 40))
    Vell.SimulatedInput.KeyDown(Vell.KeyCode.W)
  )");
  Step(2);
  // The tap's y of 40 plus the touch's x of 30 gives 70.
  EXPECT_EQ(Eval<float>("tapped.Position.y + Vell.Input.GetTouch(0).Position.x"), 70);
  EXPECT_TRUE(Eval<bool>("Vell.Input.IsKeyHeld(Vell.KeyCode.W)"));
  EXPECT_NE(ErrorOf("Vell.Input.GetTouch(1)"), "no error");
}
