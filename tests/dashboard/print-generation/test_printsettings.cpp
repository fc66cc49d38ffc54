// Print settings an operator changes, each printed the way the dashboard
// prints a stored job (generated on the job queue thread, sent over raw TCP
// to a listener of the test) and what the machine got decoded: the
// engraving laid over librsvg's rendering of the same drawing at the
// print's resolution, the order and count of what is repeated, and the
// share of dots each dithering burns on a ramp of greys.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"

#include "common/database/database_table.h"
#include "common/machine-control/machinelist/machines.h"

#include "tests/road/burneddots.h"
#include "tests/road/printfiledecoder.h"
#include "tests/road/rsvgdots.h"
#include "tests/support/artefactdir.h"
#include "tests/support/listedmachine.h"
#include "tests/support/shopmachine.h"
#include "tests/support/storedprintjob.h"
#include "tests/support/tablerows.h"
#include "tests/support/transmittertiming.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// A listed machine of each type printed to, added once.
int listedOfType(Machine::MachineType type)
{
    static std::map<int, int> listed;
    int &id = listed[int(type)];
    if (id <= 0) {
        const bool galvo = Machine::driverFromType(type) == Machine::SORVEK_GALVO;
        id = addListedMachine({QStringLiteral("Settings laser %1").arg(int(type)), type, QStringLiteral("127.0.0.1"),
                               galvo ? QStringLiteral("Fiber") : QStringLiteral("CO2"),
                               galvo ? QStringLiteral("30*JPT") : QStringLiteral("40")});
    }
    return id;
}

// 240 by 192 units, 96 to the inch.
constexpr double kWidth = 240, kHeight = 192;

QByteArray drawingOf(const QByteArray &content, const QSizeF &size = QSizeF(kWidth, kHeight))
{
    const QByteArray w = QByteArray::number(size.width()), h = QByteArray::number(size.height());
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w
           + " " + h + "\"><pageSet><page x=\"0\" y=\"0\">" + content + "</page></pageSet></svg>";
}

QByteArray plainOf(QByteArray svg)
{
    return svg.replace("<pageSet>", "<g>").replace("</pageSet>", "</g>").replace("<page x=\"0\" y=\"0\">", "<g>")
        .replace("</page>", "</g>");
}

// A drawing of no symmetry: an L, a disc to its right and a small square in
// the far corner; a mirrored axis, a row off by one or a scale error shows.
const QByteArray kShapes = "<path id=\"ell\" fill=\"#000000\" d=\"M 20 20 L 90 20 L 90 40 L 42 40 L 42 110 L 20 110 Z\"/>"
                           "<circle id=\"disc\" cx=\"140\" cy=\"60\" r=\"22\" fill=\"#000000\"/>"
                           "<rect id=\"dot\" x=\"200\" y=\"150\" width=\"14\" height=\"9\" fill=\"#000000\"/>";

QString processOf(const QString &attributes, const QStringList &ids)
{
    QString objects;
    for (const QString &id : ids)
        objects += QStringLiteral("<object id=\"%1\"/>").arg(id);
    return QStringLiteral("<process %1><objects><processPage page=\"0\">%2</processPage></objects></process>")
        .arg(attributes, objects);
}

int storeJob(const QString &name, Machine::MachineType type, const QByteArray &svg, const QString &processes,
             const QMap<QString, QString> &jobSettings)
{
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(listedOfType(type));
    if (!machine)
        return -1;
    return storePrintJob(name, type, machine->currentTableSize(), svg, processes, jobSettings);
}

struct Sent {
    std::vector<QByteArray> files;
    QStringList told;
};

// The stored jobs printed to their machine one after the other (a machine
// that takes LPD jobs or raw data, as its series does): the files the
// machine got, in order, and what the operator was told.
Sent printed(const std::vector<int> &jobs, Machine::MachineType type)
{
    Sent out;
    ShopMachine machine("127.0.0.1", 0, DataTransmitter::usesLpd(type));
    EXPECT_NE(machine.port(), 0);
    sendPrintsToPort(machine.port());
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    for (const int job : jobs)
        manager.printJob(job, listedOfType(type));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return manager.printQueueModelCount() == 0 && machine.jobs().size() + errors.count() >= jobs.size(); },
        240000));
    QCoreApplication::processEvents();
    for (const auto &e : errors)
        out.told << e.at(1).toString();
    for (const ShopMachine::Job &job : machine.jobs())
        out.files.push_back(QByteArray::fromStdString(job.data));
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    return out;
}

// The one stored job printed alone to its machine, without a word to the
// operator: the file the machine got, decoded whole.
void printedAlone(int job, Machine::MachineType type, PrintFileDecoder::Decoded *d)
{
    const Sent s = printed({job}, type);
    ASSERT_TRUE(s.told.isEmpty()) << s.told.join('\n').toStdString();
    ASSERT_EQ(s.files.size(), 1u);
    *d = PrintFileDecoder::decode(s.files[0]);
    EXPECT_TRUE(d->problems.isEmpty()) << d->problems.join('\n').toStdString();
}

