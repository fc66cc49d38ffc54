/*
 * Feeds print job bytes to JobLexer and to insertTimeTags() and compares the tokens or the tagged
 * copy with exact expected bytes. scan() gathers what the lexer emits in a Recorder, so the token
 * tests compare plain lists, while tagged() goes through a file in a temporary directory and hands
 * back its content. The round trip test takes its input from PrintFile, so the writer and the
 * lexer have to agree on how a process is marked. The last test checks small conversion helpers
 * that need no job at all.
 */
#include "common/printing/printfile.h"
#include "common/printing/printjobsettings.h"
#include "common/printing/printmachineinfo.h"
#include "common/printing/time-estimation/jobfilehelpers.h"
#include "common/printing/time-estimation/joblexer.h"
#include "common/printing/time-estimation/lexoutput.h"
#include "common/printing/time-estimation/timeestimationlexinput.h"

#include <QDir>
#include <QFile>
#include <QPainterPath>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Token
{
    int tokenClass;
    std::string text;
    bool operator==(const Token &o) const { return tokenClass == o.tokenClass && text == o.text; }
};

// gtest finds this operator through the argument's namespace, so a failed comparison prints class
// and text instead of raw object bytes.
std::ostream &operator<<(std::ostream &os, const Token &t)
{
    return os << "(" << t.tokenClass << ", \"" << t.text << "\")";
}

class Recorder : public lexoutput
{
public:
    int output(int tokenClass, const char *text, std::size_t length) override
    {
        // Copied by length, so a token may hold NUL bytes or be empty, and it stays valid once the
        // lexer has moved on.
        tokens.push_back({tokenClass, std::string(text, length)});
        return 1;
    }
    int output(int tokenClass, const char *text) override { return output(tokenClass, text, strlen(text)); }
    std::vector<Token> tokens;
};

struct Scan
{
    std::vector<Token> tokens;
    int last = 0;
    int unmatched = 0;
};

// Calls scanToken() until it returns 0 at the end of the input or Error. The guard stops a lexer
// that makes no progress after 100000 calls; last then holds neither value, so the checks on it
// fail instead of the test hanging.
Scan scan(const std::string &data)
{
    // The lexer is given the addresses of input and recorder, so both are declared before it and
    // outlive it.
    TimeEstimationLexInput input(data.data(), data.size());
    Recorder recorder;
    JobLexer lexer(JobLexerContext{&input, &recorder, 0});
    Scan result;
    int guard = 0;
    do {
        result.last = lexer.scanToken();
    } while (result.last != 0 && result.last != JobLexer::Error && ++guard < 100000);
    result.tokens = recorder.tokens;
    result.unmatched = lexer.unmatchedCount();
    return result;
}

