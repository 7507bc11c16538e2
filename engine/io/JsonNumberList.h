#pragma once
// A list of plain numbers that Json::ParseFile took out of a document whole, instead of making
// a value for each of its numbers (a mesh's vertices, a skin's weights). Each number is kept as
// a double; wholeCount says how many of the first numbers are whole (written without a fraction
// or an exponent, which the JSON library calls integers), so a reader that wants indices can
// stop at the first that is not.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

struct JsonNumberList {
    std::vector<double> values;
    size_t wholeCount = 0;

    bool IsWhole(size_t index) const { return index < wholeCount; }
};

// Lists taken out of a document, by their key in its root object.
using JsonNumberLists = std::unordered_map<std::string, JsonNumberList>;

}  // namespace eng