// The engraving laid over librsvg's picture of the drawing at the print's
// resolution: every dot drawn is burned and nothing else, within a dot.
void expectEngravedAsDrawn(const PrintFileDecoder::Decoded &d, const QByteArray &svg, int dpi, const std::string &what,
                           const QSizeF &size = QSizeF(kWidth, kHeight), const QPointF &originInches = QPointF())
{
    EXPECT_TRUE(d.problems.isEmpty()) << what << ": " << d.problems.join('\n').toStdString();
    ASSERT_EQ(d.resolution, dpi) << what;
    const BurnedDots drawn = rsvgMask(plainOf(svg), size, dpi);
    // Rows are placed from the machine's origin (the middle of a galvo's
    // field), the drawing from its top left.
    const QPoint origin(int(std::lround(originInches.x() * dpi)), int(std::lround(originInches.y() * dpi)));
    const BurnedDots burned = BurnedDots::ofRows(d.rows, drawn.width, drawn.height, origin);
    const qint64 ink = drawn.count();
    ASSERT_GT(ink, 100) << what;
    const qint64 tolerance = std::max<qint64>(4, ink / 300);
    const qint64 missing = BurnedDots::unmatched(drawn, burned, 1);
    const qint64 extra = BurnedDots::unmatched(burned, drawn, 1) + burned.offPage;
    EXPECT_LT(missing, tolerance) << what << ": dots drawn and not burned (of " << ink << ")";
    EXPECT_LT(extra, tolerance) << what << ": dots burned where nothing is drawn (of " << ink << ")";
    if (missing >= tolerance || extra >= tolerance) {
        const QString stem = testArtefactDir(QStringLiteral("printsettings")) + QLatin1Char('/')
                             + QString::fromStdString(what).replace(QLatin1Char(' '), QLatin1Char('-'));
        drawn.image().save(stem + QStringLiteral("-drawn.png"));
        burned.image().save(stem + QStringLiteral("-printed.png"));
    }
}

// Where the machine's origin lies from the drawing's top left, in inches.
QPointF originOf(Machine::MachineType type)
{
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(listedOfType(type));
    return machine ? Machine::totalOriginOffsetInInches(type, machine->currentTableSize()) : QPointF();
}

struct Family {
    const char *name;
    Machine::MachineType type;
};

const std::vector<Family> &families()
{
    static const std::vector<Family> all{
        {"Sorvek32", Machine::SORVEK_32},       {"Quorvi24", Machine::QUORVI_24},
        {"QuorviV3", Machine::QUORVI_V3_24},    {"Naxil24", Machine::NAXIL_24},
        {"Pazu24", Machine::PAZU_24},           {"Vanta32", Machine::SORVEK_VANTA_32},
        {"Kelto2412", Machine::SORVEK_KELTO_24_12}, {"Dumo2412", Machine::SORVEK_DUMO_24_12},
        {"Tarvo24", Machine::SORVEK_TARVO_24},  {"Lirra12", Machine::SORVEK_LIRRA_12},
        {"GalvoK700", Machine::SORVEK_GALVO_K700},
    };
    return all;
}

class EveryResolution : public ::testing::TestWithParam<Family>
{
};

} // namespace

