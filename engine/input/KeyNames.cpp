#include "engine/input/KeyNames.h"

#include <array>
#include <utility>

namespace eng {
namespace {

constexpr std::array<std::pair<KeyCode, const char*>, 21> kNamed{{
    {KeyCode::Backspace, "Backspace"},   {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Return"},         {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},           {KeyCode::Delete, "Delete"},
    {KeyCode::UpArrow, "UpArrow"},       {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"}, {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightShift, "RightShift"}, {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"}, {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},     {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::Mouse0, "Mouse0"},         {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},         {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
}};

int Code(KeyCode key) { return static_cast<int>(key); }

}  // namespace

std::optional<KeyCode> KeyNames::FromName(const std::string& name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(Code(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 6 && name.starts_with("Alpha") && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(Code(KeyCode::Alpha0) + (name[5] - '0'));
    // A bare "F" never gets here, since the letter test above has already taken it.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return std::nullopt;
            n = n * 10 + (name[i] - '0');
        }
        // "F12" gives n = 12 and so F1 + 11. "F0" and "F13" fall outside the range, and "F05" is
        // refused for its leading zero, so each key has one spelling.
        if (n >= 1 && n <= 12 && name[1] != '0') return static_cast<KeyCode>(Code(KeyCode::F1) + n - 1);
        return std::nullopt;
    }
    for (const auto& [key, keyName] : kNamed)
        if (name == keyName) return key;
    return std::nullopt;
}

std::string KeyNames::Name(KeyCode key) {
    int code = Code(key);
    if (code >= Code(KeyCode::A) && code <= Code(KeyCode::Z)) return std::string(1, static_cast<char>('A' + code - Code(KeyCode::A)));
    if (code >= Code(KeyCode::Alpha0) && code <= Code(KeyCode::Alpha9))
        return "Alpha" + std::string(1, static_cast<char>('0' + code - Code(KeyCode::Alpha0)));
    if (code >= Code(KeyCode::F1) && code <= Code(KeyCode::F12)) return "F" + std::to_string(code - Code(KeyCode::F1) + 1);
    for (const auto& [named, keyName] : kNamed)
        if (named == key) return keyName;
    return {};
}

}  // namespace eng
