-- button, label: the Button of the document's "Login" panel, and the Text on it.
local login = Vell.GameObject.Find("Login")
local button = login:GetComponentInChildren(Vell.UI.Button)
local label = login:GetComponentInChildren(Vell.UI.Text)