// Every resolution the machine offers, top-down and bottom-up: the shapes
// are burned where they are drawn, at the resolution the file names.
TEST_P(EveryResolution, EngravesTheDrawingWhereItIsDrawn)
{
    const Family f = GetParam();
    const bool jobLevel = Machine::driverFromType(f.type) <= 3;
    const QByteArray svg = drawingOf(kShapes);
    std::vector<int> jobs;
    std::vector<std::pair<std::string, int>> asked;
    for (const int dpi : Machine::standardResolutions(f.type)) {
        for (const bool bottomUp : {false, true}) {
            const std::string what = std::string(f.name) + " " + std::to_string(dpi) + (bottomUp ? " bottom-up" : "");
            QString attributes = QStringLiteral("processName=\"E\" processType=\"1\" dithering=\"0\" passes=\"1\"");
            QMap<QString, QString> job;
            if (jobLevel) {
                job[QStringLiteral("rasterResolution")] = QString::number(dpi);
                job[QStringLiteral("rasterOrder")] = bottomUp ? "1" : "0";
            } else {
                attributes += QStringLiteral(" rasterResolution=\"%1\" rasterOrder=\"%2\"").arg(dpi).arg(bottomUp ? 1 : 0);
            }
            jobs.push_back(storeJob(QString::fromStdString(what), f.type, svg,
                                    "<list>" + processOf(attributes, {"ell", "disc", "dot"}) + "</list>", job));
            ASSERT_GT(jobs.back(), 0);
            asked.emplace_back(what, dpi);
        }
    }
    const Sent s = printed(jobs, f.type);
    ASSERT_TRUE(s.told.isEmpty()) << s.told.join('\n').toStdString();
    ASSERT_EQ(s.files.size(), jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(asked[i].first);
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(s.files[i]);
        // Bottom-up rows come last row first.
        if (asked[i].first.find("bottom-up") != std::string::npos && d.rows.size() > 1)
            EXPECT_GT(d.rows.front().y, d.rows.back().y);
        expectEngravedAsDrawn(d, svg, asked[i].second, asked[i].first, QSizeF(kWidth, kHeight), originOf(f.type));
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EveryResolution, ::testing::ValuesIn(families()),
                         [](const ::testing::TestParamInfo<Family> &info) { return std::string(info.param.name); });

namespace {

// The drawing's box, in units: the L's top left to the small square's
// bottom right.
const QRectF kShapesBox(QPointF(20, 20), QPointF(214, 159));

struct Centring {
    const char *name;
    QMap<QString, QString> settings;
    QPointF point; // units; the origin the machine is told
};

} // namespace

// Centre-engraving and a custom origin on a corner machine of each manner
// of writing them: the point the machine is told is the point of the
// drawing's box asked for (or the offsets given), and the box's corner;
// the engraving itself stays where it is drawn.
TEST(PrintSettings, TheOriginToldIsThePointOfTheDrawingAskedFor)
{
    const std::vector<Centring> cases{
        {"centre", {{"centerEngraving", "2"}}, kShapesBox.center()},
        {"left middle", {{"centerEngraving", "3"}}, QPointF(kShapesBox.left(), kShapesBox.center().y())},
        {"bottom middle", {{"centerEngraving", "6"}}, QPointF(kShapesBox.center().x(), kShapesBox.bottom())},
        {"top left", {{"centerEngraving", "7"}}, kShapesBox.topLeft()},
        {"bottom right", {{"centerEngraving", "10"}}, kShapesBox.bottomRight()},
        {"centre moved", {{"centerEngraving", "2"}, {"centerOffsetX", "0.5"}, {"centerOffsetY", "-0.25"}},
         kShapesBox.center() + QPointF(48, -24)},
        {"custom origin", {{"centerEngraving", "1"}, {"leftOffset", "1.25"}, {"topOffset", "0.5"}}, QPointF(120, 48)},
    };
    const QByteArray svg = drawingOf(kShapes);
    for (const Machine::MachineType type : {Machine::SORVEK_VANTA_32, Machine::SORVEK_32}) {
        const int dpi = 300;
        const bool jobLevel = Machine::driverFromType(type) <= 3;
        std::vector<int> jobs;
        for (const Centring &c : cases) {
            QMap<QString, QString> job = c.settings;
            QString attributes = QStringLiteral("processName=\"E\" processType=\"1\" dithering=\"0\" passes=\"1\"");
            if (jobLevel)
                job[QStringLiteral("rasterResolution")] = QString::number(dpi);
            else
                attributes += QStringLiteral(" rasterResolution=\"%1\"").arg(dpi);
            jobs.push_back(storeJob(QString::fromLatin1(c.name), type, svg,
                                    "<list>" + processOf(attributes, {"ell", "disc", "dot"}) + "</list>", job));
            ASSERT_GT(jobs.back(), 0);
        }
        const Sent s = printed(jobs, type);
        ASSERT_TRUE(s.told.isEmpty()) << s.told.join('\n').toStdString();
        ASSERT_EQ(s.files.size(), jobs.size());
        for (size_t i = 0; i < cases.size(); ++i) {
            const std::string what = std::string(cases[i].name) + (jobLevel ? " older" : " newer");
            SCOPED_TRACE(what);
            const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(s.files[i]);
            const auto u = PrintFileDecoder::valuesOf(d, "&lU"), z = PrintFileDecoder::valuesOf(d, "&lZ");
            const auto w = PrintFileDecoder::valuesOf(d, "&lW"), v = PrintFileDecoder::valuesOf(d, "&lV");
            ASSERT_FALSE(u.empty() || z.empty() || w.empty() || v.empty());
            EXPECT_NEAR(u.back(), cases[i].point.x() * dpi / 96, 1);
            EXPECT_NEAR(z.back(), cases[i].point.y() * dpi / 96, 1);
            EXPECT_NEAR(w.back(), kShapesBox.left() * dpi / 96, 1);
            EXPECT_NEAR(v.back(), kShapesBox.top() * dpi / 96, 1);
            EXPECT_EQ(PrintFileDecoder::valuesOf(d, "&yZ").front(), 1);
            expectEngravedAsDrawn(d, svg, dpi, "centred " + what);
        }
    }
}

// Copies, passes, several processes in their order and a process switched
// off, on a machine of each kind of copies: each engrave pass's rows and
// each cut come as often as asked, in the processes' order, with their own
// laser values; the process switched off gives nothing.
TEST(PrintSettings, CopiesPassesAndProcessesComeInTheirOrderAndNumber)
{
    const QByteArray svg = drawingOf(kShapes + "<rect id=\"frame\" x=\"150\" y=\"120\" width=\"40\" height=\"30\" "
                                               "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1\"/>");
    const QString processes =
        "<list>"
        + processOf("processName=\"First\" processType=\"1\" dithering=\"0\" passes=\"2\" rasterPower=\"31\" "
                    "rasterSpeed=\"41\" rasterResolution=\"300\"",
                    {"ell"})
        + processOf("processName=\"Off\" processType=\"0\" dithering=\"0\" passes=\"1\" rasterPower=\"99\" "
                    "rasterResolution=\"300\"",
                    {"disc"})
        + processOf("processName=\"Second\" processType=\"1\" dithering=\"0\" passes=\"1\" rasterPower=\"62\" "
                    "rasterSpeed=\"72\" rasterResolution=\"300\"",
                    {"dot"})
        + processOf("processName=\"Cut\" processType=\"2\" passes=\"3\" optimizeVectorPasses=\"0\" vectorPower=\"53\" "
                    "vectorSpeed=\"23\"",
                    {"frame"})
        + "</list>";
    for (const Machine::MachineType type : {Machine::SORVEK_VANTA_32, Machine::SORVEK_KELTO_24_12}) {
        for (const int copies : {1, 3}) {
            const std::string what = std::to_string(int(type)) + " copies " + std::to_string(copies);
            SCOPED_TRACE(what);
            const int job = storeJob(QString::fromStdString(what), type, svg, processes,
                                     {{"copies", QString::number(copies)}});
            ASSERT_GT(job, 0);
            PrintFileDecoder::Decoded d;
            ASSERT_NO_FATAL_FAILURE(printedAlone(job, type, &d));
            // The rows in their order: the L twice at 31 %, the small square
            // once at 62 %, per copy; nothing at 99 %.
            std::vector<std::pair<double, int>> runs; // power, rows
            for (const PrintFileDecoder::RasterRow &row : d.rows) {
                if (runs.empty() || runs.back().first != row.pen.power || (runs.size() > 0 && row.y < 0))
                    runs.emplace_back(row.pen.power, 0);
                ++runs.back().second;
            }
            const BurnedDots ell = rsvgMask(plainOf(drawingOf(kShapes)), QSizeF(kWidth, kHeight), 300);
            Q_UNUSED(ell)
            std::vector<double> powers;
            for (const auto &r : runs)
                powers.push_back(r.first);
            std::vector<double> expected;
            for (int c = 0; c < copies; ++c)
                expected.insert(expected.end(), {31, 62});
            EXPECT_EQ(powers, expected);
            // Each pass of the L burns its rows once: 70 units tall at 300 dpi.
            const int ellRows = int(std::lround(90 * 300 / 96.0));
            for (size_t i = 0; i < runs.size(); ++i)
                if (runs[i].first == 31)
                    EXPECT_NEAR(runs[i].second, 2 * ellRows, 4) << "rows of the L's two passes";
                else
                    EXPECT_NEAR(runs[i].second, std::lround(9 * 300 / 96.0), 2) << "rows of the small square";
            // The frame cut three times per copy, at its own values.
            ASSERT_EQ(d.strokes.size(), size_t(3 * copies));
            for (size_t i = 0; i < d.strokes.size(); ++i) {
                const QRectF b = d.strokes[i].boundingRect();
                EXPECT_NEAR(b.left() * 96, 150, 0.5);
                EXPECT_NEAR(b.top() * 96, 120, 0.5);
                EXPECT_NEAR(b.width() * 96, 40, 0.5);
                EXPECT_NEAR(b.height() * 96, 30, 0.5);
                EXPECT_EQ(d.pens[i].power, 53);
                EXPECT_EQ(d.pens[i].speed, 23);
            }
        }
    }
}

namespace {

// Seven steps of grey from light to dark, each 30 by 120 units, the ids
// of the steps in `ids`.
QByteArray greyRamp(QStringList *ids)
{
    QByteArray steps;
    for (int k = 1; k <= 7; ++k) {
        const int g = 255 - 32 * k;
        steps += QByteArray("<rect id=\"g") + QByteArray::number(k) + "\" x=\"" + QByteArray::number(8 + (k - 1) * 32)
                 + "\" y=\"30\" width=\"30\" height=\"120\" fill=\"rgb(" + QByteArray::number(g) + ","
                 + QByteArray::number(g) + "," + QByteArray::number(g) + ")\"/>";
        *ids << QStringLiteral("g%1").arg(k);
    }
    return drawingOf(steps);
}

// The ordered ditherings' threshold tables, rows by y mod 8, columns by
// x mod 8.
constexpr int kStandard[8][8] = {{255, 249, 206, 31, 8, 1, 73, 164},     {231, 239, 198, 39, 14, 23, 64, 173},
                                 {181, 189, 148, 98, 48, 56, 106, 139},  {94, 85, 119, 135, 227, 219, 160, 127},
                                 {8, 1, 77, 169, 255, 249, 210, 35},     {19, 27, 69, 177, 235, 243, 202, 44},
                                 {52, 60, 110, 144, 185, 194, 152, 102}, {223, 214, 156, 123, 89, 81, 114, 131}};
constexpr int kBayer[8][8] = {{0, 192, 48, 240, 12, 204, 60, 252},   {128, 64, 176, 112, 140, 76, 188, 124},
                              {32, 224, 16, 208, 44, 236, 28, 220},  {160, 96, 144, 80, 172, 108, 156, 92},
                              {8, 200, 56, 248, 4, 196, 52, 244},    {136, 72, 184, 120, 132, 68, 180, 116},
                              {40, 232, 24, 216, 36, 228, 20, 212},  {168, 104, 152, 88, 164, 100, 148, 84}};
constexpr int kBrighten[8][8] = {{255, 221, 143, 17, 4, 1, 39, 96},    {179, 197, 133, 21, 7, 12, 34, 104},
                                 {113, 122, 79, 50, 25, 30, 54, 73},   {47, 45, 59, 70, 171, 158, 91, 64},
                                 {4, 1, 41, 100, 255, 237, 147, 19},   {9, 14, 36, 108, 187, 207, 137, 23},
                                 {27, 32, 54, 76, 117, 127, 83, 52},   {165, 153, 87, 62, 47, 43, 57, 67}};

// The share of dots an ordered dithering burns at burn value v (0 none,
// 255 full): a table's cells it passes, of 64.
double orderedShare(const int (&table)[8][8], int v, bool atLeast)
{
    int n = 0;
    for (const auto &row : table)
        for (const int m : row)
            n += atLeast ? v >= m : v + m >= 256;
    return n / 64.0;
}

struct Dithering {
    const char *name;
    int code;
    double within; // of the share expected
    bool bottomUp = false;
};

class DitheringOnARamp : public ::testing::TestWithParam<Dithering>
{
};

} // namespace

// A ramp of seven greys engraved with each dithering: within each step the
// share of dots burned is the share the dithering gives that grey (as
// librsvg draws it): all for none, the table's share for the ordered ones,
// the grey's darkness for error diffusion.
TEST_P(DitheringOnARamp, EachGreyIsBurnedAtItsShare)
{
    const Dithering dither = GetParam();
    constexpr int dpi = 300;
    QStringList ids;
    const QByteArray svg = greyRamp(&ids);
    const Machine::MachineType type = Machine::SORVEK_VANTA_32;
    const int job = storeJob(QString::fromLatin1(dither.name), type, svg,
                             "<list>"
                                 + processOf(QStringLiteral("processName=\"E\" processType=\"1\" dithering=\"%1\" "
                                                            "passes=\"1\" rasterResolution=\"%2\" rasterOrder=\"%3\"")
                                                 .arg(dither.code)
                                                 .arg(dpi)
                                                 .arg(dither.bottomUp ? 1 : 0),
                                             ids)
                                 + "</list>",
                             {});
    ASSERT_GT(job, 0);
    PrintFileDecoder::Decoded d;
    ASSERT_NO_FATAL_FAILURE(printedAlone(job, type, &d));
    ASSERT_EQ(d.resolution, dpi);
    const QImage drawn = rsvgPicture(plainOf(svg), QSizeF(kWidth, kHeight), dpi);
    const BurnedDots burned = BurnedDots::ofRows(d.rows, drawn.width(), drawn.height());
    EXPECT_EQ(burned.offPage, 0);
    bool alike = true;
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE("grey step " + std::to_string(k));
        // The step's inside, a few dots in from its edges.
        const QRect box(int(std::ceil((8 + (k - 1) * 32) * dpi / 96.0)) + 4, int(std::ceil(30 * dpi / 96.0)) + 4,
                        int(30 * dpi / 96.0) - 8, int(120 * dpi / 96.0) - 8);
        double burn = 0;
        qint64 dots = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                burn += 255 - qGray(drawn.pixel(x, y));
                dots += burned.at(x, y);
            }
        const double n = double(box.width()) * box.height();
        const int v = int(std::lround(burn / n));
        double expected = v / 255.0;
        switch (dither.code) {
        case 0: expected = v > 0 ? 1 : 0; break;
        case 1: expected = orderedShare(kStandard, v, false); break;
        case 5: expected = orderedShare(kBayer, v, true); break;
        case 6: expected = orderedShare(kBrighten, v, false); break;
        default: break;
        }
        EXPECT_NEAR(dots / n, expected, dither.within) << "burn value " << v;
        alike = alike && std::abs(dots / n - expected) <= dither.within;
    }
    if (!alike)
        burned.image().save(testArtefactDir(QStringLiteral("printsettings")) + QStringLiteral("/ramp-")
                            + QString::fromLatin1(dither.name) + QStringLiteral("-printed.png"));
}

