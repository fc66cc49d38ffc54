/*
 * Builds print files call by call with PrintFile and compares the result with the exact PJL, PCL
 * and HP-GL/2 bytes. A page runs through beginPage(), the raster part, the vector part and
 * endPage(), and each process is begun and ended inside the parts. The two whole-file tests fix
 * the complete output for an older machine and for the galvo; the shorter ones isolate single
 * rules such as row compression, insertion at a marked place, cleaning of texts and whether the
 * content still lies on a changed table.
 */
#include "common/printing/printfile.h"
#include "common/machine-control/machines/machine.h"
#include "common/printing/printgeneration.h"
#include "common/printing/printjobsettings.h"
#include "common/printing/printmachineinfo.h"
#include "common/svg/svgdoc.h"
#include "printingtestutil.h"

#include <QPainterPath>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace PrintingTest;

namespace {

// Without a length the text ends at its first NUL, so data that contains one needs the length
// given.
QByteArray bytes(const char *text, int length = -1)
{
    return QByteArray(text, length < 0 ? int(strlen(text)) : length);
}

// What endPage() leaves at the end of each page's data: pen up, printer reset, the exit sequence,
// the PJL end of job and 4096 blanks.
QByteArray trailer()
{
    return bytes("\033%0B\033%1BPU\033E\033%-12345X@PJL EOJ \r\n") + QByteArray(4096, ' ');
}

} // namespace

// ---- PackBits ----------------------------------------------------------------

struct PackBitsCase
{
    const char *name;
    std::vector<unsigned char> input;
    std::vector<unsigned char> expected;
};

class PackBits : public ::testing::TestWithParam<PackBitsCase>
{
};

TEST_P(PackBits, CompressesAndPadsToEightBytes)
{
    EXPECT_EQ(PrintGeneration::packBitsCompress(GetParam().input), GetParam().expected);
}

std::vector<unsigned char> repeated(size_t n, unsigned char value)
{
    return std::vector<unsigned char>(n, value);
}

