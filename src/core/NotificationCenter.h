#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Name-based notifications on the main thread. An observer is an owner plus
// a name; posting a name calls every observer of it in registration order.
// Owners unregister before they go (usunObserwatora(owner) drops them all).
class NotificationCenter {
public:
    static NotificationCenter& pobierzInstancje();

    // Registers unless the same owner and name are already registered.
    void dodajObserwatora(const void* objekt, const std::string& funkcja, std::function<void()> wywolanie);
    void usunObserwatora(const void* objekt, const std::string& funkcja);
    void usunObserwatora(const void* objekt);
    // Observers removed by an earlier call of the same post are not called.
    void powiadom(const std::string& funkcja);

private:
    struct Obserwator {
        const void* objekt;
        std::string funkcja;
        std::function<void()> wywolanie;
        std::uint64_t numer;
    };

    NotificationCenter() = default;

    std::vector<Obserwator> obserwatorzy;
    std::uint64_t nastepnyNumer_ = 1;
};
