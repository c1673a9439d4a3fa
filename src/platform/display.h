#pragma once
#include "platform/console.h"
#include "platform/video_memory.h"

namespace tavo::platform {

// Where the video memory is shown: the terminal on the real machine, nothing in tests.
class Display {
public:
    virtual ~Display() = default;
    // Brings the shown screen up to date with the video memory and the cursor.
    virtual void show(const VideoMemory& video, const CursorState& cursor) = 0;
    virtual void bell() = 0;
};

}  // namespace tavo::platform
