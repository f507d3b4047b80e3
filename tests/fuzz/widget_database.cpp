// The widget database asset (widget ids to template paths).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/FuzzWorld.h"
#include "ui/widget/WidgetDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    WidgetDatabase::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzzed");
    return 0;
}
