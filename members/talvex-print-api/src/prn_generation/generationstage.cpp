#include "members/talvex-print-api/src/prn_generation/generationstage.h"

namespace talvex {

namespace {

const char* kind_name(GenerationStage::Kind k)
{
    switch (k) {
    case GenerationStage::Kind::None: return "None";
    case GenerationStage::Kind::PreProcessParsingFinished: return "PreProcessParsingFinished";
    case GenerationStage::Kind::PreProcessFinished: return "PreProcessFinished";
    case GenerationStage::Kind::EngraveHeaderOutput: return "EngraveHeaderOutput";
    case GenerationStage::Kind::EngraveTileOutput: return "EngraveTileOutput";
    case GenerationStage::Kind::VectorHeaderOutput: return "VectorHeaderOutput";
    case GenerationStage::Kind::VectorOutput: return "VectorOutput";
    case GenerationStage::Kind::HatchHeaderOutput: return "HatchHeaderOutput";
    case GenerationStage::Kind::HatchVerticesGenerated: return "HatchVerticesGenerated";
    case GenerationStage::Kind::HatchContoursGenerated: return "HatchContoursGenerated";
    case GenerationStage::Kind::HatchOutput: return "HatchOutput";
    }
    return "None";
}

} // namespace

bool GenerationStage::has_process() const
{
    return kind >= Kind::EngraveHeaderOutput;
}

bool GenerationStage::operator==(const GenerationStage& other) const
{
    if (kind != other.kind)
        return false;
    if (has_process() && process_index != other.process_index)
        return false;
    if (has_tile() && tile_index != other.tile_index)
        return false;
    return true;
}

std::string GenerationStage::display_text() const
{
    return kind_name(kind);
}

std::string GenerationStage::to_json() const
{
    const std::string name = kind_name(kind);
    if (!has_process())
        return "\"" + name + "\"";
    std::string out = "{\"" + name + "\":{\"process_index\":" + std::to_string(process_index);
    if (has_tile())
        out += ",\"tile_index\":" + std::to_string(tile_index);
    return out + "}}";
}

std::string GenerationStage::debug_text() const
{
    const std::string name = kind_name(kind);
    if (!has_process())
        return name;
    if (has_tile())
        return name + "(EngraveTileOutputStageInfo { process_index: " + std::to_string(process_index)
            + ", tile_index: " + std::to_string(tile_index) + " })";
    return name + "(BasicProcessStageInfo { process_index: " + std::to_string(process_index) + " })";
}

} // namespace talvex
