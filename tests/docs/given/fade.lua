-- A copy of the shelf's fade, a camera with a CameraFadeInAndOut, as a scene holds one.
Spawn("fade")
