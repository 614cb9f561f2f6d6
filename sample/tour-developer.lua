-- The tour's developer stop, run in a developer run (--dev) over the game's login panel: it opens each developer
-- window by its button, hot key or script call and saves a screenshot of each. tour.lua runs it with its helpers.
return function(Shoot)
  local Gui = Vell.Gui
  local manager = RuntimeGUIMgr.Instance

  local function Frames(count)
    for _ = 1, count or 3 do Wait.Frame() end
  end
  --- Presses a developer GUI control by its text, which must be drawn.
  local function Press(label)
    assert(Gui.Press(label), "the developer GUI shows no " .. label)
    Frames()
  end
  local function Shows(label)
    for _, text in ipairs(Gui.Labels()) do
      if text == label then return true end
    end
    return false
  end

  -- The login window, as the run captured it before pressing its login button, which set its own screen size.
  Shoot("login", Vell.Application.PersistentDataPath .. "/developer-login.png")
  Vell.Screen.SetResolution(1280, 720, false)
  Frames()

  -- The top bar's windows, and those of the tool window.
  Press("GM调试")
  assert(Shows("发送命令"), "the GM window did not open")
  Shoot("gm")
  Press("工具箱")
  assert(Shows("设置场景裁剪因子"), "the tool window did not open")
  Shoot("tool")
  Press("场景编辑")
  assert(Shows("进入场景") and Shows("加载对象"), "the scene window did not open")
  Shoot("scene-edit")
  Press("工具箱")
  Press("LuaProfiler")
  Shoot("lua-profiler")
  Press("关闭窗口")

  -- The debug console and its tabs. Its button would turn red after an error, and the sample's own content logs none.
  assert(Gui.Press("查看日志"), "the sample logged an error: the console's button reads 有报错！")
  Frames()
  Shoot("console-log")
  Press("其他")
  Press("Lua控制台")
  Shoot("console-lua")
  Press("设置")
  Shoot("console-settings")
  Press("关闭")

  -- The memory inspector, folded and unfolded.
  GameRoot.SetIsCollectGraphicMem(true)
  Wait.Seconds(0.5)
  Shoot("memory-folded")
  Press("展开")
  Press("刷新")
  Shoot("memory-unfolded")
  GameRoot.SetIsCollectGraphicMem(false)
  Frames()

  -- The diagnostics bench, by its hot key, and each of its tabs.
  local bench = Vell.Object.Instantiate(assert(Vell.Resources.Load("prefabs/DiagnosticsBench", Vell.GameObject)))
  Wait.Seconds(1.5)
  Vell.SimulatedInput.PressKey(Vell.KeyCode.F2)
  Frames()
  for _, tab in ipairs({"Generic", "FPS", "Memory", "Log"}) do
    Press(tab)
    Shoot("diagnostics-" .. tab:lower())
  end
  Vell.Object.Destroy(bench)
  Frames()

  -- The frame-rate line.
  local overlay = Vell.Object.Instantiate(assert(Vell.Resources.Load("prefabs/FpsOverlay", Vell.GameObject)))
  Wait.Seconds(1.2)
  Shoot("fps")
  Vell.Object.Destroy(overlay)

  -- The resource recorder, which stays drawn once shown: last.
  manager:ShowResourceRecorderWindow()
  Frames()
  Press("Start")
  manager:OnLoadObject("ui", "hud.prefab", nil)
  manager:OnLoadObject("actors", "hero.prefab", nil)
  Press("Detail")
  Shoot("recorder")
end
