// Prints the colour that a window shows at a point, as "RED GREEN BLUE". usage: colour-at WINDOW-ID X Y

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace {

unsigned long channel(unsigned long pixel, unsigned long mask)
{
    return mask ? (pixel & mask) >> std::countr_zero(mask) : 0;
}

} // namespace

int main(int count, char** arguments)
{
    Display* display = count == 4 ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return 1;
    const Window window = std::strtoul(arguments[1], nullptr, 10);
    const int x = std::atoi(arguments[2]);
    const int y = std::atoi(arguments[3]);
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 1;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    std::printf("%lu %lu %lu\n", channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                channel(pixel, image->blue_mask));
    XDestroyImage(image);
    XCloseDisplay(display);
}
