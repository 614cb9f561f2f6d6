-- text: the shelf's walk grid of 128 x 128 cells, as the packer writes it (tests/docs/shelf.py), a walled square with
-- a gap; fromX, fromY, toX, toY: cells inside and outside it; acrossHighAreas: false; x, y: a cell to block.
local text = Shelf("walk-grid.txt", Vell.TextAsset).Text
local fromX, fromY, toX, toY, acrossHighAreas = 64, 64, 10, 10, false
local x, y = 20, 20
