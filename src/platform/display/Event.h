#pragma once

#include <string>

namespace platform {

class DisplayObject;

// Something that happened to an object. Listeners receive it by reference;
// a bubbling event then travels up the parents until one stops it.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    // The object the event was dispatched on, and the one whose listeners run now.
    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return currentTarget_; }

    // Listeners of the current object still run; parents are not reached.
    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    // Used by the dispatcher.
    void setTargets(DisplayObject* target, DisplayObject* current) {
        target_ = target;
        currentTarget_ = current;
    }

private:
    std::string type_;
    bool bubbles_;
    bool stopped_ = false;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
};

// Names of the events the display tree sends itself.
namespace events {
inline constexpr const char* enterFrame = "enterFrame";   // EnterFrameEvent, every frame
inline constexpr const char* touch = "touch";             // TouchEvent, bubbles
inline constexpr const char* triggered = "triggered";     // Button pressed and released on it
inline constexpr const char* complete = "complete";       // a non-looping clip reached its end
inline constexpr const char* addedToStage = "addedToStage";        // it or an ancestor joined a stage
inline constexpr const char* removedFromStage = "removedFromStage";  // about to leave the stage
}  // namespace events

class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double seconds) : Event(events::enterFrame), passedTime_(seconds) {}
    // Seconds since the previous frame.
    double passedTime() const { return passedTime_; }

private:
    double passedTime_;
};

}  // namespace platform
