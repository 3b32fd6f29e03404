#pragma once

#include "platform/display/Button.h"
#include "platform/display/Geometry.h"
#include "platform/display/Handle.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/extensions/EventLog.h"
#include "platform/tween/Juggler.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A local stand-in for an ad-mediation service: interstitials, rewarded
// adverts and a consent prompt. Nothing is fetched from anywhere: a rewarded
// advert "loads" in fetchSeconds, and an advert is a short local screen (a
// picture and a countdown, over everything) that ends by itself after
// advertSeconds or earlier through its close button. A rewarded advert that
// ran to its end reports completed, then hidden; one closed early reports
// hidden alone. Events always come later, from the frame loop, never from
// inside the call that caused them. Every call and event is written as a JSON
// line to the log file when one is named (the application key never is).
class LocalAdverts {
public:
    struct Options {
        bool fill = true;           // false: no advert is ever available
        double fetchSeconds = 1.5;  // a rewarded advert takes this long to load
        double advertSeconds = 5;   // an advert runs this long
    };
    struct Look {
        TextureRef picture;      // the advert, fitted into the middle of the screen
        TextureRef closeButton;  // top right
        std::string font;        // of the countdown, top left
    };

    // Adverts are shown as the topmost child of `host`, covering `area()`
    // (host units, asked at each showing). Nothing is shown once the host is gone.
    LocalAdverts(Sprite& host, std::function<Rectangle()> area, Look look, Options options,
                 std::filesystem::path logFile = {});
    ~LocalAdverts();
    LocalAdverts(const LocalAdverts&) = delete;
    LocalAdverts& operator=(const LocalAdverts&) = delete;

    void setAppKey(const std::string& key);
    void initInterstitials();
    bool isInterstitialReady() const;
    void showInterstitial();
    // Replaces a loaded rewarded advert by a new one, ready after fetchSeconds.
    void fetchRewarded();
    bool isRewardedReady() const { return rewardedReady_; }
    void showRewarded();
    void showConsentPrompt();

    std::function<void()> onRewardedFetched;
    std::function<void()> onRewardedCompleted;
    std::function<void()> onRewardedHidden;

    const Options& options() const { return options_; }
    bool showing() const { return screen_.get() != nullptr; }
    // The advert on screen and its parts; null when none is shown.
    Sprite* screen() const { return screen_.get(); }
    Button* closeButton() const { return screen_ ? close_ : nullptr; }
    TextField* countdown() const { return screen_ ? countdown_ : nullptr; }

private:
    void show(bool rewarded);
    void tick();
    void finish(bool ranToEnd);
    void record(const char* key, const char* value);

    Handle<Sprite> host_;
    std::function<Rectangle()> area_;
    Look look_;
    Options options_;
    std::optional<EventLog> log_;
    bool interstitials_ = false;
    bool rewardedReady_ = false;
    DelayedCallId fetching_ = 0;
    Handle<Sprite> screen_;
    Button* close_ = nullptr;
    TextField* countdown_ = nullptr;
    bool rewardedShowing_ = false;
    int secondsLeft_ = 0;
    // Expires with this object: events raised by a callback that ended it stop there.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace platform
