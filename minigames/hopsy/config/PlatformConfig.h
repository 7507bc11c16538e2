/*
 * Holds the designer's settings for one group as plain fields with usable names for the visitor,
 * plus read-only getters for the generator. LevelGenerator reads a group once per planned
 * platform: ranges are drawn into single values there, the rest is copied into the creation
 * record. The two frequencies travel on as chances instead of being decided in the plan.
 */
#pragma once
// One platform group of a level configuration: shape, size, how many, how far apart, where
// sideways, how they move and how often they carry coins.
#include "engine/scene/FieldVisitor.h"
#include "minigames/hopsy/config/LerpType.h"
#include "minigames/hopsy/config/PlatformSize.h"
#include "minigames/hopsy/config/PlatformType.h"

namespace Tidewell {

struct PlatformConfig {
    Tidewell::PlatformType platformType = Tidewell::PlatformType::SQUARE;
    Tidewell::PlatformSize platformSize = Tidewell::PlatformSize::SMALL;
    int32_t minPlatform = 1;
    // With 3 and 6 the draw is 3, 4 or 5, and the plan then receives one record more than that
    // number.
    int32_t maxPlatform = 1;  // exclusive
    // Height added above the previously created platform, in whole units; the getter converts it
    // to float for the position arithmetic.
    int32_t platformDistance = 3;
    float minXAxisDevitation = -2;
    float maxXAxisDevitation = 2;  // inclusive
    float movingPlatformFrequency = 0.1f;
    float movingLeftDistance = 0.5f;
    float movingRightDistance = 0.5f;
    float movingSpeed = 1;
    Tidewell::LerpType lerpType = Tidewell::LerpType::Liner;
    // Compared with a random value when the platform is created: 0.1 lets about one platform in
    // ten receive its drawn coin number, which may itself be 0.
    float coinFrequency = 0.1f;
    int32_t minCoinNumber = 0;
    int32_t maxCoinNumber = 3;  // exclusive

    Tidewell::PlatformType PlatformType() const { return platformType; }
    Tidewell::PlatformSize PlatformSize() const { return platformSize; }
    int32_t MinPlatform() const { return minPlatform; }
    int32_t MaxPlatform() const { return maxPlatform; }
    float PlatformDistance() const { return static_cast<float>(platformDistance); }
    float MinXAxisDevitation() const { return minXAxisDevitation; }
    float MaxXAxisDevitation() const { return maxXAxisDevitation; }
    float MovingPlatformFrequency() const { return movingPlatformFrequency; }
    float MovingLeftDistance() const { return movingLeftDistance; }
    float MovingRightDistance() const { return movingRightDistance; }
    float MovingSpeed() const { return movingSpeed; }
    Tidewell::LerpType LerpType() const { return lerpType; }
    float CoinFrequency() const { return coinFrequency; }
    int32_t MinCoinNumber() const { return minCoinNumber; }
    int32_t MaxCoinNumber() const { return maxCoinNumber; }

    // Each field is passed by reference under its name, so the visitor can read or write it. A new
    // field must be added here as well, or the visitor never meets it.
    void VisitFields(eng::FieldVisitor& f) {
        f("platformType", platformType);
        f("platformSize", platformSize);
        f("minPlatform", minPlatform);
        f("maxPlatform", maxPlatform);
        f("platformDistance", platformDistance);
        f("minXAxisDevitation", minXAxisDevitation);
        f("maxXAxisDevitation", maxXAxisDevitation);
        f("movingPlatformFrequency", movingPlatformFrequency);
        f("movingLeftDistance", movingLeftDistance);
        f("movingRightDistance", movingRightDistance);
        f("movingSpeed", movingSpeed);
        f("lerpType", lerpType);
        f("coinFrequency", coinFrequency);
        f("minCoinNumber", minCoinNumber);
        f("maxCoinNumber", maxCoinNumber);
    }
};

}  // namespace Tidewell
