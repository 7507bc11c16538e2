#pragma once
// Which user names the leaderboard takes, on the game's side and on the board's: trimmed first,
// then a letter of the range A–z followed by at least one more character of that range, a dot or
// a space, 24 characters at most. "|" and line breaks are refused: they are the reply's field
// and line separators, so a name holding one would fake a level or a whole entry. The range A–z
// also admits the six characters between "Z" and "a" ("[", "\", "]", "^", "_", "`").
#include <optional>
#include <string>

namespace Tidewell {

class LeaderboardNameRule {
public:
    static constexpr size_t kMaxLength = 24;
    // The highest level the board stores; a longer number is not a level.
    static constexpr int kMaxLevel = 1'000'000;

    // The name as it is stored (trimmed), or nothing when the rule refuses it.
    static std::optional<std::string> Accept(const std::string& typed);
    // A level as the board's address writes it: decimal digits only, 0 … kMaxLevel.
    static std::optional<int> ParseLevel(const std::string& text);
    // Leading and trailing white space removed.
    static std::string Trim(const std::string& text);
};

}  // namespace Tidewell