INSTANTIATE_TEST_SUITE_P(Ditherings, DitheringOnARamp,
                         ::testing::Values(Dithering{"None", 0, 0.001}, Dithering{"Standard", 1, 0.04},
                                           Dithering{"FloydSteinberg", 2, 0.03}, Dithering{"Jarvis", 3, 0.03},
                                           Dithering{"Stucki", 4, 0.03}, Dithering{"Bayer", 5, 0.04},
                                           Dithering{"Brighten", 6, 0.04},
                                           Dithering{"FloydSteinbergBottomUp", 2, 0.03, true},
                                           Dithering{"StuckiBottomUp", 4, 0.03, true},
                                           Dithering{"BayerBottomUp", 5, 0.04, true}),
                         [](const ::testing::TestParamInfo<Dithering> &info) { return std::string(info.param.name); });

namespace {

// A mark of the bed's corners, in units: a square with a notch, so that a
// mirrored or shifted corner shows.
QByteArray cornerMark(double x, double y, const QByteArray &id)
{
    const auto n = [](double v) { return QByteArray::number(v); };
    return "<path id=\"" + id + "\" fill=\"#000000\" d=\"M " + n(x) + " " + n(y) + " h 24 v 10 h -12 v 14 h -12 Z\"/>";
}

class BedCorners : public ::testing::TestWithParam<Family>
{
};

} // namespace

