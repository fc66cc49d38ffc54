#include "members/talvex-print-api/src/print_engine_exports.h"

#include "members/talvex-common/src/libcpp_common.h"
#include "members/talvex-common/src/memoryregistry.h"
#include "members/talvex-print-api/src/generators/family_registration.h"
#include "members/talvex-print-api/src/prn_generation/handletable.h"
#include "members/talvex-print-api/src/prn_generation/prngen.h"
#include "members/talvex-print-api/src/sender/print_file_sender.h"

#include <mutex>

// The generator C interface. A handle is the address of a PrnGen; nothing
// unwinds across these functions: each one catches every failure and gives
// its failure value.

using talvex::PrnGen;

namespace {

PrnGen* gen(PrnGenHandle* h)
{
    return reinterpret_cast<PrnGen*>(h);
}

constexpr const char* kFailedPointer = "Failed to get pointer.";

CApiResult result_of(const PrnGen::Outcome& o)
{
    switch (o.kind) {
    case PrnGen::Outcome::Kind::PrintFile: {
        // Read straight into the caller's block: the file is not held a
        // second time on the way.
        uint8_t* data = talvex::alloc_carray_unfilled(o.file.size());
        if (data && !o.file.copy_to(data)) {
            talvex::free_carray_unguarded(data, o.file.size());
            return talvex::c_api_result_from_error("Unable to get generated print file.");
        }
        return CApiResult{data, o.file.size(), talvex::alloc_cstring("")};
    }
    case PrnGen::Outcome::Kind::Aborted:
        return talvex::c_api_result_from_error("Aborted.");
    case PrnGen::Outcome::Kind::Error:
        break;
    }
    return talvex::c_api_result_from_error(o.text);
}

CApiResult internal_fault_result()
{
    return talvex::c_api_result_from_error("Internal fault in the print engine.");
}

CProgressReport empty_report()
{
    return CProgressReport{3, talvex::alloc_cstring(""), talvex::alloc_cstring(""), false, 0.0f, 0, 0, 0.0f};
}

} // namespace

PrnGenHandle* prn_gen_new(const char* settings_json, const char* svg, int32_t machine_model)
{
    try {
        static std::once_flag families;
        std::call_once(families, talvex::register_family_generators);
        auto settings = talvex::read_cstring(settings_json);
        auto svg_text = talvex::read_cstring(svg);
        if (!settings || !svg_text || machine_model < 0 || machine_model > 28)
            return nullptr;
        auto* g = new PrnGen(std::move(*settings), std::move(*svg_text), machine_model);
        if (!talvex::HandleTable::instance().insert(g, talvex::HandleTable::Kind::PrnGen)) {
            delete g;
            return nullptr;
        }
        if (!talvex::MemoryRegistry::instance().record(g, talvex::MemoryRegistry::Kind::Generator, sizeof(PrnGen))) {
            talvex::print_line(talvex::kRegistryLockMessage);
            talvex::HandleTable::instance().remove(g, talvex::HandleTable::Kind::PrnGen);
            delete g;
            return nullptr;
        }
        return reinterpret_cast<PrnGenHandle*>(g);
    } catch (...) {
        return nullptr;
    }
}

char* prn_gen_add_font_data(PrnGenHandle* handle, const uint8_t* data, uint64_t len)
{
    try {
        if (!handle)
            return talvex::alloc_cstring(kFailedPointer);
        if (!data && len != 0)
            return talvex::alloc_cstring("Font data pointer is null.");
        auto refusal = gen(handle)->add_font(talvex::read_carray(data, len));
        return talvex::alloc_cstring(refusal ? *refusal : std::string());
    } catch (...) {
        return talvex::alloc_cstring("Internal fault in the print engine.");
    }
}

bool prn_gen_run_chunk(PrnGenHandle* handle)
{
    try {
        return handle ? gen(handle)->run_step() : false;
    } catch (...) {
        return false;
    }
}

CApiResult prn_gen_run_until_complete(PrnGenHandle* handle)
{
    try {
        if (!handle)
            return talvex::c_api_result_from_error(kFailedPointer);
        return result_of(gen(handle)->run_to_completion());
    } catch (...) {
        return internal_fault_result();
    }
}

