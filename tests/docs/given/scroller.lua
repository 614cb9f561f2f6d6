-- bag: the "Bag" of a copy of the shelf's scroller window, a RecyclingScroller beside a ScrollView; items: sixty
-- things with names; cellTemplate: the ListViewCell of the shelf's cell, over a label; ShowItem: writes a thing's name
-- on a cell.
local bag = Spawn("scroller").Transform:Find("Bag").GameObject
local items = {}
for i = 1, 60 do items[i] = {name = "thing " .. i} end
local cellTemplate = Shelf("cell"):GetComponent(ListViewCell)
local function ShowItem(cell, item) cell:GetComponentInChildren(Vell.UI.Text, true).Text = item.name end
