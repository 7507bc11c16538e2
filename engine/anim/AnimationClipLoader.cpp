#include "engine/anim/AnimationClipLoader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/math/Quaternion.h"

namespace eng {
namespace {

using nlohmann::json;

struct ClipReader {
    std::string where;
    std::vector<std::string>& warnings;

    void Warn(const std::string& field, const std::string& what) { warnings.push_back(where + ": " + field + ": " + what); }

    // Matches the exact, case-sensitive spelling. On a miss it returns false and leaves out as it
    // was.
    static bool ParseProperty(const std::string& text, CurveProperty& out) {
        static const std::pair<const char*, CurveProperty> names[] = {
            {"localPosition", CurveProperty::LocalPosition}, {"localRotation", CurveProperty::LocalRotation},
            {"localScale", CurveProperty::LocalScale},       {"active", CurveProperty::Active},
            {"blendShape", CurveProperty::BlendShape}};
        for (auto& [name, property] : names)
            if (text == name) {
                out = property;
                return true;
            }
        return false;
    }

    // Counts the values without the leading time.
    static size_t ValuesPerKey(CurveProperty property) {
        switch (property) {
            case CurveProperty::LocalPosition:
            case CurveProperty::LocalScale:
            case CurveProperty::LocalRotation: return 3;  // a rotation may also be a quaternion's 4
            default: return 1;
        }
    }

    // The key's place ("curves[2].keys[5]") is spelled out only for a warning: a clip has hundreds.
    bool ReadKey(const json& key, ClipCurve& curve, const std::string& curveField, size_t index) {
        auto field = [&] { return curveField + ".keys[" + std::to_string(index) + "]"; };
        if (!key.is_array() || key.empty() || !std::all_of(key.begin(), key.end(), [](const json& v) { return v.is_number(); })) {
            Warn(field(), "expected [time, values...] of numbers");
            return false;
        }
        size_t count = key.size() - 1;
        size_t wanted = ValuesPerKey(curve.property);
        bool quaternion = curve.property == CurveProperty::LocalRotation && count == 4;
        if (count != wanted && !quaternion) {
            Warn(field(), "expected " + std::to_string(wanted) + " values after the time, found " + std::to_string(count));
            return false;
        }
        float time = key[0].get<float>();
        if (!curve.times.empty() && time < curve.times.back()) {
            Warn(field(), "key times must not decrease");
            return false;
        }
        Vector4 v;
        if (curve.property == CurveProperty::LocalRotation) {
            Quaternion q = quaternion ? Quaternion(key[1].get<float>(), key[2].get<float>(), key[3].get<float>(), key[4].get<float>()).normalized()
                                      : Quaternion::Euler(key[1].get<float>(), key[2].get<float>(), key[3].get<float>());
            v = {q.x, q.y, q.z, q.w};
        } else {
            for (size_t i = 0; i < count; ++i) v[static_cast<int>(i)] = key[i + 1].get<float>();
        }
        curve.times.push_back(time);
        curve.values.push_back(v);
        return true;
    }

    void ReadCurve(const json& def, AnimationClip& clip, const std::string& field) {
        if (!def.is_object()) return Warn(field, "expected an object");
        ClipCurve curve;
        auto path = def.find("path");
        if (path != def.end() && !path->is_string()) return Warn(field + ".path", "expected a text");
        if (path != def.end()) curve.path = path->get<std::string>();
        auto property = def.find("property");
        if (property == def.end() || !property->is_string() || !ParseProperty(property->get<std::string>(), curve.property))
            return Warn(field + ".property",
                        "expected localPosition, localRotation, localScale, active or blendShape, found " +
                            (property == def.end() ? std::string("nothing") : property->dump()));
        if (curve.property == CurveProperty::BlendShape) {
            auto index = def.find("index");
            if (index == def.end() || !index->is_number_integer() || index->get<int>() < 0)
                return Warn(field + ".index", "expected a blend shape index of 0 or more");
            curve.blendShapeIndex = index->get<int>();
        }
        auto keys = def.find("keys");
        if (keys == def.end() || !keys->is_array() || keys->empty()) return Warn(field + ".keys", "expected a list of keys");
        curve.times.reserve(keys->size());
        curve.values.reserve(keys->size());
        for (size_t i = 0; i < keys->size(); ++i)
            if (!ReadKey((*keys)[i], curve, field, i)) return;
        clip.curves.push_back(std::move(curve));
    }

    // Works like ReadCurve: the event is added once its fields have passed. Arguments that are
    // absent keep the defaults 0, 0 and an empty text, while one of the wrong type drops the
    // event.
    void ReadEvent(const json& def, AnimationClip& clip, const std::string& field) {
        if (!def.is_object()) return Warn(field, "expected an object");
        AnimationEvent event;
        auto time = def.find("time");
        if (time == def.end() || !time->is_number() || time->get<float>() < 0)
            return Warn(field + ".time", "expected a time of 0 seconds or more");
        event.time = time->get<float>();
        auto function = def.find("function");
        if (function == def.end() || !function->is_string() || function->get<std::string>().empty())
            return Warn(field + ".function", "expected the name of the method to call");
        event.functionName = function->get<std::string>();
        if (auto v = def.find("int"); v != def.end()) {
            // The JSON library keeps integers and floats apart, so 1 passes here but 1.0 does not.
            // The "float" argument below accepts both.
            if (!v->is_number_integer()) return Warn(field + ".int", "expected an integer");
            event.intParameter = v->get<int>();
        }
        if (auto v = def.find("float"); v != def.end()) {
            if (!v->is_number()) return Warn(field + ".float", "expected a number");
            event.floatParameter = v->get<float>();
        }
        if (auto v = def.find("string"); v != def.end()) {
            if (!v->is_string()) return Warn(field + ".string", "expected a text");
            event.stringParameter = v->get<std::string>();
        }
        clip.events.push_back(std::move(event));
    }

