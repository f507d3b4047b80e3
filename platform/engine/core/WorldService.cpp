/*
 * Reports the error behind the null that CurrentService returns when no world is current.
 */
#include "engine/core/WorldService.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine {

void ReportNoWorld(std::string_view facility) {
    Debug::LogError(std::string(facility) +
                    " used with no current world; the call does nothing");
}

}  // namespace engine
