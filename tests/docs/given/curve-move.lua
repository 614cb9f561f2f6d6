-- move: the CurveMove of a new object at the origin.
local move = Vell.GameObject.New("Mover"):AddComponent(CurveMove)
