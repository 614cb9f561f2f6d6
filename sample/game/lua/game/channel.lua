-- The publishing channel's login. The channel's SDK answers on a thread of its own; ChannelAgent brings the answer
-- to the main thread, where LoginEvent hands it to us as JSON. The record holds a login token: keep it out of logs.
local json = require "cjson.safe"

local channel = {}

--- Logs the player in with the channel, and returns the channel's record ({uid = ..., token = ...}), or nil and why.
function channel.Login(name, seconds)
  local record
  local function heard(text) record = text end
  ChannelAgent.LoginEvent:AddListener(heard)
  local info = ChannelUserInfo.New()
  info.RoleName = name
  ChannelAgent.Login(info)
  local deadline = Vell.Time.RealTime + (seconds or 5)
  while not record and Vell.Time.RealTime < deadline do Wait.Frame() end
  ChannelAgent.LoginEvent:RemoveListener(heard)
  if not record then return nil, "the channel does not answer" end
  local account = json.decode(record)
  if type(account) ~= "table" or not account.uid then return nil, "the channel refused the login" end
  return account
end

return channel
