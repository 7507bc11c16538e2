#pragma once
// Small helpers over the JSON library the engine uses: parse a file or text with an error that
// names the source, line and column; write a file atomically. The library's value type stays out
// of this header: an engine .cpp file that works with JSON names it (nlohmann::json) as the
// Value argument, and that is the one type Json.cpp builds these for.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonNumberList.h"

namespace eng {

class Json {
public:
    // On failure error reads "<file>:<line>:<column>: <reason>" (or "<file>: cannot read file").
    template <class Value>
    static std::optional<Value> ParseFile(const std::filesystem::path& path, std::string& error);
    // As above, but each of the root object's fields named in listKeys whose value is a list of
    // numbers only is moved into lists instead of the value. The text means what it always does:
    // a field that holds anything else stays in the value, and where the fast parser does not
    // take the text every field stays in the value.
    template <class Value>
    static std::optional<Value> ParseFile(const std::filesystem::path& path, std::string& error,
                                          const std::vector<std::string>& listKeys, JsonNumberLists& lists);
    // sourceName is what the error calls the text (a file name, "reply from <host>", ...).
    template <class Value>
    static std::optional<Value> Parse(std::string_view text, std::string_view sourceName, std::string& error);
    // Pretty-printed with indent spaces (-1: compact), through AtomicFile.
    template <class Value>
    static bool WriteFile(const std::filesystem::path& path, const Value& value, int indent = 2,
                          std::string* error = nullptr);
};

}  // namespace eng
