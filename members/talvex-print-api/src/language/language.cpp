/*
 * Builds the bytes that move a print job between PJL, PCL and HP-GL and the PJL header lines that
 * go with it. Functions take the current language state and return the bytes together with the
 * state that holds after them, so the caller must pass that state on to the next call. Injected
 * text is normalised first, so that it joins the fixed sequences with the right separators.
 */
#include "members/talvex-print-api/src/language/language.h"

#include <sys/random.h>

#include <cstdio>
#include <random>

#include "members/talvex-common/src/format/numberformat.h"

namespace talvex {

const char* language_display_text(LanguageState::Language language)
{
    switch (language) {
    case LanguageState::Language::Start: return "Start";
    case LanguageState::Language::PJL: return "PJL";
    case LanguageState::Language::PCL: return "PCL";
    case LanguageState::Language::HPGL: return "HPGL";
    }
    return "Start";
}

namespace {

using L = LanguageState::Language;

constexpr std::string_view kUniversalExit = "\x1b%-12345X";
constexpr std::string_view kCrLf = "\r\n";

// Injection text with a lead byte put in front unless present, and one
// trailing lead byte removed.
std::string lead_normalised(const std::optional<std::string>& text, char lead)
{
    if (!text)
        return {};
    std::string out;
    // With ';' as lead, "PU;" becomes ";PU". An empty text becomes ";" and then loses it again, so
    // nothing is injected.
    if (!text->empty() && text->front() == lead)
        out = *text;
    else
        out = std::string(1, lead) + *text;
    if (!out.empty() && out.back() == lead)
        out.pop_back();
    return out;
}

// The pieces are sent in the order closing, sequence, opening: closing is still read in the old
// language, opening already in the new one.
struct Transition {
    LanguageState state;
    std::string closing;
    std::string sequence;
    std::string opening;
};

ErrorOr<Transition> transition(L target, LanguageState state, const std::optional<JobCommandInjection>& inj)
{
    const L old = state.language;
    Transition t{state, {}, {}, {}};
    // Staying in the same language yields no bytes, and no injections either.
    if (target == old)
        return t;
    // Reads one injection field, or an empty value of its type when there are no injections.
    auto field = [&](auto JobCommandInjection::*m) {
        using T = std::remove_reference_t<decltype((*inj).*m)>;
        return inj ? (*inj).*m : T();
    };
    if (old == L::Start && target == L::PJL) {
        t.sequence = kUniversalExit;
    } else if (old == L::PJL && target == L::PCL) {
        t.closing = language::pjl_injection_bytes(field(&JobCommandInjection::end_pjl));
        t.sequence = "@PJL ENTER LANGUAGE=PCL \r\n";
        t.opening = language::pcl_injection_bytes(field(&JobCommandInjection::start_pcl));
    } else if (old == L::PCL && target == L::PJL) {
        t.closing = language::pcl_injection_bytes(field(&JobCommandInjection::end_pcl));
        t.sequence = kUniversalExit;
    } else if (old == L::PCL && target == L::HPGL) {
        // Entering HP-GL ends the PCL part, so end_pcl is used here as it is on the way to PJL.
        t.closing = language::pcl_injection_bytes(field(&JobCommandInjection::end_pcl));
        t.sequence = "\x1b*rC\x1b%1BIN";
        t.opening = hpgl::normalise_injection(field(&JobCommandInjection::start_hpgl));
    } else if (old == L::HPGL && target == L::PJL) {
        t.closing = hpgl::normalise_injection(field(&JobCommandInjection::end_hpgl));
        t.sequence = kUniversalExit;
    } else if (old == L::HPGL && target == L::PCL) {
        t.closing = hpgl::normalise_injection(field(&JobCommandInjection::end_hpgl));
        // Returning to PCL from HP-GL uses start_pcl again, so that injection may appear several
        // times in a job.
        t.sequence = ";\x1b%0A";
        t.opening = language::pcl_injection_bytes(field(&JobCommandInjection::start_pcl));
    } else {
        // Pairs without a branch are refused; PJL to HP-GL, for example, has to pass through PCL.
        return ErrorOr<Transition>::failure(std::string("Unsupported language state transition ")
            + language_display_text(old) + " => " + language_display_text(target));
    }
    t.state.language = target;
    return t;
}

StateBytesOr pjl_only(LanguageState state, const char* what, std::string bytes)
{
    // Header lines leave the state as it was; in another language they would be read as data, so
    // they fail instead.
    if (state.language != L::PJL)
        return StateBytesOr::failure(std::string("Cannot insert PJL ") + what + " when the language state isn't PJL");
    return StateBytes{state, std::move(bytes)};
}

std::string line_text(std::string_view text)
{
    return format::printable_line_text(text);
}

} // namespace

namespace language {

StateBytesOr switch_language(L target, LanguageState state, const std::optional<JobCommandInjection>& injection)
{
    auto t = transition(target, state, injection);
    if (!t)
        return StateBytesOr::failure(t.error());
    // On failure no bytes come out, so the caller's state remains valid.
    return StateBytes{t->state, t->closing + t->sequence + t->opening};
}

StateBytesOr return_to_pjl(LanguageState state, const std::optional<JobCommandInjection>& injection)
{
    auto t = transition(L::PJL, state, injection);
    if (!t)
        return StateBytesOr::failure(t.error());
    std::string bytes;
    // Lifts the pen before the end_hpgl injection, which follows directly and begins with its own
    // ';' if it has text.
    if (state.language == L::HPGL)
        bytes += ";PU";
    bytes += t->closing;
    // Sent from every starting state, even when already in PJL. The literal is split before E
    // because E is a hex digit and would otherwise be read as part of the \x1b escape. ESC E is
    // the PCL reset.
    bytes += ";\x1b%0B\x1b%1BPU\x1b" "E";
    bytes += t->sequence;
    bytes += t->opening;
    return StateBytes{t->state, std::move(bytes)};
}

StateBytesOr insert_pjl_job_name(std::string_view job_name, LanguageState state)
{
    return pjl_only(state, "job name", "@PJL JOB NAME=" + line_text(job_name) + std::string(kCrLf));
}

std::string random_uuid()
{
    uint8_t b[16];
    size_t got = 0;
    while (got < sizeof(b)) {
        // May deliver fewer bytes than asked or be interrupted, so the loop continues from what it
        // has got.
        const ssize_t n = getrandom(b + got, sizeof(b) - got, 0);
        if (n > 0)
            got += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR) {
            std::random_device rd; // the same kernel source through another door
            // Refills the whole array, including bytes that already arrived.
            for (auto& x : b)
                x = static_cast<uint8_t>(rd());
            break;
        }
    }
    // Sets the version 4 and variant bits of a random UUID: byte 6 of 0xFF becomes 0x4F, byte 8 of
    // 0x00 becomes 0x80. The other 122 bits stay random.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    char out[37];
    std::snprintf(out, sizeof(out), "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
        b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return std::string(out, 36);
}

StateBytesOr insert_pjl_uuid(LanguageState state)
{
    // Fails before any random bytes are drawn.
    if (state.language != L::PJL)
        return pjl_only(state, "UUID", {});
    return pjl_only(state, "UUID", "@PJL UUID=" + random_uuid() + std::string(kCrLf));
}

StateBytesOr insert_pjl_thumbnail(std::string_view thumbnail, LanguageState state)
{
    return pjl_only(state, "job thumbnail", "@PJL THUMBNAIL_JOB=" + line_text(thumbnail) + std::string(kCrLf));
}

StateBytesOr insert_pjl_process_header(std::string_view process_name, uint64_t process_index,
    const std::optional<std::string>& thumbnail, LanguageState state)
{
    const std::string index = format::integer(process_index);
    std::string bytes = "@PJL PROCESS" + index + "=" + line_text(process_name) + std::string(kCrLf);
    // Without a thumbnail the line is left out. For index 2 the keys are PROCESS2 and THUMBNAIL2,
    // which ties both lines to the same process.
    if (thumbnail)
        bytes += "@PJL THUMBNAIL" + index + "=" + line_text(*thumbnail) + std::string(kCrLf);
    return pjl_only(state, "process header", std::move(bytes));
}

StateBytesOr insert_pjl_hatch_header(uint64_t process_index, uint64_t entry_index, std::string_view text,
    LanguageState state)
{
    // The key joins both indices with an underscore: process 2, entry 0 gives HATCH2_0.
    return pjl_only(state, "hatch header",
        "@PJL HATCH" + format::integer(process_index) + "_" + format::integer(entry_index) + "=" + line_text(text)
            + std::string(kCrLf));
}

StateBytesOr insert_pjl_eoj_line(LanguageState state)
{
    return pjl_only(state, "end of job", "@PJL EOJ " + std::string(kCrLf));
}

StateBytesOr insert_pjl_end_of_job(LanguageState state)
{
    return pjl_only(state, "end of job", std::string(4096, ' '));
}

std::string pcl_injection_bytes(const std::optional<settings::Bytes>& bytes)
{
    // Absent bytes give nothing; otherwise the text starts with ESC, and one ESC at its end is
    // dropped so that it can't merge with the sequence that follows.
    if (!bytes)
        return {};
    return lead_normalised(std::string(bytes->begin(), bytes->end()), '\x1b');
}

std::string pjl_injection_bytes(const std::optional<std::string>& text)
{
    // Absent text adds nothing, but a present, empty text still gives a line end.
    if (!text)
        return {};
    std::string out = *text;
    if (out.size() >= 2 && out.compare(0, 2, kCrLf) == 0)
        out.erase(0, 2);
    // Ends the text with CR LF without doubling one that is there: "\r\nA" and "A\r\n" both give
    // "A\r\n". The @PJL command that follows needs to begin on a new line.
    if (out.size() >= 2 && out.compare(out.size() - 2, 2, kCrLf) == 0)
        return out;
    return out + std::string(kCrLf);
}

} // namespace language

namespace hpgl {

std::string normalise_injection(const std::optional<std::string>& text)
{
    // The leading ';' ends whatever command came before, such as the IN sent on entering HP-GL.
    // The trailing one can go because the sequence back to PCL starts with ';' itself.
    return lead_normalised(text, ';');
}

} // namespace hpgl

} // namespace talvex
