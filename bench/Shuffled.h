#pragma once
// A fixed shuffle of a list, the same on every run, so benchmarks that
// remove things in a scattered order measure the same order each time.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace bench_support {

template <class T>
std::vector<T> Shuffled(std::vector<T> items) {
    uint32_t seed = 12345;
    for (size_t i = items.size(); i > 1; --i) {
        seed = seed * 1664525u + 1013904223u;
        std::swap(items[i - 1], items[seed % i]);
    }
    return items;
}

}  // namespace bench_support