// Returns the copy that insertTimeTags() wrote. A file that can't be opened gives an empty string,
// so a caller that must tell failure from an empty copy passes ok. The content is read before dir
// goes out of scope and removes the file.
std::string tagged(const std::string &data, const ProcessTimeRecords &records, bool *ok = nullptr)
{
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("out.prn").toStdString();
    std::string error;
    const bool done = insertTimeTags(data.data(), data.size(), path, records, &error);
    if (ok)
        *ok = done;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace

TEST(JobLexer, TimeTagsFollowProcessMarkers)
{
    const std::string pcl = "\033&p3I\033";
    // A record holds a time in microseconds and a process index: 12500000 for process 3 becomes 12
    // seconds behind marker &p3I. The tag goes in after the escape that follows the marker and
    // ends with an escape of its own, which opens the next command.
    EXPECT_EQ(tagged(pcl, {{12500000, 3}}), "\033&p3I\033&t12E\033");
    // The record is for process 4 and the marker names 3, so no &t command is written; the escape
    // that would have closed it still is.
    EXPECT_EQ(tagged(pcl, {{12500000, 4}}), "\033&p3I\033\033");
    // HP-GL/2: cut to whole seconds; the tag is a complete instruction.
    EXPECT_EQ(tagged("\033%1BPI3;ZL0;\033%-12345X", {{999999, 3}}), "\033%1BPI3;TE0;ZL0;\033%-12345X");
    EXPECT_EQ(tagged("\033%1BPI3;ZL0;\033%-12345X", {}), "\033%1BPI3;ZL0;\033%-12345X");
}

TEST(JobLexer, RasterDataPassesThroughUninterpreted)
{
    // *b4W announces four data bytes. The next four look like the start of a command but come out
    // one by one as class 63; the empty class 47 token closes the block, and only then is \033E
    // read as a command again.
    const Scan s = scan(std::string("\033*b4W\033&p1") + "\033E");
    ASSERT_EQ(s.last, 0);
    const std::vector<Token> expected{{1, "\033"},  {46, "*b4W"}, {63, "\033"}, {63, "&"}, {63, "p"},
                                      {63, "1"},    {47, ""},     {2, "\033E"}};
    EXPECT_EQ(s.tokens, expected);
}

struct ClassCase
{
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char *name;
    std::string input;
    std::vector<Token> expected;
};

class TokenClasses : public ::testing::TestWithParam<ClassCase>
{
};

TEST_P(TokenClasses, Scan)
{
    const Scan s = scan(GetParam().input);
    EXPECT_EQ(s.last, 0);
    EXPECT_EQ(s.tokens, GetParam().expected);
}

// The cases sit on the borders between rules. Four digits are too many for the frequency rule, so
// &y1234R drops to class 61. A thumbnail of 300 characters leaves in pieces of 256 and 44. PD
// coordinates are emitted pair by pair, 20,10, and then 20,20; with their separators. For a
// frequency followed by a pulse the lexer reads ahead: &y5W is reported first as class 51, then
// both commands together as class 54.
INSTANTIATE_TEST_SUITE_P(
    Rules, TokenClasses,
    ::testing::Values(
        ClassCase{"DecimalFrequency", "\033&y12.5R", {{1, "\033"}, {54, "&y12.5R"}}},
        ClassCase{"FourDigitsFallToGenericCommand", "\033&y1234R", {{1, "\033"}, {61, "&y1234R"}}},
        ClassCase{"OneBlankIsOneCharacter", " ", {{1, " "}}},
        ClassCase{"BlankRun", "   \r\n", {{1, "   \r\n"}}},
        ClassCase{"PjlHeader",
                  "\033%-12345X@PJL JOB NAME=My Job\r\n\033E@PJL ENTER LANGUAGE=PCL \r\n",
                  {{0, "\033%-12345X"}, {1, "@PJL "}, {3, "JOB NAME=My Job\r\n"}, {2, "\033E"}, {1, "@PJL "},
                   {4, "ENTER LANGUAGE=PCL \r\n"}}},
        ClassCase{"LongThumbnail",
                  "@PJL THUMBNAIL_JOB=" + std::string(300, 'A') + "\r\n",
                  {{1, "@PJL "}, {8, "THUMBNAIL_JOB="}, {10, std::string(256, 'A')}, {10, std::string(44, 'A')},
                   {11, "\r\n"}}},
        ClassCase{"HpglSection",
                  "\033%1BIN;PU10,10;PD20,10,20,20;TE4;\033%-12345X",
                  {{1, "\033"}, {13, "%1B"}, {86, "IN;"}, {93, "PU"}, {96, "10,10;"}, {94, "PD"}, {96, "20,10,"},
                   {96, "20,20;"}, {97, "TE4;"}, {0, "\033%-12345X"}}},
        ClassCase{"PairOfFrequencyAndPulse", "\033&y12R\033&y5W", {{1, "\033"}, {51, "&y5W"}, {54, "&y12R\033&y5W"}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(JobLexer, PairIsCopiedOnce)
{
    // The token list of such a pair contains &y5W twice, yet the copy must hold it once. In the
    // reverse order the commands also pass unchanged.
    EXPECT_EQ(tagged("\033&y12R\033&y5W\033", {}), "\033&y12R\033&y5W\033");
    EXPECT_EQ(tagged("\033&y5W\033&y7R\033", {}), "\033&y5W\033&y7R\033");
}

TEST(JobLexer, MalformedJobsGiveErrorsNotExits)
{
    // Starts as true, so the false checked below must come from insertTimeTags().
    bool ok = true;
    tagged("\033*b10W123", {}, &ok); // ends inside raster data
    EXPECT_FALSE(ok);
    EXPECT_EQ(scan("\033*b10W123").last, JobLexer::Error);
    EXPECT_EQ(scan("\033&y").last, JobLexer::Error); // ends inside a command
    EXPECT_EQ(scan("\033%1BPU").last, JobLexer::Error);
    // The length doesn't fit a signed 64-bit integer; it has to end in an error, not in a wrapped
    // byte count.
    EXPECT_EQ(scan("\033*b99999999999999999999W").last, JobLexer::Error);
    // Bytes that match nothing in the document are single tokens, counted.
    const Scan s = scan("ab");
    EXPECT_EQ(s.last, 0);
    EXPECT_EQ(s.unmatched, 2);
}

TEST(JobLexer, PrintFileRoundTripGetsTags)
{
    PrintFile file(0, QSizeF(32, 20));
    const PrintJobSettings job({}, "J", {}, {}, {}, QTransform(), false, false);
    const PrintMachineInfo machine(0);
    const QRectF rect(0, 0, 96, 96);
    file.beginPage(job, machine, 0, 1);
    file.beginRaster(job, machine, rect, QPointF(96, 96));
    file.beginRasterProcess({}, {{"processType", "1"}}, false, 0, {}, {}, false, true, 0);
    // The row begins with 0x1B 0x25, the same bytes that open an ESC% command, so the copy only
    // matches if row data is passed over uninterpreted.
    file.addRasterLine(job, machine, 0, 0, {0x1B, 0x25, 0xFF, 0x00}, true, nullptr);
    file.endRasterProcess(job, machine, nullptr, 0);
    file.endRaster(job, machine, rect, QPointF(96, 96));
    file.beginVectors(job, machine);
    file.beginVectorProcess({}, {{"processType", "2"}}, false, 0, {}, {}, QPointF(600, 600), QSizeF(1, 1), false,
                            true, 1);
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    file.addVectorPath(machine, path, nullptr, -1, 0);
    file.endVectorProcess(nullptr, 0, -1);
    file.endPage(job, machine, rect, QPointF(96, 96));
    const std::string original = file.elements()[0].toStdString();

    bool ok = false;
    const std::string copy = tagged(original, {{7000000, 0}, {3000000, 1}}, &ok);
    ASSERT_TRUE(ok);
    std::string expected = original;
    const auto pcl = expected.find("&p0I\033");
    ASSERT_NE(pcl, std::string::npos);
    // "&p0I\033" is five characters long, so the tag lands behind the marker's escape. In HP-GL/2
    // it follows the four characters of "PI1;" directly and brings no escape.
    expected.insert(pcl + 5, "&t7E\033");
    const auto hpgl = expected.find("PI1;");
    ASSERT_NE(hpgl, std::string::npos);
    expected.insert(hpgl + 4, "TE3;");
    EXPECT_EQ(copy, expected);
}

TEST(JobFileHelpers, NamesDigitsAndCopies)
{
    using namespace JobFileHelpers;
    EXPECT_EQ(floatClassName(-2), "FP_SUBNORMAL");
    EXPECT_EQ(floatClassName(2), "FP_NAN");
    EXPECT_EQ(floatClassName(7), "FP_UNKNOWN");
    EXPECT_EQ(doorMoveStatusName(3), "TIMEOUT");
    EXPECT_EQ(doorMoveStatusName(4), "UNKNOWN DoorMoveStatus");
    EXPECT_EQ(tuningName(3), "Raster");
    EXPECT_EQ(calibrationTypeName(1), "AutoFocus");
    EXPECT_EQ(microStepModeName(2), "UNKNOWN UStepMode");
    // An excess value gives 0, not the nearest bound: 2 stays 2, but 3 becomes 0.
    EXPECT_EQ(clampToThree(2), 2);
    EXPECT_EQ(clampToThree(3), 0);
    EXPECT_EQ(digitCharacter(9), '9');
    EXPECT_EQ(digitCharacter(16), 'g');
    EXPECT_EQ(digitCharacter(17), '#');
    char buffer[4];
    // With room for four characters the last four digits are kept, the sign is lost and no
    // terminator is written, hence the explicit length in the check. The shorter 0 does get one.
    decimalText(buffer, -12345, 4);
    EXPECT_EQ(std::string(buffer, 4), "2345");
    decimalText(buffer, 0, 4);
    EXPECT_EQ(std::string(buffer, 1), "0");
    EXPECT_EQ(buffer[1], '\0');
    char name[8] = {};
    // The limit of 7 cuts off the z; the slash, the colon, 0x7F and the byte above ASCII each
    // become an underscore.
    fileNameSafeCopy("a/b:c\x7f\x80z", name, 7);
    EXPECT_EQ(std::string(name, 7), "a_b_c__");
    // The two conversions undo each other: 2 * 3 * 4 = 24, and 24 / (2 * 4) = 3.
    EXPECT_FLOAT_EQ(fixedFromFloat(2.0f, 3.0f, 4), 24.0f);
    EXPECT_FLOAT_EQ(floatFromFixed(24.0f, 2, 4), 3.0f);
}
