#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"

namespace platform {

enum class TouchPhase { Began, Moved, Ended };

// A touch (or mouse press): every phase goes to the object the touch began on
// and bubbles to its parents. Positions are in stage units.
class TouchEvent : public Event {
public:
    TouchEvent(int touchId, TouchPhase phase, Point stagePoint)
        : Event(events::touch, true), touchId_(touchId), phase_(phase), stagePoint_(stagePoint) {}

    int touchId() const { return touchId_; }
    TouchPhase phase() const { return phase_; }
    Point stagePoint() const { return stagePoint_; }
    // The position in the space of `space` (null: the stage).
    Point location(const DisplayObject* space) const {
        return space ? space->globalToLocal(stagePoint_) : stagePoint_;
    }

private:
    int touchId_;
    TouchPhase phase_;
    Point stagePoint_;
};

}  // namespace platform
