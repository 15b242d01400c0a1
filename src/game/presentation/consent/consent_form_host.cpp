/*
 * Keeps at most one unanswered request while the form's scene is loaded and unloaded around it.
 */
#include "game/presentation/consent/consent_form_host.h"

#include <utility>

namespace px::presentation::consent {

void ConsentFormHost::Show(std::function<void(bool consented)> done) {
    if (pending_) std::exchange(pending_, nullptr)(false);
    pending_ = std::move(done);
    if (!scenes_.IsLoaded(SceneName) && !scenes_.IsLoading(SceneName)) scenes_.Load(SceneName);
}

void ConsentFormHost::Answer(bool consented) {
    if (scenes_.IsLoaded(SceneName)) scenes_.Unload(SceneName);
    // The exchange clears pending_ before the callback runs, so a second Answer finds nothing to
    // call.
    if (pending_) std::exchange(pending_, nullptr)(consented);
}

}  // namespace px::presentation::consent
