#include "engine/io/Json.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/io/AtomicFile.h"

namespace eng {

namespace {

// nlohmann reports the byte offset just past the offending character; lines and columns
// count from 1, columns in bytes.
std::string Where(std::string_view text, std::size_t byte) {
    std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." -> the
// part after the position, which is the useful reason.
std::string Reason(const std::string& what) {
    std::size_t at = what.find(": ");
    return at == std::string::npos ? what : what.substr(at + 2);
}

// simdjson finds the structure of a document many times faster than nlohmann's lexer; the
// value is then built from it node by node. Numbers keep nlohmann's kinds: a whole number of 0
// or more is unsigned, a negative one signed, anything with a fraction or exponent a double.
// Of two equal keys in one object the last counts, as nlohmann's own parser does.
nlohmann::json FromSimd(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
        case element_type::OBJECT: {
            simdjson::dom::object fields;
            if (element.get(fields) != simdjson::SUCCESS) break;
            nlohmann::json object = nlohmann::json::object();
            for (simdjson::dom::key_value_pair field : fields) object[std::string(field.key)] = FromSimd(field.value);
            return object;
        }
        case element_type::ARRAY: {
            simdjson::dom::array items;
            if (element.get(items) != simdjson::SUCCESS) break;
            nlohmann::json array = nlohmann::json::array();
            array.get_ref<nlohmann::json::array_t&>().reserve(items.size());
            for (simdjson::dom::element item : items) array.push_back(FromSimd(item));
            return array;
        }
        case element_type::STRING: {
            std::string_view text;
            if (element.get(text) != simdjson::SUCCESS) break;
            return std::string(text);
        }
        case element_type::INT64: {
            int64_t value = 0;
            if (element.get(value) != simdjson::SUCCESS) break;
            if (value >= 0) return static_cast<uint64_t>(value);
            return value;
        }
        case element_type::UINT64: {
            uint64_t value = 0;
            if (element.get(value) != simdjson::SUCCESS) break;
            return value;
        }
        case element_type::DOUBLE: {
            double value = 0;
            if (element.get(value) != simdjson::SUCCESS) break;
            return value;
        }
        case element_type::BOOL: {
            bool value = false;
            if (element.get(value) != simdjson::SUCCESS) break;
            return value;
        }
        case element_type::NULL_VALUE: return nullptr;
    }
    return nullptr;
}

// "-0" is a signed whole number to nlohmann, and simdjson's 0 cannot tell it from "0".
bool HasNegativeZero(std::string_view text) {
    for (size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
        const char next = at + 2 < text.size() ? text[at + 2] : ' ';
        if (next != '.' && next != 'e' && next != 'E' && (next < '0' || next > '9')) return true;
    }
    return false;
}

// Building the value is most of a large document's cost: the items of a long list (a scene's
// "objects") are built on a few threads, each taking the next item as it finishes one, and put
// in their places, so the value is the same as built on one.
constexpr size_t kParallelBytes = 64 * 1024;
constexpr size_t kParallelItems = 8;

nlohmann::json FromSimdShared(simdjson::dom::array items) {
    std::vector<simdjson::dom::element> elements(items.begin(), items.end());
    std::vector<nlohmann::json> built(elements.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < elements.size();) built[i] = FromSimd(elements[i]);
    };
    const size_t helpers = std::min<size_t>(3, std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::vector<std::future<void>> running;
    for (size_t h = 0; h < helpers; ++h) running.push_back(std::async(std::launch::async, work));
    work();
    for (auto& r : running) r.get();  // rethrows what a helper threw
    nlohmann::json array = nlohmann::json::array();
    auto& out = array.get_ref<nlohmann::json::array_t&>();
    out.reserve(built.size());
    for (auto& value : built) out.push_back(std::move(value));
    return array;
}

bool LongList(simdjson::dom::element element) {
    simdjson::dom::array items;
    return element.get(items) == simdjson::SUCCESS && items.size() >= kParallelItems;
}

// The numbers of a list holding numbers only, straight from the parser's DOM; false (and out
// left empty) for a list holding anything else.
bool TakeNumbers(simdjson::dom::element element, JsonNumberList& out) {
    using simdjson::dom::element_type;
    simdjson::dom::array items;
    if (element.get(items) != simdjson::SUCCESS) return false;
    out.values.clear();
    out.values.reserve(items.size());
    out.wholeCount = 0;
    bool whole = true;
    for (simdjson::dom::element item : items) {
        const element_type type = item.type();
        double value = 0;
        if (type == element_type::DOUBLE) {
            whole = false;
            value = double(item);
        } else if (type == element_type::INT64) {
            value = static_cast<double>(int64_t(item));
        } else if (type == element_type::UINT64) {
            value = static_cast<double>(uint64_t(item));
        } else {
            out.values.clear();
            out.wholeCount = 0;
            return false;
        }
        out.values.push_back(value);
        if (whole) ++out.wholeCount;
    }
    return true;
}

// Which of the root's fields go into number lists, and where.
struct ListTaking {
    const std::vector<std::string>& keys;
    JsonNumberLists& lists;

