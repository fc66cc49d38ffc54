/*
 * Checks the bytes that move a print stream between its languages, and the lines written while it
 * is in PJL. The functions that write take the current state and give back bytes with the next
 * state, or an error if that state does not allow the step. The tests therefore build a state with
 * `in`, make one call and compare the bytes exactly, control characters included. Injected text is
 * tested both inside a switch and by itself, since each language has its own rule for how such
 * text starts and ends.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/language/language.h"

namespace {

using namespace talvex;
using L = LanguageState::Language;

// The pen and the last command are set so that a switch which resets them is noticed.
LanguageState in(L l)
{
    LanguageState s;
    s.language = l;
    s.pen_down = true;
    s.last_command = LanguageState::Command::PD;
    return s;
}

// A non-empty `error` selects the refusal check, and `bytes` is then ignored. With both empty the
// switch has to succeed and write nothing, as in the case "same".
struct SwitchCase {
    const char* name;
    L from;
    L to;
    std::string bytes; // empty with error set means refusal
    std::string error;
};

class Switches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switches, BytesOrRefusal)
{
    const auto& c = GetParam();
    // Without injections the result holds the switch sequence alone.
    auto r = language::switch_language(c.to, in(c.from), std::nullopt);
    if (!c.error.empty()) {
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), c.error);
        // A refused switch carries no bytes or state to look at, so the test stops here.
        return;
    }
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->bytes, c.bytes);
    EXPECT_EQ(r->state.language, c.to);
    EXPECT_TRUE(r->state.pen_down); // the other two bytes stay
    EXPECT_EQ(r->state.last_command, LanguageState::Command::PD);
}

// Of the steps tried here, Start leads to PJL, PJL to PCL, and PCL and HPGL to each other or back
// to PJL. The jumps Start => PCL and PJL => HPGL are refused because they skip a language on that
// way. The way back to PJL is the same sequence from wherever it starts.
INSTANTIATE_TEST_SUITE_P(Pairs, Switches,
    ::testing::Values(SwitchCase{"start_pjl", L::Start, L::PJL, "\x1b%-12345X", ""},
        SwitchCase{"pjl_pcl", L::PJL, L::PCL, "@PJL ENTER LANGUAGE=PCL \r\n", ""},
        SwitchCase{"pcl_pjl", L::PCL, L::PJL, "\x1b%-12345X", ""},
        SwitchCase{"pcl_hpgl", L::PCL, L::HPGL, "\x1b*rC\x1b%1BIN", ""},
        SwitchCase{"hpgl_pjl", L::HPGL, L::PJL, "\x1b%-12345X", ""},
        SwitchCase{"hpgl_pcl", L::HPGL, L::PCL, ";\x1b%0A", ""},
        SwitchCase{"same", L::PCL, L::PCL, "", ""},
        SwitchCase{"start_pcl", L::Start, L::PCL, "", "Unsupported language state transition Start => PCL"},
        SwitchCase{"pjl_hpgl", L::PJL, L::HPGL, "", "Unsupported language state transition PJL => HPGL"},
        SwitchCase{"to_start", L::HPGL, L::Start, "", "Unsupported language state transition HPGL => Start"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test can share the name Switches with the fixture, because the parameterised cases run
// as Pairs/Switches.
TEST(Switches, InjectionsCloseAndOpen)
{
    JobCommandInjection inj;
    inj.end_pcl = settings::Bytes{0x1b, 'E'};
    inj.start_hpgl = "SP1;";
    inj.end_pjl = "@PJL SET X=1";
    // The ESC stands at the wrong end here: the result gains one in front and loses the last one.
    inj.start_pcl = settings::Bytes{'&', 'l', '1', 'X', 0x1b};
    auto r = language::switch_language(L::HPGL, in(L::PCL), inj);
    // The closing text of the old language comes first, then the switch, then the opening text of
    // the new one. The literal is split after \x1b because E is a hex digit and would be read as
    // part of the escape.
    EXPECT_EQ(r->bytes, std::string("\x1b" "E") + "\x1b*rC\x1b%1BIN" + ";SP1");
    auto p = language::switch_language(L::PCL, in(L::PJL), inj);
    EXPECT_EQ(p->bytes, "@PJL SET X=1\r\n@PJL ENTER LANGUAGE=PCL \r\n\x1b&l1X");
    // Staying in PCL writes neither its closing nor its opening text, though both are set.
    EXPECT_EQ(language::switch_language(L::PCL, in(L::PCL), inj)->bytes, "");
}

TEST(ReturnToPjl, FromEachLanguage)
{
    // The part written from each starting language. HPGL puts a pen up before it, and HPGL and
    // Start add the exit sequence after it, which PJL goes without. All three states have the pen
    // down, so it is the language that brings the extra PU.
    const std::string fixed = ";\x1b%0B\x1b%1BPU\x1b" "E";
    EXPECT_EQ(language::return_to_pjl(in(L::HPGL), std::nullopt)->bytes, ";PU" + fixed + "\x1b%-12345X");
    EXPECT_EQ(language::return_to_pjl(in(L::PJL), std::nullopt)->bytes, fixed);
    auto s = language::return_to_pjl(in(L::Start), std::nullopt);
    EXPECT_EQ(s->bytes, fixed + "\x1b%-12345X");
    EXPECT_EQ(s->state.language, L::PJL);
}

struct InjectionCase {
    const char* name;
    std::optional<std::string> text;
    std::string pcl;
    std::string hpgl;
    std::string pjl;
};

class Injections : public ::testing::TestWithParam<InjectionCase> {};

TEST_P(Injections, Normalised)
{
    const auto& c = GetParam();
    std::optional<settings::Bytes> bytes;
    // An absent text stays absent instead of becoming empty, and the two differ: for PJL an empty
    // text still gives a line end, an absent one gives nothing.
    if (c.text)
        bytes = settings::Bytes(c.text->begin(), c.text->end());
    EXPECT_EQ(language::pcl_injection_bytes(bytes), c.pcl);
    EXPECT_EQ(hpgl::normalise_injection(c.text), c.hpgl);
    EXPECT_EQ(language::pjl_injection_bytes(c.text), c.pjl);
}

// PCL text gets an ESC in front if it has none and loses one at its end, so two ESCs become one.
// HPGL text loses a closing semicolon and gets one in front, unless nothing is left: ";" becomes
// empty. PJL text loses the line ends around it and gets a single one back, so "\r\nA\r\n" becomes
// "A\r\n".
INSTANTIATE_TEST_SUITE_P(Texts, Injections,
    ::testing::Values(InjectionCase{"absent", std::nullopt, "", "", ""},
        InjectionCase{"empty", std::string(), "", "", "\r\n"},
        InjectionCase{"esc_e_esc", std::string("\x1b" "E\x1b"), "\x1b" "E", ";\x1b" "E\x1b", "\x1b" "E\x1b\r\n"},
        InjectionCase{"esc_esc", std::string("\x1b\x1b"), "\x1b", ";\x1b\x1b", "\x1b\x1b\r\n"},
        InjectionCase{"semicolon", std::string(";"), "\x1b;", "", ";\r\n"},
        InjectionCase{"ends_semicolon", std::string("SP1;"), "\x1bSP1;", ";SP1", "SP1;\r\n"},
        InjectionCase{"crlf", std::string("\r\n"), "\x1b\r\n", ";\r\n", "\r\n"},
        InjectionCase{"crlf_twice", std::string("\r\n\r\n"), "\x1b\r\n\r\n", ";\r\n\r\n", "\r\n"},
        InjectionCase{"framed", std::string("\r\nA\r\n"), "\x1b\r\nA\r\n", ";\r\nA\r\n", "A\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PjlLines, WrittenOnlyInPjl)
{
    const auto pjl = in(L::PJL);
    EXPECT_EQ(language::insert_pjl_job_name("Cut1", pjl)->bytes, "@PJL JOB NAME=Cut1\r\n");
    EXPECT_EQ(language::insert_pjl_process_header("Engrave", 2, std::nullopt, pjl)->bytes, "@PJL PROCESS2=Engrave\r\n");
    // The thumbnail is a second line with the same process number; without one, as above, that
    // line is left out.
    EXPECT_EQ(language::insert_pjl_process_header("E", 2, std::string("QUJD"), pjl)->bytes,
        "@PJL PROCESS2=E\r\n@PJL THUMBNAIL2=QUJD\r\n");
    EXPECT_EQ(language::insert_pjl_hatch_header(1, 3, "x", pjl)->bytes, "@PJL HATCH1_3=x\r\n");
    EXPECT_EQ(language::insert_pjl_thumbnail("T", pjl)->bytes, "@PJL THUMBNAIL_JOB=T\r\n");
    EXPECT_EQ(language::insert_pjl_eoj_line(pjl)->bytes, "@PJL EOJ \r\n");
    // The end of the job is plain padding of 4096 spaces, with no command and no line end.
    EXPECT_EQ(language::insert_pjl_end_of_job(pjl)->bytes, std::string(4096, ' '));
    const std::string uuid = language::insert_pjl_uuid(pjl)->bytes;
    // The value is random, so its form is checked: the 4 marks a version 4 UUID, and 8, 9, a or b
    // its variant.
    EXPECT_TRUE(std::regex_match(uuid, std::regex("@PJL UUID=[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\r\n")))
        << uuid;
    EXPECT_NE(language::random_uuid(), language::random_uuid());

    for (L l : {L::Start, L::PCL, L::HPGL}) {
        EXPECT_EQ(language::insert_pjl_job_name("a", in(l)).error(), "Cannot insert PJL job name when the language state isn't PJL");
        EXPECT_EQ(language::insert_pjl_uuid(in(l)).error(), "Cannot insert PJL UUID when the language state isn't PJL");
        EXPECT_EQ(language::insert_pjl_thumbnail("a", in(l)).error(), "Cannot insert PJL job thumbnail when the language state isn't PJL");
        EXPECT_EQ(language::insert_pjl_process_header("a", 0, std::nullopt, in(l)).error(),
            "Cannot insert PJL process header when the language state isn't PJL");
        EXPECT_EQ(language::insert_pjl_hatch_header(0, 0, "a", in(l)).error(),
            "Cannot insert PJL hatch header when the language state isn't PJL");
        EXPECT_EQ(language::insert_pjl_eoj_line(in(l)).error(), "Cannot insert PJL end of job when the language state isn't PJL");
        EXPECT_EQ(language::insert_pjl_end_of_job(in(l)).error(), "Cannot insert PJL end of job when the language state isn't PJL");
    }
}

TEST(PjlLines, NamesCannotEndTheLineOrInjectACommand)
{
    const auto pjl = in(L::PJL);
    // CR, LF and ESC each become one space, hence the two spaces after "Cut". The text "@PJL
    // RESET" survives, but in the middle of the line, where it is part of the name and does not
    // start a command.
    EXPECT_EQ(language::insert_pjl_job_name("Cut\r\n@PJL RESET\x1b", pjl)->bytes, "@PJL JOB NAME=Cut  @PJL RESET \r\n");
    // The thumbnail text goes through the same replacement as the name, as does the hatch text
    // below.
    EXPECT_EQ(language::insert_pjl_process_header("a\nb", 0, std::string("t\r"), pjl)->bytes,
        "@PJL PROCESS0=a b\r\n@PJL THUMBNAIL0=t \r\n");
    EXPECT_EQ(language::insert_pjl_hatch_header(0, 0, "h\n", pjl)->bytes, "@PJL HATCH0_0=h \r\n");
}

} // namespace
