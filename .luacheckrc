std = "luajit"
max_line_length = 120
self = false
exclude_files = { "build/", "build-*/" }

-- A game defines its entry functions as globals, and the client calls them by name.
allow_defined_top = true
ignore = {
  "131", -- a global that only the client reads
  "11[23]/%u.*", -- the client's classes: every one is a global that starts with a capital
}

read_globals = { "c_print", "cjson", "print_error", "print_log", "print_warning", "struct" }

-- A document's prelude makes the locals that the document's own blocks, run after it, use.
files["tests/docs/given"] = { ignore = { "211", "241" } }
