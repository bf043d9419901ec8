#pragma once

#include <string>
#include <string_view>

namespace rebus::quiz {

// Decodes UTF-8 into code points; a malformed sequence becomes U+FFFD, so it
// can never compare equal to a well-formed text.
std::u32string codePoints(std::string_view utf8);

}  // namespace rebus::quiz
