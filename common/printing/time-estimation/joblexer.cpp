/*
 * Cuts a print job into tokens and hands each one, with its class number and bytes, to an output
 * object. Every lexer state has its own rule list; scanToken tries the whole list at the current
 * position, takes the longest match and lets the winning rule choose the next state. Input arrives
 * in chunks through more(), and the patterns report when they ran out of data, so a token cut off
 * by a chunk border is tried again with more bytes. insertTimeTags drives the lexer over a job in
 * memory until it ends or fails.
 */
#include "common/printing/time-estimation/joblexer.h"

#include "common/printing/time-estimation/lexinput.h"
#include "common/printing/time-estimation/lexoutput.h"
#include "common/printing/time-estimation/timeestimationlexinput.h"
#include "common/printing/time-estimation/timeestimationlexoutput.h"

#include <array>
#include <bitset>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>

namespace {

// ---- a small deterministic pattern language ---------------------------------
// The rules of the job grammar never need backtracking: a greedy match of
// each element in turn gives the same result as the longest regular match.

struct Text
{
    const unsigned char *data;
    std::size_t size;
    // Set as soon as a pattern asks for a byte past the data, which means its result could change
    // with more input. It is mutable because patterns take the text as const.
    mutable bool hitEnd = false;
    bool has(std::size_t i) const
    {
        if (i < size)
            return true;
        hitEnd = true;
        return false;
    }
    unsigned char at(std::size_t i) const { return data[i]; }
};

using CharSet = std::bitset<256>;
// Matches at position i; returns the position after the match or -1.
using Element = std::function<long(const Text &, std::size_t)>;

CharSet chars(const char *list)
{
    CharSet s;
    for (const char *c = list; *c; ++c)
        s.set(static_cast<unsigned char>(*c));
    return s;
}
// The int counter lets the loop end when the upper bound is 255, where an unsigned char would wrap
// round.
CharSet range(unsigned char from, unsigned char to)
{
    CharSet s;
    for (int c = from; c <= to; ++c)
        s.set(size_t(c));
    return s;
}
const CharSet kDigits = range('0', '9');
// These sets test single characters, not number syntax, so a minus is accepted at any place in a
// run.
const CharSet kSigned = kDigits | chars("-");
const CharSet kReal = kDigits | chars("-.");
const CharSet kHex = kDigits | range('a', 'f') | range('A', 'F');
const CharSet kBlank = chars(" \t\r\n");
// All 256 byte values, the zero byte included.
const CharSet kAny = ~CharSet();

// Comparison stops at the first byte that differs, so a rule that already fails inside the buffer
// does not ask for more input.
Element lit(std::string text)
{
    return [text](const Text &t, std::size_t i) -> long {
        for (std::size_t k = 0; k < text.size(); ++k)
            if (!t.has(i + k) || t.at(i + k) != static_cast<unsigned char>(text[k]))
                return -1;
        return long(i + text.size());
    };
}
// Takes as many characters as it can, up to max. The count is tested before the text, so a full
// match does not look at the byte after it and causes no needless read.
Element set(CharSet s, std::size_t min, std::size_t max)
{
    return [s, min, max](const Text &t, std::size_t i) -> long {
        std::size_t n = 0;
        while (n < max && t.has(i + n) && s.test(t.at(i + n)))
            ++n;
        return n >= min ? long(i + n) : -1;
    };
}
constexpr std::size_t kMany = std::size_t(-1);
// Each element starts where the one before ended, and none gives characters back. An element that
// could swallow the start of its successor would make the sequence fail, so neighbours in a rule
// have to differ in their characters.
Element seq(std::vector<Element> elements)
{
    return [elements](const Text &t, std::size_t i) -> long {
        long p = long(i);
        for (const Element &e : elements) {
            p = e(t, std::size_t(p));
            if (p < 0)
                return -1;
        }
        return p;
    };
}
// Never fails: if the group does not match as a whole, the position stays where it was.
Element opt(std::vector<Element> elements)
{
    const Element group = seq(std::move(elements));
    return [group](const Text &t, std::size_t i) -> long {
        const long p = group(t, i);
        return p < 0 ? long(i) : p;
    };
}
// 1 to n digits, optionally "." and up to 6 digits.
Element decimal(std::size_t n)
{
    // decimal(3) takes "12", "12." and "12.5". Of "1234" it takes "123", and the literal that
    // follows in the rule then fails on the "4".
    return seq({set(kDigits, 1, n), opt({lit("."), set(kDigits, 0, 6)})});
}

// Accepts one visible ASCII character, or a UTF-8 lead byte with one to three continuation bytes.
// The length is written only when the result is true. A space does not count, because pjlValue
// treats spaces separately.
bool printableAt(const Text &t, std::size_t i, std::size_t *length)
{
    if (!t.has(i))
        return false;
    const unsigned char c = t.at(i);
    if (c >= '!' && c <= '~') {
        *length = 1;
        return true;
    }
    if (c >= 0xC2 && c <= 0xF4) {
        std::size_t n = 0;
        while (n < 3 && t.has(i + 1 + n) && t.at(i + 1 + n) >= 0x80 && t.at(i + 1 + n) <= 0xBF)
            ++n;
        if (n >= 1) {
            *length = 1 + n;
            return true;
        }
    }
    return false;
}

// A PJL value: printable characters with runs of spaces between them, ending
// in at least one blank and taking all blanks that follow.
long pjlValue(const Text &t, std::size_t i)
{
    std::size_t p = i;
    for (;;) {
        std::size_t length = 0;
        if (printableAt(t, p, &length)) {
            p += length;
            continue;
        }
        // Looks past the spaces without moving p, and commits only if text follows. Spaces at the
        // end of the value are thus left for the blank run below.
        std::size_t q = p;
        while (t.has(q) && t.at(q) == ' ')
            ++q;
        if (q > p && printableAt(t, q, &length)) {
            p = q + length;
            continue;
        }
        break;
    }
    const std::size_t start = p;
    // In "My part 1\r\n" the text ends after the "1" and the line break belongs to the match. A
    // tab also ends the value, while a space followed by text does not.
    while (t.has(p) && kBlank.test(t.at(p)))
        ++p;
    return p > start ? long(p) : -1;
}

// The UUID value: non-blanks with runs of tabs, CRs and spaces between them,
// ending in a LF and any blanks, or in tabs, CRs or spaces, an optional LF
// and any blanks.
long uuidValue(const Text &t, std::size_t i)
{
    const CharSet gap = chars(" \t\r");
    std::size_t p = i;
    while (t.has(p) && !kBlank.test(t.at(p)))
        ++p;
    for (;;) {
        std::size_t q = p;
        while (t.has(q) && gap.test(t.at(q)))
            ++q;
        // A gap belongs to the value only if more text follows it; otherwise p stays at the end of
        // the text and the ending is examined below.
        if (q > p && t.has(q) && !kBlank.test(t.at(q))) {
            p = q;
            while (t.has(p) && !kBlank.test(t.at(p)))
                ++p;
            continue;
        }
        break;
    }
    std::size_t q = p;
    while (t.has(q) && gap.test(t.at(q)))
        ++q;
    const bool gapEnding = q > p;
    if (t.has(q) && t.at(q) == '\n') {
        ++q;
    } else if (!gapEnding) {
        // The text run stops only at a blank or at the end of the data, so this is the case where
        // the data ends right after the value.
        return -1;
    }
    while (t.has(q) && kBlank.test(t.at(q)))
        ++q;
    return long(q);
}

enum Action {
    Plain,
    Unmatched,      // a single character that matched no command
    EscapeOnly,     // only the ESC is consumed
    Raster,         // "*b" N "W": the data bytes follow raw
    PclPair,        // "&y" R, ESC, "&y" W
    HpglPair,       // "XR" ...; "YW" ...;
    Echo,           // copied to the echo stream, not to the output
};

} // namespace

