-- A start of the sample checked by scripts/soak.sh after each kill: the game must come to its login panel without an
-- error, from whatever the killed run left in the cache, with the manifest and the bundles of the update in place.
-- The launch argument expect=NAME:HASH;NAME:HASH names the bundles that the update brings and their hashes.
local assets = Qelua.Type("Halcyra.AssetManager")

local expected = {}
for _, word in ipairs(Vell.Application.Arguments) do
  local list = word:match("^expect=(.*)$")
  for name, hash in (list or ""):gmatch("([^:;]+):(%x+)") do expected[name] = hash end
end

local errors = {}
Vell.Application.LogReceived:AddListener(function(text, _, kind)
  if kind ~= Vell.LogKind.Error and kind ~= Vell.LogKind.Exception and kind ~= Vell.LogKind.Assert then return end
  if text:find("notGInstancing shader name", 1, true) then return end
  errors[#errors + 1] = text
end)

local deadline = Vell.Time.RealTime + 120
while Sample.stage ~= "login" do
  assert(#errors == 0, "the game logged an error: " .. tostring(errors[1]))
  assert(Sample.stage ~= "failed", Sample.failure)
  assert(Vell.Time.RealTime < deadline, "the game did not come to its login panel")
  Wait.Frame()
end

local manifest = assets.Manifest
for name, hash in pairs(expected) do
  local listed = manifest:BundleHash(name):ToString()
  assert(listed == hash, string.format("the manifest names %s %s, not the update's %s", name, listed, hash))
  assert(assets.IsVersionCached(name), "the update's " .. name .. " is not in the cache")
end
assert(#errors == 0, "the game logged an error: " .. tostring(errors[1]))
print_log("soak-check: the game plays, with the update in place")