    bool Wants(std::string_view key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }
};

// The root, with its long lists (at the top or one level down) built in parallel. Of two equal
// keys the last counts, whether it became a number list or a value.
nlohmann::json FromSimdRoot(simdjson::dom::element root, size_t bytes, const ListTaking* taking) {
    // What is left once the lists are taken is small: not worth the threads.
    const bool parallel = !taking && bytes >= kParallelBytes && std::thread::hardware_concurrency() >= 2;
    if (!parallel && !taking) return FromSimd(root);
    simdjson::dom::array items;
    if (parallel && LongList(root) && root.get(items) == simdjson::SUCCESS) return FromSimdShared(items);
    simdjson::dom::object fields;
    if (root.get(fields) != simdjson::SUCCESS) return FromSimd(root);
    nlohmann::json object = nlohmann::json::object();
    for (simdjson::dom::key_value_pair field : fields) {
        std::string key(field.key);
        if (taking && taking->Wants(key)) {
            JsonNumberList list;
            if (TakeNumbers(field.value, list)) {
                object.erase(key);
                taking->lists[key] = std::move(list);
                continue;
            }
            taking->lists.erase(key);
        }
        const bool shared = parallel && LongList(field.value) && field.value.get(items) == simdjson::SUCCESS;
        object[key] = shared ? FromSimdShared(items) : FromSimd(field.value);
    }
    return object;
}

// The fast path; nothing when simdjson refuses the text, which nlohmann then parses itself so
// that every document means and every error reads as it always has.
std::optional<nlohmann::json> ParseFast(std::string_view text, const ListTaking* taking) {
    if (HasNegativeZero(text)) return std::nullopt;
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS) return std::nullopt;
    return FromSimdRoot(root, text.size(), taking);
}

std::optional<nlohmann::json> ParseText(std::string_view text, std::string_view sourceName, std::string& error,
                                        const ListTaking* taking = nullptr) {
    if (auto fast = ParseFast(text, taking)) return fast;
    if (taking) taking->lists.clear();
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        error = std::string(sourceName) + ":" + Where(text, e.byte) + ": " + Reason(e.what());
    } catch (const nlohmann::json::exception& e) {
        error = std::string(sourceName) + ": " + Reason(e.what());
    }
    return std::nullopt;
}

}  // namespace

template <class Value>
std::optional<Value> Json::Parse(std::string_view text, std::string_view sourceName, std::string& error) {
    return ParseText(text, sourceName, error);
}

template <class Value>
std::optional<Value> Json::ParseFile(const std::filesystem::path& path, std::string& error) {
    auto text = AtomicFile::ReadAll(path);
    if (!text) {
        error = path.string() + ": cannot read file";
        return std::nullopt;
    }
    return ParseText(*text, path.string(), error);
}

template <class Value>
std::optional<Value> Json::ParseFile(const std::filesystem::path& path, std::string& error,
                                     const std::vector<std::string>& listKeys, JsonNumberLists& lists) {
    lists.clear();
    auto text = AtomicFile::ReadAll(path);
    if (!text) {
        error = path.string() + ": cannot read file";
        return std::nullopt;
    }
    const ListTaking taking{listKeys, lists};
    return ParseText(*text, path.string(), error, &taking);
}

template <class Value>
bool Json::WriteFile(const std::filesystem::path& path, const Value& value, int indent, std::string* error) {
    std::string text;
    try {
        // Invalid UTF-8 in a string is replaced rather than thrown on.
        text = value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = path.string() + ": " + e.what();
        return false;
    }
    if (indent >= 0) text += '\n';
    return AtomicFile::Write(path, text, error);
}

// The one value type these are built for.
template std::optional<nlohmann::json> Json::Parse(std::string_view, std::string_view, std::string&);
template std::optional<nlohmann::json> Json::ParseFile(const std::filesystem::path&, std::string&);
template std::optional<nlohmann::json> Json::ParseFile(const std::filesystem::path&, std::string&,
                                                       const std::vector<std::string>&, JsonNumberLists&);
template bool Json::WriteFile(const std::filesystem::path&, const nlohmann::json&, int, std::string*);

}  // namespace eng
