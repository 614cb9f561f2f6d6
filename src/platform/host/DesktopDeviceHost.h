#pragma once

#include <memory>

namespace Halcyra {

class JavaObject;

/// The desktop's Java classes behind the device and media bridges, each registered unless a test or a port registered
/// its own under that name first. Device facts are this computer's; the clipboard is the desktop's; dialogs are the
/// desktop's message boxes (without a display they are logged and answered at once, a confirm by its cancel button);
/// the brightness is the window's attribute, kept here; the audio player plays sound files through the engine's mixer.
/// There is no camera, microphone or voice service: those answer their listeners as a cancelled pick or a failure.
/// Listeners are answered on a thread of the host's own.
void InstallDesktopDeviceHost();

/// The application object of the desktop's activity: its "getSystemService" gives for "activity" an activity manager
/// whose "getProcessMemoryInfo" reports each process's PSS from /proc ("android.os.Process" gives this one's id).
std::shared_ptr<JavaObject> MakeDesktopApplication();

}  // namespace Halcyra
