// Stored jobs of the less travelled processes and settings printed the way
// the dashboard prints them (generated on the job queue thread, sent over
// raw TCP to a listener of the test), and what the machine got decoded.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"

#include "common/database/database_table.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/printing/printgeneration.h"

#include "tests/road/printfiledecoder.h"
#include "tests/support/listedmachine.h"
#include "tests/support/rawlistener.h"
#include "tests/support/storedprintjob.h"
#include "tests/support/tablerows.h"
#include "tests/support/transmittertiming.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

std::map<int, int> machineIds; // machine type -> row id

int machineOf(Machine::MachineType type)
{
    const auto found = machineIds.find(int(type));
    if (found != machineIds.end())
        return found->second;
    // The galvo machines have fiber sources only.
    const bool fiber = Machine::driverFromType(type) == Machine::SORVEK_GALVO;
    const int id = addListedMachine({QStringLiteral("Bench laser %1").arg(int(type)), type, QStringLiteral("127.0.0.1"),
                                     fiber ? QStringLiteral("Fiber") : QStringLiteral("CO2"),
                                     fiber ? QStringLiteral("30*JPT") : QStringLiteral("50")});
    if (id > 0)
        machineIds[int(type)] = id;
    return id;
}

// A stored job of one page for that machine (or last saved for another),
// with its processes and job settings.
int storeJob(const QString &name, Machine::MachineType type, const QByteArray &svg, const QString &processes,
             const QMap<QString, QString> &jobSettings = {}, std::optional<Machine::MachineType> savedOn = {})
{
    if (savedOn)
        type = *savedOn;
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(machineOf(type));
    if (!machine)
        return -1;
    return storePrintJob(name, type, machine->currentTableSize(), svg, processes, jobSettings);
}

struct Printed {
    std::vector<QByteArray> files;
    QStringList errors;
};

// The jobs printed one after the other to their machines; what arrived and what the operator was told.
Printed print(const std::vector<std::pair<int, Machine::MachineType>> &jobs)
{
    Printed out;
    RawListener listener;
    sendPrintsToPort(listener.port);
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    QSignalSpy created(&manager, &PrintingManager::printJobCreated);
    for (const auto &[jobId, type] : jobs)
        manager.printJob(jobId, machineOf(type));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return manager.printQueueModelCount() == 0 && created.count() + errors.count() >= int(jobs.size()); },
        120000));
    // What was generated has gone out or been told.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return int(listener.received().size()) + errors.count() >= int(jobs.size()); }, 60000));
    QCoreApplication::processEvents();
    for (const std::string &file : listener.received())
        out.files.push_back(QByteArray::fromStdString(file));
    for (const auto &e : errors)
        out.errors << e.at(1).toString();
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    return out;
}

// A process of that list entry's attributes for those shapes of page 0.
QString processXml(const QString &attributes, const QStringList &ids)
{
    QString objects;
    for (const QString &id : ids)
        objects += QStringLiteral("<object id=\"%1\"/>").arg(id);
    return QStringLiteral("<process %1><objects><processPage>%2</processPage></objects></process>").arg(attributes, objects);
}

const QByteArray kHead = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                         "width=\"192\" height=\"192\" viewBox=\"0 0 192 192\"><pageSet><page x=\"0\" y=\"0\">";
const QByteArray kTail = "</page></pageSet></svg>";

// The laser values (speed, power) of the raster rows and the pen strokes of a print file, in order.
std::vector<PrintFileDecoder::Pen> pensOf(const PrintFileDecoder::Decoded &d)
{
    std::vector<PrintFileDecoder::Pen> pens;
    if (!d.rows.empty())
        pens.push_back(d.rows.front().pen);
    pens.insert(pens.end(), d.pens.begin(), d.pens.end());
    return pens;
}

