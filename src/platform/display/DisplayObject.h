#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Handle.h"
#include "platform/display/Redraw.h"

#include <memory>
#include <string>

namespace platform {

class RenderSupport;
class Sprite;
class Stage;

// Base of everything in the display tree: a transform (position, pivot,
// scale, rotation in radians), opacity, visibility, touchability and events.
// Containers own their children; destroy() cancels an object's tweens, clips
// and delayed calls at once and frees it at the end of the frame.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    float x() const { return x_; }
    float y() const { return y_; }
    void setX(float v) { change(x_, v); }
    void setY(float v) { change(y_, v); }
    void setPosition(float x, float y) { change(x_, x), change(y_, y); }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    void setPivot(float x, float y) { change(pivotX_, x), change(pivotY_, y); }
    void setPivotX(float v) { change(pivotX_, v); }
    void setPivotY(float v) { change(pivotY_, v); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float v) { change(scaleX_, v); }
    void setScaleY(float v) { change(scaleY_, v); }
    void setScale(float v) { change(scaleX_, v), change(scaleY_, v); }
    float rotation() const { return rotation_; }
    void setRotation(float radians) { change(rotation_, radians); }
    float alpha() const { return alpha_; }
    void setAlpha(float v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }

    // Width and height of the bounds in the parent's space; setting one
    // changes the scale.
    float width() const;
    float height() const;
    void setWidth(float w);
    void setHeight(float h);

    // Bounds in this object's own space (before its transform).
    virtual Rectangle localBounds() const { return {}; }
    // Bounds in the space of `targetSpace` (null: global space, which the root
    // of the tree is placed in; for objects on a Stage, stage units).
    Rectangle bounds(const DisplayObject* targetSpace) const;

    // This object's own transform (into the parent's space).
    Matrix transformationMatrix() const;
    // From this object's space into the space of `targetSpace` (null: global).
    Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The object under a point given in this object's space, or null. The
    // default takes the local bounds when touchable. Override for custom
    // shapes; it is only asked while visible unless askedWhenHidden().
    virtual DisplayObject* hitTest(Point local);
    bool askedWhenHidden() const { return askedWhenHidden_; }

    // Clips this object to another one's bounds (null: no mask). The mask
    // need not be in the tree; it is held weakly.
    void setMask(DisplayObject* mask);
    DisplayObject* mask() const { return mask_.get(); }

    Sprite* parent() const { return parent_; }
    DisplayObject* root();
    // The stage this object is on, or null.
    Stage* stage();

    // Takes the object out of its container and hands it to the caller.
    std::unique_ptr<DisplayObject> removeFromParent();
    // Ends the object: it and its subtree get removedFromStage (when on a
    // stage), then listeners, tweens, clips and delayed calls stop; the object
    // leaves its container and is freed at the end of the frame. Safe inside
    // the object's own handlers.
    void destroy();
    bool destroyed() const { return token_ == nullptr; }

    // Expires when the object is destroyed (see Handle).
    std::weak_ptr<void> lifeToken() const { return token_; }
    template <class T = DisplayObject>
    Handle<T> handle() {
        return Handle<T>(static_cast<T*>(this), token_);
    }

    // Delivers to this object, then (when the event bubbles) to each parent
    // until a listener stops it. Objects destroyed on the way are skipped.
    void dispatchEvent(Event& event);

    // Draws this object and its subtree; `matrix` maps the parent's space to
    // window pixels.
    void render(RenderSupport& support, const Matrix& parentMatrix, float parentAlpha);

protected:
    // Sets a field that shows when drawn; a new value asks for a redraw
    // unless nothing drawn depends on this object.
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        if (shows()) Redraw::request();
    }
    // Whether a change of this object can alter what is drawn: it is drawn
    // itself (visible and not fully transparent), or it or a container of it
    // gives its bounds as a mask. A hidden clip that steps on asks for nothing.
    bool shows() const;
    // Draws this object alone; `matrix` maps its own space to window pixels.
    virtual void draw(RenderSupport&, const Matrix&, float /*alpha*/) {}
    // Lets a subclass's hitTest be asked while the object is hidden.
    void setAskedWhenHidden(bool v) { askedWhenHidden_ = v; }
    // Called by destroy(); subclasses end what they own (children).
    virtual void onDestroy() {}
    // Sends a plain event to `root` and every object under it.
    static void broadcast(DisplayObject* root, const char* type);

private:
    friend class Sprite;

    std::string name_;
    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool askedWhenHidden_ = false;
    bool isMask_ = false;   // some object has been clipped to this one
    bool leaving_ = false;  // removedFromStage is being sent
    Sprite* parent_ = nullptr;
    Handle<DisplayObject> mask_;
    std::shared_ptr<char> token_;
};

}  // namespace platform
