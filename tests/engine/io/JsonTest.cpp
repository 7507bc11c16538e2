/*
 * Checks the Json helpers, which wrap nlohmann::json for parsing text or files and for writing
 * values through an atomic write. Parse failures come back as nullopt with a message that starts
 * with source, line and column, so a bad data file can be corrected by hand. Lines and columns
 * count from 1. Write failures return false and name the path.
 */
#include "engine/io/Json.h"

#include <string>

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
