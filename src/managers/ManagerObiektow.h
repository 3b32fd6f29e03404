#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>

// A plain pool of reusable objects, one per user. A pooled class declares a
// public `ManagerObiektow<T>* manager`, which the pool sets on every object it
// makes. The pool owns its free objects; an object handed out belongs to the
// caller (a display object to its container) until it is given back. Objects
// come back as they were given back: resetting them is up to the pooled class.
// The user keeps the pool for as long as any object it handed out may come back.
template <class T>
class ManagerObiektow {
public:
    using Klasa = std::function<std::unique_ptr<T>()>;
    static constexpr std::size_t kDorobka = 10;

    ManagerObiektow() = default;
    ManagerObiektow(const ManagerObiektow&) = delete;
    ManagerObiektow& operator=(const ManagerObiektow&) = delete;

    // Remembers how to make objects and makes `ile` of them.
    void utworz(Klasa klasa, std::size_t ile) {
        klasaObiektow = std::move(klasa);
        dorob(ile);
    }
    void utworz(std::size_t ile) {
        utworz([] { return std::make_unique<T>(); }, ile);
    }

    // The oldest free object; when none is free, makes 10 more first.
    std::unique_ptr<T> pobierz() {
        if (wolneObiekty.empty()) dorob(kDorobka);
        if (wolneObiekty.empty()) return nullptr;
        std::unique_ptr<T> o = std::move(wolneObiekty.front());
        wolneObiekty.pop_front();
        return o;
    }

    // Back to the end of the free list.
    void oddaj(std::unique_ptr<T> o) {
        if (o) wolneObiekty.push_back(std::move(o));
    }

    std::size_t ile() const { return wolneObiekty.size(); }
    // Every object made so far, free or handed out.
    std::size_t utworzone() const { return utworzone_; }

    Klasa klasaObiektow;

private:
    void dorob(std::size_t ile) {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!klasaObiektow) klasaObiektow = [] { return std::make_unique<T>(); };
        }
        if (!klasaObiektow) return;
        for (std::size_t i = 0; i < ile; ++i) {
            std::unique_ptr<T> o = klasaObiektow();
            if (!o) continue;
            o->manager = this;
            ++utworzone_;
            wolneObiekty.push_back(std::move(o));
        }
    }

    std::deque<std::unique_ptr<T>> wolneObiekty;
    std::size_t utworzone_ = 0;
};
