-- url: a file of 5000 bytes served by python3's http.server on 127.0.0.1 (it stops by itself within 30 seconds);
-- size: its length; path: where the download goes, in a fresh folder.
local folder = os.tmpname()
os.remove(folder)
os.execute("mkdir -p '" .. folder .. "/served'")
local size = 5000
local served = assert(io.open(folder .. "/served/bundle.bin", "wb"))
served:write(string.rep("0123456789", size / 10))
served:close()
local server = assert(io.popen("exec timeout 30 python3 -u -m http.server --bind 127.0.0.1 --directory '" .. folder ..
  "/served' 0 2>/dev/null"))
local port = assert(server:read("*l"):match("port (%d+)"), "http.server did not start")
local url = "http://127.0.0.1:" .. port .. "/bundle.bin"
local path = folder .. "/bundle.bin"
