-- url: a file of 5000 bytes that python3's http.server serves on 127.0.0.1, for one request (or 30 seconds) and then
-- stops by itself; size: its length; path: where the download goes, in the folder "download" of the working folder.
local folder = "download"
os.execute("mkdir -p " .. folder .. "/served")
local size = 5000
local served = assert(io.open(folder .. "/served/bundle.bin", "wb"))
served:write(string.rep("0123456789", size / 10))
served:close()
local serveOnce = [[
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
with http.server.HTTPServer(("127.0.0.1", 0), handler) as server:
    print("port", server.server_port, flush=True)
    server.handle_request()
]]
local command = "exec timeout 30 python3 -c '" .. serveOnce .. "' " .. folder .. "/served 2>/dev/null"
local server = assert(io.popen(command))
local port = assert(server:read("*l"):match("port (%d+)"), "http.server did not start")
local url = "http://127.0.0.1:" .. port .. "/bundle.bin"
local path = folder .. "/bundle.bin"
