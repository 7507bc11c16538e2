#include "engine/bt/Shuffle.h"

#include <utility>

#include "engine/core/Random.h"

namespace eng::bt {

void Shuffle(std::vector<int>& order) {
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i) std::swap(order[i], order[Random::Range(0, i + 1)]);
}

}  // namespace eng::bt
