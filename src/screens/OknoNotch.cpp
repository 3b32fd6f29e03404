/*
 * Turns a tap on either button into one answer, which starts the swing-out, sets the notch mode
 * and is passed to the parent if that is a WelcomeScreen.
 */
#include "screens/OknoNotch.h"

#include "Gizmaro.h"
#include "screens/WelcomeScreen.h"
#include "core/Tekstury.h"

OknoNotch::OknoNotch() : OknoDymek("dymek_notch") { utworzOkno(); }

void OknoNotch::utworzOkno() {
    takBtn = dymek->addChild(std::make_unique<platform::Button>(tekstura("notch_yes")));
    takBtn->setPosition(220, 86);
    takBtn->addEventListener(platform::events::triggered, [this](platform::Event&) { onTak(); });
    nieBtn = dymek->addChild(std::make_unique<platform::Button>(tekstura("notch_no")));
    nieBtn->setPosition(140, 86);
    nieBtn->addEventListener(platform::events::triggered, [this](platform::Event&) { onNie(); });
}

void OknoNotch::onTak() { odpowiedz(true); }
void OknoNotch::onNie() { odpowiedz(false); }

void OknoNotch::odpowiedz(bool tak) {
    if (odpowiedziany_) return;
    odpowiedziany_ = true;
    // The callback runs when the swing-out ends, just before the bubble is destroyed, and clears
    // the welcome screen's pointer so that it does not dangle.
    ukryj([this] { zamknij(); });
    Gizmaro::ustawNotch(tak);
    if (auto* ekran = dynamic_cast<WelcomeScreen*>(parent())) ekran->zapiszNotch(tak);
}

void OknoNotch::zamknij() {
    if (auto* ekran = dynamic_cast<WelcomeScreen*>(parent())) ekran->oknoNotch = nullptr;
}
