#pragma once
// One entry of the board: a user name and the level it reached.
#include <string>

namespace Tidewell {

class PlayerLeaderboardData {
public:
    PlayerLeaderboardData() = default;
    PlayerLeaderboardData(std::string name, int level) : m_name(std::move(name)), m_level(level) {}

    const std::string& Name() const { return m_name; }
    int Level() const { return m_level; }
    void SetName(std::string name) { m_name = std::move(name); }
    void SetLevel(int level) { m_level = level; }

private:
    std::string m_name;
    int m_level = 0;
};

}  // namespace Tidewell
