/*
 * Runs a headless Application frame by frame and checks clock, frame order, event translation,
 * screen density and link filtering. Tests push SDL events or post work, and the next runFrame()
 * picks them up. The Juggler, the MainThreadQueue and the SDL event queue are shared by the
 * process, and a second Application is not ok while one lives, so a test resets the first before
 * making another.
 */
#include "platform/app/Application.h"
#include "platform/app/Links.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/clock/Clock.h"
#include "platform/display/Quad.h"
#include "platform/tween/Juggler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {
// A dpi of 0 means none was given, and metrics() then falls back to an estimate. The result is not
// checked here, so callers test ok() themselves.
std::unique_ptr<Application> headlessApp(int w = 800, int h = 480, float dpi = 0) {
    AppConfig config;
    config.headless = true;
    config.width = w;
    config.height = h;
    config.dpi = dpi;
    return std::make_unique<Application>(config);
}

// The event structs share one union, so only the member that belongs to the type is filled in. SDL
// copies the event into its queue, which lets the local go out of scope.
void push(Uint32 type, Uint8 windowEvent = 0, SDL_Scancode key = SDL_SCANCODE_UNKNOWN) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
    if (type == SDL_KEYDOWN) e.key.keysym.scancode = key;
    SDL_PushEvent(&e);
}
}  // namespace

TEST(Application, HeadlessRunsOnOpenGlWithAManualClock) {
    auto app = headlessApp(960, 540);
    ASSERT_TRUE(app->ok());
    EXPECT_EQ(app->rendererName(), "opengl");
    const ScreenMetrics m = app->metrics();
    EXPECT_EQ(m.drawableWidth, 960);
    EXPECT_EQ(m.drawableHeight, 540);
    // Fitted: uniform scale, top-left.
    EXPECT_FLOAT_EQ(app->stage().viewport().width, 900);
    // 960 / 800 is 1.2 and 540 / 480 is 1.125. The smaller one is used for both axes, so 800 stage
    // units take 900 pixels and 60 stay free at the right.
    EXPECT_FLOAT_EQ(app->stage().contentScaleFactor(), 1.125f);
    // 60 frames are one second, every run.
    int fired = 0;
    // Each frame advances the clock by 1/60 s whatever the real time, so the call is not due after
    // 59 frames and fires in the 60th.
    Juggler::main().delayedCall(1.0, [&] { ++fired; });
    for (int i = 0; i < 59; ++i) app->runFrame();
    EXPECT_EQ(fired, 0);
    app->runFrame();
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(Clock::current().frameSeconds(), 1.0, 1e-9);
}

TEST(Application, FrameOrderQueueThenJugglerThenEnterFrame) {
    auto app = headlessApp();
    ASSERT_TRUE(app->ok());
    // The three callbacks are set up in the reverse of the expected order, so the recorded order
    // comes from runFrame() and not from the order of registration.
    std::vector<std::string> order;
    auto* q = app->stage().addChild(std::make_unique<Quad>(1.0f, 1.0f));
    q->addEventListener(events::enterFrame, [&](Event&) { order.push_back("enterFrame"); });
    Juggler::main().delayedCall(0, [&] { order.push_back("juggler"); });
    MainThreadQueue::instance().post([&] { order.push_back("queue"); });
    app->runFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"queue", "juggler", "enterFrame"}));
    // Stopped: no updates, but queued work still runs.
    app->setRendering(false);
    order.clear();
    MainThreadQueue::instance().post([&] { order.push_back("queue"); });
    app->runFrame();
    EXPECT_EQ(order, std::vector<std::string>{"queue"});
}

TEST(Application, WindowAndKeyEventsBecomeAppEvents) {
    auto app = headlessApp();
    ASSERT_TRUE(app->ok());
    app->runFrame();  // let the window's own start-up events pass
    std::vector<std::string> seen;
    // The listeners run after this loop is over, so each one captures type by value.
    for (const char* type : {appevents::activate, appevents::deactivate, appevents::back, appevents::resize})
        app->addEventListener(type, [&seen, type](Event&) { seen.push_back(type); });
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN);  // already inactive: once only
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    push(SDL_APP_WILLENTERBACKGROUND);
    push(SDL_APP_DIDENTERFOREGROUND);
    push(SDL_KEYDOWN, 0, SDL_SCANCODE_ESCAPE);
    push(SDL_KEYDOWN, 0, SDL_SCANCODE_AC_BACK);
    push(SDL_KEYDOWN, 0, SDL_SCANCODE_A);
    app->runFrame();
    // Both Escape and the Android back key give "back", and the A key gives nothing. The hidden
    // window adds no second "deactivate" to the one from minimising.
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate", "back", "back"}));

    // Closing the window quits unless the game listens for it.
    push(SDL_QUIT);
    // A false result from runFrame() tells the main loop to end.
    EXPECT_FALSE(app->runFrame());
    EXPECT_FALSE(headlessApp()->ok());  // one at a time
    app.reset();
    auto other = headlessApp();
    bool closed = false;
    other->addEventListener(appevents::close, [&](Event&) { closed = true; });
    push(SDL_QUIT);
    // With a close listener the frame returns true, so quitting is left to the listener.
    EXPECT_TRUE(other->runFrame());
    EXPECT_TRUE(closed);
}

TEST(ScreenMetrics, DpiFallsBackWhenNoneIsReported) {
    // The offscreen driver reports no density.
    auto app = headlessApp(1200, 900);
    ASSERT_TRUE(app->ok());
    const ScreenMetrics m = app->metrics();
    EXPECT_FALSE(m.dpiReported);
    // The diagonal of 1200 x 900 is exactly 1500 pixels; divided by the assumed diagonal in inches
    // it gives the density.
    EXPECT_FLOAT_EQ(m.dpi, 1500.0f / ScreenMetrics::fallbackDiagonalInches);
    app.reset();
    auto set = headlessApp(1200, 900, 320);
    EXPECT_FLOAT_EQ(set->metrics().dpi, 320);
    EXPECT_TRUE(set->metrics().dpiReported);
}

// A link needs http or https in either letter case, a host, no spaces or control characters, and
// at most 2048 bytes. Other UTF-8 text passes, as the accented letter shows.
TEST(Links, OnlyWebAddressesOpen) {
    // The prefix is 20 bytes, so 2028 more reach the limit exactly. Both strings must outlive
    // rows, which holds pointers into them.
    const std::string longest = "https://example.com/" + std::string(2028, 'a');  // 2048 bytes
    const std::string tooLong = longest + "a";
    struct Row {
        const char* url;
        bool ok;
    };
    const Row rows[] = {
        {"https://example.com/page?x=1", true},
        {"HTTP://example.com", true},
        {"http://example.com:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--flag", false},
        {"https://example.com/\xc2\x85next", false},  // a C1 control
        {"https://example.com/caf\xc3\xa9", true},
        {longest.c_str(), true},
        {tooLong.c_str(), false},
        {"example.com", false},
        {"", false},
    };
    for (const Row& r : rows) EXPECT_EQ(isWebLink(r.url), r.ok) << r.url;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(openLink("file:///etc/passwd"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
}