// Marks in the four corners of the bed of each family (a drawing the bed's
// size): each burned where it is drawn, none clipped or shifted. The same
// drawing made 2 inches taller than the bed is told as not fitting and not
// sent; on the rotary (taller work turns under the head) it is engraved as
// drawn, the rotary and its diameter told.
TEST_P(BedCorners, MarksInTheCornersAreBurnedWhereTheyAreDrawn)
{
    const Family f = GetParam();
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(listedOfType(f.type));
    ASSERT_TRUE(machine);
    const QSizeF bed = machine->currentTableSize() * 96;
    ASSERT_GT(bed.width(), 100);
    // The family's lowest resolution keeps the bed's picture small.
    const int dpi = Machine::standardResolutions(f.type).first();
    const bool jobLevel = Machine::driverFromType(f.type) <= 3;
    const QString attributes = QStringLiteral("processName=\"E\" processType=\"1\" dithering=\"0\" passes=\"1\"")
                               + (jobLevel ? QString() : QStringLiteral(" rasterResolution=\"%1\"").arg(dpi));
    QMap<QString, QString> flat;
    if (jobLevel)
        flat[QStringLiteral("rasterResolution")] = QString::number(dpi);
    const auto marks = [&](const QSizeF &page) {
        return cornerMark(2, 2, "tl") + cornerMark(page.width() - 26, 2, "tr") + cornerMark(2, page.height() - 26, "bl")
               + cornerMark(page.width() - 26, page.height() - 26, "br");
    };
    const QString process = "<list>" + processOf(attributes, {"tl", "tr", "bl", "br"}) + "</list>";
    const QSizeF taller = bed + QSizeF(0, 192);
    const bool rotary = Machine::supports3JawRotary(f.type);
    QMap<QString, QString> turning = flat;
    turning.insert({{"rotaryEnable", "1"}, {"rotaryType", "1"}, {"rotaryDiameter", "2.5"}});
    std::vector<int> jobs{storeJob(QStringLiteral("Corners"), f.type, drawingOf(marks(bed), bed), process, flat),
                          storeJob(QStringLiteral("Too tall"), f.type, drawingOf(marks(taller), taller), process, flat)};
    if (rotary)
        jobs.push_back(storeJob(QStringLiteral("Turning"), f.type, drawingOf(marks(taller), taller), process, turning));
    for (const int id : jobs)
        ASSERT_GT(id, 0);
    const Sent s = printed(jobs, f.type);
    ASSERT_EQ(s.told.size(), 1) << s.told.join('\n').toStdString();
    EXPECT_TRUE(s.told.first().contains(QStringLiteral("does not fit"))) << s.told.first().toStdString();
    ASSERT_EQ(s.files.size(), jobs.size() - 1);
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(s.files[0]);
    EXPECT_TRUE(PrintFileDecoder::valuesOf(d, "&yT").front() == 0);
    expectEngravedAsDrawn(d, drawingOf(marks(bed), bed), dpi, std::string(f.name) + " corners", bed, originOf(f.type));
    if (rotary) {
        const PrintFileDecoder::Decoded r = PrintFileDecoder::decode(s.files[1]);
        ASSERT_FALSE(PrintFileDecoder::valuesOf(r, "&yT").empty());
        EXPECT_EQ(PrintFileDecoder::valuesOf(r, "&yT").front(), 2);
        EXPECT_EQ(PrintFileDecoder::valuesOf(r, "&yU").front(), 2500);
        expectEngravedAsDrawn(r, drawingOf(marks(taller), taller), dpi, std::string(f.name) + " turning", taller,
                              originOf(f.type));
    }
}

INSTANTIATE_TEST_SUITE_P(Families, BedCorners, ::testing::ValuesIn(families()),
                         [](const ::testing::TestParamInfo<Family> &info) { return std::string(info.param.name); });

