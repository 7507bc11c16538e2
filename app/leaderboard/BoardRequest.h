#pragma once
// What a request path asks of the board, checked in the order a client can mend its request:
// an unknown path (404), then a wrong code (403), then a malformed name or level (400).
//
//   /lb/                                   the connectivity check
//   /lb/<write code>/add-pipe/<name>/<level>
//   /lb/<read code>/pipe
//
// The path arrives percent-decoded once by the HTTP layer; nothing here decodes it again, so
// "%2541" stays "%41" and is refused as a name.
#include <string>

#include "app/leaderboard/BoardCodes.h"

namespace app::leaderboard {

struct BoardRequest {
    enum class Kind { Check, Add, Read, UnknownPath, WrongCode, Malformed };
    Kind kind = Kind::UnknownPath;
    std::string name;  // Add: the trimmed name
    int level = 0;     // Add
    std::string problem;  // Malformed: what is wrong, for the reply

    static BoardRequest Parse(const std::string& decodedPath, const BoardCodes& codes);
    // The HTTP status of a refusal (404, 403, 400); 200 for the kinds that are served.
    int Status() const;
};

}  // namespace app::leaderboard
