-- transform, owner, done: the transform of a new object, the object, and a callback that says when the tween is done.
local owner = Vell.GameObject.New("Tweened")
local transform = owner.Transform
local function done() print_log("tween done") end
