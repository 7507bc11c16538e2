# Every dependency comes from a Debian package; nothing is vendored or downloaded.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(simdjson CONFIG REQUIRED)  # the fast path of engine/io's JSON reader
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
find_package(Recast REQUIRED)  # cmake/FindRecast.cmake

pkg_check_modules(SOUNDTOUCH REQUIRED IMPORTED_TARGET soundtouch)
pkg_check_modules(KISSFFT REQUIRED IMPORTED_TARGET kissfft-float)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)  # tests only: a loopback web server
# Benchmarks only: the resampling libraries the file microphone's resampler is measured against.
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
pkg_check_modules(SPEEXDSP REQUIRED IMPORTED_TARGET speexdsp)

# The desktop backend is optional so that a machine without SDL2 still builds the headless game.
find_package(SDL2 CONFIG QUIET)
pkg_check_modules(EPOXY QUIET IMPORTED_TARGET epoxy)  # GL functions for desktop and ES contexts alike

# stb is header-only; its implementations are compiled once in engine/io.
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
