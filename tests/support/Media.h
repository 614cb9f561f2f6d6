#pragma once

#include <string>

namespace Testing {

/// The bytes of a mono WAV file that holds a sine tone.
std::string ToneFile(float seconds, float hertz = 440, float amplitude = 0.5F);

/// The root mean square of what the last frame mixed: of both channels, or of the left (0) or the right (1) one.
float MixedLevel(int channel = -1);

/// Writes a 64 x 48 video with a tone into a ".mov" file. The lower half is black; the upper half is a grey that gets
/// lighter with each picture, as `VideoGrey` tells.
void WriteVideo(const std::string& path, int frames, int framesPerSecond = 30);

/// From 0 to 1.
float VideoGrey(int frame);

}  // namespace Testing
