#pragma once

namespace Halcyra {

/// The desktop's stand-in for the Java side: registers the classes that the bridges call, unless a test or a port
/// registered its own under the same names first. The channel agent answers its listener on a thread of its own:
/// "initialize" with success, "login" with a record of the player's id and a fresh token, "logout", "reserve" and
/// "pay" in kind. The channel id, agent id, initial address and data are the settings `channelId` ("desktop"),
/// `channelAgentId`, `channelInitUrl` and `channelInitData`; the device id is the desktop's own. The device bridges'
/// classes and the player class with its asset manager come with it.
void InstallDesktopJavaHost();

}  // namespace Halcyra
