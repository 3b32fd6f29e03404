#include "platform/app/Application.h"

#include "platform/app/MainThreadQueue.h"
#include "platform/clock/Clock.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Redraw.h"
#include "platform/tween/Juggler.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace platform {

namespace {
// Longest step handed to animations after a stall, in seconds.
constexpr double maxFrameStep = 0.25;
// SDL is process-wide: one application at a time.
bool applicationExists = false;

// Keeps the loaded GL libraries resident until the process ends. SDL unloads
// them at SDL_Quit; after that a leak checker can no longer name them, and
// their own allocations could not be told from ours.
int pinGlLibrary(dl_phdr_info* info, size_t, void*) {
    const std::string name = info->dlpi_name ? info->dlpi_name : "";
    for (const char* part : {"libEGL", "libGL", "_dri", "libgallium", "libLLVM", "libglapi"})
        if (name.find(part) != std::string::npos) {
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
        }
    return 0;
}
}

Application::Application(AppConfig config) : config_(std::move(config)) {
    if (applicationExists) {
        std::fprintf(stderr, "application: one is running already\n");
        return;
    }
    applicationExists = owner_ = true;
    if (config_.headless) {
        // Over whatever the environment says: a headless run is the same everywhere.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
        // SIGINT and SIGTERM end a headless run at once, as they end any
        // program; SDL would turn them into a quit event, heard only after
        // the frame in hand, however long it takes.
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
        Clock::replace(std::make_unique<ManualClock>());
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return;
    }
    sdlReady_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config_.headless) flags |= SDL_WINDOW_OPENGL;
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config_.width, config_.height, flags);
    if (!window_) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return;
    }
    const Uint32 accel = SDL_RENDERER_ACCELERATED | (config_.headless ? 0 : SDL_RENDERER_PRESENTVSYNC);
    renderer_ = SDL_CreateRenderer(window_, -1, accel);
    if (!renderer_) {
        std::fprintf(stderr, "renderer: %s; using the software renderer\n", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
            return;
        }
    }
    // After the renderer, which may make the window anew without its hints.
    if (config_.minWidth > 0 && config_.minHeight > 0)
        SDL_SetWindowMinimumSize(window_, config_.minWidth, config_.minHeight);
    if (config_.headless) {
        dl_iterate_phdr(pinGlLibrary, nullptr);
        // Offscreen, no swap ends a frame: the GL work of every frame would
        // queue up unbounded. A real display's swap waits as this does.
        if (rendererName().starts_with("opengl") && SDL_GL_GetCurrentContext())
            finishFrame_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    fonts_ = std::make_unique<FontLibrary>(config_.fontFolder);
    support_ = std::make_unique<RenderSupport>(renderer_, fonts_.get());
    stage_ = std::make_unique<Stage>();
    fitViewport();
    Redraw::request();  // the first frame shows the stage
    lastFrameSeconds_ = Clock::current().frameSeconds();
}

Application::~Application() {
    if (!owner_) return;
    applicationExists = false;
    // The tree and everything queued go before the renderer their textures live in.
    Juggler::main().purge();
    stage_.reset();
    DisposalQueue::instance().flush();
    MainThreadQueue::instance().clear();
    support_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlReady_) SDL_Quit();
    if (config_.headless) Clock::replace(nullptr);
}

std::string Application::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
    return info.name ? info.name : "";
}

ScreenMetrics Application::metrics() const { return ScreenMetrics::read(window_, renderer_, config_.dpi); }

void Application::fitViewport() {
    if (!stage_) return;
    const ScreenMetrics m = metrics();
    const float s = std::min(m.drawableWidth / stage_->stageWidth(), m.drawableHeight / stage_->stageHeight());
    stage_->setViewport({0, 0, stage_->stageWidth() * s, stage_->stageHeight() * s});
}

void Application::send(const char* type) {
    Event e(type);
    deliver(e);
}

