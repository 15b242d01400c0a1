#pragma once

#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace px::ui::detail {

// Where a pass over a canvas stands at one node.
struct WalkFrame {
    // From the node's units to window pixels.
    glm::mat3 matrix{1};
    // The node's rectangle in its own units, and its pivot.
    Rect rect;
    Vec2 pivot{0, 0};
    float alpha = 1;
    bool raycasts = true;
    bool interactable = true;
    // The window rectangles the node may draw in: clip.begin..clip.end of the ClipStack.
    size_t clipBegin = 0;
    size_t clipEnd = 0;
};

// The region a node may draw in, as disjoint window rectangles, one range per depth.
class ClipStack {
public:
    // Stands for "no clip".
    static constexpr Rect Unbounded{-1e9f, -1e9f, 2e9f, 2e9f};

    void Reset(const Rect& root) {
        rects_.clear();
        rects_.push_back(root);
    }
    // The parent's region cut to (or, inverse, cut around) `mask`; returns the new range's end.
    size_t Push(size_t begin, size_t end, const Rect& mask, bool inverse);
    void Pop(size_t size) { rects_.resize(size); }
    size_t Size() const { return rects_.size(); }
    const Rect& At(size_t index) const { return rects_[index]; }
    bool Contains(size_t begin, size_t end, Vec2 point) const {
        for (size_t i = begin; i < end; ++i)
            if (rects_[i].Contains(point)) return true;
        return false;
    }

private:
    std::vector<Rect> rects_;
};

// The node's transform, without trigonometry for the usual unrotated node.
inline glm::mat3 LocalMatrix(const scene::Node& node) {
    if (node.LocalRotation() != 0) return node.LocalMatrix();
    const Vec2 scale = node.LocalScale();
    return glm::mat3(glm::vec3(scale.x, 0, 0), glm::vec3(0, scale.y, 0), glm::vec3(node.LocalPosition(), 1));
}

// The window rectangle around a node's rectangle.
Rect PixelBounds(const glm::mat3& matrix, const Rect& local);

// Visits the UI tree of a canvas: nodes with a RectTransform under active parents, placing each on the way
// down. The visitor has `bool Descend(const WalkFrame&)`, which may prune a subtree, and
// `bool Visit(scene::Node&, RectTransform&, const NodeParts&, const WalkFrame&)`, which returns true to stop the
// walk. Forward visits a node before its children, in sibling order (the draw order); Reverse visits children
// last to first and then the node (the order hits are tested in).
template <bool Reverse, typename Visitor>
class TreeWalk {
public:
    TreeWalk(ClipStack& clips, Visitor& visitor) : clips_(&clips), visitor_(&visitor) {}

    // Returns true when the visitor stopped the walk.
    bool Run(Canvas& canvas) {
        WalkFrame root;
        root.matrix = canvas.PixelMatrix();
        const Vec2 size = canvas.Size();
        root.pivot = canvas.Pivot();
        root.rect = {-root.pivot.x * size.x, -root.pivot.y * size.y, size.x, size.y};
        const auto clip = canvas.PixelClip();
        clips_->Reset(clip ? *clip : ClipStack::Unbounded);
        root.clipBegin = 0;
        root.clipEnd = 1;
        return Children(canvas.GetNode(), root);
    }

private:
    bool Children(scene::Node& parent, const WalkFrame& frame) {
        const size_t count = parent.ChildCount();
        for (size_t i = 0; i < count; ++i) {
            scene::Node& child = parent.Child(Reverse ? count - 1 - i : i);
            if (Node(child, frame)) return true;
        }
        return false;
    }

    bool Node(scene::Node& node, const WalkFrame& parent) {
        if (!node.ActiveSelf() || node.DestroyRequested()) return false;
        RectTransform* rect = RectOf(node);
        if (!rect) return false;
        const NodeParts parts = rect->Parts();
        if (parts.canvas) return false;
        WalkFrame frame;
        frame.rect = rect->Place(parent.rect.Size(), parent.pivot);
        frame.pivot = rect->Pivot();
        frame.matrix = parent.matrix * LocalMatrix(node);
        frame.alpha = parent.alpha;
        frame.raycasts = parent.raycasts;
        frame.interactable = parent.interactable;
        if (parts.group) {
            frame.alpha *= parts.group->Alpha();
            frame.raycasts = frame.raycasts && parts.group->BlocksRaycasts();
            frame.interactable = frame.interactable && parts.group->Interactable();
        }
        frame.clipBegin = parent.clipBegin;
        frame.clipEnd = parent.clipEnd;
        if (!visitor_->Descend(frame)) return false;
        if (!Reverse && visitor_->Visit(node, *rect, parts, frame)) return true;
        bool stopped = false;
        if (node.ChildCount() > 0) {
            const size_t mark = clips_->Size();
            WalkFrame inner = frame;
            if (parts.mask) {
                inner.clipBegin = mark;
                inner.clipEnd = clips_->Push(frame.clipBegin, frame.clipEnd, PixelBounds(frame.matrix, frame.rect),
                                             parts.mask->Inverse());
            }
            stopped = Children(node, inner);
            clips_->Pop(mark);
        }
        if (stopped) return true;
        return Reverse && visitor_->Visit(node, *rect, parts, frame);
    }

    ClipStack* clips_;
    Visitor* visitor_;
};

template <bool Reverse, typename Visitor>
bool Walk(Canvas& canvas, ClipStack& clips, Visitor& visitor) {
    return TreeWalk<Reverse, Visitor>(clips, visitor).Run(canvas);
}

}  // namespace px::ui::detail
