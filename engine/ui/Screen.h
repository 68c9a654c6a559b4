#pragma once
// The size of the window the UI is shown in, in pixels. The window layer sets it
// whenever the window changes; headless runs keep the default of 1280 x 720.

namespace engine {

struct Screen {
    static int width();
    static int height();
    static void setSize(int width, int height);
};

}  // namespace engine