void Application::setRendering(bool on) {
    rendering_ = on;
    if (on) Redraw::request();
    endTouchIfHidden();
}

void Application::minimizeWindow() {
    if (window_ && !config_.headless) SDL_MinimizeWindow(window_);
}

void Application::setWindowVisible(bool visible) {
    windowVisible_ = visible;
    if (visible) Redraw::request();  // what the window showed may be gone
    endTouchIfHidden();
}

void Application::endTouchIfHidden() {
    if (drawing() || !mouseDown_ || !stage_) return;
    mouseDown_ = false;
    stage_->touch(0, TouchPhase::Ended, lastMouse_);
}

void Application::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    send(active ? appevents::activate : appevents::deactivate);
}

Point Application::mouseToStage(int x, int y) const {
    // Mouse positions are in window points; the drawable may have more pixels.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    const Point px{x * static_cast<float>(dw) / std::max(1, ww), y * static_cast<float>(dh) / std::max(1, wh)};
    return stage_->windowToStage(px);
}

void Application::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            if (hasEventListener(appevents::close)) send(appevents::close);
            else quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: resizePending_ = true; break;
                case SDL_WINDOWEVENT_EXPOSED: Redraw::request(); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    setWindowVisible(false);
                    setActive(false);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    setWindowVisible(true);
                    setActive(true);
                    break;
                default: break;
            }
            break;
        default:
            // Input only reaches what is being drawn.
            if (drawing()) handleInput(e);
            break;
    }
}

void Application::handleInput(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            if (!e.key.repeat &&
                (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                send(appevents::back);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                lastMouse_ = mouseToStage(e.button.x, e.button.y);
                stage_->touch(0, TouchPhase::Began, lastMouse_);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) {
                lastMouse_ = mouseToStage(e.motion.x, e.motion.y);
                stage_->touch(0, TouchPhase::Moved, lastMouse_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                lastMouse_ = mouseToStage(e.button.x, e.button.y);
                stage_->touch(0, TouchPhase::Ended, lastMouse_);
            }
            break;
        default: break;
    }
}

bool Application::runFrame() {
    if (!ok()) return false;
    const auto workStart = std::chrono::steady_clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (resizePending_) {
        // However many size events a drag sent, the game lays out once a frame.
        resizePending_ = false;
        fitViewport();
        Redraw::request();
        send(appevents::resize);
    }
    MainThreadQueue::instance().drain();

    double dt = 0;
    if (config_.headless) {
        // Exactly one frame's time, so runs repeat to the last bit.
        dt = 1.0 / config_.fps;
        if (auto* manual = dynamic_cast<ManualClock*>(&Clock::current())) manual->advance(dt);
    } else {
        const double now = Clock::current().frameSeconds();
        dt = std::clamp(now - lastFrameSeconds_, 0.0, maxFrameStep);
        lastFrameSeconds_ = now;
    }

    if (rendering_) {
        Juggler::main().advanceTime(dt);
        stage_->advanceTime(dt);
        if (windowVisible_) {
            const bool draw = Redraw::take();
            if (draw) stage_->renderFrame(*support_);
            if (afterDraw_) afterDraw_();
            if (draw) {
                SDL_RenderPresent(renderer_);
                if (finishFrame_) finishFrame_();
                ++framesDrawn_;
            }
        }
    }
    DisposalQueue::instance().flush();
    ++frames_;
    lastFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - workStart).count();
    return running_;
}

void Application::run() {
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration<double>(1.0 / config_.fps);
    auto next = clock::now();
    while (runFrame()) {
        if (config_.headless) continue;
        next += std::chrono::duration_cast<clock::duration>(period);
        const auto now = clock::now();
        if (next > now) SDL_Delay(static_cast<Uint32>(std::chrono::duration<double, std::milli>(next - now).count()));
        else next = now;  // late: do not try to catch up
    }
}

}  // namespace platform
