#pragma once
// Small helpers over nlohmann::json (the JSON library every module uses): parse a file or text
// with an error that names the source, line and column; write a file atomically.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Json {
public:
    // On failure error reads "<file>:<line>:<column>: <reason>" (or "<file>: cannot read file").
    static std::optional<nlohmann::json> ParseFile(const std::filesystem::path& path,
                                                   std::string& error);
    // sourceName is what the error calls the text (a file name, "reply from <host>", ...).
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view sourceName,
                                               std::string& error);
    // Pretty-printed with indent spaces (-1: compact), through AtomicFile.
    static bool WriteFile(const std::filesystem::path& path, const nlohmann::json& value,
                          int indent = 2, std::string* error = nullptr);
};

}  // namespace eng
