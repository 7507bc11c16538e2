#include "engine/io/Json.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"
#include "tests/engine/io/TempDir.h"

namespace eng {
namespace {

TEST(Json, ParseErrorsNameTheSourceLineAndColumn) {
    struct Case {
        std::string text;
        std::string where;   // "<source>:<line>:<column>: "
        std::string reason;  // part of the library's explanation
    };
    // The position is that of the character where parsing stopped, or one past the last when the
    // text runs out. In "[1," followed by " 2", the second line has two characters, so the end is
    // 2:3. In the control character case the quote, a and b fill columns 1 to 3, and the raw
    // newline is at 1:4.
    const Case cases[] = {
        {"{\n  \"a\": 1,\n}", "scene.json:3:1: ", "unexpected '}'"},
        {"", "scene.json:1:1: ", "unexpected end of input"},
        {"[1,\n 2", "scene.json:2:3: ", "unexpected end of input"},
        {"{\"a\":\n  tru}", "scene.json:2:6: ", "invalid literal"},
        {"\"ab\ncd\"", "scene.json:1:4: ", "control character"},
        {"[1]\n\n  x", "scene.json:3:3: ", "expected end of input"},
        {"{\"k\": \"\xff\"}", "scene.json:1:8: ", "invalid string"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Json::Parse<nlohmann::json>(c.text, "scene.json", error), std::nullopt) << c.text;
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << "error: " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error;
        // The library's own exception tag must not reach the message; only its explanation is
        // kept.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << "error: " << error;
    }
}

// Same kinds all the way down: an unsigned number stays unsigned, a float a float.
bool SameKinds(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !SameKinds(it.value(), b[it.key()])) return false;
    } else if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameKinds(a[i], b[i])) return false;
    }
    return true;
}

void ExpectAsTheLibraryReadsIt(const std::string& text, const std::string& name) {
    std::string error;
    const auto ours = Json::Parse<nlohmann::json>(text, name, error);
    nlohmann::json theirs;
    bool theyRead = true;
    try {
        theirs = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        theyRead = false;
    }
    ASSERT_EQ(ours.has_value(), theyRead) << name << ": " << error;
    if (!theyRead) return;
    EXPECT_EQ(*ours, theirs) << name;
    EXPECT_EQ(ours->dump(), theirs.dump()) << name;
    EXPECT_TRUE(SameKinds(*ours, theirs)) << name;
}

// Documents are read by a fast parser first: every value, number kind, duplicate key and refusal
// comes out as the JSON library's own parser has it, for edge cases and every shipped asset.
TEST(Json, ValuesAreThoseOfTheLibrarysOwnParser) {
    const std::string deep = std::string(3000, '[') + std::string(3000, ']');
    const std::string cases[] = {
        R"({"a": 1, "a": 2, "b": {"c": [1, 2], "c": "last"}})",
        R"([0, -0, 1, -1, 1.0, -1.5, 1e2, 2E-3, 0.1, 9007199254740993])",
        R"([9223372036854775807, -9223372036854775808, 18446744073709551615, 18446744073709551616, 1e400])",
        R"(["\u00e9\ud83d\ude00", "tab\tand\\slash\/", "nul\u0000inside", ""])",
        "\xEF\xBB\xBF{\"bom\": true}",
        " \n\t{ \"spaced\" :\r\n null , \"f\": false } \n",
        R"("\ud800 alone")",
        R"([1, 2,])",
        "{\"k\": \"\xff\"}",
        "[1] [2]",
        deep,
    };
    int n = 0;
    for (const std::string& text : cases) ExpectAsTheLibraryReadsIt(text, "case " + std::to_string(n++));

    const char* assets = std::getenv("PAWVELLA_ASSETS");
    if (!assets) GTEST_SKIP() << "PAWVELLA_ASSETS is not set";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".json") continue;
        const auto text = AtomicFile::ReadAll(entry.path());
        ASSERT_TRUE(text) << entry.path();
        ExpectAsTheLibraryReadsIt(*text, entry.path().string());
        ++files;
    }
    EXPECT_GT(files, 50);
}