// Two engrave processes of their own resolutions and orders on a newer
// machine (each process carries its own): each engraves its own shapes at
// its own resolution, where they are drawn.
TEST(PrintSettings, EngraveProcessesOfTheirOwnResolutionsEachEngraveAsDrawn)
{
    const QByteArray svg = drawingOf(kShapes);
    const QString processes = "<list>"
                              + processOf("processName=\"Coarse\" processType=\"1\" dithering=\"0\" passes=\"1\" "
                                          "rasterResolution=\"150\" rasterOrder=\"1\"",
                                          {"ell"})
                              + processOf("processName=\"Fine\" processType=\"1\" dithering=\"0\" passes=\"1\" "
                                          "rasterResolution=\"600\" rasterOrder=\"0\"",
                                          {"disc", "dot"})
                              + "</list>";
    for (const Machine::MachineType type : {Machine::SORVEK_VANTA_32, Machine::SORVEK_TARVO_24}) {
        SCOPED_TRACE(int(type));
        const int job = storeJob(QStringLiteral("Two resolutions"), type, svg, processes, {});
        ASSERT_GT(job, 0);
        const Sent s = printed({job}, type);
        ASSERT_TRUE(s.told.isEmpty()) << s.told.join('\n').toStdString();
        ASSERT_EQ(s.files.size(), 1u);
        // The file cut before each process's header.
        QList<QByteArray> parts;
        const QByteArray &file = s.files[0];
        int from = 0;
        for (int at = file.indexOf("\x1b&p"); at >= 0; at = file.indexOf("\x1b&p", at + 1)) {
            parts << file.mid(from, at - from);
            from = at;
        }
        parts << file.mid(from);
        ASSERT_EQ(parts.size(), 3);
        const QByteArray ell = drawingOf("<path fill=\"#000000\" d=\"M 20 20 L 90 20 L 90 40 L 42 40 L 42 110 L 20 110 Z\"/>");
        const QByteArray rest = drawingOf("<circle cx=\"140\" cy=\"60\" r=\"22\" fill=\"#000000\"/>"
                                          "<rect x=\"200\" y=\"150\" width=\"14\" height=\"9\" fill=\"#000000\"/>");
        const PrintFileDecoder::Decoded coarse = PrintFileDecoder::decode(parts[1]);
        const PrintFileDecoder::Decoded fine = PrintFileDecoder::decode(parts[2]);
        ASSERT_GT(coarse.rows.size(), 1u);
        EXPECT_GT(coarse.rows.front().y, coarse.rows.back().y) << "the coarse process runs bottom-up";
        expectEngravedAsDrawn(coarse, ell, 150, "coarse process");
        expectEngravedAsDrawn(fine, rest, 600, "fine process");
    }
}

// A drawing wholly off the bed on a page clipped to the bed, and one partly
// off it: the one with nothing left on the bed is told and not sent (never
// an empty print told as sent); the other is engraved clipped at the bed's
// edge, what lies on the bed where it is drawn.
TEST(PrintSettings, ADrawingOffTheBedIsToldOrClippedAtTheBedsEdge)
{
    const Machine::MachineType type = Machine::SORVEK_VANTA_32;
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(listedOfType(type));
    ASSERT_TRUE(machine);
    const QSizeF bed = machine->currentTableSize() * 96;
    const QSizeF page = bed + QSizeF(240, 0);
    const auto n = [](double v) { return QByteArray::number(v); };
    const QByteArray clip = "<defs><clipPath id=\"bed\"><rect x=\"0\" y=\"0\" width=\"" + n(bed.width()) + "\" height=\""
                            + n(bed.height()) + "\"/></clipPath></defs>";
    const auto clipped = [&](const QByteArray &content) {
        QByteArray svg = drawingOf(content, page);
        svg.replace("<pageSet>", clip + "<pageSet>");
        svg.replace("<page x=\"0\" y=\"0\">", "<page x=\"0\" y=\"0\" clip-path=\"url(#bed)\">");
        return svg;
    };
    const QByteArray off = "<rect id=\"off\" x=\"" + n(bed.width() + 40) + "\" y=\"40\" width=\"60\" height=\"50\" fill=\"#000000\"/>";
    const QByteArray across = "<rect id=\"across\" x=\"" + n(bed.width() - 30) + "\" y=\"100\" width=\"60\" height=\"50\" "
                              "fill=\"#000000\"/>";
    const QString attributes = QStringLiteral("processName=\"E\" processType=\"1\" dithering=\"0\" passes=\"1\" "
                                              "rasterResolution=\"150\"");
    const int wholly = storeJob(QStringLiteral("Wholly off"), type, clipped(off),
                                "<list>" + processOf(attributes, {"off"}) + "</list>", {});
    const int partly = storeJob(QStringLiteral("Partly off"), type, clipped(across),
                                "<list>" + processOf(attributes, {"across"}) + "</list>", {});
    ASSERT_GT(wholly, 0);
    ASSERT_GT(partly, 0);
    const Sent s = printed({wholly, partly}, type);
    ASSERT_EQ(s.files.size(), 1u) << "the print with nothing on the bed was sent";
    ASSERT_EQ(s.told.size(), 1) << s.told.join('\n').toStdString();
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(s.files[0]);
    EXPECT_TRUE(d.pjl.contains(QStringLiteral("@PJL JOB NAME=Partly off")));
    QByteArray seen = clipped(across);
    seen.replace("<page x=\"0\" y=\"0\" clip-path=\"url(#bed)\">", "<page x=\"0\" y=\"0\"><g clip-path=\"url(#bed)\">");
    seen.replace("</page>", "</g></page>");
    expectEngravedAsDrawn(d, seen, 150, "partly off the bed", page);
}

namespace {

struct Scaled {
    const char *name;
    QByteArray size; // the drawing's width and height attributes
    double sx, sy;   // its units per inch
    int dpi;
};

} // namespace

