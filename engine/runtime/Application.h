#pragma once

#include "engine/runtime/Object.h"

namespace engine {

// What a host (a window, an activity, a test) tells the program that runs on the engine.
class Application : public Object {
public:
    // Called once, when the director knows the frame size.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The host calls these two. Telling it twice changes nothing.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground; }

private:
    bool inBackground = false;
};

// A native box with a title, a message and one button. The host supplies it; without one it is logged.
void showMessageBox(std::string_view title, std::string_view message);
void setMessageBox(std::function<void(std::string_view title, std::string_view message)> show);

} // namespace engine
