-- The login panel (ui/login.prefab): the player names a hero, logs in with the channel, and the server welcomes that
-- hero over the link.
local View = require "game.view"
local link = require "game.link"
local channel = require "game.channel"

local assets = Qelua.Type("Halcyra.AssetManager")
local login = {}

--- Spawns the panel, with the name field filled in.
function login.Show(name)
  local load = assets.LoadObject("ui", "login.prefab", Vell.GameObject)
  Wait.For(load)
  local view = View.Of(Vell.Object.Instantiate(assert(load:GetObject(), load.Error)))
  view:FollowText("status", "Status")
  local label = view:Find("EnterLabel", Vell.UI.Text)
  local button = view:Find("Enter", Vell.UI.Button)
  view:Follow("busy", function(busy)
    button.Interactable = not busy
    label.Text = busy and "连接中…  Connecting" or "进入游戏  Enter"
  end)
  view:Find("Name", Vell.UI.InputField).Text = name or ""
  return view
end

--- Waits for the player to enter, logs in, and returns the server's welcome. Each failure shows on the panel, and
--- the player may try again.
function login.Run(view, address)
  local field = view:Find("Name", Vell.UI.InputField)
  local entered = false
  view:Listen("Enter", function() entered = true end)
  view:Listen("NameChanged", function() view:Set("status", "") end)
  while true do
    while not entered do Wait.Frame() end
    entered = false
    local name = field.Text:match("^%s*(.-)%s*$")
    if name == "" then
      view:Set("status", "<color=#ff9a80>请先取名 · Your hero needs a name</color>")
    else
      view:Set("busy", true)
      view:Set("status", "正在连接服务器 · Connecting to " .. tostring(address))
      local answer, reason
      local account, refused = channel.Login(name)
      local opened, why = false, refused
      if account then opened, why = link.Open(address) end
      if opened then
        answer, reason = link.Ask({ op = "login", name = name, account = account.uid })
      else
        reason = why
      end
      view:Set("busy", false)
      if answer and answer.op == "welcome" then return answer end
      view:Set("status", "<color=#ff9a80>" .. tostring(answer and answer.reason or reason) .. "</color>")
      link.Close()
    end
  end
end

return login
