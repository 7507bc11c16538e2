#include "engine/bt/RandomSelector.h"

#include "engine/bt/Shuffle.h"

namespace eng::bt {

void RandomSelector::ChooseOrder(std::vector<int>& order) { Shuffle(order); }

}  // namespace eng::bt
