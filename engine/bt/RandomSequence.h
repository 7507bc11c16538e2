#pragma once
// A sequence that takes its children in a new random order each time it begins. The order comes from the
// process-wide generator, so a seeded run repeats it.
#include <vector>

#include "engine/bt/Sequence.h"

namespace eng::bt {

class RandomSequence : public Sequence {
    PAW_TASK(RandomSequence)

protected:
    void ChooseOrder(std::vector<int>& order) override;
};

}  // namespace eng::bt
