-- The launch arguments that follow "--": words of the form key=value, such as those that the sample's server prints.
local launch = {}

--- The value of each key=value argument, by key.
function launch.Read()
  local values = {}
  local arguments = Vell.Application.Arguments
  for index = 2, #arguments do
    local key, value = arguments[index]:match("^([%w_]+)=(.*)$")
    if key then values[key] = value end
  end
  return values
end

return launch
