-- grid: the SceneWalkGrid of a copy of the shelf's ground (64 x 64 cells); way: a GridFindWay of that size.
local grid = Spawn("walk-grid"):GetComponent(SceneWalkGrid)
local way = GridFindWay.New(64, 64)
