#pragma once
#include <vector>

namespace eng::bt {

// Shuffles child indices uniformly (Fisher-Yates) with the process-wide generator.
void Shuffle(std::vector<int>& order);

}  // namespace eng::bt
