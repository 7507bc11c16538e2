#include "app/leaderboard/BoardCodes.h"

#include <fstream>

namespace app::leaderboard {

BoardCodes::BoardCodes(std::string writeCode, std::string readCode)
    : m_write(std::move(writeCode)), m_read(std::move(readCode)) {}

std::string BoardCodes::Problem(const std::string& code) {
    if (code.size() < 16) return "shorter than 16 characters";
    if (code.size() > 128) return "longer than 128 characters";
    for (char c : code) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return "holds a character other than letters, digits, \"_\" and \"-\"";
    }
    return {};
}

std::optional<BoardCodes> BoardCodes::ReadFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the codes file " + path;
        return std::nullopt;
    }
    std::string write, read, line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        std::string key = eq == std::string::npos ? line : line.substr(0, eq);
        std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        if (key == "write") {
            write = value;
        } else if (key == "read") {
            read = value;
        } else {
            // The line itself may hold a code: only its number is named.
            error = path + " line " + std::to_string(number) + ": expected write=CODE or read=CODE";
            return std::nullopt;
        }
    }
    for (auto [name, code] : {std::pair{"write", &write}, std::pair{"read", &read}}) {
        if (code->empty()) {
            error = path + ": no " + std::string(name) + " code";
            return std::nullopt;
        }
        if (std::string problem = Problem(*code); !problem.empty()) {
            error = path + ": the " + std::string(name) + " code is " + problem;
            return std::nullopt;
        }
    }
    if (SameCode(write, read)) {
        error = path + ": the write and read codes must differ";
        return std::nullopt;
    }
    return BoardCodes(write, read);
}

bool BoardCodes::SameCode(const std::string& a, const std::string& b) {
    // Every byte of the longer text is visited whatever the content, so the time a guess takes
    // tells nothing about how much of it was right.
    size_t length = a.size() > b.size() ? a.size() : b.size();
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < length; ++i) {
        unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        difference |= static_cast<unsigned char>(x ^ y);
    }
    return difference == 0;
}

bool BoardCodes::IsWriteCode(const std::string& candidate) const {
    return !m_write.empty() && SameCode(candidate, m_write);
}

bool BoardCodes::IsReadCode(const std::string& candidate) const {
    return !m_read.empty() && SameCode(candidate, m_read);
}

std::string BoardCodes::Masked(const std::string& text) const {
    std::string out = text;
    for (const std::string* code : {&m_write, &m_read}) {
        if (code->empty()) continue;
        for (size_t at = out.find(*code); at != std::string::npos; at = out.find(*code, at + 1))
            out.replace(at, code->size(), "*");
    }
    return out;
}

}  // namespace app::leaderboard
