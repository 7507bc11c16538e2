#pragma once
// One entry per parser that reads outside input, shared by the libFuzzer programs (make fuzz)
// and by the ordinary tests, which feed them every checked-in corpus and regression input.
// Each must return normally for any bytes: an abort, a sanitizer report or a hang is a fault.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// A scene file: loaded into the running headless game, which then plays a frame.
void SceneFile(const std::uint8_t* data, std::size_t size);
// A WAV (or any sound) file: decoded, probed for its header, and encoded again.
void WavFile(const std::uint8_t* data, std::size_t size);
// The settings store's file: opened, read, written to and reopened.
void StoredValues(const std::uint8_t* data, std::size_t size);
// An animator controller file and an animation clip file, parsed from the same bytes.
void AnimatorFiles(const std::uint8_t* data, std::size_t size);
// A downloaded promotion descriptor, read as both pages read theirs.
void PromoDescriptor(const std::uint8_t* data, std::size_t size);
// A downloaded picture: decoded (within the pixel limit) and, when it is one, encoded again.
void Picture(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
