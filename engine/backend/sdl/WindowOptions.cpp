#include "engine/backend/sdl/WindowOptions.h"

#include <cstdio>
#include <sstream>

namespace eng {

bool WindowOptions::ParseSafeArea(const std::string& text, Rect& area) {
    float v[4];
    char tail = 0;
    // The extra %c catches trailing text: "0,80,540,800" fills 4 fields and passes, while
    // "0,80,540,800px" fills 5 and is refused. The number and size options use the same trick.
    if (std::sscanf(text.c_str(), "%f,%f,%f,%f%c", &v[0], &v[1], &v[2], &v[3], &tail) != 4) return false;
    if (v[2] <= 0 || v[3] <= 0 || v[0] < 0 || v[1] < 0) return false;
    area = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

bool WindowOptions::ParseArguments(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--screenshot") {
            if (!value(screenshotPath)) return false;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            char tail = 0;
            if (std::sscanf(v.c_str(), "%d%c", &frames, &tail) != 1 || frames <= 0) {
                error = "--frames wants a positive whole number, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--safe-area") {
            if (!value(v)) return false;
            Rect r;
            if (!ParseSafeArea(v, r)) {
                error = "--safe-area wants x,y,w,h in pixels, not \"" + v + "\"";
                return false;
            }
            safeArea = r;
        } else if (a == "--size") {
            if (!value(v)) return false;
            char tail = 0;
            if (std::sscanf(v.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width <= 0 || height <= 0) {
                error = "--size wants WIDTHxHEIGHT, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--gl") {
            if (!value(v)) return false;
            auto kind = ParseGlContextKind(v);
            if (!kind) {
                error = "--gl wants core or es, not \"" + v + "\"";
                return false;
            }
            glContext = *kind;
        } else if (a == "--fullscreen") {
            fullscreen = true;
        } else if (a == "--vsync") {
            vsync = true;
        } else if (a == "--clear-only") {
            clearOnly = true;
        }
    }
    if (!screenshotPath.empty() && frames <= 0) frames = 1;
    if (!screenshotPath.empty() && fixedDeltaTime <= 0) fixedDeltaTime = 1.0f / 60.0f;
    return true;
}

}  // namespace eng
