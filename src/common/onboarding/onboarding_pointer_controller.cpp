/*
 * Keeps at most one pointer record per scene anchor, with its text already formatted, and reuses
 * removed records through a pool. AddPointer refuses a taken anchor before touching the pool,
 * fills a record and only then publishes it in the dictionary; RemovePointer takes the same path
 * backwards.
 */
#include "common/onboarding/onboarding_pointer_controller.h"

#include <stdexcept>
#include <utility>

#include <fmt/args.h>
#include <fmt/format.h>

namespace px::onboarding {

void OnboardingPointer::Set(std::string anchor, float angle, Vec2 offset, const std::string& label, bool block,
                            const std::vector<std::string>& textArguments) {
    sceneAnchor = std::move(anchor);
    angleFromAnchor = angle;
    offsetFromAnchor = offset;
    blockOtherInput = block;
    // Without arguments the label is used literally, braces included. With them it is a format
    // string: "Tap {0}" with the argument "Play" becomes "Tap Play".
    if (textArguments.empty()) {
        text = label;
        return;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& argument : textArguments) arguments.push_back(argument);
    // Throws fmt::format_error when the label is malformed or refers to an argument that was not
    // given; AddPointer has not added the record by then, so the anchor stays without a pointer.
    text = fmt::vformat(label, arguments);
}

void OnboardingPointerController::AddPointer(const std::string& sceneAnchor, float angleFromAnchor,
                                             Vec2 offsetFromAnchor, const std::string& text, bool blockOtherInput,
                                             const std::vector<std::string>& textArguments) {
    if (activePointers_.ContainsKey(sceneAnchor)) {
        throw std::invalid_argument("The scene anchor " + sceneAnchor + " has a pointer already");
    }
    std::shared_ptr<OnboardingPointer> pointer;
    if (pointerPool_.empty()) {
        pointer = std::make_shared<OnboardingPointer>();
    } else {
        pointer = pointerPool_.top();
        pointerPool_.pop();
    }
    pointer->Set(sceneAnchor, angleFromAnchor, offsetFromAnchor, text, blockOtherInput, textArguments);
    activePointers_.Add(sceneAnchor, pointer);
}

void OnboardingPointerController::RemovePointer(const std::string& sceneAnchor) {
    const auto* found = activePointers_.Find(sceneAnchor);
    if (!found) throw std::out_of_range("The scene anchor " + sceneAnchor + " has no pointer");
    // Copied before Remove, which drops the entry `found` points into; the cast makes the record
    // writable for its next Set.
    auto pointer = std::const_pointer_cast<OnboardingPointer>(*found);
    activePointers_.Remove(sceneAnchor);
    pointerPool_.push(std::move(pointer));
}

}  // namespace px::onboarding
