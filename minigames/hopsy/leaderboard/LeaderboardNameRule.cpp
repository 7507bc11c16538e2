#include "minigames/hopsy/leaderboard/LeaderboardNameRule.h"

namespace Tidewell {

namespace {

bool InLetterRange(char c) { return c >= 'A' && c <= 'z'; }

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::string LeaderboardNameRule::Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::optional<std::string> LeaderboardNameRule::Accept(const std::string& typed) {
    std::string name = Trim(typed);
    if (name.size() < 2 || name.size() > kMaxLength) return std::nullopt;
    if (!InLetterRange(name[0])) return std::nullopt;
    // '|' (0x7C) lies above 'z', so the range alone keeps it out.
    for (size_t i = 1; i < name.size(); ++i) {
        char c = name[i];
        if (!InLetterRange(c) && c != '.' && c != ' ') return std::nullopt;
    }
    return name;
}

std::optional<int> LeaderboardNameRule::ParseLevel(const std::string& text) {
    if (text.empty() || text.size() > 7) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kMaxLevel) return std::nullopt;
    return value;
}

}  // namespace Tidewell
