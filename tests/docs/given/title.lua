-- title: the "Title" of a copy of the shelf's banner, a Text with a UIGradient.
local title = Spawn("title").Transform:Find("Title").GameObject
