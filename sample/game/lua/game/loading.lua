-- The loading screen, which the game root shows at the start (resources/prefabs/Loading.prefab).
local View = require "game.view"

local loading = {}
local view

--- The screen's view; it binds the bar and the texts to the screen's variables the first time.
function loading.View()
  if view and not Qelua.IsNull(view.object) then return view end
  view = View.Of(assert(Vell.GameObject.Find("Loading"), "the loading screen is missing"))
  local fill = view:Find("Fill", Vell.UI.Image)
  local percent = view:Find("Percent", Vell.UI.Text)
  view:Follow("progress", function(progress)
    fill.FillAmount = progress
    percent.Text = string.format("%d%%", math.floor(progress * 100 + 0.5))
  end)
  view:FollowText("message", "Message")
  return view
end

--- Says what is happening, and how far it has come (0 to 1; nil leaves the bar).
function loading.Say(message, progress)
  local screen = loading.View()
  screen:Set("message", message)
  if progress then screen:Set("progress", progress) end
end

function loading.Show(shown)
  loading.View().object:SetActive(shown)
end

return loading