std::vector<unsigned char> concat(std::initializer_list<std::vector<unsigned char>> parts)
{
    std::vector<unsigned char> out;
    for (const auto &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A header byte n up to 127 announces n + 1 literal bytes; a header above 128 announces 257 - n
// copies of the next byte. So 0xF9 (249) stands for 8 zeros, and 200 sevens split into 0x81 for
// 128 and 0xB9 for 72. 0x80 does nothing in PackBits and fills the row up to a multiple of eight.
// A literal ends where a pair begins: 9, 5, 5 gives a literal of one and a run of two. An empty
// row stays empty, without padding.
INSTANTIATE_TEST_SUITE_P(
    Rows, PackBits,
    ::testing::Values(
        PackBitsCase{"Empty", {}, {}},
        PackBitsCase{"EightZeros", repeated(8, 0), {0xF9, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
        PackBitsCase{"Literal", {1, 2, 3}, {0x02, 1, 2, 3, 0x80, 0x80, 0x80, 0x80}},
        PackBitsCase{"LongRunSplitsAt128", repeated(200, 7), {0x81, 7, 0xB9, 7, 0x80, 0x80, 0x80, 0x80}},
        PackBitsCase{"LiteralStopsBeforePair", {9, 5, 5}, {0x00, 9, 0xFF, 5, 0x80, 0x80, 0x80, 0x80}},
        PackBitsCase{"LiteralOf130",
                     [] {
                         std::vector<unsigned char> v;
                         for (int i = 0; i < 130; ++i)
                             v.push_back(static_cast<unsigned char>(i));
                         return v;
                     }(),
                     [] {
                         // The first literal is full at 128 bytes under header 127, and the
                         // remaining two follow under header 1. That is 1 + 128 + 1 + 2 = 132
                         // bytes, which the loop pads to 136.
                         std::vector<unsigned char> v{127};
                         for (int i = 0; i < 128; ++i)
                             v.push_back(static_cast<unsigned char>(i));
                         v.push_back(1);
                         v.push_back(128);
                         v.push_back(129);
                         while (v.size() % 8)
                             v.push_back(0x80);
                         return v;
                     }()}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- whole files ----------------------------------------------------------------

// A page on an older machine (driver series 0): one engrave process with two
// passes and one vector process, the time tags from stored estimates.
TEST(PrintFile, LegacyJobIsByteExact)
{
    auto doc = document();
    auto engrave = printableProcess({{"processType", "1"}, {"processName", "Eng"}, {"passes", "2"},
                                     {"rasterSpeed", "40"}, {"rasterPower", "60"}, {"rasterFreq", "50"},
                                     {"laserType", "0"}},
                                    doc);
    auto vector = printableProcess({{"processType", "2"}, {"processName", "Vec"}, {"passes", "1"},
                                    {"vectorSpeed", "30"}, {"vectorPower", "70"}, {"vectorFreq", "20"},
                                    {"optimizeVectorPasses", "0"}},
                                   doc);
    // Stored under 7, the number that the machine below and the endVectorProcess() calls carry
    // too. The tags are rounded to the nearest second, 12.6 to &t13E and 4.4 to TE4, whereas
    // insertTimeTags() cuts. Both are written when the process ends, so they stand behind its rows
    // or paths.
    engrave->timeEstimationReceived(0, 7, 12.6);
    vector->timeEstimationReceived(0, 7, 4.4);
    // The carriage return and the line feed each become a blank and the outer blank is trimmed,
    // which gives "Job  X" in the PJL line. A line break left in the name would end that line
    // early.
    const PrintJobSettings job({}, "Job\r\nX ", {}, {}, {engrave, vector}, QTransform(), false, false);
    const PrintMachineInfo machine(7, 0, QSizeF(32, 20), {}, {}, false, {}, MachineRpcCapabilities());
    ASSERT_TRUE(job.severalProcesses);
    const QRectF rect(0, 0, 96, 48);
    const QPointF pt(96, 96);

    PrintFile file(0, QSizeF(32, 20));
    file.beginPage(job, machine, 0, 1);
    file.beginRaster(job, machine, rect, pt);
    file.beginRasterProcess(job.settings, engrave->settingsMap(), true, 0, {}, {}, false, true, 0);
    file.addRasterLine(job, machine, 10, 20, {0xFF, 0x00, 0x00}, true, engrave);
    file.endRasterProcess(job, machine, engrave, 0);
    // Both processes are begun and ended in both parts, each with its own index, but one without
    // data there leaves no trace: the expected bytes have no &p1I and no PI0.
    file.beginRasterProcess(job.settings, vector->settingsMap(), true, 0, {}, {}, true, false, 1);
    file.endRasterProcess(job, machine, vector, 0);
    file.endRaster(job, machine, rect, pt);
    file.beginVectors(job, machine);
    file.beginVectorProcess(job.settings, engrave->settingsMap(), true, 0, {}, {}, QPointF(1200, 1200),
                            QSizeF(1, 0.5), true, false, 0);
    file.endVectorProcess(engrave, 0, 7);
    file.beginVectorProcess(job.settings, vector->settingsMap(), true, 0, {}, {}, QPointF(1200, 1200),
                            QSizeF(1, 0.5), false, true, 1);
    // The two lines share one PD list. The cubic gets its own PDBZ with two control points and the
    // end point, its start being the current pen position.
    QPainterPath path;
    path.moveTo(10, 10);
    path.lineTo(20, 10);
    path.lineTo(20, 20);
    path.cubicTo(25, 20, 30, 25, 30, 30);
    file.addVectorPath(machine, path, vector, -1, 0);
    file.endVectorProcess(vector, 0, 7);
    file.endPage(job, machine, rect, pt);
    file.endJob();

    // *b3A gives the three bytes of the row before packing and *b8W the eight that follow: 0x00
    // 0xFF is a literal of one, 0xFF 0x00 a run of two zeros, and four bytes are padding. The
    // length 8 has to be explicit since the data starts with a NUL.
    const QByteArray row = bytes("\033*b2M\033*p20Y\033*p10X\033*b3A\033*b8W") +
                           QByteArray("\x00\xFF\xFF\x00\x80\x80\x80\x80", 8);
    // The row appears twice because passes is 2, while the process header and the time tag appear
    // once.
    const QByteArray expected =
        bytes("\033%-12345X@PJL JOB NAME=Job  X\r\n\033E@PJL ENTER LANGUAGE=PCL \r\n\033"
              "*v0A\033&y0Z\033&l0U\033&l0Z\033&u600D\033*t600R\033&y0V\033&y0L\033&y0T\033&y1C\033"
              "*r300T\033*r600S\033*p0X\033*p0Y\033*r0F\033&l1X\033&y0O\033*r1A\033"
              // engrave header, focus commands of a first process, two passes of the row
              "&p0I\033&z0L\033&y0E\033&y-1A\033&z40S\033&y60P\033&y0W\033&y50R\033&z0A") +
        row + row +
        bytes("\033&t13E\033*rC\033&u600D\033*t600R\033%1BIN;XS0;XP0;"
              "PI1;ZL0;WO0;WF-1;WA0;ZS30;YP70;YW0;XR20;"
              "PU10,10;PD20,10,20,20;PDBZ25,20,30,25,30,30;TE4;") +
        trailer();
    const auto elements = file.elements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(visible(elements[0]), visible(expected));
}

// A page on the galvo machine (driver series 8): PJL process and hatch lines
// with control characters in the names replaced, hatch settings and a
// vector path in decimals, two copies of the page body.
TEST(PrintFile, GalvoHatchJobIsByteExact)
{
    auto doc = document();
    // The literal is split after \x1b because the c that follows would otherwise be read as
    // another hex digit. The entities in the hatch name decode to a line break, which would let
    // the name start a PJL line of its own; it must end up as two blanks within HATCH0_0. The
    // second hatch shows that element and attribute names are matched in either letter case.
    auto hatch = printableProcess({{"processType", "4"}, {"processName", QString("Hat\x1b" "ch\nX")},
                                   {"passes", "1"},
                                   {"hatches", "<list><hatch name=\"A&#13;&#10;@PJL EOJ\"/><HATCH Name=\"C\"/></list>"}},
                                  doc);
    const PrintJobSettings job({}, "J", {}, {{"copies", "2"}}, {hatch}, QTransform(), false, false);
    const PrintMachineInfo machine(3, 24, QSizeF(4, 4), {}, {}, false, {}, MachineRpcCapabilities());
    const QRectF rect(0, 0, 96, 96);
    const QPointF pt(96, 96);

    PrintFile file(24, QSizeF(4, 4));
    file.beginPage(job, machine, 0, 1);
    file.beginRaster(job, machine, rect, pt);
    file.beginRasterProcess(job.settings, hatch->settingsMap(), false, 24, {}, {}, true, false, 0);
    file.endRasterProcess(job, machine, hatch, 0);
    file.endRaster(job, machine, rect, pt);
    file.beginVectors(job, machine);
    file.beginVectorProcess(job.settings, hatch->settingsMap(), false, 24, {}, {}, QPointF(1200, 1200),
                            QSizeF(1, 1), false, true, 0);
    // Comes after beginVectorProcess(), so the hatch instructions stand between the process header
    // and the path. The last two arguments appear in the opposite order in the output: 30 as XR30
    // after 3 as YW3.
    file.setHatchParameters(24, {}, job.settings, 0, 2, 0, 0.01, 45, 1, 50, 60, 30, 3);
    QPainterPath line;
    // Galvo coordinates count from the middle of the field. Half of 4 inches at 1200 per inch is
    // 2400, so x = 0 is written as -2400 and x = 100 as -2300.
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    file.addVectorPath(machine, line, hatch, -1, 0);
    file.endVectorProcess(hatch, 0, 3);
    file.endPage(job, machine, rect, pt);

    const auto elements = file.elements();
    ASSERT_EQ(elements.size(), 1u);
    QByteArray actual = elements[0];
    // The UUID differs from run to run, so it is checked for its form only and then replaced by a
    // star. Latin-1 maps each byte to one character and back, so the other bytes survive the
    // detour through QString.
    const QRegularExpression uuid("UUID=[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\r\n");
    QString text = QString::fromLatin1(actual);
    ASSERT_TRUE(uuid.match(text).hasMatch()) << visible(actual).toStdString();
    actual = text.replace(uuid, "UUID=*\r\n").toLatin1();

    // The frame command counts 1016 units to the inch: half of the 4 inch field is 2032, and the
    // page of 96 / 96 = 1 inch is 1016 wide and high. IP and SC then map those 1016 units to 1200
    // drawing units.
    const QByteArray body =
        bytes("&y0V\033&y0L\033&y0T\033&y0C\033*r1200T\033*r1200S\033*z-2032x-2032y1016w1016H\033"
              "*p0X\033*p0Y\033*r0F\033&c2C\033*r1A\033*rC\033%1BIN;"
              "PI0;ZL0;WO0;WF-1;WD0;WC-1;WA0;"
              "IP0.00000000,0.00000000,1016.00000000,1016.00000000;"
              "SC0.00000000,1200.00000000,0.00000000,1200.00000000;"
              "HI0;HT2;HS0.01;HA45;HP1;ZS50;YP60;YW3;XR30;"
              "PU-2400.00000000,-2400.00000000;PD-2300.00000000,-2400.00000000;TE0;");
    // The PJL lines and the first PCL commands are written once; copies = 2 repeats only the page
    // body, with \033%0A between the two to get from HP-GL/2 back to PCL.
    const QByteArray expected =
        bytes("\033%-12345X@PJL JOB NAME=J\r\n\033E@PJL UUID=*\r\n\033E@PJL ENTER LANGUAGE=PCL \r\n\033"
              "E@PJL PROCESS0=Hat ch X\r\n\033E@PJL HATCH0_0=A  @PJL EOJ\r\n\033E@PJL HATCH0_1=C\r\n\033"
              "*v0A\033&y0Z\033&l0U\033&l0Z\033&u1200D\033*t1200R\033") +
        body + bytes("\033%0A\033") + body + trailer();
    EXPECT_EQ(visible(actual), visible(expected));
}

TEST(PrintFile, PageNamesAndElementsPerPage)
{
    const PrintJobSettings job({}, "  Three ", {}, {}, {}, QTransform(), false, false);
    const PrintMachineInfo machine(0);
    PrintFile file(0, QSizeF(32, 20));
    for (int page = 0; page < 3; ++page) {
        // A new PrintFile already has one empty element, so nextPage() is called between pages
        // only. Calling it before the first would leave an empty element in front.
        if (page > 0)
            file.nextPage();
        file.beginPage(job, machine, page, 3);
        file.endPage(job, machine, QRectF(0, 0, 96, 96), QPointF(96, 96));
    }
    const auto elements = file.elements();
    ASSERT_EQ(elements.size(), 3u);
    // The job name is trimmed before the page number is added, so "  Three " turns into "Three
    // p2".
    EXPECT_TRUE(elements[1].startsWith("\033%-12345X@PJL JOB NAME=Three p2\r\n"));
    EXPECT_TRUE(elements[2].startsWith("\033%-12345X@PJL JOB NAME=Three p3\r\n"));
    for (const auto &e : elements)
        EXPECT_TRUE(e.endsWith(trailer()));
}

TEST(PrintFile, ProcessWithoutDataWritesNothing)
{
    const PrintJobSettings job;
    const PrintMachineInfo machine(0);
    auto p = process({{"processType", "1"}, {"passes", "3"}});
    PrintFile file(0, QSizeF(32, 20));
    file.beginRasterProcess({}, p->settingsMap(), false, 0, {}, {}, false, false, 0);
    // passes is 3, but no row was added: the header held back by beginRasterProcess() is dropped,
    // and there is nothing to repeat.
    file.endRasterProcess(job, machine, p, 0);
    EXPECT_TRUE(file.elements()[0].isEmpty());

    // The first row writes the pending header, then the rows go out passes times.
    file.beginRasterProcess({}, p->settingsMap(), false, 0, {}, {}, false, false, 0);
    file.addRasterLine(job, machine, 0, 0, {1}, false, p);
    file.endRasterProcess(job, machine, p, 0);
    const QByteArray out = file.elements()[0];
    EXPECT_EQ(out.count("&p0I"), 1);
    // The row went in with false where the other tests pass true, and its byte count is written
    // negative: *b-1A for one byte.
    EXPECT_EQ(out.count("*b-1A"), 3);
    // No estimate was stored for this process, so its tag says 0 seconds.
    EXPECT_TRUE(out.endsWith("&t0E\033"));
}

TEST(PrintFile, FlaggedLocationsMoveWithInsertions)
{
    PrintFile file(0, QSizeF(32, 20));
    // Two letters and 100 characters with no terminator make 102 bytes, which is why PageBodyEnd
    // can be set to 102 below.
    file.addHpgl("XX", QString(100, 'a'), false);
    file.setFlaggedLocation(PrintFile::PlungerPosition, 100);
    file.setFlaggedLocation(PrintFile::PageBodyStart, 99);
    file.setFlaggedLocation(PrintFile::PageBodyEnd, 102);
    // Ten bytes go in at 100. A location before that point keeps its value, 99, and one behind it
    // moves along, from 102 to 112; the location that was used is cleared. Without the shift,
    // later insertions would land in the middle of other commands.
    file.insertDataAtFlaggedLocation(PrintFile::PlungerPosition, QByteArray(10, 'x'), true);
    EXPECT_FALSE(file.hasFlaggedLocation(PrintFile::PlungerPosition));
    EXPECT_EQ(file.flaggedLocation(PrintFile::PageBodyStart), 99);
    EXPECT_EQ(file.flaggedLocation(PrintFile::PageBodyEnd), 112);
    EXPECT_EQ(file.elements()[0].mid(100, 10), QByteArray(10, 'x'));

    // An invalid position leaves the data unchanged.
    file.setFlaggedLocation(PrintFile::PlungerPosition, 5000);
    file.insertDataAtFlaggedLocation(PrintFile::PlungerPosition, "zz", true);
    EXPECT_EQ(file.elements()[0].size(), 112);
}

TEST(PrintFile, PathWriterContinuesLists)
{
    PrintFile file(0, QSizeF(32, 20));
    const PrintMachineInfo machine(0);
    QPainterPath path;
    path.moveTo(0, 0);
    // Consecutive lines extend a single PD list with commas instead of starting a new PD for each
    // point.
    path.lineTo(1, 0);
    path.lineTo(1, 1);
    path.lineTo(0, 1);
    file.addVectorPath(machine, path, nullptr, -1, 0);
    EXPECT_EQ(file.elements()[0], QByteArray("PU0,0;PD1,0,1,1,0,1;"));
    // A path of no extent writes nothing.
    QPainterPath dot;
    dot.moveTo(5, 5);
    dot.lineTo(5, 5);
    file.addVectorPath(machine, dot, nullptr, -1, 0);
    EXPECT_EQ(file.elements()[0], QByteArray("PU0,0;PD1,0,1,1,0,1;"));
}

TEST(PrintFile, SettingTextsCannotInjectCommands)
{
    PrintFile file(0, QSizeF(32, 20));
    // The literal is split because E is a hex digit too. Escape followed by E is the PCL reset, so
    // the setting copied unchanged would reset the printer in the middle of the job; the escape
    // becomes a blank and the E stays as plain text inside the &z command.
    file.beginRasterProcess({}, {{"processType", "1"}, {"laserType", "0\x1b" "E"}}, false, 0, {}, {}, false, true, 0);
    const QByteArray out = file.elements()[0];
    EXPECT_TRUE(out.contains("&z0 EL\033")) << visible(out).toStdString();
    EXPECT_FALSE(out.contains("\033E"));
}

TEST(PrintFile, PjlTextReplacesControlCharacters)
{
    // Tab and the control character 0x85 are replaced as well, each by one blank, so the length
    // stays the same. Letters outside ASCII are kept.
    EXPECT_EQ(PrintFile::pjlText(QString("a\rb\nc\x1b" "d\te") + QChar(0x85) + "f"), QString("a b c d e f"));
    EXPECT_EQ(PrintFile::pjlText("Ärger"), QString("Ärger"));
}

TEST(PrintFile, PlungerPositionLandsAtThePageStart)
{
    auto doc = document();
    auto engrave = printableProcess({{"processType", "1"}, {"rasterResolution", "500"}}, doc);
    const PrintJobSettings job({}, "J", {}, {{"autoFocus", "1"}, {"autoFocusType", "1"}}, {engrave}, QTransform(), false,
                               false);
    const PrintMachineInfo machine(1, Machine::SORVEK_VANTA_32, QSizeF(32, 20), {}, {}, false, {},
                                   MachineRpcCapabilities());
    PrintFile file(Machine::SORVEK_VANTA_32, QSizeF(32, 20));
    file.beginPage(job, machine, 0, 1);
    file.beginRaster(job, machine, QRectF(0, 0, 96, 96), QPointF(96, 96));
    // beginRaster() only marks the place, since the position isn't known until there is a row with
    // ink.
    const int location = file.flaggedLocation(PrintFile::PlungerPosition);
    ASSERT_GT(location, 0);
    file.beginRasterProcess(job.settings, engrave->settingsMap(), false, Machine::SORVEK_VANTA_32, {}, {}, false, true,
                            0);
    // The first row fixes the position, and its block is inserted at the marked place, ahead of
    // bytes already written. The location is then cleared, so the second row adds no other block.
    // In numbers: 1000 + 5 * 8 = 1040 in x, and 0.75 * 500 = 375 in y instead of 10.
    file.addRasterLine(job, machine, 1000, 10, {0, 0, 0, 0, 0, 0x80}, true, engrave);
    file.addRasterLine(job, machine, 1000, 11, {0xFF}, true, engrave);
    const QByteArray out = file.elements()[0];
    // The first inked byte (index 5, 8 pixels each) at x + 40; y below the minimum moves to 0.75 in.
    const QByteArray block = "&u500D\033*t500R\033*p1040X\033*p375Y\033&y-2A\033";
    EXPECT_EQ(out.mid(location, block.size()), block);
    EXPECT_EQ(out.count("&y-2A"), 1);
    EXPECT_FALSE(file.hasFlaggedLocation(PrintFile::PlungerPosition));
}

// A print file made for one table size and kept while the machine's table
// changes: whether its pages' content still lies on the table of now, its
// coordinates counting from the machine's origin (the middle of a galvo's
// field, a corner elsewhere). One document unit of slack, as when the print
// was made; a rotary job is placed in x alone.
TEST(PrintFile, ContentKeepsItsPlaceToTheOriginOnAnotherTable)
{
    const int galvo = Machine::SORVEK_GALVO_K700;
    const int corner = Machine::SORVEK_VANTA_32;
    ASSERT_TRUE(Machine::typeHasCenterOrigin(Machine::MachineType(galvo)));
    ASSERT_FALSE(Machine::typeHasCenterOrigin(Machine::MachineType(corner)));
    // If the corner machine had no rotary, the rotary cases below would no longer test what their
    // names say.
    ASSERT_TRUE(Machine::supportsRimStyleRotary(Machine::MachineType(corner))
                || Machine::supports3JawRotary(Machine::MachineType(corner)));
    struct Case {
        const char *name;
        int type;
        QSizeF madeFor, now;
        std::vector<QRectF> pages; // inches
        bool rotary;
        bool fits;
    };
    // On the galvo both fields share their middle, so going from 6 to 4 inches takes (6 - 4) / 2 =
    // 1 inch off each side and leaves 1 to 5 in the old coordinates. A page ending at 4.5 + 0.5 =
    // 5 still fits, one 1.5 / 96 longer exceeds the slack of 1 / 96, and one starting at 0.2 is
    // off; a single such page fails the whole file. On the corner machine the limits are simply 20
    // and 12, so y = 13 fails unless the job is rotary.
    const std::vector<Case> cases{
        {"galvo, in the middle 4 of 6", galvo, {6, 6}, {4, 4}, {{2.5, 3, 0.5, 0.25}}, false, true},
        {"galvo, up to the small field's edge", galvo, {6, 6}, {4, 4}, {{4.5, 4.5, 0.5, 0.5}}, false, true},
        {"galvo, half a unit past it", galvo, {6, 6}, {4, 4}, {{4.5, 4.5, 0.5 + 1.5 / 96, 0.5}}, false, false},
        {"galvo, near the far corner", galvo, {6, 6}, {4, 4}, {{5, 5, 0.5, 0.25}}, false, false},
        {"galvo, one page of two off", galvo, {6, 6}, {4, 4}, {{2.5, 3, 0.5, 0.25}, {0.2, 3, 0.5, 0.25}}, false,
         false},
        {"galvo, grown", galvo, {4, 4}, {6, 6}, {{0, 0, 4, 4}}, false, true},
        {"corner, near the corner", corner, {32, 20}, {20, 12}, {{1, 1, 2, 2}}, false, true},
        {"corner, beyond the small table", corner, {32, 20}, {20, 12}, {{1, 13, 2, 2}}, false, false},
        {"corner rotary, beyond it in y alone", corner, {32, 20}, {20, 12}, {{1, 13, 2, 2}}, true, true},
        {"corner rotary, beyond it in x", corner, {32, 20}, {20, 12}, {{21, 1, 2, 2}}, true, false},
    };
    for (const Case &c : cases) {
        QMap<QString, QString> settings;
        if (c.rotary)
            settings.insert(QStringLiteral("rotaryEnable"), QStringLiteral("1"));
        const PrintJobSettings job({}, "Kept", {}, settings, {}, QTransform(), false, false);
        const PrintMachineInfo machine(c.type);
        PrintFile file(c.type, c.madeFor);
        for (std::size_t page = 0; page < c.pages.size(); ++page) {
            if (page > 0)
                file.nextPage();
            file.beginPage(job, machine, int(page), int(c.pages.size()));
            const QRectF &r = c.pages[page];
            // The cases are in inches; endPage() gets the rectangle in document units, 96 to the
            // inch, along with that scale.
            file.endPage(job, machine, QRectF(r.x() * 96, r.y() * 96, r.width() * 96, r.height() * 96),
                         QPointF(96, 96));
        }
        // contentFits() is given no job, so the extent has to carry the fact that the job was a
        // rotary one.
        EXPECT_EQ(PrintFile::contentFits(c.type, file.contentExtent(), c.madeFor, c.now), c.fits) << c.name;
    }
    // Nothing placed: nothing off the table.
    EXPECT_TRUE(PrintFile::contentFits(galvo, PrintFile(galvo, {6, 6}).contentExtent(), {6, 6}, {4, 4}));
}
