#pragma once

#include <cstdint>
#include <string>

namespace talvex {

// One stage of a print-file generation. Kinds 3 and 5 to 10 carry a process
// index, kind 4 a process index and a tile index.
struct GenerationStage {
    enum class Kind : uint8_t {
        None = 0,
        PreProcessParsingFinished,
        PreProcessFinished,
        EngraveHeaderOutput,
        EngraveTileOutput,
        VectorHeaderOutput,
        VectorOutput,
        HatchHeaderOutput,
        HatchVerticesGenerated,
        HatchContoursGenerated,
        HatchOutput,
    };

    Kind kind = Kind::None;
    uint64_t process_index = 0;
    uint64_t tile_index = 0;

    static GenerationStage plain(Kind k) { return {k, 0, 0}; }
    static GenerationStage process(Kind k, uint64_t process) { return {k, process, 0}; }
    static GenerationStage engrave_tile(uint64_t process, uint64_t tile) { return {Kind::EngraveTileOutput, process, tile}; }

    bool has_process() const;
    bool has_tile() const { return kind == Kind::EngraveTileOutput; }

    // Same kind and equal payload fields.
    bool operator==(const GenerationStage& other) const;

    std::string display_text() const;
    std::string to_json() const;
    std::string debug_text() const;
};

} // namespace talvex
