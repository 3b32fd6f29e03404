/*
 * Offers the policy text, a link and an accept button, and adds an animated hint if no answer has
 * come after a delay. The button and the hint lead to the same acceptance, whose flag lets only
 * the first one through. The parent is told at once, but its pointer to the bubble is cleared only
 * when the swing-out ends.
 */
#include "screens/OknoPrivacyPolicy.h"

#include "BuildSettings.h"
#include "platform/app/Links.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "screens/WelcomeScreen.h"
#include "core/Tekstury.h"

namespace {

constexpr double kCzasDoPodpowiedzi = 3.0;
constexpr float kKlatkiNaSekunde = 22;

}  // namespace

OknoPrivacyPolicy::OknoPrivacyPolicy() : OknoDymek("dymek2") {
    utworzOkno();
    platform::Juggler::main().delayedCall(kCzasDoPodpowiedzi, [this] { pokazNacisnij(); }, *this);
}

void OknoPrivacyPolicy::utworzOkno() {
    manual_tekst_1 = dymek->addChild(std::make_unique<platform::Image>(tekstura("privacyPolicy_txt")));
    manual_tekst_1->setPosition(120, 50);
    akceptujBtn = dymek->addChild(std::make_unique<platform::Button>(tekstura("privacyPolicy_btn")));
    akceptujBtn->setPosition(170, 134);
    akceptujBtn->addEventListener(platform::events::triggered, [this](platform::Event&) { akceptuj(); });
    visit_privacy_btn = dymek->addChild(std::make_unique<platform::Button>(tekstura("privacyPolicy_link")));
    visit_privacy_btn->setPosition(166, 104);
    visit_privacy_btn->addEventListener(platform::events::triggered, [this](platform::Event&) { onVisit_privacy(); });
}

void OknoPrivacyPolicy::pokazNacisnij() {
    // The delayed call can fire after acceptance, when a hint would cover a bubble that is already
    // leaving; the second test keeps the hint single.
    if (zaakceptowany_ || nacisnijAnim) return;
    auto clip = std::make_unique<platform::MovieClip>(klatki("pressToPlay_"), kKlatkiNaSekunde);
    clip->setPosition(175, 70);
    nacisnijAnim = addChild(std::move(clip));
    nacisnijAnim->on<platform::TouchEvent>(platform::events::touch, [this](platform::TouchEvent& e) {
        if (e.phase() == platform::TouchPhase::Began) onNacisnij();
    });
    platform::Juggler::main().add(*nacisnijAnim);
}

void OknoPrivacyPolicy::onNacisnij() { akceptuj(); }

void OknoPrivacyPolicy::akceptuj() {
    if (zaakceptowany_) return;
    zaakceptowany_ = true;
    // The hint is a child of the bubble itself, not of `dymek`, so it would neither turn nor fade
    // with the swing-out and has to be hidden here.
    if (nacisnijAnim) nacisnijAnim->setVisible(false);
    ukryj([this] { usunOkno(); });
    if (auto* ekran = dynamic_cast<WelcomeScreen*>(parent())) ekran->acceptedPrivacyPolice();
}

void OknoPrivacyPolicy::onVisit_privacy() {
    if (!zaakceptowany_) platform::openLink(build_settings::privacyUrl);
}

void OknoPrivacyPolicy::usunOkno() {
    if (auto* ekran = dynamic_cast<WelcomeScreen*>(parent())) ekran->oknoPrivacy = nullptr;
}
