#pragma once
// The board's two codes: the write code (adds entries; it ships inside the game, so it keeps out
// strangers, not players) and the read code (downloads the board). Read from a file, never from
// the command line, where any user of the machine could see them; compared in constant time;
// never written to a log.
//
//   # codes file
//   write=4rZ...      (letters, digits, "_" and "-", at least 16 characters)
//   read=9f3c...
#include <optional>
#include <string>

namespace app::leaderboard {

class BoardCodes {
public:
    BoardCodes() = default;
    BoardCodes(std::string writeCode, std::string readCode);

    // The codes of the file, or nothing with the reason in `error`.
    static std::optional<BoardCodes> ReadFile(const std::string& path, std::string& error);
    // Why a code is unusable; empty when it is fine.
    static std::string Problem(const std::string& code);

    bool IsWriteCode(const std::string& candidate) const;
    bool IsReadCode(const std::string& candidate) const;
    // The text with every occurrence of either code replaced by "*", for the access log.
    std::string Masked(const std::string& text) const;

    // Equal length and bytes, in time that depends only on the lengths.
    static bool SameCode(const std::string& a, const std::string& b);

private:
    std::string m_write;
    std::string m_read;
};

}  // namespace app::leaderboard
