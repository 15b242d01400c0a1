/*
 * Queues announcements in records that are recycled through a pool. Enqueue fills a pooled or new
 * record and signals it; TryDequeue hands the oldest one out with an action that puts it back in
 * the pool. Whether texts may be shown is tracked separately: the queue accepts and releases texts
 * even while display is not allowed, so the consumer has to check CanDisplay.
 */
#include "common/ui/screen_effects/celebration_text_controller.h"

#include "core/log/log.h"

namespace px::ui_kit {

CelebrationTextController::CelebrationTextController(const rx::Observable<bool>& isBlocked) {
    blocked_ = isBlocked.Subscribe([this](const bool& blocked) {
        isBlocked_ = blocked;
        Recompute();
    });
}

void CelebrationTextController::Enqueue(std::string header, std::string content, std::string sprite, Color primaryColor,
                                        Color secondaryColor) {
    // Only waiting texts count: with five queued a sixth is dropped, but one TryDequeue makes room
    // again.
    if (static_cast<int>(textQueue_.size()) >= MaxTextCount) {
        log::Warning("Max celebration text count reached. Cannot add more texts. Current count: {}", textQueue_.size());
        return;
    }
    std::shared_ptr<CelebrationText> record;
    if (textPool_->empty()) {
        record = std::make_shared<CelebrationText>();
    } else {
        record = std::move(textPool_->back());
        textPool_->pop_back();
    }
    record->Set(std::move(header), std::move(content), std::move(sprite), primaryColor, secondaryColor);
    textQueue_.push_back(std::move(record));
    // Signalled last, because a subscriber may dequeue from inside this call and must find the
    // text already queued.
    onTextAdded_.OnNext();
}

std::optional<DequeuedCelebrationText> CelebrationTextController::TryDequeue() {
    if (textQueue_.empty()) return std::nullopt;
    std::shared_ptr<CelebrationText> record = std::move(textQueue_.front());
    textQueue_.pop_front();
    std::weak_ptr<std::vector<std::shared_ptr<CelebrationText>>> pool = textPool_;
    return DequeuedCelebrationText{
        .text = record,
        .returnAction =
            [pool = std::move(pool), record]() mutable {
                const auto live = pool.lock();
                if (live && record) live->push_back(std::move(record));
                record.reset();
            },
    };
}

void CelebrationTextController::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    Recompute();
}

}  // namespace px::ui_kit
