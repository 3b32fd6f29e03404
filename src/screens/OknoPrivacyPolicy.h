#pragma once

#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "screens/OknoDymek.h"

// The first-run question on the privacy policy: accept, or read it first.
// After 3 s a press hint appears over the accept button. Accepting (once)
// swings the bubble out and tells the welcome screen that holds it.
class OknoPrivacyPolicy : public OknoDymek {
public:
    OknoPrivacyPolicy();

    void akceptuj();
    void onVisit_privacy();
    void pokazNacisnij();
    void onNacisnij();
    void usunOkno();
    bool zaakceptowany() const { return zaakceptowany_; }

    platform::Image* manual_tekst_1 = nullptr;
    platform::Button* akceptujBtn = nullptr;
    platform::Button* visit_privacy_btn = nullptr;
    platform::MovieClip* nacisnijAnim = nullptr;

private:
    void utworzOkno();
    bool zaakceptowany_ = false;
};
