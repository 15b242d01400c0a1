#pragma once

#include <memory>

#include "core/rx/property.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::tooltips {

// A scene node as an observable value that turns empty in the frame the node is destroyed.
using SceneAnchor = std::shared_ptr<const rx::ReadOnlyProperty<scene::Ref<scene::Node>>>;

// The watch behind a node's anchor; one per node, added by AnchorOf.
class SceneAnchorWatch final : public scene::Component {
public:
    const SceneAnchor& Anchor() const { return anchor_; }

protected:
    void OnCreated() override { property_->Set(GetNode()); }
    void OnDestroyed() override { property_->Set({}); }

private:
    std::shared_ptr<rx::Property<scene::Ref<scene::Node>>> property_ =
        std::make_shared<rx::Property<scene::Ref<scene::Node>>>();
    SceneAnchor anchor_ = property_;
};

// The node's anchor; the same one every time for the same node.
inline SceneAnchor AnchorOf(scene::Node& node) {
    SceneAnchorWatch* watch = node.Get<SceneAnchorWatch>();
    if (watch == nullptr) watch = &node.Add<SceneAnchorWatch>();
    return watch->Anchor();
}

}  // namespace px::tooltips
