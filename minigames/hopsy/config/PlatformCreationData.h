/*
 * Carries the settled values of one platform from LevelGenerator, which fills them through the
 * setters, to IngameManager, which reads them when the platform is created. The sideways offset
 * and the coin number are already drawn here, but the coin frequency is still a chance to be
 * tested at creation.
 */
#pragma once
// One entry of the level plan: what to create and where; nothing changes it once built.
#include "minigames/hopsy/config/PlatformActionData.h"
#include "minigames/hopsy/config/PlatformSize.h"
#include "minigames/hopsy/config/PlatformType.h"

namespace Tidewell {

class PlatformCreationData {
public:
    Tidewell::PlatformType PlatformType() const { return m_platformType; }
    Tidewell::PlatformSize PlatformSize() const { return m_platformSize; }
    float PlatformDistance() const { return m_platformDistance; }
    float XAxisDevitation() const { return m_xAxisDevitation; }
    float CoinFrequency() const { return m_coinFrequency; }
    int CoinNumber() const { return m_coinNumber; }
    // Returns a reference into this record, so it must not outlive the record or a change to the
    // plan vector that holds it.
    const Tidewell::PlatformActionData& PlatformActionData() const { return m_platformActionData; }

    void SetPlatformType(Tidewell::PlatformType value) { m_platformType = value; }
    void SetPlatformSize(Tidewell::PlatformSize value) { m_platformSize = value; }
    void SetPlatformDistance(float value) { m_platformDistance = value; }
    void SetXAxisDevitation(float value) { m_xAxisDevitation = value; }
    void SetCoinFrequency(float value) { m_coinFrequency = value; }
    void SetCoinNumber(int value) { m_coinNumber = value; }
    // Copies the whole value, so the caller's action object can be changed or dropped afterwards.
    void SetPlatformActionData(const Tidewell::PlatformActionData& value) { m_platformActionData = value; }

private:
    Tidewell::PlatformType m_platformType = Tidewell::PlatformType::SQUARE;
    Tidewell::PlatformSize m_platformSize = Tidewell::PlatformSize::SMALL;
    float m_platformDistance = 0;
    float m_xAxisDevitation = 0;
    float m_coinFrequency = 0;
    int m_coinNumber = 0;
    Tidewell::PlatformActionData m_platformActionData;
};

}  // namespace Tidewell
