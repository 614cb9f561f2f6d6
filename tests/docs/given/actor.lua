-- actor, hero: a figure of the shelf (tests/docs/shelf/actor.prefab) on the model hero.glb, standing at the origin.
local actor = Spawn("actor")
local hero = actor