// One pattern with what follows from its match. The position in the list matters too, because the
// earlier of two equally long matches wins.
struct JobLexer::Rule
{
    Element pattern;
    int tokenClass;
    int next; // -1: same state
    Action action = Plain;
};

namespace {

using Rule = JobLexer::Rule;

std::vector<Rule> documentRules()
{
    // The one-byte rule catches whatever nothing longer matches. Two rules consume just the ESC
    // and leave the next character to be read again; 'E' is missing from their ranges because ESC
    // E is a command of its own.
    return {
        {lit("\033%-12345X"), 0, JobLexer::Document},
        {lit("\033E"), 2, JobLexer::Document},
        {seq({lit("\033"), set(range('!', '/'), 1, 1)}), 1, JobLexer::PclCommand, EscapeOnly},
        {seq({lit("\033"), set(range('0', 'D') | range('F', '~'), 1, 1)}), 1, JobLexer::Document, EscapeOnly},
        {set(kAny, 1, 1), 1, -1, Unmatched},
        {lit("@PJL "), 1, JobLexer::PjlCommand},
        {seq({lit(":"), set(kHex, 2, 2), lit("000006"), set(kHex, 1, kMany), lit("\n")}), 110, JobLexer::HexRecords},
        {set(kBlank, 2, 256), 1, -1},
    };
}

std::vector<Rule> pclRules()
{
    const int D = JobLexer::Document;
    auto cmd = [](const char *a, Element value, const char *b) { return seq({lit(a), std::move(value), lit(b)}); };
    auto one = [](const char *list) { return set(chars(list), 1, 1); };
    // A loose form for commands that no rule above names. It stands last, so it loses ties: "&l3X"
    // gets class 59, whereas "&l3Q" falls through to 61.
    const Element anyCommand =
        seq({set(range('!', '/'), 1, 1), set(range('a', 'z'), 1, kMany), set(kSigned, 0, kMany), set(range('A', 'Z'), 1, 1)});
    // The ESC was already consumed on the way into this state, so the commands start at their
    // second character. Nearly all return to Document; "%1B" switches to HpglCommand, and an
    // unmatched byte leaves the state as it is.
    return {
        {lit("\033%-12345X"), 0, D},
        {lit("\033E"), 2, D},
        {set(kAny, 1, 1), 1, -1, Unmatched},
        {lit("%1B"), 13, JobLexer::HpglCommand},
        {lit("%0B"), 14, D},
        {cmd("*v", set(kDigits, 1, kMany), "A"), 15, D},
        {cmd("&y", set(kDigits, 1, kMany), "S"), 16, D},
        {cmd("&y", set(kDigits, 1, kMany), "D"), 17, D},
        {cmd("&y", one("01"), "V"), 18, D},
        {cmd("&y", one("01"), "L"), 19, D},
        {cmd("&y", one("01"), "C"), 20, D},
        {cmd("&y", one("012"), "T"), 21, D},
        {cmd("&y", set(kSigned, 1, kMany), "U"), 22, D},
        {cmd("&y", one("01"), "Z"), 23, D},
        {cmd("&e", one("01"), "U"), 24, D},
        {cmd("&l", set(kSigned, 1, kMany), "U"), 25, D},
        {cmd("&l", set(kSigned, 1, kMany), "Z"), 26, D},
        {cmd("*p", set(kDigits | chars("+-"), 1, 6), "X"), 27, D},
        {cmd("*p", set(kDigits | chars("+-"), 1, 6), "Y"), 28, D},
        {cmd("*t", set(kDigits, 1, kMany), "R"), 29, D},
        {cmd("&l", set(kSigned, 1, kMany), "V"), 30, D},
        {cmd("&l", set(kSigned, 1, kMany), "W"), 31, D},
        {cmd("&u", set(kDigits, 1, kMany), "D"), 32, D},
        {cmd("*p", set(range('1', '5') | chars("-"), 7, kMany), "X"), 33, D},
        {cmd("*r", one("03"), "F"), 34, D},
        {cmd("&z", set(kDigits, 1, kMany), "C"), 35, D},
        {cmd("&y", set(kSigned, 0, 5), "E"), 37, D},
        {cmd("&y", set(kSigned, 0, 5), "F"), 37, D},
        {cmd("&y", set(kSigned, 0, 5), "A"), 36, D},
        {cmd("&z", one("012"), "A"), 38, D},
        {cmd("&y", set(kSigned, 0, 5), "B"), 39, D},
        {cmd("*r", set(kDigits, 0, 5), "T"), 40, D},
        {cmd("*r", set(kDigits, 0, 5), "S"), 41, D},
        {cmd("*b", set(kDigits, 1, 1), "M"), 42, D},
        {cmd("&y", one("01"), "O"), 43, D},
        {cmd("*r", one("01"), "A"), 44, D},
        {lit("*rC"), 45, D},
        {cmd("*b", set(kDigits, 1, kMany), "W"), 46, D, Raster},
        {cmd("*b", set(kSigned, 1, kMany), "A"), 48, D},
        {cmd("&z", one("012"), "T"), 49, D},
        {cmd("&z", one("012"), "L"), 50, D},
        {seq({lit("&y"), decimal(3), lit("R\033&y"), set(kDigits, 1, 5), lit("W")}), 54, D, PclPair},
        {cmd("&y", set(kDigits, 1, 5), "W"), 51, D},
        {cmd("&y", decimal(3), "P"), 52, D},
        {cmd("&z", decimal(3), "S"), 53, D},
        {cmd("&y", decimal(3), "R"), 54, D},
        {cmd("&t", decimal(7), "F"), 55, D},
        {cmd("&t", decimal(4), "T"), 56, D},
        {cmd("&t", decimal(4), "H"), 57, D},
        {cmd("&p", decimal(4), "S"), 58, D},
        {cmd("&l", set(kDigits, 1, kMany), "X"), 59, D},
        {seq({lit("*z"), set(kReal, 1, kMany), lit("x"), set(kReal, 1, kMany), lit("y"), set(kReal, 1, kMany),
              lit("w"), set(kReal, 1, kMany), lit("H")}),
         60, D},
        {cmd("&f", set(kDigits, 1, 5), "Y"), 64, D},
        {cmd("&f", set(kDigits, 1, 2), "X"), 65, D},
        {cmd("&p", set(kDigits, 1, kMany), "I"), 67, D},
        {cmd("&t", set(kSigned, 1, kMany), "E"), 66, D},
        {cmd("&c", set(kDigits, 1, kMany), "C"), 68, D},
        {cmd("&a", decimal(9), "S"), 69, D},
        {cmd("&a", decimal(9), "O"), 70, D},
        {cmd("&a", decimal(9), "X"), 71, D},
        {cmd("&a", decimal(9), "W"), 72, D},
        {anyCommand, 61, D},
    };
}

// Applies right after "@PJL ". For a command not listed here, one byte passes as class 1 and the
// rest of the line is read by the document rules.
std::vector<Rule> pjlRules()
{
    const int D = JobLexer::Document;
    const Element value = pjlValue;
    return {
        {seq({lit("JOB NAME="), value}), 3, D},
        {seq({lit("ENTER LANGUAGE="), set(range('a', 'z') | range('A', 'Z'), 1, kMany), set(kBlank, 1, kMany)}), 4, D},
        {seq({lit("UUID="), Element(uuidValue)}), 6, D},
        {seq({lit("PROCESS"), set(kDigits, 1, kMany), lit("="), value}), 7, D},
        {lit("THUMBNAIL_JOB="), 8, JobLexer::ThumbnailData},
        {seq({lit("THUMBNAIL"), set(kDigits, 1, kMany), lit("=")}), 9, JobLexer::ThumbnailData},
        {seq({lit("HATCH"), set(kDigits, 1, kMany), lit("_"), set(kDigits, 1, kMany), lit("="), value}), 12, D},
        {lit("EOJ "), 5, D},
        {set(kAny, 1, 1), 1, D},
    };
}

std::vector<Rule> thumbnailRules()
{
    const int D = JobLexer::Document;
    // Takes characters of the Base64 alphabet in tokens of at most 256, so a long picture line
    // becomes many tokens of class 10. The line end closes the data with class 11, and any other
    // byte also returns to Document.
    return {
        {set(kDigits | range('a', 'z') | range('A', 'Z') | chars("+/="), 1, 256), 10, -1},
        {seq({opt({lit("\r")}), lit("\n")}), 11, D},
        {set(kAny, 1, 1), 1, D},
    };
}

std::vector<Rule> hpglRules()
{
    const int D = JobLexer::Document;
    auto ins = [](const char *a, Element value) { return seq({lit(a), std::move(value), lit(";")}); };
    auto one = [](const char *list) { return set(chars(list), 1, 1); };
    // A pair of numbers with an optional separator after it, so a list of points falls apart into
    // pairs: "10,20,30,40;" gives "10,20," and then "30,40;".
    const Element coordinate =
        seq({set(kSigned, 1, kMany), opt({lit("."), set(kDigits, 0, kMany)}), lit(","), set(kSigned, 1, kMany),
             opt({lit("."), set(kDigits, 0, kMany)}), set(chars(",;"), 0, 1)});
    const Element four = seq({set(kReal, 1, kMany), lit(","), set(kReal, 1, kMany), lit(","), set(kReal, 1, kMany),
                              lit(","), set(kReal, 1, kMany)});
    // The state holds from one instruction to the next; only the two reset sequences and ESC "%0A"
    // or "%1A" leave it. The general letters-and-digits rule comes after the named instructions,
    // so it gets only those that none of them matches at the same length.
    return {
        {lit("\033%-12345X"), 0, D},
        {lit("\033E"), 2, D},
        {set(kAny, 1, 1), 1, -1, Unmatched},
        {seq({lit("XR"), decimal(3), lit(";YW"), set(kDigits, 1, 5), lit(";")}), 76, -1, HpglPair},
        {ins("YW", set(kDigits, 1, 5)), 73, -1},
        {ins("YP", decimal(3)), 74, -1},
        {ins("ZS", decimal(3)), 75, -1},
        {ins("ZL", one("012")), 99, -1},
        {ins("XR", decimal(3)), 76, -1},
        {ins("TF", decimal(4)), 77, -1},
        {ins("TT", decimal(4)), 78, -1},
        {ins("TH", decimal(4)), 79, -1},
        {ins("PS", decimal(4)), 80, -1},
        {ins("IP", four), 81, -1},
        {ins("SC", four), 82, -1},
        {ins("WF", set(kSigned, 1, kMany)), 83, -1},
        {ins("WO", set(kSigned, 1, kMany)), 84, -1},
        {ins("WD", set(kSigned, 1, kMany)), 84, -1},
        {ins("WC", set(kSigned, 1, kMany)), 85, -1},
        {lit("IN;"), 86, -1},
        {seq({lit("LT"), set(kSigned, 0, 2), set(chars(";"), 0, 1)}), 87, -1},
        {ins("XS", one("01")), 88, -1},
        {ins("XP", one("01")), 89, -1},
        {ins("YC", set(kDigits, 1, 8)), 90, -1},
        {ins("WA", one("012")), 91, -1},
        {seq({lit("PU"), set(chars(";"), 0, 1)}), 93, -1},
        {lit("PD"), 94, -1},
        {lit("BZ"), 95, -1},
        {coordinate, 96, -1},
        {ins("PI", set(kDigits, 1, kMany)), 98, -1},
        {ins("TE", set(kSigned, 1, kMany)), 97, -1},
        {ins("HI", set(kDigits, 1, kMany)), 100, -1},
        {ins("HS", decimal(3)), 101, -1},
        {ins("HA", decimal(3)), 102, -1},
        {ins("HP", set(kDigits, 1, kMany)), 103, -1},
        {ins("HT", set(kDigits, 1, kMany)), 104, -1},
        {ins("AS", decimal(9)), 105, -1},
        {ins("AO", decimal(9)), 106, -1},
        {ins("AX", decimal(9)), 107, -1},
        {ins("AW", decimal(9)), 108, -1},
        {seq({set(range('A', 'Z'), 1, kMany), set(kDigits, 1, kMany), lit(";")}), 109, -1},
        {seq({lit("\033%"), one("01"), lit("A")}), 1, D},
    };
}

std::vector<Rule> hexRules()
{
    // A record starting with ":04000007" also matches the general record rule at the same length.
    // It has to stand first to win that tie, since it alone of the two returns to Document.
    return {
        {lit("\033%-12345X"), 0, JobLexer::Document},
        {seq({lit(":04000007"), set(kHex, 10, 10), lit("\n")}), 112, JobLexer::Document},
        {seq({lit(":"), set(kHex, 1, kMany), lit("\n")}), 111, -1},
        {set(kAny, 1, 1), 1, -1, Echo},
    };
}

// scanToken uses the state number as the index, so the order of the lists must follow the values
// of JobLexer's State. The table is built once, on first use.
const std::array<std::vector<Rule>, 6> &ruleTable()
{
    static const std::array<std::vector<Rule>, 6> table{documentRules(), pclRules(), pjlRules(),
                                                        hpglRules(),     hexRules(), thumbnailRules()};
    return table;
}

constexpr std::size_t kChunk = 512;
// The amount of unread data aimed for before matching. It is no limit on tokens: a longer one is
// read on through the needMore path.
constexpr std::size_t kLookAhead = 4096;

} // namespace

