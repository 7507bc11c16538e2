#pragma once
// A selector that tries its children in a new random order each time it begins. The order comes from the
// process-wide generator, so a seeded run repeats it.
#include <vector>

#include "engine/bt/Selector.h"

namespace eng::bt {

class RandomSelector : public Selector {
    PAW_TASK(RandomSelector)

protected:
    void ChooseOrder(std::vector<int>& order) override;
};

}  // namespace eng::bt
