#pragma once
// A category of key-value settings given to the video network ("privacy": "mode" = "app").
#include <map>
#include <string>

namespace eng::ads {

struct MetaData {
    std::string category;
    std::map<std::string, std::string> values;

    explicit MetaData(std::string name) : category(std::move(name)) {}
    void Set(const std::string& key, const std::string& value) { values[key] = value; }
};

}  // namespace eng::ads