    // Returns a clip in every case; a definition that is not an object gives an empty one plus a
    // warning. A wrong "loop", "curves" or "events" costs that field alone.
    std::shared_ptr<AnimationClip> Read(const json& def) {
        auto clip = std::make_shared<AnimationClip>();
        if (!def.is_object()) {
            Warn("clip", "expected an object");
            return clip;
        }
        if (auto loop = def.find("loop"); loop != def.end()) {
            if (loop->is_boolean())
                clip->loop = loop->get<bool>();
            else
                Warn("loop", "expected true or false");
        }
        if (auto curves = def.find("curves"); curves != def.end()) {
            if (!curves->is_array())
                Warn("curves", "expected a list");
            else
                for (size_t i = 0; i < curves->size(); ++i) ReadCurve((*curves)[i], *clip, "curves[" + std::to_string(i) + "]");
        }
        if (auto events = def.find("events"); events != def.end()) {
            if (!events->is_array())
                Warn("events", "expected a list");
            else
                for (size_t i = 0; i < events->size(); ++i) ReadEvent((*events)[i], *clip, "events[" + std::to_string(i) + "]");
        }
        clip->SortEvents();
        // Must follow the reading of curves and events, since it measures what was kept. The
        // explicit length comes afterwards so that it wins, even when shorter than the last key:
        // keys up to 1.2 with "length": 1 give 1. A length of 0 or less is refused and the fitted
        // value stays.
        clip->FitLength();
        if (auto length = def.find("length"); length != def.end()) {
            if (length->is_number() && length->get<float>() > 0)
                clip->length(length->get<float>());
            else
                Warn("length", "expected a length above 0 seconds");
        }
        return clip;
    }
};

// A file of clips is parsed once however many of its clips are loaded (a character's controller
// loads dozens from one file): its document is kept while the file keeps its size and time.
class ParsedClipFiles {
public:
    std::shared_ptr<const json> Get(const std::string& file, std::string& error) {
        struct stat st {};
        const bool known = ::stat(file.c_str(), &st) == 0;
        const Stamp stamp{st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_size};
        std::lock_guard lock(m_mutex);
        if (known)
            for (const Entry& entry : m_entries)
                if (entry.file == file && entry.stamp == stamp) return entry.doc;
        auto doc = Json::ParseFile<json>(file, error);
        if (!doc) return nullptr;
        auto shared = std::make_shared<const json>(std::move(*doc));
        if (!known) return shared;  // a file that cannot be looked at is not kept
        std::erase_if(m_entries, [&](const Entry& entry) { return entry.file == file; });
        if (m_entries.size() >= kKept) m_entries.erase(m_entries.begin());
        m_entries.push_back({file, stamp, shared});
        return shared;
    }

private:
    static constexpr size_t kKept = 8;
    struct Stamp {
        std::int64_t seconds = 0, nanoseconds = 0, size = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::string file;
        Stamp stamp;
        std::shared_ptr<const json> doc;
    };
    std::mutex m_mutex;
    std::vector<Entry> m_entries;  // the oldest first
};

ParsedClipFiles& ClipFiles() {
    static ParsedClipFiles files;
    return files;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClipLoader::Load(const std::string& file, const std::string& subName,
                                                         std::string& error) {
    std::shared_ptr<const json> doc = ClipFiles().Get(file, error);
    if (!doc) return nullptr;
    const json* def = doc.get();
    std::string where = file;
    if (!subName.empty()) {
        auto clips = doc->find("clips");
        if (clips == doc->end() || !clips->is_object() || !clips->contains(subName)) {
            error = file + ": clips: no clip named \"" + subName + "\"";
            return nullptr;
        }
        def = &(*clips)[subName];
        where += "#" + subName;
    }
    std::vector<std::string> warnings;
    auto clip = ClipReader{where, warnings}.Read(*def);
    for (auto& w : warnings) Log::Warning(w);
    clip->name = subName.empty() ? std::filesystem::path(file).stem().string() : subName;
    return clip;
}

// Reads the text as one clip and does not look under "clips". Nothing is logged and the clip's
// name is not set. A parse error becomes a warning too, together with a null result.
std::shared_ptr<AnimationClip> AnimationClipLoader::FromJsonText(const std::string& text, const std::string& where,
                                                                 std::vector<std::string>& warnings) {
    std::string error;
    auto doc = Json::Parse<json>(text, where, error);
    if (!doc) {
        warnings.push_back(error);
        return nullptr;
    }
    return ClipReader{where, warnings}.Read(*doc);
}

}  // namespace eng
