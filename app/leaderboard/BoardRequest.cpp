#include "app/leaderboard/BoardRequest.h"

#include <vector>

#include "minigames/hopsy/leaderboard/LeaderboardNameRule.h"

namespace app::leaderboard {

namespace {

// The segments between "/"; "/lb/x/pipe" gives "lb", "x", "pipe"; a trailing "/" gives an
// empty last segment, so "/lb/" is "lb", "".
std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> out;
    size_t start = 1;
    while (true) {
        size_t slash = path.find('/', start);
        out.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return out;
}

BoardRequest Refuse(BoardRequest::Kind kind, std::string problem = {}) {
    BoardRequest request;
    request.kind = kind;
    request.problem = std::move(problem);
    return request;
}

}  // namespace

BoardRequest BoardRequest::Parse(const std::string& path, const BoardCodes& codes) {
    if (path.empty() || path[0] != '/') return Refuse(Kind::UnknownPath);
    std::vector<std::string> parts = Segments(path);
    if (parts.size() < 2 || parts[0] != "lb") return Refuse(Kind::UnknownPath);
    if (parts.size() == 2 && parts[1].empty()) return Refuse(Kind::Check);
    if (parts.size() < 3) return Refuse(Kind::UnknownPath);

    const std::string& code = parts[1];
    const std::string& action = parts[2];
    if (action == "pipe") {
        if (parts.size() != 3) return Refuse(Kind::UnknownPath);
        if (!codes.IsReadCode(code)) return Refuse(Kind::WrongCode);
        return Refuse(Kind::Read);
    }
    if (action != "add-pipe") return Refuse(Kind::UnknownPath);
    if (!codes.IsWriteCode(code)) return Refuse(Kind::WrongCode);
    if (parts.size() != 5) return Refuse(Kind::Malformed, "expected add-pipe/NAME/LEVEL");
    auto name = Tidewell::LeaderboardNameRule::Accept(parts[3]);
    if (!name) return Refuse(Kind::Malformed, "the name is not allowed");
    auto level = Tidewell::LeaderboardNameRule::ParseLevel(parts[4]);
    if (!level) return Refuse(Kind::Malformed, "the level is not a whole number from 0 to 1000000");
    BoardRequest request;
    request.kind = Kind::Add;
    request.name = *name;
    request.level = *level;
    return request;
}

int BoardRequest::Status() const {
    switch (kind) {
        case Kind::UnknownPath: return 404;
        case Kind::WrongCode: return 403;
        case Kind::Malformed: return 400;
        default: return 200;
    }
}

}  // namespace app::leaderboard
