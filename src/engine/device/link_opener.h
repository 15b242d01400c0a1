#pragma once

#include <string>
#include <string_view>

namespace px::device {

// Whether a link may be handed to the system: an http or https address with a host, or a mailto link, without
// control characters. Schemes compare case-insensitively.
bool IsOpenableLink(std::string_view url);

// Hands a web or mail link to the system's browser or mail program.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Refuses, with a warning, any link IsOpenableLink rejects. True when the system accepted the request, which
    // does not mean a browser or mail program was there to answer it.
    bool Open(std::string_view url);

protected:
    // Receives only links IsOpenableLink accepts.
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace px::device
