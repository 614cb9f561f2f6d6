-- The language of the sample's labels: English, as the templates and scripts write them, or Chinese from the
-- catalogue i18n:zh.mo, which the build compiles from sample/i18n/zh.po with msgfmt. Labels with a TextI18N follow
-- every change by themselves; the scripts' own texts listen with language.Listen. The choice is kept in the
-- preference sample.language.
local assets = Qelua.Type("Halcyra.AssetManager")
local language = {}

language.Choices = {"Chinese", "English"}

--- Reads the catalogue table and turns to the kept language, else the device's when the sample has it, else
--- Chinese; it returns once the catalogue has been read.
function language.Start()
  local load = assets.LoadObject("i18n", "catalog.asset", I18NCatalog)
  Wait.For(load)
  I18N.Catalog = assert(load:GetObject(), load.Error)
  local device = Vell.Application.SystemLanguage
  local preferred = Vell.Preferences.GetString("sample.language", "")
  if preferred == "" then preferred = (device == "English" and device or "Chinese") end
  language.Set(preferred)
end

--- Turns to a language and waits until its catalogue has been read and every label told.
function language.Set(name)
  -- Reading I18N.Language before the first change would store the device's language and load nothing for it.
  if language.current == name then return end
  language.current = name
  local told = false
  local handle = I18N.ListenLanguageChanged(function() told = true end)
  I18N.Language = name
  while not told do Wait.Frame() end
  I18N.UnlistenLanguageChanged(handle)
  Vell.Preferences.SetString("sample.language", name)
end

--- Calls `show()` now and after every change of language.
function language.Listen(show)
  show()
  return I18N.ListenLanguageChanged(show)
end

--- The translation of one of the scripts' texts; any further arguments fill its "{0}", "{1}", ...
function language.Text(text, ...)
  return I18N.GetString(text, ...)
end

return language
