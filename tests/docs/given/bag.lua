-- bag: the document's "Bag"; items: sixty things with names; cellTemplate: the shelf's cell, an image over a label;
-- ShowItem: writes a thing's name on a cell.
local bag = Vell.GameObject.Find("Bag")
local items = {}
for i = 1, 60 do items[i] = {name = "thing " .. i} end
local cellTemplate = Shelf("cell")
local function ShowItem(cell, item) cell:GetComponentInChildren(Vell.UI.Text, true).Text = item.name end
