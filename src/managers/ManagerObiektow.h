#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// A plain pool of reusable objects, one per user. A pooled class declares a
// public `ManagerObiektow<T>* manager`, which the pool sets on every object it
// makes and clears when the pool goes. Objects come back as they were given
// back: resetting them is up to the pooled class.
template <class T>
class ManagerObiektow {
public:
    using Klasa = std::function<std::shared_ptr<T>()>;
    static constexpr std::size_t kDorobka = 10;

    ManagerObiektow() = default;
    ManagerObiektow(const ManagerObiektow&) = delete;
    ManagerObiektow& operator=(const ManagerObiektow&) = delete;
    ~ManagerObiektow() {
        for (auto& weak : utworzone_)
            if (auto o = weak.lock()) o->manager = nullptr;
    }

    // Remembers how to make objects and makes `ile` of them.
    void utworz(Klasa klasa, std::size_t ile) {
        klasaObiektow = std::move(klasa);
        dorob(ile);
    }
    void utworz(std::size_t ile) {
        utworz([] { return std::make_shared<T>(); }, ile);
    }

    // The oldest free object; when none is free, makes 10 more first.
    std::shared_ptr<T> pobierz() {
        if (wolneObiekty.empty()) dorob(kDorobka);
        if (wolneObiekty.empty()) return nullptr;
        std::shared_ptr<T> o = std::move(wolneObiekty.front());
        wolneObiekty.pop_front();
        return o;
    }

    // Back to the end of the free list. An object already free is not added
    // twice, or it would be handed out twice.
    void oddaj(std::shared_ptr<T> o) {
        if (!o) return;
        for (const auto& wolny : wolneObiekty)
            if (wolny == o) return;
        wolneObiekty.push_back(std::move(o));
    }

    std::size_t ile() const { return wolneObiekty.size(); }

    Klasa klasaObiektow;

private:
    void dorob(std::size_t ile) {
        if (!klasaObiektow) klasaObiektow = [] { return std::make_shared<T>(); };
        for (std::size_t i = 0; i < ile; ++i) {
            std::shared_ptr<T> o = klasaObiektow();
            if (!o) continue;
            o->manager = this;
            utworzone_.push_back(o);
            wolneObiekty.push_back(std::move(o));
        }
    }

    std::deque<std::shared_ptr<T>> wolneObiekty;
    std::vector<std::weak_ptr<T>> utworzone_;
};
