/*
 * Collects reset functions and runs them in registration order, each one once.
 */
#include "engine/core/Statics.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
std::vector<void (*)()>& Resets() {
    // Built on first use, so registrations made during static initialization find it ready.
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void Statics::Register(void (*reset)()) {
    auto& r = Resets();
    if (std::find(r.begin(), r.end(), reset) == r.end()) r.push_back(reset);
}

void Statics::ResetAll() {
    for (auto reset : Resets()) reset();
}

}  // namespace eng