JobLexer::JobLexer(JobLexerContext context) : m_context(context)
{
    m_buffer.reserve(kChunk);
}

JobLexer::~JobLexer() = default;

// Adds one chunk to the buffer and returns false once nothing more can come. An empty read alone
// is not taken as the end, so an input has to deliver bytes eventually or report atEnd().
bool JobLexer::more()
{
    if (m_inputEnded || !m_context.input)
        return false;
    char chunk[kChunk];
    for (;;) {
        std::size_t count = 0;
        m_context.input->read(chunk, count, kChunk);
        if (count > 0) {
            m_buffer.append(chunk, count);
            return true;
        }
        if (m_context.input->atEnd()) {
            // From here on a pattern that hits the end of the data has met the real end, and
            // scanToken accepts its result.
            m_inputEnded = true;
            return false;
        }
    }
}

// The stored text makes the error permanent: scanToken returns Error at once on every later call.
int JobLexer::fail(const std::string &text)
{
    m_error = text;
    return Error;
}

// Hands over the bytes at the read position and then moves past them. The pointer leads into
// m_buffer, which later reads and erasures change, so it holds only during the call. Without an
// output the result is 1.
int JobLexer::pass(int tokenClass, std::size_t length)
{
    const int result = m_context.output ? m_context.output->output(tokenClass, m_buffer.data() + m_position, length)
                                        : 1;
    m_position += length;
    return result;
}

