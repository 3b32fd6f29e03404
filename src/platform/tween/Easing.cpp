/*
 * Maps linear progress to eased progress with no state kept between calls. The helpers supply
 * ease-in and ease-out halves, inOut joins such a pair into a combined curve, and ease() picks by
 * enumerator. Up to rounding, the curves start at 0 and end at 1, so a caller can scale the result
 * between two values.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr float backOvershoot = 1.70158f;

// Four parabolas of equal steepness, each shifted and raised so that it meets the next one at 1.
// At t = 1 the last gives 7.5625 * 0.04545^2 + 0.984375 = 1.
float bounceOut(float t) {
    const float s = 7.5625f, p = 2.75f;
    if (t < 1 / p) return s * t * t;
    if (t < 2 / p) { t -= 1.5f / p; return s * t * t + 0.75f; }
    if (t < 2.5f / p) { t -= 2.25f / p; return s * t * t + 0.9375f; }
    t -= 2.625f / p;
    return s * t * t + 0.984375f;
}
// At t = 0 the power is still 2^-10, about 0.001, so the clamp is what makes the start exactly 0;
// expoOut clamps its end likewise.
float expoIn(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
float expoOut(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
// Dips below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float backIn(float t) { return t * t * ((backOvershoot + 1) * t - backOvershoot); }
float backOut(float t) { t -= 1; return t * t * ((backOvershoot + 1) * t + backOvershoot) + 1; }

// In for the first half, out for the second.
template <class In, class Out>
float inOut(float t, In in, Out out) {
    // With the quad pair, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 0.5 * 0.75 + 0.5 =
    // 0.875.
    return t < 0.5f ? 0.5f * in(t * 2) : 0.5f * out(t * 2 - 1) + 0.5f;
}
}  // namespace

float ease(Ease curve, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    auto quadIn = [](float x) { return x * x; };
    auto quadOut = [](float x) { return -x * (x - 2); };
    auto sineIn = [](float x) { return 1 - std::cos(x * pi / 2); };
    auto sineOut = [](float x) { return std::sin(x * pi / 2); };
    auto bounceIn = [](float x) { return 1 - bounceOut(1 - x); };
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return quadIn(t);
        case Ease::QuadOut: return quadOut(t);
        case Ease::QuadInOut: return inOut(t, quadIn, quadOut);
        case Ease::SineIn: return sineIn(t);
        case Ease::SineOut: return sineOut(t);
        case Ease::SineInOut: return inOut(t, sineIn, sineOut);
        case Ease::ExpoIn: return expoIn(t);
        case Ease::ExpoOut: return expoOut(t);
        case Ease::ExpoInOut: return inOut(t, expoIn, expoOut);
        case Ease::BackIn: return backIn(t);
        case Ease::BackOut: return backOut(t);
        case Ease::BackInOut: return inOut(t, backIn, backOut);
        case Ease::BounceIn: return bounceIn(t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::BounceInOut: return inOut(t, bounceIn, bounceOut);
    }
    return t;
}

}  // namespace platform