// Drawings of other units to the inch (points, millimetres, a thousand to the
// inch, unequal across and down) and resolutions off the standard list: the
// shapes are burned where librsvg draws them, at their size.
TEST(PrintSettings, DrawingsOfOtherUnitsAndResolutionsAreBurnedAtTheirSize)
{
    const std::vector<Scaled> cases{
        {"points", "width=\"2.5in\" height=\"2in\"", 72, 72, 300},
        {"millimetres", "width=\"63.5mm\" height=\"50.8mm\"", 25.4, 25.4, 300},
        {"thousandths", "width=\"2.5in\" height=\"2in\"", 1000, 1000, 600},
        {"unequal", "width=\"2.5in\" height=\"2in\" preserveAspectRatio=\"none\"", 96, 72, 300},
        {"at 333", "width=\"240\" height=\"192\"", 96, 96, 333},
        {"at 127", "width=\"240\" height=\"192\"", 96, 96, 127},
        {"at 1111", "width=\"240\" height=\"192\"", 96, 96, 1111},
    };
    const Machine::MachineType type = Machine::SORVEK_VANTA_32;
    std::vector<int> jobs;
    std::vector<QByteArray> drawings;
    for (const Scaled &c : cases) {
        // The shapes drawn in the drawing's own units.
        QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + c.size + " viewBox=\"0 0 "
                         + QByteArray::number(2.5 * c.sx) + " " + QByteArray::number(2 * c.sy) + "\"><pageSet>"
                         + "<page x=\"0\" y=\"0\"><g id=\"all\" transform=\"scale(" + QByteArray::number(c.sx / 96) + " "
                         + QByteArray::number(c.sy / 96) + ")\">" + kShapes + "</g></page></pageSet></svg>";
        drawings.push_back(svg);
        jobs.push_back(storeJob(QString::fromLatin1(c.name), type, svg,
                                "<list>"
                                    + processOf(QStringLiteral("processName=\"E\" processType=\"1\" dithering=\"0\" "
                                                               "passes=\"1\" rasterResolution=\"%1\"")
                                                    .arg(c.dpi),
                                                {"ell", "disc", "dot"})
                                    + "</list>",
                                {}));
        ASSERT_GT(jobs.back(), 0);
    }
    const Sent s = printed(jobs, type);
    ASSERT_TRUE(s.told.isEmpty()) << s.told.join('\n').toStdString();
    ASSERT_EQ(s.files.size(), jobs.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // librsvg draws the drawing at its size in inches.
        expectEngravedAsDrawn(PrintFileDecoder::decode(s.files[i]), drawings[i], cases[i].dpi, cases[i].name);
    }
}

// A ramp of greys engraved in 3D, at full and at half power, top-down and
// bottom-up: each dot's power is the grey's darkness (as librsvg draws it)
// scaled by the power, each step where it is drawn.
TEST(PrintSettings, ThreeDEngravingBurnsEachGreyAtItsDarknessTimesThePower)
{
    constexpr int dpi = 200;
    QStringList ids;
    const QByteArray svg = greyRamp(&ids);
    const QImage drawn = rsvgPicture(plainOf(svg), QSizeF(kWidth, kHeight), dpi);
    ASSERT_FALSE(drawn.isNull());
    const Machine::MachineType type = Machine::SORVEK_VANTA_32;
    struct Case {
        int power;
        bool bottomUp;
    };
    const std::vector<Case> cases{{100, false}, {50, false}, {100, true}};
    std::vector<int> jobs;
    for (const Case &c : cases) {
        jobs.push_back(storeJob(QStringLiteral("3D"), type, svg,
                                "<list>"
                                    + processOf(QStringLiteral("processName=\"E\" processType=\"1\" passes=\"1\" "
                                                               "rasterResolution=\"%1\" rasterPower=\"%2\" "
                                                               "rasterOrder=\"%3\"")
                                                    .arg(dpi)
                                                    .arg(c.power)
                                                    .arg(c.bottomUp ? 1 : 0),
                                                ids)
                                    + "</list>",
                                {{"rasterType", "2"}}));
        ASSERT_GT(jobs.back(), 0);
    }
    const Sent s = printed(jobs, type);
    ASSERT_TRUE(s.told.isEmpty()) << s.told.join('\n').toStdString();
    ASSERT_EQ(s.files.size(), jobs.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("power " + std::to_string(cases[i].power) + (cases[i].bottomUp ? " bottom-up" : ""));
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(s.files[i]);
        EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
        ASSERT_EQ(d.resolution, dpi);
        // The grey of each dot, from the rows as placed.
        std::vector<int> power(size_t(drawn.width()) * drawn.height(), 0);
        qint64 outside = 0;
        for (const PrintFileDecoder::RasterRow &row : d.rows) {
            ASSERT_TRUE(row.grey);
            for (int j = 0; j < row.bits.size(); ++j) {
                const int x = row.x + j, y = row.y;
                const int v = static_cast<unsigned char>(row.bits[j]);
                if (x < 0 || y < 0 || x >= drawn.width() || y >= drawn.height())
                    outside += v > 0;
                else if (v > 0)
                    power[size_t(y) * drawn.width() + x] = v;
            }
        }
        EXPECT_EQ(outside, 0);
        qint64 wrong = 0, compared = 0;
        for (int y = 1; y + 1 < drawn.height(); ++y)
            for (int x = 1; x + 1 < drawn.width(); ++x) {
                // Dots whose neighbours are drawn alike (edges aside).
                const int g = qGray(drawn.pixel(x, y));
                bool flat = true;
                for (int j = -1; j <= 1 && flat; ++j)
                    for (int k = -1; k <= 1 && flat; ++k)
                        flat = qGray(drawn.pixel(x + k, y + j)) == g;
                if (!flat)
                    continue;
                ++compared;
                const int expected = int(std::lround((255 - g) * cases[i].power / 100.0));
                wrong += std::abs(power[size_t(y) * drawn.width() + x] - expected) > 2;
            }
        ASSERT_GT(compared, 10000);
        EXPECT_LT(wrong, compared / 500) << "dots burned at another power than their grey's, of " << compared;
    }
}

