#pragma once
// Opening a link the SDK layer took from a setting or a field: an empty
// link is logged under the name of what it stands for and not opened;
// everything else goes through the engine's opener, whose allow-list
// refuses (and logs) other schemes and control characters.

#include <string>

namespace SdkLinks {

// True when the link was handed to the opener and accepted.
bool Open(const std::string& what, const std::string& url);

}  // namespace SdkLinks
