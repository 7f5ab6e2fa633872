#pragma once
// Entry functions of the fuzz targets: each takes any bytes and feeds them to one pure
// piece of the program. The libFuzzer programs and the seed replay test call the same
// functions.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel::fuzz {

using EntryFn = void (*)(const uint8_t* data, size_t size);

struct Target {
    const char* name;   // also the folder of its seeds under tests/fuzz/corpus
    EntryFn fn;
};

const std::vector<Target>& targets();
// Sets up what the pieces need once per process (time scale of the waits).
void prepara();

void lineAssembler(const uint8_t* data, size_t size);
void dispatcher(const uint8_t* data, size_t size);
void settingsDecode(const uint8_t* data, size_t size);
void statusFrames(const uint8_t* data, size_t size);
void dumpRouting(const uint8_t* data, size_t size);
void paramParse(const uint8_t* data, size_t size);

} // namespace korvel::fuzz
