/*
 * Passes the host's background and foreground changes on to the program and the engine, ignoring
 * repeats, and sends message boxes to the function that was set or else to the log.
 */
#include "engine/runtime/Application.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/runtime/Settings.h"

namespace engine {

using MessageBox = std::function<void(std::string_view, std::string_view)>;

void Application::enterBackground()
{
    if (inBackground)
        return;
    inBackground = true;
    // Touches are cancelled before the program's own handler runs, and settings are flushed last,
    // so that what the handler changes there is included.
    touchDispatcher().cancelled();
    applicationDidEnterBackground();
    audio().setEffectsPaused(true);
    settings().flush();
}

void Application::enterForeground()
{
    if (!inBackground)
        return;
    inBackground = false;
    audio().setEffectsPaused(false);
    applicationWillEnterForeground();
}

void showMessageBox(std::string_view title, std::string_view message)
{
    if (const MessageBox& show = singleton<MessageBox>())
        show(title, message);
    else
        logWarning("{}: {}", title, message);
}

void setMessageBox(MessageBox show)
{
    singleton<MessageBox>() = std::move(show);
}

} // namespace engine
