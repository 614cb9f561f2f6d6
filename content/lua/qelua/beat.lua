-- A list of listeners that is raised by calling it. Listeners may be added and removed while it is being raised.
local Beat = {}
Beat.__index = Beat

function Beat.New()
  return setmetatable({ listeners = {}, hasGaps = false, depth = 0 }, Beat)
end

-- Calls `func` at every later beat, with `owner`, when given, as its first argument.
function Beat:Add(func, owner)
  if type(func) ~= "function" then
    error("a beat's listener must be a function, not " .. type(func), 2)
  end
  self.listeners[#self.listeners + 1] = { func = func, owner = owner }
end

-- Removes the earliest listener that was added with the same function and owner.
function Beat:Remove(func, owner)
  for _, listener in ipairs(self.listeners) do
    if listener.func == func and rawequal(listener.owner, owner) then
      listener.func, listener.owner = false, nil
      self.hasGaps = true
      return
    end
  end
end

local function CloseGaps(beat)
  local listeners, kept = beat.listeners, 0
  for i = 1, #listeners do
    local listener = listeners[i]
    listeners[i] = nil
    if listener.func then
      kept = kept + 1
      listeners[kept] = listener
    end
  end
  beat.hasGaps = false
end

-- One listener's error does not starve those after it: the errors are raised together at the end.
function Beat:__call(...)
  if self.hasGaps and self.depth == 0 then
    CloseGaps(self)
  end
  self.depth = self.depth + 1
  local listeners, errors = self.listeners, nil
  for i = 1, #listeners do
    local func, owner = listeners[i].func, listeners[i].owner
    local ok, problem = true, nil
    if owner ~= nil then
      ok, problem = xpcall(func, debug.traceback, owner, ...)
    elseif func then
      ok, problem = xpcall(func, debug.traceback, ...)
    end
    if not ok then
      errors = (errors and errors .. "\n" or "") .. tostring(problem)
    end
  end
  self.depth = self.depth - 1
  if errors then
    error(errors, 0)
  end
end

return Beat
