#pragma once

#include <memory>

namespace platform {

// A non-owning pointer that turns null once its object is destroyed.
// Objects hand out their life token; callbacks keep a Handle, never a bare pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object, std::weak_ptr<void> token) : object_(object), token_(std::move(token)) {}

    T* get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace platform
