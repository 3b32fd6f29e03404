#pragma once

namespace platform {

// Easing curves: each maps progress 0..1 to 0..1 (back and bounce overshoot
// in between). QuadOut is the default of tweens.
enum class Ease {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
};

float ease(Ease curve, float t);

}  // namespace platform
