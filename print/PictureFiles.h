// What a viewer shows, written to files whole or not at all: the picture as
// PNG or GIF, and one circle of the orbit as an animated GIF. Headless: the
// window's picture actions are dialogs around these.
#pragma once

#include <functional>
#include <string>

#include "PictureFormat.h"
#include "Viewer.h"

// Writes the viewer's picture to Name as Format (a GIF of one frame). A
// viewer that has drawn nothing writes nothing. A failure throws and leaves
// an existing file of that name as it was.
void SavePicture(TViewer& Viewer, const std::string& Name, TPictureFormat Format);

// Writes the ticks of one circle of the orbit from the viewer's angles and
// settings as an animated GIF with DelayMs between frames (GIF's shortest,
// if less). GoOn is asked before each frame with the number of frames done;
// when it answers false the file is abandoned and the answer is false. The
// viewer does not change. A failure throws, as SavePicture's.
bool SaveAnimation(TViewer& Viewer, const std::string& Name, int DelayMs,
                   const std::function<bool(int Done)>& GoOn);
