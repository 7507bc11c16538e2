#include "engine/ads/AdScript.h"

#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/io/InputFile.h"
#include "engine/io/Json.h"

namespace eng::ads {

namespace {

using nlohmann::json;

// Reads one object of the script, checking names and types; the first problem wins.
class Reader {
public:
    // Keeps references to the JSON object and the error string, so both must outlive the Reader;
    // only the path is its own copy.
    Reader(const json& object, std::string path, std::string& error) : m_object(object), m_path(std::move(path)), m_error(error) {}

    // Must pass before the other checks: lookups by name find nothing in a number or a list, so a
    // value of the wrong type would otherwise look like an object with every name left out.
    bool IsObject() {
        if (m_object.is_object()) return true;
        return Fail(m_path + " must be an object");
    }
    bool OnlyKnown(std::initializer_list<const char*> names) {
        for (auto& [key, unused] : m_object.items()) {
            bool known = false;
            for (const char* name : names) known = known || key == name;
            if (!known) return Fail("unknown name \"" + key + "\" in " + m_path);
        }
        return true;
    }
    // A missing name succeeds and leaves `out` as it was, which is how defaults survive. Both
    // limits are inclusive, and `out` is written only once the value has passed, so a rejected
    // value never reaches it.
    bool Number(const char* name, double& out, double low, double high) {
        auto it = m_object.find(name);
        if (it == m_object.end()) return true;
        if (!it->is_number()) return Fail(Where(name) + " must be a number");
        double value = it->get<double>();
        if (value < low || value > high) return Fail(Where(name) + " must lie in [" + Text(low) + ", " + Text(high) + "]");
        out = value;
        return true;
    }
    // Reads through a local so that `out` gains a value only when the name is present; a given 0
    // is therefore different from no value at all.
    bool Optional(const char* name, std::optional<double>& out) {
        if (!m_object.contains(name)) return true;
        double value = 0;
        if (!Number(name, value, 0, 1e9)) return false;
        out = value;
        return true;
    }
    bool Flag(const char* name, bool& out) {
        auto it = m_object.find(name);
        if (it == m_object.end()) return true;
        if (!it->is_boolean()) return Fail(Where(name) + " must be true or false");
        out = it->get<bool>();
        return true;
    }
    bool String(const char* name, std::string& out) {
        auto it = m_object.find(name);
        if (it == m_object.end()) return true;
        if (!it->is_string()) return Fail(Where(name) + " must be a text");
        out = it->get<std::string>();
        return true;
    }
    // Starts from the current value of `out`, so a missing name is checked against the choices
    // too. The caller's default must therefore be one of them, or leaving the name out would fail.
    bool Choice(const char* name, std::string& out, std::initializer_list<const char*> choices) {
        std::string value = out;
        if (!String(name, value)) return false;
        for (const char* choice : choices)
            if (value == choice) {
                out = value;
                return true;
            }
        std::string list;
        for (const char* choice : choices) list += std::string(list.empty() ? "" : ", ") + choice;
        return Fail(Where(name) + " must be one of " + list);
    }
    // The pointer leads into the parsed document and is valid only as long as that is; null means
    // the name is absent, which callers treat as nothing to read.
    const json* Child(const char* name) {
        auto it = m_object.find(name);
        return it == m_object.end() ? nullptr : &*it;
    }
    std::string Where(const std::string& name) const { return m_path + "." + name; }
    // Always returns false so that a check can report and leave in one statement. A message
    // already present is kept, since the earliest problem is the one to show.
    bool Fail(const std::string& message) {
        if (m_error.empty()) m_error = message;
        return false;
    }

private:
    // Default stream formatting keeps six significant digits, so a limit of 1000000 appears in
    // messages as 1e+06.
    static std::string Text(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    const json& m_object;
    std::string m_path;
    std::string& m_error;
};

// Overwrites only the fields named in `object`; what `kind` held before acts as the defaults. On
// failure the fields read so far stay changed, so the caller must discard `kind`.
bool ReadKind(const json& object, const std::string& path, AdKindScript& kind, std::string& error) {
    Reader r(object, path, error);
    if (!r.IsObject()) return false;
    if (!r.OnlyKnown({"fill", "loadDelay", "noFill", "showFails", "showError", "duration", "watch", "click",
                      "completion", "grantsReward", "rewardType", "rewardAmount", "paidValue", "currency"}))
        return false;
    // These three fields have no direct JSON form, so they pass through locals that start from the
    // current values and are converted back only after every check has passed.
    std::string noFill = kind.noFillIsEmpty ? "empty" : "error";
    std::string completion = NameOf(kind.completion);
    double paid = static_cast<double>(kind.paidValue);
    bool ok = r.Number("fill", kind.fill, 0, 1) && r.Number("loadDelay", kind.loadDelay, 0, 1e6) &&
              r.Choice("noFill", noFill, {"error", "empty"}) && r.Flag("showFails", kind.showFails) &&
              r.String("showError", kind.showError) && r.Number("duration", kind.duration, 0, 1e6) &&
              r.Optional("watch", kind.watch) && r.Optional("click", kind.click) &&
              r.Choice("completion", completion, {"Completed", "Skipped", "Unknown"}) &&
              r.Flag("grantsReward", kind.grantsReward) && r.String("rewardType", kind.rewardType) &&
              r.Number("rewardAmount", kind.rewardAmount, -1e12, 1e12) && r.Number("paidValue", paid, 0, 9e15) &&
              r.String("currency", kind.currency);
    if (!ok) return false;
    kind.noFillIsEmpty = noFill == "empty";
    // The dereference relies on Choice having let through only names that CompletionNamed knows; a
    // choice added above must be known there too.
    kind.completion = *CompletionNamed(completion);
    // The upper limit of 9e15 lies below 2^53, so whole amounts are exact as a double; a fraction
    // is cut off, 2.7 becoming 2.
    kind.paidValue = static_cast<int64_t>(paid);
    return true;
}

bool ReadInit(const json& object, const std::string& path, AdInitScript& init, bool withError, std::string& error) {
    Reader r(object, path, error);
    if (!r.IsObject()) return false;
    // Without `withError` the names "error" and "message" are refused here, so the reads of them
    // below find nothing and keep the defaults.
    if (withError ? !r.OnlyKnown({"delay", "succeeds", "error", "message"}) : !r.OnlyKnown({"delay", "succeeds"}))
        return false;
    std::string code = NameOf(init.error);
    bool ok = r.Number("delay", init.delay, 0, 1e6) && r.Flag("succeeds", init.succeeds) &&
              r.Choice("error", code, {"Unknown", "InternalError", "InvalidArgument", "AdBlockerDetected"}) &&
              r.String("message", init.message);
    if (ok) init.error = *InitializationErrorNamed(code);
    return ok;
}

bool ReadPrimary(const json& object, AdScript& script, std::string& error) {
    Reader r(object, "primary", error);
    if (!r.IsObject() || !r.OnlyKnown({"init", "banner", "interstitial", "rewarded"})) return false;
    if (auto* init = r.Child("init"); init && !ReadInit(*init, "primary.init", script.primaryInit, false, error)) return false;
    if (auto* kind = r.Child("banner"); kind && !ReadKind(*kind, "primary.banner", script.banner, error)) return false;
    if (auto* kind = r.Child("interstitial"); kind && !ReadKind(*kind, "primary.interstitial", script.interstitial, error))
        return false;
    if (auto* kind = r.Child("rewarded"); kind && !ReadKind(*kind, "primary.rewarded", script.rewarded, error)) return false;
    return true;
}

bool ReadVideo(const json& object, AdScript& script, std::string& error) {
    Reader r(object, "video", error);
    if (!r.IsObject() || !r.OnlyKnown({"init", "banner", "placements", "otherPlacements"})) return false;
    if (auto* init = r.Child("init"); init && !ReadInit(*init, "video.init", script.videoInit, true, error)) return false;
    if (auto* kind = r.Child("banner"); kind && !ReadKind(*kind, "video.banner", script.videoBanner, error)) return false;
    // Has to be read before "placements", because each placement starts as a copy of this result.
    // With a duration of 8 here, a placement that sets only "fill" to 0.5 also lasts 8.
    if (auto* kind = r.Child("otherPlacements");
        kind && !ReadKind(*kind, "video.otherPlacements", script.otherPlacements, error))
        return false;
    if (auto* placements = r.Child("placements")) {
        if (!placements->is_object()) return r.Fail("video.placements must be an object");
        for (auto& [id, kind] : placements->items()) {
            AdKindScript read = script.otherPlacements;
            if (!ReadKind(kind, "video.placements." + id, read, error)) return false;
            script.placements[id] = read;
        }
    }
    return true;
}

}  // namespace

// The reference points into this script, so it must not be kept beyond the script's life.
const AdKindScript& AdScript::Placement(const std::string& id) const {
    auto it = placements.find(id);
    return it == placements.end() ? otherPlacements : it->second;
}

std::optional<AdScript> AdScript::Parse(const std::string& text, const std::string& sourceName, std::string& error) {
    // Fail never replaces an existing message, so text left from an earlier call would hide the
    // real problem.
    error.clear();
    auto parsed = Json::Parse<nlohmann::json>(text, sourceName, error);
    if (!parsed) return std::nullopt;
    AdScript script;
    Reader r(*parsed, "the script", error);
    if (!r.IsObject() || !r.OnlyKnown({"seed", "primary", "video"})) {
        error = sourceName + ": " + error;
        return std::nullopt;
    }
    double seed = script.seed;
    bool ok = r.Number("seed", seed, 0, 4294967295.0);
    // The limit above is the largest uint32_t, so the cast cannot overflow; a seed of 1.5 becomes
    // 1. After a failed read `seed` still holds the default.
    script.seed = static_cast<uint32_t>(seed);
    if (ok) {
        if (auto* primary = r.Child("primary")) ok = ReadPrimary(*primary, script, error);
    }
    if (ok) {
        if (auto* video = r.Child("video")) ok = ReadVideo(*video, script, error);
    }
    if (!ok) {
        // Gives messages such as "ads.json: primary.banner.fill must lie in [0, 1]".
        error = sourceName + ": " + error;
        return std::nullopt;
    }
    return script;
}

std::optional<AdScript> AdScript::LoadFile(const std::string& path, std::string& error) {
    if (!InputFile::Check(path, 1u << 20, error)) return std::nullopt;  // a script is a few hundred bytes
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

}  // namespace eng::ads
