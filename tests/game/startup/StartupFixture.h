#pragma once
// A headless game with every cat-game component registered, on the project's assets.
#include <gtest/gtest.h>

#include "game/GameComponents.h"
#include "tests/support/GameHarness.h"

namespace cat::test {

class StartupFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameComponents(); }
    eng::test::GameHarness h;
};

}  // namespace cat::test
