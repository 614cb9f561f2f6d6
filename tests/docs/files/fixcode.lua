print_log("a fix")
