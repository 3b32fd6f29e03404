#pragma once

namespace platform {

// Something a Juggler moves on with the frame time.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

}  // namespace platform
