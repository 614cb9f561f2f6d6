/*
 * Drives ray casts, collider switches and layer rules from Lua.
 */
#include "support/lua/ScriptTest.h"

using PhysicsScriptTest = Testing::ScriptTest;

TEST_F(PhysicsScriptTest, AScriptCastsRaysAndSwitchesColliders) {
  Spawn(R"({"name": "Crate", "layer": 4, "components": [{"type": "BoxCollider"}]})");
  Run("ray = Vell.Ray.New(Vell.Vector3.New(0, 9, 0), Vell.Vector3.New(0, -1, 0)) hit = Vell.Physics.Raycast(ray)");
  EXPECT_EQ(Eval<std::string>("hit.Collider.Name .. hit.Point.y"), "Crate0.5");
  // The third argument is a layer mask: 16 is 1 << 4, the crate's layer, while the 1 below selects
  // layer 0.
  EXPECT_EQ(Eval<int>("#Vell.Physics.RaycastAll(ray, 100, 16)"), 1);
  EXPECT_TRUE(Eval<bool>("Vell.Physics.Raycast(ray, 100, 1) == nil"));
  Run("hit.Collider.Enabled = false");
  EXPECT_TRUE(Eval<bool>("Vell.Physics.Raycast(ray) == nil"));
  // Layers run from 0 to 31, so 32 must raise an error.
  EXPECT_NE(ErrorOf("Vell.Physics.SetLayersCollide(0, 32, false)"), "no error");
}
