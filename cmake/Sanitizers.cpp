// What the sanitizers pass over in every program built with them: faults of libraries that we call, never of our own
// code. The runtimes ask for these hooks themselves, so a program run by hand behaves as it does under CTest.

extern "C" {

/// The address sanitizer follows the thread-local storage of libraries loaded at run time (the GL driver's) by watching
/// its lookups, and may keep a stale range there, on which the leak checker then crashes. Our own thread-local storage
/// is all static, which the leak checker reads without that.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

/// The software OpenGL driver keeps some of its shader compiler's allocations to the end of the process, with no call
/// that frees them; the desktop's message-bus library, which a window starts, loses a block when it finds no bus.
const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libdbus-1.so\n"; }
/// Passed over quietly: a program's standard error holds only what it says itself.
const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The sound library starts the sound server's client when it first opens even its loopback device, and that client
/// synchronises its own threads in ways this sanitizer cannot see. So do the software OpenGL driver with its
/// rasteriser threads, and the C library, whose time-zone lock guards the archive library's calls for local time.
const char* __tsan_default_suppressions() { return "race:libpulse\nrace:swrast_dri.so\nrace:tzset_internal\n"; }
}