// The engraving's own settings together, on a newer machine of each series
// that takes them: full width bottom-up, one way only bottom-up, full width
// both ways, three passes bottom-up, and a grey engraved by error diffusion
// one way bottom-up: the shapes are burned where they are drawn.
TEST(PrintSettings, EngravingSettingsTogetherBurnTheDrawingWhereItIsDrawn)
{
    const QByteArray svg = drawingOf(kShapes);
    const std::vector<std::pair<const char *, QString>> ways{
        {"full width bottom-up", "engraveHighQuality=\"1\" rasterOrder=\"1\""},
        {"one way bottom-up", "engraveUnidirectional=\"1\" rasterOrder=\"1\""},
        {"full width both ways", "engraveHighQuality=\"1\" engraveUnidirectional=\"0\""},
        {"full width one way", "engraveHighQuality=\"1\" engraveUnidirectional=\"1\""},
        {"three passes bottom-up", "passes=\"3\" rasterOrder=\"1\""},
    };
    for (const Machine::MachineType type : {Machine::SORVEK_VANTA_32, Machine::SORVEK_DUMO_24_12}) {
        std::vector<int> jobs;
        for (const auto &[name, settings] : ways) {
            QString attributes = QStringLiteral("processName=\"E\" processType=\"1\" dithering=\"0\" "
                                                "rasterResolution=\"300\" ")
                                 + settings;
            if (!settings.contains(QStringLiteral("passes")))
                attributes += QStringLiteral(" passes=\"1\"");
            jobs.push_back(storeJob(QString::fromLatin1(name), type, svg,
                                    "<list>" + processOf(attributes, {"ell", "disc", "dot"}) + "</list>", {}));
            ASSERT_GT(jobs.back(), 0);
        }
        const Sent s = printed(jobs, type);
        ASSERT_TRUE(s.told.isEmpty()) << s.told.join('\n').toStdString();
        ASSERT_EQ(s.files.size(), jobs.size());
        for (size_t i = 0; i < ways.size(); ++i) {
            const std::string what = std::string(ways[i].first) + " " + std::to_string(int(type));
            SCOPED_TRACE(what);
            const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(s.files[i]);
            expectEngravedAsDrawn(d, svg, 300, what);
            // Each pass alike: its rows once, pass after pass.
            const size_t passes = QString(ways[i].second).contains(QStringLiteral("passes=\"3\"")) ? 3 : 1;
            ASSERT_EQ(d.rows.size() % passes, 0u);
            const size_t each = d.rows.size() / passes;
            for (size_t p = 1; p < passes; ++p)
                for (size_t r = 0; r < each; ++r) {
                    ASSERT_EQ(d.rows[p * each + r].y, d.rows[r].y) << "pass " << p << " row " << r;
                    ASSERT_EQ(d.rows[p * each + r].bits, d.rows[r].bits) << "pass " << p << " row " << r;
                }
        }
    }
}

// White shapes over the engraving and over a cut, kept with their process as
// its white objects: the engraving is not burned under them (as librsvg
// draws white over black), and the cut is cut away where a white shape
// covers it; a near-white shape erases as white does.
TEST(PrintSettings, WhiteShapesOfAProcessEraseWhatLiesUnderThem)
{
    const QByteArray svg = drawingOf(
        "<rect id=\"black\" x=\"20\" y=\"20\" width=\"100\" height=\"80\" fill=\"#000000\"/>"
        "<circle id=\"hole\" cx=\"60\" cy=\"60\" r=\"25\" fill=\"#ffffff\"/>"
        "<rect id=\"notch\" x=\"95\" y=\"75\" width=\"40\" height=\"40\" fill=\"rgb(252,252,252)\"/>"
        "<rect id=\"frame\" x=\"150\" y=\"30\" width=\"60\" height=\"60\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1\"/>"
        "<rect id=\"cover\" x=\"190\" y=\"20\" width=\"40\" height=\"40\" fill=\"#ffffff\"/>");
    const QString processes
        = QStringLiteral("<list><process processName=\"E\" processType=\"1\" dithering=\"0\" passes=\"1\" "
                         "rasterResolution=\"300\"><objects><processPage page=\"0\"><object id=\"black\"/>"
                         "<object id=\"hole\" isWhite=\"1\"/><object id=\"notch\" isWhite=\"1\"/></processPage></objects>"
                         "</process><process processName=\"V\" processType=\"2\" passes=\"1\"><objects>"
                         "<processPage page=\"0\"><object id=\"frame\"/><object id=\"cover\" isWhite=\"1\"/>"
                         "</processPage></objects></process></list>");
    const Machine::MachineType type = Machine::SORVEK_VANTA_32;
    const int job = storeJob(QStringLiteral("White over"), type, svg, processes, {});
    ASSERT_GT(job, 0);
    const Sent s = printed({job}, type);
    ASSERT_TRUE(s.told.isEmpty()) << s.told.join('\n').toStdString();
    ASSERT_EQ(s.files.size(), 1u);
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(s.files[0]);
    // The engraving as librsvg draws the square with the white shapes over it
    // (the near-white one as white), the cut left out.
    const QByteArray engraved = drawingOf("<rect x=\"20\" y=\"20\" width=\"100\" height=\"80\" fill=\"#000000\"/>"
                                          "<circle cx=\"60\" cy=\"60\" r=\"25\" fill=\"#ffffff\"/>"
                                          "<rect x=\"95\" y=\"75\" width=\"40\" height=\"40\" fill=\"#ffffff\"/>");
    expectEngravedAsDrawn(d, engraved, 300, "white over the engraving");
    // The frame's cut: its left side, bottom and the parts of its top and
    // right side the cover leaves; nothing under the cover.
    ASSERT_FALSE(d.strokes.empty());
    double length = 0;
    for (const QPolygonF &stroke : d.strokes)
        for (int i = 1; i < stroke.size(); ++i) {
            const QPointF a = stroke[i - 1] * 96, b = stroke[i] * 96;
            length += QLineF(a, b).length();
            const QPointF mid = (a + b) / 2;
            EXPECT_FALSE(QRectF(190.5, 20.5, 39, 39).contains(mid)) << "cut under the cover at " << mid.x() << ", " << mid.y();
        }
    // 240 units of frame less the 20 of its top and 30 of its right side
    // the cover takes.
    EXPECT_NEAR(length, 240 - 20 - 30, 2);
}
