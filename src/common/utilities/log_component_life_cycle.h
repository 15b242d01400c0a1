#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace px::utilities {

// Writes "<node name> <step>" to the log at each step of its life, to trace when a scene's objects come and go.
class LogComponentLifeCycle final : public scene::Component {
protected:
    void OnCreated() override { Write("OnCreated"); }
    void OnEnabled() override { Write("OnEnabled"); }
    void Start() override { Write("Start"); }
    void OnDisabled() override { Write("OnDisabled"); }
    void OnDestroyed() override { Write("OnDestroyed"); }

private:
    void Write(std::string_view step) const;
};

}  // namespace px::utilities
