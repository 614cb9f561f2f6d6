-- actor, hero: a figure of the shelf (tests/docs/shelf/actor.prefab) on the model hero.glb, standing at the origin;
-- animator: its Animator, which plays hero.glb#Run and raises "hit" in every loop.
local actor = Spawn("actor")
local hero = actor
local animator = actor:GetComponent(Vell.Animator)