// The values of the print file's commands of that name, in order ("\x1b&yU" for PCL, ";XR" for HP-GL).
QStringList commandValues(const QByteArray &file, const QString &command)
{
    QStringList values;
    const QString text = QString::fromLatin1(file);
    const QString name = QRegularExpression::escape(command.left(command.size() - 1));
    const QString letter = command.right(1);
    const QRegularExpression pcl(name + QStringLiteral("([^A-Za-z\\x1b]*)") + letter);
    const QRegularExpression hpgl(name + letter + QStringLiteral("([^;\\x1b]*)"));
    const bool isPcl = command.startsWith(QLatin1Char('\x1b'));
    auto it = (isPcl ? pcl : hpgl).globalMatch(text);
    while (it.hasNext())
        values << it.next().captured(1);
    return values;
}

} // namespace

// The machine's default of a process value.
QString defaultOf(const QString &key, Machine::MachineType type, int processType)
{
    return PrintGeneration::processDefault(key, {{QStringLiteral("processType"), QString::number(processType)}},
                                           int(type));
}

// A job whose stored settings hold texts that read as no number ("nan",
// "inf", "-inf", as an imported or damaged settings record may carry them)
// or a negative rotary diameter prints with the machine's defaults in their
// place, the same as the job without them: the machine never gets "nan",
// "inf" or a negative number for a speed, power, frequency or diameter.
TEST(PrintProcesses, ValuesThatAreNoNumbersTakeTheMachineDefaults)
{
    const QByteArray drawing = kHead
        + "<rect id=\"a\" x=\"20\" y=\"20\" width=\"40\" height=\"40\" fill=\"#000000\"/>"
          "<rect id=\"b\" x=\"80\" y=\"20\" width=\"40\" height=\"40\" fill=\"none\" stroke=\"#ff0000\" "
          "stroke-width=\"1\"/>"
        + kTail;
    // An engrave process for the square and a vector process for the frame,
    // each value of theirs as `value` gives it for its key.
    auto processes = [](const std::function<QString(const QString &)> &value) {
        auto values = [&](const QString &kind) {
            QString a;
            for (const char *what : {"Speed", "Power", "Freq"})
                a += QStringLiteral(" %1%2=\"%3\"").arg(kind, QLatin1String(what), value(kind + QLatin1String(what)));
            return a;
        };
        return "<list>" + processXml("processName=\"E\" processType=\"1\" dithering=\"0\"" + values("raster"), {"a"})
            + processXml("processName=\"V\" processType=\"2\"" + values("vector"), {"b"}) + "</list>";
    };
    struct Case {
        const char *name;
        Machine::MachineType type;
        QString speed, power, frequency, diameter;
    };
    const std::vector<Case> cases{
        {"nan on a networked machine", Machine::SORVEK_VANTA_32, "nan", "nan", "nan", "nan"},
        {"inf on a networked machine", Machine::SORVEK_VANTA_32, "inf", "inf", "-inf", "-2"},
        {"nan on another series", Machine::SORVEK_KELTO_24_12, "nan", "inf", "nan", "nan"},
        {"inf on a third series", Machine::SORVEK_TARVO_24, "-inf", "nan", "inf", "-0.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QMap<QString, QString> rotary{{"rotaryEnable", "1"}, {"rotaryType", "1"}, {"rotaryDiameter", c.diameter}};
        const QMap<QString, QString> noDiameter{{"rotaryEnable", "1"}, {"rotaryType", "1"}, {"rotaryDiameter", "0"}};
        const int bad = storeJob(QStringLiteral("Bad values"), c.type, drawing, processes([&](const QString &key) {
                                     return key.endsWith("Speed") ? c.speed : key.endsWith("Power") ? c.power : c.frequency;
                                 }),
                                 rotary);
        // The same job with the machine's defaults for the values written out.
        const int plain = storeJob(QStringLiteral("Defaults"), c.type, drawing, processes([&](const QString &key) {
                                       return defaultOf(key, c.type, key.startsWith("raster") ? 1 : 2);
                                   }),
                                   noDiameter);
        const Printed p = print({{bad, c.type}, {plain, c.type}});
        ASSERT_EQ(p.files.size(), 2u) << p.errors.join('\n').toStdString();
        const auto got = PrintFileDecoder::decode(p.files[0]);
        const auto want = PrintFileDecoder::decode(p.files[1]);
        EXPECT_TRUE(got.problems.isEmpty()) << got.problems.join('\n').toStdString();
        ASSERT_FALSE(got.rows.empty());
        ASSERT_EQ(got.strokes.size(), 1u);
        const auto gotPens = pensOf(got), wantPens = pensOf(want);
        ASSERT_EQ(gotPens.size(), wantPens.size());
        for (size_t i = 0; i < gotPens.size(); ++i) {
            EXPECT_TRUE(std::isfinite(gotPens[i].power) && gotPens[i].power >= 0) << i << ": " << gotPens[i].power;
            EXPECT_TRUE(std::isfinite(gotPens[i].speed) && gotPens[i].speed > 0) << i << ": " << gotPens[i].speed;
            EXPECT_EQ(gotPens[i].power, wantPens[i].power) << i;
            EXPECT_EQ(gotPens[i].speed, wantPens[i].speed) << i;
        }
        for (const char *command : {"\x1b&yR", "\x1b&zS", "\x1b&yP", ";XR", ";ZS", ";YP", "\x1b&yT", "\x1b&yU"})
            EXPECT_EQ(commandValues(p.files[0], command).join(' ').toStdString(),
                      commandValues(p.files[1], command).join(' ').toStdString())
                << QString(command).replace('\x1b', "ESC").toStdString();
    }
}

// Hatch fills of a galvo machine printed through the dashboard: a square
// ring (a hole in it) and two overlapping discs, swept at 30 degrees,
// crossed (0 degrees twice, then 90 degrees), and zig-zagged with an
// outline. Decoded, every pen stroke lies on the drawing and none crosses
// the hole; the sweeps run at the angle asked, each pattern announces
// itself with its angle, and the crossing's lines run both ways.
TEST(PrintProcesses, GalvoHatchFillsStayOnTheirShapes)
{
    constexpr Machine::MachineType galvo = Machine::SORVEK_GALVO_K700;
    const QByteArray drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"192\" viewBox=\"0 0 192 192\"><defs>"
        "<clipPath id=\"page-clip\"><rect x=\"0\" y=\"0\" width=\"192\" height=\"192\"/></clipPath></defs>"
        "<pageSet><page x=\"0\" y=\"0\" clip-path=\"url(#page-clip)\">"
        "<path id=\"a\" fill-rule=\"evenodd\" d=\"M20 20 H120 V120 H20 Z M50 50 H90 V90 H50 Z\" fill=\"#000000\"/>"
        "<circle id=\"b\" cx=\"150\" cy=\"60\" r=\"25\" fill=\"#000000\"/>"
        "<circle id=\"c\" cx=\"170\" cy=\"70\" r=\"15\" fill=\"#000000\"/>"
        + kTail;
    // Inside the drawing (in units), with half a unit of tolerance.
    auto onDrawing = [](const QPointF &q) {
        const bool ring = QRectF(19.5, 19.5, 101, 101).contains(q) && !QRectF(50.5, 50.5, 39, 39).contains(q);
        return ring || std::hypot(q.x() - 150, q.y() - 60) < 25.5 || std::hypot(q.x() - 170, q.y() - 70) < 15.5;
    };
    struct Case {
        const char *name;
        QString hatches;
        QStringList headers; // the patterns' ";HA" angles, in order
        std::vector<double> angles; // slopes of the strokes, 0 to 90 degrees; empty: any
    };
    const std::vector<Case> cases{
        {"sweep at 30 degrees", "<list><hatch name=\"s\" style=\"2\" spacing=\"0.05\" angle=\"30\" passes=\"1\"/></list>",
         {"30"}, {30}},
        {"crossed", "<list><hatch name=\"s\" style=\"2\" spacing=\"0.05\" angle=\"0\" passes=\"2\"/>"
                    "<hatch name=\"t\" style=\"3\" spacing=\"0.05\" angle=\"90\" passes=\"1\"/></list>",
         {"0", "90"}, {0, 90}},
        {"zig-zag and outline", "<list><hatch name=\"c\" style=\"1\" spacing=\"0.05\" angle=\"45\"/>"
                                "<hatch name=\"o\" style=\"0\"/></list>",
         {"45", "0"}, {}},
    };
    std::vector<std::pair<int, Machine::MachineType>> jobs;
    for (const Case &c : cases)
        jobs.push_back({storeJob(QString::fromLatin1(c.name), galvo, drawing,
                                 "<list>"
                                     + processXml("processName=\"H\" processType=\"4\" laserType=\"1\" "
                                                  "optimizeHatching=\"0\" hatches=\"" + c.hatches.toHtmlEscaped() + "\"",
                                                  {"a", "b", "c"})
                                     + "</list>"),
                        galvo});
    const Printed p = print(jobs);
    ASSERT_EQ(p.files.size(), cases.size()) << p.errors.join('\n').toStdString();
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case &c = cases[n];
        SCOPED_TRACE(c.name);
        const auto d = PrintFileDecoder::decode(p.files[n]);
        EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
        EXPECT_EQ(commandValues(p.files[n], ";HA").join(' ').toStdString(), c.headers.join(' ').toStdString());
        ASSERT_FALSE(d.strokes.empty());
        int off = 0, samples = 0;
        std::map<long, int> angles; // whole degrees of slope (0 to 90) -> long strokes
        for (const QPolygonF &stroke : d.strokes)
            for (int i = 1; i < stroke.size(); ++i) {
                // The galvo's origin is the middle of its 4 x 4 inch field.
                const QPointF from = (stroke[i - 1] + QPointF(2, 2)) * 96, to = (stroke[i] + QPointF(2, 2)) * 96;
                for (int k = 0; k <= 20; ++k, ++samples)
                    off += !onDrawing(from + (to - from) * (k / 20.0));
                if (QLineF(from, to).length() > 5) {
                    // The slope only (a sweep turned either way by the angle counts).
                    const long a = std::lround(std::fmod(QLineF(from, to).angle() + 360, 180)) % 180;
                    ++angles[std::min(a, 180 - a)];
                }
            }
        EXPECT_EQ(off, 0) << "points of the strokes off the drawing or in the hole, of " << samples;
        for (const double angle : c.angles)
            EXPECT_GT(angles[long(angle)], 5) << "few strokes at " << angle << " degrees";
        if (!c.angles.empty()) {
            int others = 0;
            for (const auto &[angle, count] : angles)
                if (std::find(c.angles.begin(), c.angles.end(), double(angle)) == c.angles.end())
                    others += count;
            EXPECT_EQ(others, 0) << "strokes at other angles";
        }
    }
}

// A drawing without a page clip (as a drawing made in the job manager has
// none) in a job last saved for the galvo, whose origin is the middle of its
// 4 x 4 inch field: printed on the galvo, the filled square is hatched where
// it lies on the field; printed on a machine whose origin is its table's top
// left corner, the frame is cut where it was drawn.
TEST(PrintProcesses, AJobWithoutAPageClipSavedForTheGalvoIsPrintedWhereItWasDrawn)
{
    constexpr Machine::MachineType galvo = Machine::SORVEK_GALVO_K700;
    const QByteArray drawing = kHead
        + "<rect id=\"a\" x=\"20\" y=\"20\" width=\"40\" height=\"40\" fill=\"#000000\"/>"
          "<rect id=\"b\" x=\"80\" y=\"20\" width=\"40\" height=\"40\" fill=\"none\" stroke=\"#ff0000\" "
          "stroke-width=\"1\"/>"
        + kTail;
    ASSERT_FALSE(drawing.contains("clip"));
    const QString hatch = QStringLiteral("<list><hatch name=\"s\" style=\"2\" spacing=\"0.02\" angle=\"0\" "
                                         "passes=\"1\"/></list>");
    struct Case {
        const char *name;
        Machine::MachineType printedOn;
        QString processes;
        QRectF drawn;   // in drawing units, which are inches from the table's top left corner times 96
        QPointF origin; // the machine's origin, inches from the table's top left corner
        double edge;    // how far in from the shape's top and bottom its first and last strokes may lie
    };
    const std::vector<Case> cases{
        {"hatched on the galvo", galvo,
         "<list>"
             + processXml("processName=\"H\" processType=\"4\" laserType=\"1\" optimizeHatching=\"0\" hatches=\""
                              + hatch.toHtmlEscaped() + "\"",
                          {"a"})
             + "</list>",
         QRectF(20, 20, 40, 40), QPointF(2, 2), 0.02 + 0.005},
        {"cut on a corner machine", Machine::SORVEK_VANTA_32,
         "<list>" + processXml("processName=\"V\" processType=\"2\"", {"b"}) + "</list>", QRectF(80, 20, 40, 40),
         QPointF(0, 0), 0.015},
    };
    std::vector<std::pair<int, Machine::MachineType>> jobs;
    for (const Case &c : cases)
        jobs.push_back({storeJob(QString::fromLatin1(c.name), c.printedOn, drawing, c.processes, {}, galvo), c.printedOn});
    const Printed p = print(jobs);
    ASSERT_EQ(p.files.size(), cases.size()) << p.errors.join('\n').toStdString();
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case &c = cases[n];
        SCOPED_TRACE(c.name);
        const auto d = PrintFileDecoder::decode(p.files[n]);
        EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
        ASSERT_FALSE(d.strokes.empty()) << "nothing engraved or cut";
        const QRectF drawn(c.drawn.topLeft() / 96, c.drawn.size() / 96);
        const QRectF allowed = drawn.adjusted(-0.015, -0.015, 0.015, 0.015);
        QRectF box;
        int off = 0;
        for (const QPolygonF &stroke : d.strokes)
            for (const QPointF &q : stroke) {
                const QPointF onTable = q + c.origin;
                off += !allowed.contains(onTable);
                box = box.isNull() ? QRectF(onTable, QSizeF(1e-9, 1e-9)) : box.united(QRectF(onTable, QSizeF(1e-9, 1e-9)));
            }
        EXPECT_EQ(off, 0) << "points off the shape";
        EXPECT_NEAR(box.left(), drawn.left(), 0.015);
        EXPECT_NEAR(box.top(), drawn.top(), c.edge);
        EXPECT_NEAR(box.right(), drawn.right(), 0.015);
        EXPECT_NEAR(box.bottom(), drawn.bottom(), c.edge);
    }
}

// A drawing without a page clip in a job last saved for a machine whose
// origin is its table's top left corner, printed on the galvo (origin the
// middle of its 4 x 4 inch field): the job is moved onto the field as the
// galvo takes every job, its drawing centred there. The filled bar (3 by 1
// inches, half an inch in from the drawing's top left corner) is hatched in
// the middle of the field, not half a table further on and refused as too
// big for the machine bed.
TEST(PrintProcesses, AJobWithoutAPageClipSavedForACornerMachineIsCentredOnTheGalvosField)
{
    constexpr Machine::MachineType galvo = Machine::SORVEK_GALVO_K700;
    const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"384\" "
                               "viewBox=\"0 0 384 384\"><pageSet><page x=\"0\" y=\"0\">"
                               "<rect id=\"a\" x=\"48\" y=\"48\" width=\"288\" height=\"96\" fill=\"#000000\"/>"
        + kTail;
    const QString hatch = QStringLiteral("<list><hatch name=\"s\" style=\"2\" spacing=\"0.02\" angle=\"0\" "
                                         "passes=\"1\"/></list>");
    const QString processes =
        "<list>"
        + processXml("processName=\"H\" processType=\"4\" laserType=\"1\" optimizeHatching=\"0\" hatches=\""
                         + hatch.toHtmlEscaped() + "\"",
                     {"a"})
        + "</list>";
    const Printed p =
        print({{storeJob(QStringLiteral("Bar"), galvo, drawing, processes, {}, Machine::SORVEK_VANTA_32), galvo}});
    ASSERT_EQ(p.files.size(), 1u) << p.errors.join('\n').toStdString();
    EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join('\n').toStdString();
    const auto d = PrintFileDecoder::decode(p.files[0]);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    ASSERT_FALSE(d.strokes.empty()) << "nothing hatched";
    // Inches from the middle of the field.
    QRectF box;
    for (const QPolygonF &stroke : d.strokes)
        for (const QPointF &q : stroke)
            box = box.isNull() ? QRectF(q, QSizeF(1e-9, 1e-9)) : box.united(QRectF(q, QSizeF(1e-9, 1e-9)));
    EXPECT_NEAR(box.left(), -1.5, 0.015);
    EXPECT_NEAR(box.right(), 1.5, 0.015);
    EXPECT_NEAR(box.top(), -0.5, 0.025);
    EXPECT_NEAR(box.bottom(), 0.5, 0.025);
}

// A picture hatched on the galvo, its outline taken from its pixels: whole,
// it is hatched; its JPEG data cut short (it decodes with its missing part
// made up), the print is told and nothing is sent.
TEST(PrintProcesses, AGalvoHatchOfAPictureThatCannotBeDecodedWholeIsToldAndNothingIsSent)
{
    constexpr Machine::MachineType galvo = Machine::SORVEK_GALVO_K700;
    QImage disc(200, 200, QImage::Format_RGB32);
    disc.fill(Qt::white);
    {
        QPainter p(&disc);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(20, 20, 160, 160));
    }
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        disc.save(&buffer, "JPG", 95);
    }
    const auto drawing = [](const QByteArray &data) {
        return kHead + "<image id=\"a\" x=\"40\" y=\"40\" width=\"100\" height=\"100\" xlink:href=\"data:image/jpeg;base64,"
               + data.toBase64() + "\"/>" + kTail;
    };
    const QString processes =
        "<list>"
        + processXml("processName=\"H\" processType=\"4\" laserType=\"1\" optimizeHatching=\"0\" hatches=\""
                         + QStringLiteral("<list><hatch name=\"s\" style=\"2\" spacing=\"0.05\" angle=\"0\" passes=\"1\"/>"
                                          "</list>")
                               .toHtmlEscaped()
                         + "\"",
                     {"a"})
        + "</list>";
    struct Case {
        const char *name;
        QByteArray data;
        bool sent;
    };
    const std::vector<Case> cases{{"whole picture", jpeg, true},
                                  {"picture cut short", jpeg.left(jpeg.size() * 6 / 10), false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Printed p = print({{storeJob(QString::fromLatin1(c.name), galvo, drawing(c.data), processes), galvo}});
        if (c.sent) {
            ASSERT_EQ(p.files.size(), 1u) << p.errors.join('\n').toStdString();
            EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join('\n').toStdString();
            EXPECT_GT(PrintFileDecoder::decode(p.files[0]).strokes.size(), 20u) << "the picture was not hatched";
        } else {
            EXPECT_TRUE(p.files.empty()) << "the print with the broken picture was sent";
            ASSERT_EQ(p.errors.size(), 1);
            EXPECT_TRUE(p.errors[0].contains(QString::fromLatin1(c.name))) << p.errors[0].toStdString();
        }
    }
}
