#include "engine/bt/RandomSequence.h"

#include "engine/bt/Shuffle.h"

namespace eng::bt {

void RandomSequence::ChooseOrder(std::vector<int>& order) { Shuffle(order); }

}  // namespace eng::bt