int JobLexer::rasterData(std::size_t length)
{
    // The command "*b" N "W": N raw data bytes follow.
    const std::string command = m_buffer.substr(m_position, length);
    unsigned long long count = 0;
    // Skips "*b" and stops before the "W": "*b12W" gives 1, then 12. The limit is tested after
    // each digit, long before the counter could overflow.
    for (std::size_t i = 2; i + 1 < command.size(); ++i) {
        count = count * 10 + unsigned(command[i] - '0');
        if (count > (1ull << 40))
            return fail("Raster data length out of range: " + command);
    }
    pass(46, length);
    // Data bytes go out one at a time as class 63, with the buffer refilled and trimmed on the
    // way, so a large raster is never held in memory as a whole. Being counted, they are not
    // matched against rules, and an ESC among them starts no command.
    for (unsigned long long i = 0; i < count; ++i) {
        if (m_position > 64 * 1024) {
            m_buffer.erase(0, m_position);
            m_position = 0;
        }
        if (m_position >= m_buffer.size() && !more())
            return fail("The job ends inside raster data.");
        pass(63, 1);
    }
    // An empty token of class 47 marks the end of the data, also when the count was 0.
    const int result = m_context.output ? m_context.output->output(47, "", 0) : 1;
    // scanToken returns this method's result directly, so the rule's next state has to be applied
    // here.
    m_state = Document;
    return result;
}