// Lists of numbers taken out of a document at parse: each holds the library's numbers and says
// which are whole, and the value keeps everything else, whichever of two equal keys came last.
TEST(Json, NumberListsAreTheLibrarysNumbersAndTheRestStaysInTheValue) {
    test::TempDir dir;
    const std::vector<std::string> keys{"v", "n", "s"};
    const std::string cases[] = {
        R"({"v": [1, 2.5, 3, -4], "n": [0, 18446744073709551615, -9223372036854775808], "s": "text", "o": [1]})",
        R"({"v": [1, "a"], "n": [[1]], "s": [null]})",
        R"({"v": [1, 2], "v": "last"})",
        R"({"v": "first", "v": [1e2, 3]})",
        R"({"v": [], "w": {"v": [1]}})",
        R"([1, 2])",
        R"({"v": [-0, 1]})",
        R"({"v": [1, 2,]})",
    };
    int n = 0;
    for (const std::string& text : cases) {
        const std::string name = "case " + std::to_string(n);
        const auto file = dir / ("lists" + std::to_string(n++) + ".json");
        ASSERT_TRUE(AtomicFile::Write(file, text));
        std::string error, theirError;
        JsonNumberLists lists;
        const auto ours = Json::ParseFile<nlohmann::json>(file, error, keys, lists);
        const auto plain = Json::ParseFile<nlohmann::json>(file, theirError);
        ASSERT_EQ(ours.has_value(), plain.has_value()) << name;
        if (!ours) {
            EXPECT_EQ(error, theirError) << name;
            EXPECT_TRUE(lists.empty()) << name;
            continue;
        }
        nlohmann::json theirs = *plain;
        for (const auto& [key, list] : lists) {
            ASSERT_TRUE(theirs.is_object() && theirs.contains(key) && theirs[key].is_array()) << name << ": " << key;
            const nlohmann::json& items = theirs[key];
            ASSERT_EQ(list.values.size(), items.size()) << name << ": " << key;
            size_t whole = 0;
            while (whole < items.size() && items[whole].is_number_integer()) ++whole;
            EXPECT_EQ(list.wholeCount, whole) << name << ": " << key;
            for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(list.values[i], items[i].get<double>()) << name << ": " << key;
            theirs.erase(key);
        }
        EXPECT_EQ(*ours, theirs) << name;
    }
}

TEST(Json, ParsesGoodTextAndLeavesErrorAlone) {
    std::string error = "untouched";
    // On success the error string is not even cleared, so callers must judge by the returned value
    // and not by whether error is empty.
    const auto value = Json::Parse<nlohmann::json>(R"({"name": "Cat", "lives": 9, "tags": ["a", "b"]})", "inline", error);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ((*value)["name"], "Cat");
    EXPECT_EQ((*value)["lives"], 9);
    EXPECT_EQ((*value)["tags"].size(), 2u);
    EXPECT_EQ(error, "untouched");
}

TEST(Json, ParseFileNamesThePathInErrors) {
    test::TempDir dir;
    std::string error;
    const auto missing = dir / "missing.json";
    EXPECT_EQ(Json::ParseFile<nlohmann::json>(missing, error), std::nullopt);
    EXPECT_EQ(error, missing.string() + ": cannot read file");

    const auto bad = dir / "bad.json";
    // In the third line, four spaces, the brace, the quoted name, the colon and a space take 13
    // columns, so the brace standing where a value should be is at 3:14.
    ASSERT_TRUE(AtomicFile::Write(bad, "{\n  \"objects\": [\n    {\"name\": }\n  ]\n}\n"));
    EXPECT_EQ(Json::ParseFile<nlohmann::json>(bad, error), std::nullopt);
    EXPECT_EQ(error.rfind(bad.string() + ":3:14: ", 0), 0u) << error;
}

TEST(Json, WriteFileRoundTripsThroughAnAtomicWrite) {
    test::TempDir dir;
    const auto file = dir / "out.json";
    // 1.25 has an exact binary form, so the value read back can be compared for equality.
    const nlohmann::json value = {{"coins", 250}, {"voice", "Robot"}, {"pitch", 1.25}, {"list", {1, 2, 3}}};
    ASSERT_TRUE(Json::WriteFile(file, value));
    const auto text = AtomicFile::ReadAll(file);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->back(), '\n');
    EXPECT_NE(text->find("\n  \"coins\": 250"), std::string::npos) << *text;
    std::string error;
    EXPECT_EQ(Json::ParseFile<nlohmann::json>(file, error), value) << error;

    // An indent of -1 puts everything on one line and also drops the final newline that the
    // indented form ends with.
    ASSERT_TRUE(Json::WriteFile(file, value, -1));
    EXPECT_EQ(AtomicFile::ReadAll(file)->find('\n'), std::string::npos);

    // A string that is not UTF-8 is written with replacement characters rather than failing.
    ASSERT_TRUE(Json::WriteFile(file, nlohmann::json{{"name", std::string("bad\xff")}}));
    EXPECT_TRUE(Json::ParseFile<nlohmann::json>(file, error).has_value()) << error;

    // The parent folder is not created for the caller; the write fails and the message includes
    // the path.
    EXPECT_FALSE(Json::WriteFile(dir / "missing" / "x.json", value, 2, &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng
