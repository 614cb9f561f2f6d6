-- The sample from start to end: the loading screen while the manifest is read, the figures download and the courtyard
-- loads; the login panel over the courtyard; and then the hero in it.
local atmosphere = require "game.atmosphere"
local courtyard = require "game.courtyard"
local language = require "game.language"
local launch = require "game.launch"
local loading = require "game.loading"
local login = require "game.login"

local assets = Qelua.Type("Halcyra.AssetManager")
local flow = {}

--- Downloads the bundles that the package lacks for a bundle, with the bar filling from `from` to `to`.
local function Download(bundle, from, to)
  local lacking = assets.GetBundlesWithoutCached(bundle)
  for index, name in ipairs(lacking) do
    local share = (to - from) / #lacking
    local start = from + (index - 1) * share
    local finished, failure = false, nil
    loading.Say(string.format("正在下载 Downloading %s", name), start)
    assets.UpdateBundle(name, function(progress, speed)
      loading.Say(string.format("正在下载 Downloading %s  %.0f KB/s", name, speed / 1024), start + share * progress)
    end, function(result)
      finished, failure = true, result
    end)
    while not finished do Wait.Frame() end
    if failure then return false, failure end
  end
  return true
end

function flow.Run()
  local arguments = launch.Read()
  loading.Say("正在读取资源清单 Reading the manifest", 0.05)
  Wait.For(assets.LoadLocalManifest("AssetBundle"))
  language.Start()

  if arguments.update then
    assets.DownloadingURL = arguments.update
    -- The server's manifest names the bundles that it publishes now: what the device lacks of them comes from the
    -- server as it is needed, and stays in the cache. Without it the package's manifest stands.
    loading.Say("正在检查更新 Checking for an update", 0.08)
    local remote = assets.LoadRemoteManifest("AssetBundle")
    Wait.For(remote)
    if remote.Error then print_warning("The update server's manifest could not be read:", remote.Error) end
    local ok, failure = Download("actors", 0.1, 0.6)
    if not ok then print_warning("The figures could not be downloaded:", failure) end
  else
    print_warning("No update=URL among the launch arguments: the figures cannot be downloaded.")
  end
  courtyard.Load(function(progress) loading.Say("正在进入云台 Entering the courtyard", 0.6 + 0.4 * progress) end)
  loading.Say("准备就绪 Ready", 1)
  Wait.Seconds(0.3)

  -- The panel shows over the courtyard.
  local panel = login.Show(Vell.Settings.GetString("sample.defaultName"))
  loading.Show(false)
  Sample.stage, Sample.login = "login", panel
  local welcome = login.Run(panel, arguments.server)
  print_log("Logged in as", welcome.name)
  panel:Destroy()

  courtyard.Enter(welcome)
  Sample.stage, Sample.courtyard, Sample.atmosphere = "courtyard", courtyard, atmosphere.Start()
end

return flow
