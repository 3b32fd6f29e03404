#pragma once

#include "platform/app/ScreenMetrics.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/FontLibrary.h"
#include "platform/display/RenderSupport.h"
#include "platform/display/Stage.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace platform {

// Events the application dispatches on itself (plain Event).
namespace appevents {
inline constexpr const char* resize = "resize";          // drawable size changed (the stage was fitted first)
inline constexpr const char* activate = "activate";      // restored or back in the foreground
inline constexpr const char* deactivate = "deactivate";  // minimised, hidden or sent to the background
inline constexpr const char* back = "back";              // Escape or the device back key
inline constexpr const char* close = "close";            // the window is closed; quits unless someone listens
}  // namespace appevents

struct AppConfig {
    std::string title = "Gizmaro";
    int width = 800;   // window size in pixels
    int height = 480;
    // No display: SDL's offscreen driver, OpenGL on llvmpipe (software renderer
    // only if that fails), dummy audio, and a ManualClock moved 1/fps per frame.
    bool headless = false;
    float dpi = 0;     // > 0 replaces what the system reports
    // The smallest window the system may give (0: no limit), in window points.
    int minWidth = 0;
    int minHeight = 0;
    std::string fontFolder;
    double fps = 60;
};

// The window, the renderer and the frame loop; one at a time per process. One frame: poll events, drain
// the MainThreadQueue, advance the main juggler by the frame time, send
// enter-frame events, draw the stage and present it when a redraw was asked
// for (see Redraw), free destroyed objects. An unchanged stage is not drawn
// again: the window keeps showing the last frame drawn.
class Application : public EventDispatcher {
public:
    explicit Application(AppConfig config);
    ~Application() override;

    // False when the window or renderer could not be made (see stderr).
    bool ok() const { return renderer_ != nullptr; }
    bool headless() const { return config_.headless; }

    Stage& stage() { return *stage_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    RenderSupport& renderSupport() { return *support_; }
    FontLibrary& fonts() { return *fonts_; }
    // Name of the SDL renderer in use ("opengl", "software", ...).
    std::string rendererName() const;

    ScreenMetrics metrics() const;

    // One frame; false once the application should end.
    bool runFrame();
    // Frames until quit(), at the configured rate.
    void run();
    void quit() { running_ = false; }
    bool running() const { return running_; }

    // Stops and restarts updates and drawing; events and queued work go on.
    void setRendering(bool on);
    bool rendering() const { return rendering_; }
    // False while the window is minimised or hidden, as its window events say.
    bool windowVisible() const { return windowVisible_; }
    // Frames are drawn, and touches and keys dispatched, only while this holds:
    // nothing acts on what the player cannot see.
    bool drawing() const { return rendering_ && windowVisible_; }
    // Asks the system to minimise the window. Whether it does shows in the
    // window's events (without a window manager nothing happens).
    void minimizeWindow();

    long frameCount() const { return frames_; }
    // Frames actually drawn and presented: those where something had changed.
    long framesDrawn() const { return framesDrawn_; }
    // Main-thread milliseconds the last frame took (work, not waiting).
    double lastFrameMillis() const { return lastFrameMs_; }

    // Called on every frame the window shows, after the stage is drawn (or,
    // unchanged, left as last drawn), before it is presented: the place to
    // read pixels back. Headless, the pixels read are always the frame shown;
    // with a real window only on the frames drawn.
    void setAfterDraw(std::function<void()> fn) { afterDraw_ = std::move(fn); }

    // Fits the stage into the window: uniform scale, top-left.
    void fitViewport();

private:
    void handle(const SDL_Event& e);
    void setActive(bool active);
    void handleInput(const SDL_Event& e);
    void setWindowVisible(bool visible);
    // A touch under way when drawing stops ends where it was last seen.
    void endTouchIfHidden();
    void send(const char* type);
    Point mouseToStage(int x, int y) const;

    AppConfig config_;
    bool owner_ = false;  // false when another application was running
    bool sdlReady_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // glFinish of the headless GL renderer: nothing else ends its frames.
    void (*finishFrame_)() = nullptr;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<RenderSupport> support_;
    std::unique_ptr<Stage> stage_;
    bool running_ = true;
    bool rendering_ = true;
    bool active_ = true;
    bool windowVisible_ = true;
    bool resizePending_ = false;
    bool mouseDown_ = false;
    Point lastMouse_;
    long frames_ = 0;
    long framesDrawn_ = 0;
    double lastFrameSeconds_ = 0;
    double lastFrameMs_ = 0;
    std::function<void()> afterDraw_;
};

}  // namespace platform