// Delivers one token and returns what the output answered, 0 at the end of the job, or Error. An
// output that answers 0 therefore looks like the end of the job to the loop in insertTimeTags.
int JobLexer::scanToken()
{
    if (!m_error.empty())
        return Error;
    for (;;) {
        // Drop consumed bytes now and then, keep a look-ahead window.
        if (m_position > 64 * 1024) {
            m_buffer.erase(0, m_position);
            m_position = 0;
        }
        while (m_buffer.size() - m_position < kLookAhead && more()) {
        }
        if (m_position >= m_buffer.size()) {
            // The job may end only in the Document state; in the others a command or a data block
            // is still open.
            if (m_state == Document)
                return 0;
            return fail("The job ends inside a command.");
        }
        const std::vector<Rule> &rules = ruleTable()[size_t(m_state)];
        long best = -1;
        const Rule *winner = nullptr;
        bool needMore = false;
        for (const Rule &rule : rules) {
            // Each rule gets a fresh text, so hitEnd tells about this rule alone.
            Text text{reinterpret_cast<const unsigned char *>(m_buffer.data()) + m_position,
                      m_buffer.size() - m_position};
            const long end = rule.pattern(text, 0);
            // One undecided rule is enough to put off the choice. If the buffer ends after "*b12",
            // more digits or the final letter may follow, and picking a shorter match now would
            // make the tokens depend on chunk borders.
            if (text.hitEnd && !m_inputEnded) {
                needMore = true;
                break;
            }
            // Strictly greater, so the first rule in the list keeps a tie.
            if (end > best) {
                best = end;
                winner = &rule;
            }
        }
        if (needMore) {
            // Bounds the memory a token may take when its end does not come.
            if (m_buffer.size() - m_position > MaxTokenSize)
                return fail("A token of the job is too long.");
            more();
            continue;
        }
        // An empty match is refused as well, because it would leave the position unchanged and
        // repeat forever.
        if (!winner || best <= 0)
            return fail("No rule matches the job data.");
        const std::size_t length = std::size_t(best);
        switch (winner->action) {
        case Echo:
            // The byte goes to standard output and scanning continues without returning a token to
            // the caller.
            std::cout.put(m_buffer[m_position]);
            ++m_position;
            continue;
        case Unmatched:
            // The byte is only counted here; after the switch it is passed on like any other
            // token, so it is not lost.
            ++m_context.unmatchedCount;
            break;
        case EscapeOnly: {
            // The pattern matched two bytes to decide the next state, but only the ESC is
            // consumed. The second byte becomes the first one of the next match.
            const int result = pass(1, 1);
            m_state = State(winner->next);
            return result;
        }
        case Raster:
            return rasterData(length);
        case PclPair:
        case HpglPair: {
            // Finds where the second command of the pair begins. For "XR50;YW80;" that is the "Y":
            // "YW80;" goes out first as class 73, then the whole pair as class 76. In the PCL form
            // the split lies after the inner ESC and the first class is 51.
            const std::size_t split = m_buffer.find(winner->action == PclPair ? '\033' : ';', m_position) + 1;
            const int first =
                m_context.output ? m_context.output->output(winner->action == PclPair ? 51 : 73,
                                                            m_buffer.data() + split, m_position + length - split)
                                 : 1;
            // Set before either return below, so the state is right whichever way the pair ends.
            if (winner->next >= 0)
                m_state = State(winner->next);
            // With any other answer the whole pair is consumed and its second output is left out.
            if (first != 1 && first != 2) {
                m_position += length;
                return first;
            }
            return pass(winner->tokenClass, length);
        }
        default:
            break;
        }
        const int result = pass(winner->tokenClass, length);
        if (winner->next >= 0)
            m_state = State(winner->next);
        return result;
    }
}

bool insertTimeTags(const char *data, std::size_t size, const std::string &outputPath,
                    const ProcessTimeRecords &records, std::string *error)
{
    TimeEstimationLexInput input(data, size);
    TimeEstimationLexOutput output(outputPath, records);
    if (!output.isOpen()) {
        if (error)
            *error = "Cannot write the file: " + outputPath;
        return false;
    }
    // The lexer gets only pointers to the input and the output. Both are declared before it and so
    // outlive it.
    JobLexer lexer(JobLexerContext{&input, &output, 0});
    int result = 0;
    do {
        result = lexer.scanToken();
    } while (result != 0 && result != JobLexer::Error);
    // Closing comes before the check of the result, so it happens after a failed scan too.
    output.close();
    if (result == JobLexer::Error) {
        if (error)
            *error = lexer.errorText();
        return false;
    }
    return true;
}
