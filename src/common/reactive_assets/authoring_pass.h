#pragma once

#include <stdexcept>

namespace px::reactive_assets {

// The permission to write the stored defaults of configuration assets, held by the pass that imports the content
// sheets before start-up. Once the pass has ended, every write through it throws.
class AuthoringPass {
public:
    static constexpr const char* ClosedMessage = "ReflectionSet is only available in editor mode";

    AuthoringPass() = default;
    AuthoringPass(const AuthoringPass&) = delete;
    AuthoringPass& operator=(const AuthoringPass&) = delete;

    void End() { open_ = false; }
    bool IsOpen() const { return open_; }
    // Throws std::logic_error with ClosedMessage once the pass has ended.
    void CheckOpen() const {
        if (!open_) throw std::logic_error(ClosedMessage);
    }

private:
    bool open_ = true;
};

}  // namespace px::reactive_assets