CProgressReport prn_gen_get_progress(PrnGenHandle* handle)
{
    try {
        if (!handle)
            return empty_report();
        const talvex::ProgressRecord r = gen(handle)->progress_snapshot();
        return CProgressReport{r.kind, talvex::alloc_cstring(r.stage_name), talvex::alloc_cstring(r.stage_json),
            r.has_stage, r.reserved, r.stage_index, r.stage_count, r.fraction};
    } catch (...) {
        return CProgressReport{3, nullptr, nullptr, false, 0.0f, 0, 0, 0.0f};
    }
}

CApiResult prn_gen_get_result(PrnGenHandle* handle)
{
    try {
        if (!handle)
            return talvex::c_api_result_from_error(kFailedPointer);
        const auto* o = gen(handle)->outcome();
        if (!o)
            return talvex::c_api_result_from_error("Print file generation not yet complete.");
        return result_of(*o);
    } catch (...) {
        return internal_fault_result();
    }
}

bool prn_gen_has_error(PrnGenHandle* handle)
{
    return handle ? gen(handle)->has_error() : true;
}

bool prn_gen_is_complete(PrnGenHandle* handle)
{
    return handle ? gen(handle)->is_finished() : true;
}

bool prn_gen_was_aborted(PrnGenHandle* handle)
{
    return handle ? gen(handle)->was_aborted() : false;
}

bool prn_gen_request_abort(PrnGenHandle* handle)
{
    try {
        if (!handle)
            return false;
        gen(handle)->request_abort();
        return true;
    } catch (...) {
        return false;
    }
}

char* prn_gen_error_string(PrnGenHandle* handle)
{
    try {
        if (!handle)
            return talvex::alloc_cstring("Invalid pointer.");
        return talvex::alloc_cstring(gen(handle)->error_text());
    } catch (...) {
        return nullptr;
    }
}

bool prn_gen_send_file(int32_t machine_model, const uint8_t* data, uint64_t len, const char* address)
{
    try {
        auto addr = talvex::read_cstring(address);
        if (!addr) {
            talvex::print_line("Machine address is null.\n");
            return false;
        }
        if (!data && len != 0) {
            talvex::print_line("Print file pointer is null.\n");
            return false;
        }
        if (machine_model < 0 || machine_model > 28) {
            talvex::print_line("Unknown machine model: " + std::to_string(machine_model) + "\n");
            return false;
        }
        auto r = talvex::print_file_sender::send(static_cast<uint32_t>(machine_model), *addr,
            talvex::read_carray(data, len));
        if (!r) {
            talvex::print_line(r.error() + "\n");
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

namespace {

// Destroys a generator that the handle table holds; anything else is left alone.
void destroy_prn_gen(PrnGenHandle* handle)
{
    if (!handle)
        return;
    if (!talvex::HandleTable::instance().remove(handle, talvex::HandleTable::Kind::PrnGen))
        return;
    delete gen(handle);
}

} // namespace

void free_prn_gen_internal(PrnGenHandle* handle)
{
    try {
        // Also takes the address out of the memory registry, so that a later
        // free of the same address is refused instead of freeing again.
        talvex::MemoryRegistry::instance().release_recorded(handle, talvex::MemoryRegistry::Kind::Generator,
            [](const talvex::MemoryRegistry::Block&) {});
        destroy_prn_gen(handle);
    } catch (...) {
    }
}

bool free_prn_gen(PrnGenHandle* handle)
{
    try {
        const auto r = talvex::MemoryRegistry::instance().release_recorded(handle, talvex::MemoryRegistry::Kind::Generator,
            [&](const talvex::MemoryRegistry::Block&) { destroy_prn_gen(handle); });
        switch (r) {
        case talvex::MemoryRegistry::Release::Released:
            return true;
        case talvex::MemoryRegistry::Release::LockBroken:
            talvex::print_line(talvex::kRegistryLockMessage);
            return false;
        default:
            talvex::print_line(talvex::kNotOursMessage);
            return false;
        }
    } catch (...) {
        return false;
    }
}

bool free_c_progress_report(CProgressReport report)
{
    try {
        const bool a = talvex::free_cstring_guarded(report.stage_name);
        const bool b = talvex::free_cstring_guarded(report.stage_json);
        return a && b;
    } catch (...) {
        return false;
    }
}
