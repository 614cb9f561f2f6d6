-- The link to the game server: JSON requests and answers over the framed, enciphered connection, and the messages
-- that the server sends on its own (such as chat lines), each to the listener of its "op".
local json = require "cjson.safe"

local link = {}

local client
local answers = {}
local listeners = {}

--- Connects to "host:port", sends the cipher key, and returns true once the link is up, or false and a reason.
function link.Open(address)
  local host, port = tostring(address or ""):match("^([^:]+):(%d+)$")
  if not host then return false, "no server address" end
  link.Close()
  client = NetClient.New()
  answers = {}
  client:ListenMessage(NetClientExtensions.ReceiveMessageDelegate(function(payload)
    local message = json.decode(payload)
    if type(message) ~= "table" then return end
    local listener = listeners[message.op]
    if listener then
      local ok, failure = pcall(listener, message)
      if not ok then print_error(failure) end
    else
      table.insert(answers, message)
    end
  end))
  client:ListenDisconnect(function() answers.closed = true end)

  local connected
  client:Connect(host, tonumber(port), Halcyra.NetClient.ConnectDelegate(function(ok) connected = ok end))
  while connected == nil do Wait.Frame() end
  if not connected then return false, "cannot reach " .. address end
  client:StartReceive()
  client:SetIsNeedEncryptMsg(true)
  client:TrySendEncryptKeyToServer()
  return true
end

--- Sends a request and waits for the next answer, for at most `seconds` (5 by default): the answer, or nil and why.
function link.Ask(request, seconds)
  if not client then return nil, "not connected" end
  client:TrySendEncryptMsg(json.encode(request))
  local deadline = Vell.Time.RealTime + (seconds or 5)
  while #answers == 0 do
    if answers.closed then return nil, "the server closed the link" end
    if Vell.Time.RealTime > deadline then return nil, "the server does not answer" end
    Wait.Frame()
  end
  return table.remove(answers, 1)
end

--- Sends a request that has no answer of its own.
function link.Send(request)
  if not client then return false end
  client:TrySendEncryptMsg(json.encode(request))
  return true
end

--- Hands every message whose "op" is `op` to `listener(message)` instead of to `Ask`; nil stops that.
function link.Listen(op, listener)
  listeners[op] = listener
end

function link.Close()
  if client then client:Disconnect() end
  client = nil
end

return link
