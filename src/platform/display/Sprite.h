#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <vector>

namespace platform {

// A container: owns its children and draws them in order (last on top).
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    // Takes ownership; returns the child for further set-up.
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        addChildAt(std::move(child), numChildren());
        return raw;
    }
    DisplayObject* addChildAt(std::unique_ptr<DisplayObject> child, int index);
    // Hands the child back to the caller (null when it is not a child).
    // To discard a child, call child->destroy() instead.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::unique_ptr<DisplayObject> removeChildAt(int index);
    // Destroys every child (freed at the end of the frame).
    void destroyChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* childAt(int index) const;
    int childIndex(const DisplayObject* child) const;  // -1 when absent
    DisplayObject* childByName(const std::string& name) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    bool contains(const DisplayObject* object) const;  // itself or a descendant

    Rectangle localBounds() const override;
    DisplayObject* hitTest(Point local) override;

protected:
    void draw(RenderSupport& support, const Matrix& matrix, float alpha) override;
    void onDestroy() override;

private:
    std::vector<std::unique_ptr<DisplayObject>> children_;
};

}  // namespace platform
