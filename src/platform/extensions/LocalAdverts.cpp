/*
 * Plays adverts as a small state machine driven by the main Juggler. A fetch sets a delayed call
 * that marks the rewarded advert ready; showing builds a screen under the host and starts a
 * one-second tick. Either the last tick or the close button leads to finish(), which removes the
 * screen and raises the rewarded events. The handle to the screen doubles as the "showing" state.
 */
#include "platform/extensions/LocalAdverts.h"

#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr std::uint32_t backdropColor = 0x10233A;
constexpr float margin = 12;
constexpr float countdownSize = 48;
}  // namespace

LocalAdverts::LocalAdverts(Sprite& host, std::function<Rectangle()> area, Look look, Options options,
                           std::filesystem::path logFile)
    : host_(host.handle<Sprite>()), area_(std::move(area)), look_(std::move(look)), options_(options) {
    if (!logFile.empty()) log_.emplace(std::move(logFile));
}

LocalAdverts::~LocalAdverts() {
    // The pending call captures this, and its target is the host, which can outlive this object.
    Juggler::main().removeDelayedCall(fetching_);
    if (Sprite* s = screen_.get()) s->destroy();
}

void LocalAdverts::record(const char* key, const char* value) {
    if (log_) log_->write({{"service", "adverts"}, {key, value}});
}

void LocalAdverts::setAppKey(const std::string&) { record("call", "setAppKey"); }

void LocalAdverts::initInterstitials() {
    record("call", "initInterstitials");
    interstitials_ = true;
}

bool LocalAdverts::isInterstitialReady() const { return interstitials_ && options_.fill && !showing(); }

void LocalAdverts::showInterstitial() {
    if (!isInterstitialReady()) return;
    record("call", "showInterstitial");
    show(false);
}

void LocalAdverts::fetchRewarded() {
    record("call", "fetchRewarded");
    rewardedReady_ = false;
    // A fetch made while another is pending starts the wait again, so just one fetched event
    // follows.
    Juggler::main().removeDelayedCall(fetching_);
    fetching_ = 0;
    Sprite* host = host_.get();
    if (!options_.fill || !host) return;
    fetching_ = Juggler::main().delayedCall(options_.fetchSeconds, [this] {
        fetching_ = 0;
        // Set before the callback runs, so the callback may call showRewarded() straight away.
        rewardedReady_ = true;
        record("event", "fetched");
        if (onRewardedFetched) onRewardedFetched();
    }, *host);
}

void LocalAdverts::showRewarded() {
    if (!rewardedReady_ || showing()) return;
    record("call", "showRewarded");
    // One fetch pays for one showing; the next needs a new fetchRewarded().
    rewardedReady_ = false;
    show(true);
}

void LocalAdverts::showConsentPrompt() {
    // Nothing is collected, so there is nothing to ask; the request is recorded.
    record("call", "showConsentPrompt");
}

void LocalAdverts::show(bool rewarded) {
    Sprite* host = host_.get();
    if (!host) return;
    const Rectangle area = area_ ? area_() : Rectangle{0, 0, 800, 480};
    auto screen = std::make_unique<Sprite>();
    screen->setName("advert");
    screen->setPosition(area.x, area.y);
    // The backdrop takes every touch, so nothing under the advert reacts.
    screen->addChild(std::make_unique<Quad>(area.width, area.height, backdropColor));
    if (look_.picture) {
        auto picture = std::make_unique<Image>(look_.picture);
        // The picture shrinks to fit 80% of the area but is never enlarged: 1000 x 400 in 800 x
        // 480 gives min(1, 0.64, 0.96) = 0.64.
        const float fit = std::min({1.0f, area.width * 0.8f / picture->width(), area.height * 0.8f / picture->height()});
        picture->setScale(fit);
        picture->setPosition((area.width - picture->width()) / 2, (area.height - picture->height()) / 2);
        picture->setTouchable(false);
        screen->addChild(std::move(picture));
    }
    // Rounded up to whole seconds and at least 1, so 4.2 counts down from 5.
    secondsLeft_ = std::max(1, static_cast<int>(std::ceil(options_.advertSeconds)));
    auto countdown = std::make_unique<TextField>(countdownSize, countdownSize, std::to_string(secondsLeft_), look_.font,
                                                 countdownSize * 0.6f, 0xFFFFFF);
    countdown->setPosition(margin, margin);
    countdown->setTouchable(false);
    countdown_ = screen->addChild(std::move(countdown));
    auto close = std::make_unique<Button>(look_.closeButton);
    close->setPosition(area.width - close->width() - margin, margin);
    close->addEventListener(events::triggered, [this](Event&) { finish(false); });
    close_ = screen->addChild(std::move(close));
    rewardedShowing_ = rewarded;
    Sprite* s = host->addChild(std::move(screen));
    screen_ = s->handle<Sprite>();
    Juggler::main().delayedCall(1.0, [this] { tick(); }, *s);
}

void LocalAdverts::tick() {
    Sprite* s = screen_.get();
    if (!s) return;
    // From 5 the display shows 5, 4, 3, 2, 1, and the fifth tick ends the advert instead of
    // showing 0.
    if (--secondsLeft_ <= 0) {
        finish(true);
        return;
    }
    countdown_->setText(std::to_string(secondsLeft_));
    Juggler::main().delayedCall(1.0, [this] { tick(); }, *s);
}

// Does nothing once the screen is gone, so an advert ends only once. The completed callback runs
// while the screen is still up; the hidden one runs after showing() has become false, so it can
// start another advert.
void LocalAdverts::finish(bool ranToEnd) {
    Sprite* s = screen_.get();
    if (!s) return;
    const bool rewarded = rewardedShowing_;
    rewardedShowing_ = false;
    // Held in a local because the callback may delete this object, after which no member may be
    // touched.
    std::weak_ptr<char> alive = alive_;
    if (rewarded && ranToEnd) {
        record("event", "completed");
        if (onRewardedCompleted) onRewardedCompleted();
        if (alive.expired()) return;
    }
    // Looked up again, since the callback may have destroyed the screen.
    if (Sprite* still = screen_.get()) still->destroy();
    screen_ = {};
    if (rewarded) {
        record("event", "hidden");
        if (onRewardedHidden) onRewardedHidden();
    }
}

}  // namespace platform
