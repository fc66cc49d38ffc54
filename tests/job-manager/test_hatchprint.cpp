// Hatch processes of a job on the galvo, edited in the job edit dialog of
// the real scene as the operator edits them (a pattern's spacing, angle and
// laser values typed on the Processes page or the preview's card, a second
// pattern across the first, its other fields changed, a hatch material
// imported from the library, parts moved and sized on the display, a
// process made of a selection or split by colour and a part moved into it),
// then printed with Quick Print through the dashboard to a listener of the
// test: every part is hatched once by each pattern of the process it is
// shown in, with that pattern's values, inside the part (its fill region as
// Clipper gives it) along the pattern's angle and its spacing apart; so too
// after undo and redo, and in the job saved, closed and opened again. Also
// a spacing kept through a switch of the operator's unit, hatch lists
// stored in another form than the dialog writes, and an angle array past a
// whole turn, read back from the database file with sqlite3.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/svg/nodes/snode.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/defaultlocale.h"

#include <QKeyEvent>
#include <QLocale>
#include <QProcess>
#include <QQmlContext>
#include <QXmlStreamReader>

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

// The parts of the drawing on the galvo's field (4 inches square, inches
// from its top left corner): two filled rectangles (the right one red) and
// a frame, a square with a square hole that its even-odd fill leaves open.
struct Part {
    QRectF box;
    QRectF hole;
};

const std::map<QString, Part> &parts()
{
    static const std::map<QString, Part> p{{"left", {{0.4, 0.4, 1.2, 0.9}, {}}},
                                           {"right", {{2.3, 0.4, 1.2, 0.9}, {}}},
                                           {"frame", {{0.8, 2.0, 2.0, 1.6}, {1.3, 2.4, 1.0, 0.8}}}};
    return p;
}

QByteArray drawing()
{
    const auto square = [](const QRectF &r) {
        return "M " + u(r.left()) + " " + u(r.top()) + " H " + u(r.right()) + " V " + u(r.bottom()) + " H "
               + u(r.left()) + " Z ";
    };
    const Part &frame = parts().at("frame");
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 288 288\">"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + rect(parts().at("left").box, "left") + rect(parts().at("right").box, "right", "fill=\"#ff0000\"")
           + "<path id=\"frame\" d=\"" + square(frame.box) + square(frame.hole)
           + "\" fill=\"#000000\" fill-rule=\"evenodd\"/></page></pageSet></svg>";
}

// One hatch pattern as the operator gives it.
struct Pattern {
    double spacing = 0.01; // inches
    double angle = 0;      // degrees
    int power = 50, speed = 50, frequency = 50;
    int passes = 1;
    bool enabled = true;
    int style = 2; // 0 outline, 2 sweep (back and forth), 3 one way
    int pulse = 0; // the waveform of a source that has them
};

std::string describe(const Pattern &p)
{
    return QStringLiteral("spacing %1 angle %2 power %3 speed %4 frequency %5 passes %6%7 style %8 waveform %9")
        .arg(p.spacing)
        .arg(p.angle)
        .arg(p.power)
        .arg(p.speed)
        .arg(p.frequency)
        .arg(p.passes)
        .arg(p.enabled ? "" : " off")
        .arg(p.style)
        .arg(p.pulse)
        .toStdString();
}

std::string describe(const std::vector<Pattern> &patterns)
{
    std::string text;
    for (const Pattern &p : patterns)
        text += describe(p) + "; ";
    return text;
}

QString hatchList(const std::vector<Pattern> &patterns)
{
    QString xml = QStringLiteral("<list>");
    int n = 0;
    for (const Pattern &p : patterns)
        xml += QStringLiteral("<hatch name=\"p%1\" style=\"%9\" hatchEnabled=\"%7\" spacing=\"%2\" angle=\"%3\" "
                              "passes=\"%8\" speed=\"%4\" power=\"%5\" frequency=\"%6\" pulse=\"%10\"/>")
                   .arg(++n)
                   .arg(p.spacing)
                   .arg(p.angle)
                   .arg(p.speed)
                   .arg(p.power)
                   .arg(p.frequency)
                   .arg(int(p.enabled))
                   .arg(p.passes)
                   .arg(p.style)
                   .arg(p.pulse);
    return xml + QStringLiteral("</list>");
}

// A hatch process of those parts with those patterns.
QString hatchProcess(const QString &name, const std::vector<Pattern> &patterns, const std::set<QString> &ids)
{
    QString xml = QStringLiteral("<process processName=\"%1\" processType=\"4\" laserType=\"1\" optimizeHatching=\"0\" "
                                 "hatches=\"%2\"><objects><processPage page=\"0\">")
                      .arg(name, hatchList(patterns).toHtmlEscaped());
    for (const QString &id : ids)
        xml += QStringLiteral("<object id=\"%1\"/>").arg(id);
    return xml + QStringLiteral("</processPage></objects></process>");
}

// The patterns of a stored hatch list, in order.
std::vector<Pattern> patternsOf(const QString &xml)
{
    std::vector<Pattern> list;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name().compare(QLatin1String("hatch"), Qt::CaseInsensitive) == 0) {
            const QXmlStreamAttributes a = reader.attributes();
            const auto value = [&](const char *name) { return a.value(QLatin1String(name)).toDouble(); };
            list.push_back({value("spacing"), value("angle"), int(std::lround(value("power"))),
                            int(std::lround(value("speed"))), int(std::lround(value("frequency"))),
                            int(std::lround(value("passes"))), a.value(QLatin1String("hatchEnabled")).toInt() != 0,
                            a.value(QLatin1String("style")).toInt(), a.value(QLatin1String("pulse")).toInt()});
        }
    return list;
}

// What a part is printed by: the patterns of its process, and where the
// part was put (from where it was drawn, inches).
struct Hatched {
    std::vector<Pattern> patterns;
    QTransform placed;
};

constexpr double kClipperUnits = 1e6; // a millionth of an inch

ClipperLib::IntPoint clipperPoint(const QPointF &p)
{
    return {ClipperLib::cInt(std::llround(p.x() * kClipperUnits)),
            ClipperLib::cInt(std::llround(p.y() * kClipperUnits))};
}

ClipperLib::Path clipperSquare(const QRectF &r)
{
    return {clipperPoint(r.topLeft()), clipperPoint(r.topRight()), clipperPoint(r.bottomRight()),
            clipperPoint(r.bottomLeft())};
}

// The part's fill region where it was put, as Clipper makes it of its
// outline and its hole by the even-odd rule, grown by `grow` inches.
ClipperLib::Paths fillRegion(const Part &part, const QTransform &placed, double grow)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(clipperSquare(placed.mapRect(part.box)), ClipperLib::ptSubject, true);
    if (!part.hole.isNull())
        clipper.AddPath(clipperSquare(placed.mapRect(part.hole)), ClipperLib::ptSubject, true);
    ClipperLib::Paths region;
    clipper.Execute(ClipperLib::ctUnion, region, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    if (grow == 0)
        return region;
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(region, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    offset.Execute(grown, grow * kClipperUnits);
    return grown;
}

double regionArea(const ClipperLib::Paths &region)
{
    double area = 0;
    for (const ClipperLib::Path &path : region)
        area += ClipperLib::Area(path);
    return std::abs(area) / (kClipperUnits * kClipperUnits);
}

// The length of those lines that lies within the region.
double lengthWithin(const std::vector<QLineF> &lines, const ClipperLib::Paths &region)
{
    ClipperLib::Clipper clipper;
    for (const QLineF &l : lines)
        clipper.AddPath({clipperPoint(l.p1()), clipperPoint(l.p2())}, ClipperLib::ptSubject, false);
    clipper.AddPaths(region, ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    ClipperLib::Paths open;
    ClipperLib::OpenPathsFromPolyTree(tree, open);
    double length = 0;
    for (const ClipperLib::Path &path : open)
        for (size_t i = 1; i < path.size(); ++i)
            length += std::hypot(double(path[i].X - path[i - 1].X), double(path[i].Y - path[i - 1].Y));
    return length / kClipperUnits;
}

using Pen = std::tuple<long, long, long>; // power, speed, frequency

Pen penOf(const Pattern &p)
{
    return {p.power, p.speed, p.frequency};
}

std::string describe(const std::set<Pen> &pens)
{
    std::string text;
    for (const auto &[power, speed, frequency] : pens)
        text += (text.empty() ? "" : ", ") + std::to_string(power) + "/" + std::to_string(speed) + "/"
                + std::to_string(frequency);
    return text.empty() ? "none" : text;
}

// The print hatches each part once by each pass of each pattern of its
// process (a pattern switched off not at all), and nothing else anywhere:
// the lines of a pattern have its power, speed and frequency, lie within
// the part's fill region, run along its angle (a line of angle a runs along
// (cos a, -sin a) with y downwards), stand its spacing apart, and each pass
// of them covers the region once (their length times the spacing is its
// area).
void expectHatched(const QByteArray &file, const std::map<QString, Hatched> &expected)
{
    ASSERT_FALSE(file.isEmpty()) << "the machine got nothing";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(d.strokes.empty()) << "nothing hatched";
    std::map<QString, std::map<Pen, std::vector<QLineF>>> found;
    int stray = 0;
    for (size_t s = 0; s < d.strokes.size(); ++s) {
        // The galvo counts from the middle of its field.
        const QPolygonF stroke = d.strokes[s].translated(2, 2);
        const PrintFileDecoder::Pen pen = s < d.pens.size() ? d.pens[s] : PrintFileDecoder::Pen();
        const Pen key{std::lround(pen.power), std::lround(pen.speed), std::lround(pen.frequency)};
        for (int i = 1; i < stroke.size(); ++i) {
            const QLineF line(stroke[i - 1], stroke[i]);
            QString in;
            for (const auto &[id, hatched] : expected) {
                const QRectF box = hatched.placed.mapRect(parts().at(id).box).adjusted(-0.02, -0.02, 0.02, 0.02);
                if (box.contains(line.p1()) && box.contains(line.p2()))
                    in = id;
            }
            if (in.isEmpty())
                ++stray;
            else
                found[in][key].push_back(line);
        }
    }
    EXPECT_EQ(stray, 0) << "lines where no part is";
    // Each pattern's header ("HI" its index, then its type, spacing, angle
    // and passes, then its laser values) as the machine reads it.
    const std::multiset<std::string> read = PrintFileDecoder::patternHeaders(d, {"HT", "HS", "HA", "HP", "ZS", "YP", "YW", "XR"});
    std::set<std::string> headers(read.begin(), read.end()), wanted;
    for (const auto &[id, hatched] : expected)
        for (const Pattern &p : hatched.patterns)
            if (p.enabled)
                wanted.insert(QStringLiteral("pattern HT%7 HS%1 HA%2 HP%3 ZS%4 YP%5 YW%8 XR%6")
                                  .arg(QString::number(p.spacing, 'g', 6), QString::number(p.angle, 'g', 6))
                                  .arg(p.passes)
                                  .arg(p.speed)
                                  .arg(p.power)
                                  .arg(p.frequency)
                                  .arg(p.style)
                                  .arg(p.pulse)
                                  .toStdString());
    std::string got, want;
    for (const std::string &h : headers)
        got += h + "\n";
    for (const std::string &h : wanted)
        want += h + "\n";
    EXPECT_EQ(got, want) << "the patterns' headers";
    for (const auto &[id, hatched] : expected) {
        SCOPED_TRACE(id.toStdString());
        std::set<Pen> want, got;
        for (const Pattern &p : hatched.patterns)
            if (p.enabled)
                want.insert(penOf(p));
        for (const auto &entry : found[id])
            got.insert(entry.first);
        EXPECT_EQ(describe(got), describe(want)) << "hatched with other values";
        const ClipperLib::Paths region = fillRegion(parts().at(id), hatched.placed, 0);
        const ClipperLib::Paths tolerant = fillRegion(parts().at(id), hatched.placed, 0.005);
        for (const Pattern &p : hatched.patterns) {
            if (!p.enabled)
                continue;
            SCOPED_TRACE(describe(p));
            const std::vector<QLineF> &lines = found[id][penOf(p)];
            if (lines.empty())
                continue;
            double length = 0;
            for (const QLineF &l : lines)
                length += l.length();
            EXPECT_NEAR(lengthWithin(lines, tolerant), length, 0.001 * length) << "lines outside the part";
            if (p.style == 0) {
                // The outline, once a pass: on the part's edges (its hole's
                // too) and nowhere inside.
                const QRectF box = hatched.placed.mapRect(parts().at(id).box);
                const QRectF hole = hatched.placed.mapRect(parts().at(id).hole);
                const double perimeter = 2 * (box.width() + box.height() + hole.width() + hole.height());
                EXPECT_NEAR(length / p.passes / perimeter, 1.0, 0.02) << "not the outline once a pass";
                EXPECT_LT(lengthWithin(lines, fillRegion(parts().at(id), hatched.placed, -0.005)), 0.001 * length)
                    << "lines inside the part";
                continue;
            }
            const double a = p.angle * M_PI / 180;
            const QPointF along(std::cos(a), -std::sin(a)), across(std::sin(a), std::cos(a));
            int offAngle = 0, forward = 0, back = 0;
            std::vector<double> offsets;
            for (const QLineF &l : lines) {
                const QPointF v = l.p2() - l.p1();
                // Lines no longer than their spacing may be the corners' cuts.
                if (l.length() > 2 * p.spacing) {
                    offAngle += std::abs(QPointF::dotProduct(v, across)) > l.length() * std::sin(M_PI / 180);
                    (QPointF::dotProduct(v, along) > 0 ? forward : back) += 1;
                }
                offsets.push_back(QPointF::dotProduct(l.center(), across));
            }
            EXPECT_EQ(offAngle, 0) << "lines off the pattern's angle, of " << lines.size();
            if (p.style == 3)
                EXPECT_TRUE(forward == 0 || back == 0) << forward << " lines one way, " << back << " the other";
            else
                EXPECT_TRUE(forward > 0 && back > 0) << forward << " lines one way, " << back << " the other";
            // Each pass covers it once.
            const double cover = length * p.spacing / regionArea(region) / p.passes;
            EXPECT_GT(cover, 0.95) << "the part is not hatched whole by each pass";
            EXPECT_LT(cover, 1.08) << "the part is hatched more often than its passes";
            // The distinct lines and the gaps between them.
            double median = 0;
            ASSERT_GT(hatchLineGaps(offsets, p.spacing, median).size(), 3u) << "too few lines";
            EXPECT_NEAR(median, p.spacing, p.spacing * 0.05) << "lines at another spacing";
        }
    }
}

const std::set<QString> kAll{"left", "right", "frame"};

// Every part, where it was drawn, by those patterns.
std::map<QString, Hatched> allBy(const std::vector<Pattern> &patterns)
{
    std::map<QString, Hatched> expected;
    for (const auto &entry : parts())
        expected[entry.first] = {patterns, {}};
    return expected;
}

// The fields of that pattern of the hatch list below `from`.
QQuickItem *patternFieldsIn(QQuickItem *from, int pattern)
{
    QQuickItem *list = named("hatchingList", from);
    EXPECT_TRUE(list && QTest::qWaitFor([&] { return list->isVisible(); }, 5000)) << "no hatch list";
    QQuickItem *view = list ? named("hatchView", list) : nullptr;
    if (!view)
        return nullptr;
    // A list loaded anew (a dialog reads its process once more after it
    // opens) makes its entries anew: the fields are taken once they stay.
    QQuickItem *fields = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem *entry = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, pattern));
            fields = entry && entry->isVisible() ? named("patternFields", entry) : nullptr;
            return fields && (fields = settledOnScreen(fields)) != nullptr;
        },
        5000))
        << "no pattern " << pattern;
    return fields;
}

// The laser value of that title of a pattern's fields moved by its
// slider's keys to `target` (the frequency steps by 5 from 1).
void slide(QQuickItem *fields, const char *title, int target)
{
    SCOPED_TRACE(title);
    QQuickItem *row = titled(named("hatchLaserValues", fields), QString::fromLatin1(title));
    ASSERT_TRUE(row);
    QObject *control = row->property("control").value<QObject *>();
    QQuickItem *slider = named("slider", row);
    ASSERT_TRUE(control && slider);
    ASSERT_EVENTUALLY(control->property("hasSetValue").toBool(), 5000);
    slider->forceActiveFocus();
    for (int i = 0; i < 40 && std::lround(control->property("value").toDouble()) != target; ++i)
        QTest::keyClick(view(), control->property("value").toDouble() < target ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(std::lround(control->property("value").toDouble()), target);
}

// `text` typed into the field `name` below `from` as `typeInto` types it,
// a letter outside ASCII (the digits of the operator's locale) as the key
// of a keyboard of that script sends it.
void typeInLocale(QQuickItem *from, const char *name, const QString &text)
{
    QString ascii;
    for (const QChar c : text)
        ascii += c.unicode() < 0x80 ? c : QLatin1Char('0');
    if (ascii == text) {
        typeInto(from, name, text);
        return;
    }
    // The field chosen and emptied, then each letter with its text.
    QQuickItem *field = named(name, from);
    ASSERT_TRUE(field && field->isVisible()) << name;
    click(field);
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(view(), c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(view(), &press);
        QCoreApplication::sendEvent(view(), &release);
    }
    QTest::keyClick(view(), Qt::Key_Return);
}

// A pattern's fields typed as the operator types them: spacing (in the
// operator's unit) and angle into their fields, in the form of the
// operator's locale, each first brought into view by `show`, power, speed
// and frequency by their sliders.
void typeFields(QQuickItem *fields, const Pattern &p, const std::function<QQuickItem *(QQuickItem *)> &show)
{
    ASSERT_TRUE(fields);
    show(named("spacingField", fields));
    typeInLocale(fields, "spacingField", QLocale().toString(p.spacing * fields->property("unitMultiply").toDouble(), 'f', 5));
    show(named("angleField", fields));
    typeInLocale(fields, "angleField", QLocale().toString(p.angle, 'f', 2));
    ASSERT_NO_FATAL_FAILURE(slide(fields, "Power", p.power));
    ASSERT_NO_FATAL_FAILURE(slide(fields, "Speed", p.speed));
    ASSERT_NO_FATAL_FAILURE(slide(fields, "Frequency", p.frequency));
}

// A job of the drawing on the galvo in the job edit dialog, with its
// processes as the dialog shows them and their hatch patterns edited on the
// Processes page as the operator edits them.
struct HatchOnTheGalvo : GalvoBench, EditAndPrint
{
    explicit HatchOnTheGalvo(Machine::MachineType type = Machine::SORVEK_GALVO_K700) : GalvoBench(type) {}
    QmlProcessModel *model() const
    {
        return dialog ? qobject_cast<QmlProcessModel *>(dialog->property("processModel").value<QObject *>()) : nullptr;
    }
    int count() const
    {
        return model() ? model()->count() : 0;
    }
    std::set<QString> partsOf(int row) const
    {
        std::set<QString> ids;
        if (model())
            if (const std::shared_ptr<QmlStructureProcess> process = model()->processAt(row))
                for (SNode *node : process->svgNodes(0))
                    ids.insert(node->getId());
        return ids;
    }
    int rowOf(const QString &part) const
    {
        for (int row = 0; row < count(); ++row)
            if (partsOf(row).count(part))
                return row;
        return -1;
    }
    std::vector<Pattern> patternsStored(int row) const
    {
        return patternsOf(model()->dataAtIndex(row, QStringLiteral("hatches")).toString());
    }
    // What the print is expected to be after the dialog's processes: each
    // part by its process's stored patterns, where it was put.
    std::map<QString, Hatched> asShown(const std::map<QString, QTransform> &placed = {}) const
    {
        std::map<QString, Hatched> expected;
        for (int row = 0; row < count(); ++row)
            for (const QString &id : partsOf(row))
                expected[id] = {patternsStored(row), placed.count(id) ? placed.at(id) : QTransform()};
        return expected;
    }
    // The editor of that pattern of the process in that row, on the
    // Processes page.
    QQuickItem *patternEditor(int row, int pattern)
    {
        if (!chooseProcess(*this, row))
            return nullptr;
        return patternFieldsIn(named("processesPage", dialog), pattern);
    }
    // The Processes page scrolled (it is taller than the window once a
    // process has two patterns) so that the item stands in full on it; or
    // so the list of the preview's process cards.
    QQuickItem *inView(QQuickItem *item, QQuickItem *page = nullptr)
    {
        if (!page)
            page = named("processPageArea", dialog);
        EXPECT_TRUE(page && item);
        if (!page || !item)
            return item;
        const double top = item->mapToItem(page->property("contentItem").value<QQuickItem *>(), QPointF()).y();
        const double most = std::max(0.0, page->property("contentHeight").toDouble() - page->height());
        page->setProperty("contentY", std::clamp(top - (page->height() - item->height()) / 2, 0.0, most));
        return settledOnScreen(item);
    }
    // The pattern's fields typed as the operator types them; the process
    // then holds them.
    void typePattern(int row, int pattern, const Pattern &p)
    {
        ASSERT_NO_FATAL_FAILURE(
            typeFields(patternEditor(row, pattern), p, [this](QQuickItem *i) { return inView(i); }));
        ASSERT_EVENTUALLY(int(patternsStored(row).size()) > pattern
                              && describe(patternsStored(row)[size_t(pattern)]) == describe(p),
                          5000)
            << "the process holds "
            << (int(patternsStored(row).size()) > pattern ? describe(patternsStored(row)[size_t(pattern)]) : "nothing");
    }
    // "Add Hatching" clicked on the process's hatch list: a pattern more.
    void addPattern(int row)
    {
        const size_t before = patternsStored(row).size();
        ASSERT_TRUE(patternEditor(row, 0));
        QQuickItem *add = named("addButton", named("hatchingList", named("processesPage", dialog)));
        ASSERT_TRUE(add);
        driver().click(inView(add));
        ASSERT_EVENTUALLY(patternsStored(row).size() == before + 1, 5000) << "no pattern added";
    }
    // Each pattern's editor shows what the process holds.
    void expectEditorsShowTheStoredPatterns()
    {
        for (int row = 0; row < count(); ++row) {
            const std::vector<Pattern> stored = patternsStored(row);
            for (size_t i = 0; i < stored.size(); ++i) {
                SCOPED_TRACE("process " + std::to_string(row) + ", pattern " + std::to_string(i));
                QQuickItem *fields = patternEditor(row, int(i));
                ASSERT_TRUE(fields);
                // The fields' texts, in the operator's unit and locale.
                const QLocale locale;
                const QString spacing = named("spacingField", fields)->property("text").toString();
                const QString angle = named("angleField", fields)->property("text").toString();
                EXPECT_NEAR(locale.toDouble(spacing), stored[i].spacing * fields->property("unitMultiply").toDouble(),
                            1e-5)
                    << "the spacing field shows " << spacing.toStdString();
                EXPECT_NEAR(locale.toDouble(angle.section(QLatin1Char(' '), 0, 0)), stored[i].angle, 0.005)
                    << "the angle field shows " << angle.toStdString();
                for (const auto &[title, value] :
                     {std::pair<const char *, int>{"Power", stored[i].power}, {"Speed", stored[i].speed},
                      {"Frequency", stored[i].frequency}}) {
                    QQuickItem *row = titled(named("hatchLaserValues", fields), QString::fromLatin1(title));
                    QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
                    ASSERT_TRUE(control) << title;
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&] { return std::lround(control->property("value").toDouble()) == value; }, 5000))
                        << title << ": the page shows " << control->property("value").toDouble() << ", the process holds "
                        << value;
                }
            }
        }
        previewPage(*this);
    }
    // A job of the drawing whose one hatch process holds every part with
    // those patterns, opened.
    void openWithOneProcess(const QString &jobName, const std::vector<Pattern> &patterns)
    {
        open(jobName, drawing(), "<list>" + hatchProcess(QStringLiteral("H"), patterns, kAll) + "</list>");
    }
    QByteArray print()
    {
        previewPage(*this);
        return quickPrint();
    }
    // Printed as expected, and so too in the job saved, closed and opened
    // again.
    void expectPrintedAndSaved(const std::map<QString, Hatched> &expected, const char *when)
    {
        {
            SCOPED_TRACE(when);
            expectHatched(print(), expected);
        }
        ASSERT_NO_FATAL_FAILURE(save(true));
        SCOPED_TRACE("saved, closed and opened again");
        expectHatched(print(), expected);
    }
};

class HatchThenPrint : public EditThenPrint
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

} // namespace

// One hatch process of all parts: its pattern's spacing, angle, power,
// speed and frequency typed on the Processes page, then a second pattern
// added and turned across the first with values of its own. The machine
// hatches every part with the patterns as typed; the pages show them; so
// too in the job saved, closed and opened again, and after a change saved
// by the answer to the question of a dialog closed by Escape.
TEST_F(HatchThenPrint, PatternValuesTypedOnTheProcessesPageArePrinted)
{
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch typed"), {Pattern()}));
    ASSERT_EQ(m.count(), 1);
    {
        SCOPED_TRACE("as stored");
        expectHatched(m.print(), m.asShown());
    }
    const Pattern first{0.02, 30, 40, 70, 31};
    ASSERT_NO_FATAL_FAILURE(m.typePattern(0, 0, first));
    {
        SCOPED_TRACE("typed");
        expectHatched(m.print(), allBy({first}));
    }
    ASSERT_NO_FATAL_FAILURE(m.addPattern(0));
    const Pattern across{0.03, 120, 65, 55, 21};
    ASSERT_NO_FATAL_FAILURE(m.typePattern(0, 1, across));
    m.expectPrintedAndSaved(allBy({first, across}), "a pattern added across");
    ASSERT_NO_FATAL_FAILURE(m.expectEditorsShowTheStoredPatterns());
    // The second pattern's angle typed anew, and the dialog closed by
    // Escape, its question about the changes answered Save.
    const Pattern turned{0.03, 150, 65, 55, 21};
    ASSERT_NO_FATAL_FAILURE(m.typePattern(0, 1, turned));
    previewPage(m);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
    m.key(Qt::Key_Escape);
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000) << "the dialog stays open";
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    ASSERT_NO_FATAL_FAILURE(m.expectEditorsShowTheStoredPatterns());
    {
        SCOPED_TRACE("closed by Escape and saved, opened again");
        expectHatched(m.print(), allBy({first, turned}));
    }
}

// An operator whose locale writes digits and a decimal sign of its own
// (Persian) types a pattern's spacing and angle as the fields show them:
// the machine hatches the parts with the values typed, as it does for the
// same values typed under LANG=C (the angle was taken as no number and
// printed at -360 degrees).
TEST_F(HatchThenPrint, PatternValuesTypedInAPersianLocaleArePrintedAsTyped)
{
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch typed in Persian"), {Pattern()}));
    const DefaultLocale persian(DefaultLocale::persian());
    ASSERT_NE(QLocale().toString(30.5, 'f', 2), QStringLiteral("30.50"));

    const Pattern typed{0.02, 30.5, 40, 70, 31};
    ASSERT_NO_FATAL_FAILURE(m.typePattern(0, 0, typed));
    expectHatched(m.print(), allBy({typed}));
}

// A hatch material of the library (a cross hatch of two patterns) imported
// into the job's hatch process: the machine hatches every part with the
// material's patterns and nothing of the process's own; so too in the job
// saved, closed and opened again.
TEST_F(HatchThenPrint, AHatchMaterialImportedIntoTheProcessIsPrinted)
{
    const Pattern one{0.015, 45, 75, 30, 60}, two{0.025, 135, 35, 85, 15};
    addMaterial(QStringLiteral("Anodised aluminium"),
                QStringLiteral("<process processType=\"4\" laserType=\"1\" hatches=\"%1\"/>")
                    .arg(hatchList({one, two}).toHtmlEscaped()));
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch material"), {Pattern()}));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Anodised aluminium")));
    ASSERT_EVENTUALLY(m.patternsStored(0).size() == 2, 5000);
    ASSERT_NO_FATAL_FAILURE(m.expectEditorsShowTheStoredPatterns());
    m.expectPrintedAndSaved(allBy({one, two}), "imported");
}

// A hatch material of the library changed in the Material Settings tab
// (its pattern typed anew in its edit dialog, saved), then imported into a
// job's hatch process: the job holds and prints the changed pattern.
TEST_F(HatchThenPrint, AHatchMaterialChangedInTheLibraryPrintsAsChanged)
{
    const GalvoBench galvo;
    const int id = addMaterial(QStringLiteral("Brass plate"),
                               QStringLiteral("<process processType=\"4\" laserType=\"1\" hatches=\"%1\"/>")
                                   .arg(hatchList({Pattern()}).toHtmlEscaped()));
    const auto stored = [id] {
        QXmlStreamReader reader(
            storedValue(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID=%1").arg(id)));
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("process"))
                return patternsOf(reader.attributes().value(QLatin1String("hatches")).toString());
        return std::vector<Pattern>();
    };
    QQuickItem *editor = editMaterial(QStringLiteral("Brass plate"), ProcessTypes::Type::ProcessHatching);
    ASSERT_TRUE(editor);
    const Pattern changed{0.025, 75, 85, 20, 36};
    ASSERT_NO_FATAL_FAILURE(typeFields(patternFieldsIn(named("processPage", editor), 0), changed,
                                       [](QQuickItem *i) { return settledOnScreen(i); }));
    QQuickItem *save = nullptr;
    ASSERT_EVENTUALLY((save = driver().areaButton(false, QStringLiteral("saveButton"))) != nullptr, 5000);
    driver().click(save);
    ASSERT_EVENTUALLY(describe(stored()) == describe(std::vector<Pattern>{changed}), 10000)
        << "the material holds " << describe(stored());
    driver().closeAll();

    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch brass"), {Pattern()}));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Brass plate")));
    ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(std::vector<Pattern>{changed}), 5000)
        << "the process holds " << describe(m.patternsStored(0));
    m.expectPrintedAndSaved(allBy({changed}), "imported");
}

// A hatch process exported with "Export to Material" after its first
// pattern was typed anew (not saved), the material imported into another
// job's hatch process: the other job holds and prints the exported
// patterns as the first job's dialog had them.
TEST_F(HatchThenPrint, AHatchProcessExportedAsAMaterialPrintsTheSameInAnotherJob)
{
    std::vector<Pattern> exported;
    {
        HatchOnTheGalvo source;
        ASSERT_NO_FATAL_FAILURE(
            source.openWithOneProcess(QStringLiteral("Hatch export source"), {Pattern(), {0.03, 150, 20, 90, 71}}));
        ASSERT_NO_FATAL_FAILURE(source.typePattern(0, 0, {0.02, 60, 55, 35, 16}));
        exported = source.patternsStored(0);
        ASSERT_NO_FATAL_FAILURE(exportMaterial(source, 0, QStringLiteral("Exported hatch")));
    }
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch export taken"), {Pattern()}));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Exported hatch")));
    ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(exported), 5000)
        << "the process holds " << describe(m.patternsStored(0));
    expectHatched(m.print(), allBy(exported));
}

// A part moved on the display by the arrow keys, a hatch process made of
// another part (the selection's button), its pattern then typed anew, and
// the frame moved into that process by the display's context menu: the
// machine hatches each part where it was put, by the patterns of the
// process it is shown in. Every step undone, the job prints as it came;
// redone, as after the steps; saved, closed and opened again, the same.
TEST_F(HatchThenPrint, PartsMovedAndSplitIntoAnotherHatchProcessArePrintedByIt)
{
    const Pattern drawn{0.01, 0, 50, 50, 50};
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch split"), {drawn}));
    const std::map<QString, Hatched> asDrawn = m.asShown();

    // The left rectangle moved right by the keys.
    const QRectF left = parts().at("left").box;
    m.choose({left.left() + 0.05, left.center().y()});
    for (int i = 0; i < 20; ++i)
        m.key(Qt::Key_Right);
    const QTransform moved = QTransform::fromTranslate(20 / m.pixel, 0);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left() - moved.mapRect(left).left())
                          < 0.02,
                      5000)
        << "the part is not where the keys put it: " << m.info->property("selectionRectInInches").toRectF().left();

    // A process of the right rectangle, its pattern typed anew.
    const QRectF right = parts().at("right").box;
    m.choose(right.center());
    QQuickItem *plus = named("selectionButton", m.dialog);
    ASSERT_TRUE(plus);
    ASSERT_EVENTUALLY(plus->isEnabled(), 5000);
    click(plus);
    ASSERT_EVENTUALLY(m.count() == 2, 5000) << "no process made of the selection";
    const int split = m.rowOf(QStringLiteral("right"));
    ASSERT_GE(split, 0);
    EXPECT_EQ(m.partsOf(split), std::set<QString>{"right"});
    EXPECT_EQ(describe(m.patternsStored(split).at(0)), describe(drawn)) << "the new process's pattern";
    const Pattern retyped{0.03, 90, 80, 25, 46};
    ASSERT_NO_FATAL_FAILURE(m.typePattern(split, 0, retyped));

    // The frame moved into the new process.
    previewPage(m);
    const QString to = m.model()->dataAtIndex(split, QStringLiteral("processName")).toString();
    const Part &frame = parts().at("frame");
    const QPointF onFrame(frame.box.left() + 0.1, frame.box.center().y());
    m.choose(onFrame);
    ASSERT_TRUE(chooseInTheContextMenu(m.at(onFrame).toPoint(), QStringLiteral("Move Items to Process"), to))
        << "the context menu offers no move to " << to.toStdString();
    ASSERT_EVENTUALLY(m.rowOf(QStringLiteral("frame")) == m.rowOf(QStringLiteral("right")), 5000)
        << "the frame is not moved";

    const std::map<QString, Hatched> after{{"left", {{drawn}, moved}},
                                           {"right", {{retyped}, {}}},
                                           {"frame", {{retyped}, {}}}};
    {
        SCOPED_TRACE("after the steps");
        const QByteArray file = m.print();
        expectHatched(file, after);
        expectHatched(file, m.asShown({{"left", moved}}));
    }
    m.undoAll();
    ASSERT_EVENTUALLY(m.count() == 1, 5000) << "the split is not undone";
    {
        SCOPED_TRACE("undone");
        expectHatched(m.print(), asDrawn);
    }
    m.redoAll();
    ASSERT_EVENTUALLY(m.count() == 2 && m.rowOf(QStringLiteral("frame")) == m.rowOf(QStringLiteral("right")), 5000);
    {
        SCOPED_TRACE("redone");
        expectHatched(m.print(), after);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    ASSERT_NO_FATAL_FAILURE(m.expectEditorsShowTheStoredPatterns());
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectHatched(m.print(), after);
    }
}

namespace {

QObject *units()
{
    return root()->window() ? qvariant_cast<QObject *>(window().view()->rootContext()->contextProperty("unitHandler"))
                            : nullptr;
}

// An edit of a pattern's other fields on the Processes page, of a process
// whose two patterns came stored, and the patterns the process then holds.
struct FieldEdit {
    const char *name;
    std::function<void(HatchOnTheGalvo &)> take;
    std::vector<Pattern> after;
    int unitType = 0; // the operator's unit of length: 0 inches, 2 millimetres
};

} // namespace

// A hatch process of two stored patterns, one of its fields changed as the
// operator changes it: the spacing typed in millimetres, an angle typed
// and left without Return, a style clicked on or back, the passes typed,
// the second pattern switched off or deleted. The machine hatches the parts
// by the patterns as the process then holds them; so too in the job saved,
// closed and opened again, whose page shows them in the operator's unit.
TEST_F(HatchThenPrint, APatternsOtherFieldsChangedOnTheProcessesPageArePrinted)
{
    const Pattern one{0.02, 0, 60, 40, 26}, two{0.025, 90, 30, 70, 41};
    const auto withPasses = [](Pattern p, int passes) {
        p.passes = passes;
        return p;
    };
    const auto withStyle = [](Pattern p, int style) {
        p.style = style;
        return p;
    };
    const auto off = [](Pattern p) {
        p.enabled = false;
        return p;
    };
    const std::vector<FieldEdit> edits{
        {"the spacing typed in millimetres",
         [](HatchOnTheGalvo &m) {
             ASSERT_EQ(units()->property("unitMultiply").toDouble(), 25.4);
             QQuickItem *fields = m.patternEditor(0, 1);
             ASSERT_TRUE(fields);
             m.inView(named("spacingField", fields));
             typeInto(fields, "spacingField", QStringLiteral("0.889"));
         },
         {one, {0.035, 90, 30, 70, 41}},
         2},
        {"the angle typed and left by a click on the preview's tab",
         [](HatchOnTheGalvo &m) {
             QQuickItem *fields = m.patternEditor(0, 0);
             ASSERT_TRUE(fields);
             click(m.inView(named("angleField", fields)));
             QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
             for (const char c : {'6', '0'})
                 QTest::keyClick(view(), c);
             previewPage(m);
         },
         {{0.02, 60, 60, 40, 26}, two}},
        {"the first pattern's style clicked on to one way",
         [](HatchOnTheGalvo &m) {
             QQuickItem *fields = m.patternEditor(0, 0);
             ASSERT_TRUE(fields);
             driver().click(m.inView(named("styleButton", fields)));
         },
         {withStyle(one, 3), two}},
        {"the second pattern's style clicked back twice, to the outline",
         [](HatchOnTheGalvo &m) {
             QQuickItem *fields = m.patternEditor(0, 1);
             ASSERT_TRUE(fields);
             QQuickItem *button = m.inView(named("styleButton", fields));
             ASSERT_TRUE(button);
             // Back past the connected sweep.
             for (int i = 0; i < 2; ++i)
                 QTest::mouseClick(view(), Qt::RightButton, Qt::NoModifier, centreOf(button));
         },
         {one, withStyle(two, 0)}},
        {"the passes typed",
         [](HatchOnTheGalvo &m) {
             QQuickItem *fields = m.patternEditor(0, 0);
             ASSERT_TRUE(fields);
             m.inView(named("passesField", fields));
             typeInto(fields, "passesField", QStringLiteral("2"));
         },
         {withPasses(one, 2), two}},
        {"the second pattern switched off",
         [](HatchOnTheGalvo &m) {
             QQuickItem *fields = m.patternEditor(0, 1);
             ASSERT_TRUE(fields);
             QQuickItem *entry = fields->parentItem();
             driver().click(m.inView(named("enableSwitch", entry)));
         },
         {one, off(two)}},
        {"the second pattern deleted",
         [](HatchOnTheGalvo &m) {
             QQuickItem *fields = m.patternEditor(0, 1);
             ASSERT_TRUE(fields);
             driver().click(m.inView(named("deleteButton", fields->parentItem())));
         },
         {one}},
    };
    for (const FieldEdit &edit : edits) {
        SCOPED_TRACE(edit.name);
        const OperatorUnit unit(edit.unitType);
        HatchOnTheGalvo m;
        ASSERT_NO_FATAL_FAILURE(
            m.openWithOneProcess(QStringLiteral("Hatch fields, ") + QLatin1String(edit.name), {one, two}));
        ASSERT_NO_FATAL_FAILURE(edit.take(m));
        ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(edit.after), 5000)
            << "the process holds " << describe(m.patternsStored(0));
        m.expectPrintedAndSaved(allBy(edit.after), "changed");
        ASSERT_NO_FATAL_FAILURE(m.expectEditorsShowTheStoredPatterns());
    }
}

// The hatch process split by colour on the Processes page: the red
// rectangle's process keeps the pattern, which is then typed anew; the
// machine hatches the black parts by the first process and the red one by
// its own. Undone, the job prints as it came; redone, as split; saved,
// closed and opened again, the same.
TEST_F(HatchThenPrint, AHatchProcessSplitByColourPrintsEachColourByItsProcess)
{
    const Pattern drawn{0.015, 45, 50, 50, 50};
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch colours"), {drawn}));
    const std::map<QString, Hatched> asDrawn = m.asShown();
    ASSERT_TRUE(chooseProcess(m, 0));
    QQuickItem *split = named("splitColorButton", named("processesPage", m.dialog));
    ASSERT_TRUE(split);
    driver().click(split);
    ASSERT_EVENTUALLY(m.count() == 2, 5000) << "the process is not split";
    const int red = m.rowOf(QStringLiteral("right"));
    ASSERT_GE(red, 0);
    EXPECT_EQ(m.partsOf(red), std::set<QString>{"right"});
    EXPECT_EQ(describe(m.patternsStored(red)), describe(std::vector<Pattern>{drawn})) << "the red process's patterns";
    const Pattern retyped{0.025, 135, 70, 30, 61};
    ASSERT_NO_FATAL_FAILURE(m.typePattern(red, 0, retyped));
    const std::map<QString, Hatched> splitUp{
        {"left", {{drawn}, {}}}, {"right", {{retyped}, {}}}, {"frame", {{drawn}, {}}}};
    {
        SCOPED_TRACE("split");
        expectHatched(m.print(), splitUp);
    }
    m.undoAll();
    ASSERT_EVENTUALLY(m.count() == 1, 5000) << "the split is not undone";
    {
        SCOPED_TRACE("undone");
        expectHatched(m.print(), asDrawn);
    }
    m.redoAll();
    ASSERT_EVENTUALLY(m.count() == 2, 5000) << "the split is not redone";
    {
        SCOPED_TRACE("redone");
        expectHatched(m.print(), splitUp);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectHatched(m.print(), splitUp);
    }
}

namespace {

// The transform that takes the drawn box to the shown one (a scale and a
// move).
QTransform boxToBox(const QRectF &from, const QRectF &to)
{
    const double sx = to.width() / from.width(), sy = to.height() / from.height();
    return QTransform(sx, 0, 0, sy, to.left() - from.left() * sx, to.top() - from.top() * sy);
}

} // namespace

// The left rectangle stretched and the frame shrunk by their widths typed
// in the preview's tools: the machine hatches each where the dialog shows
// it, filled whole (the frame's hole left open) at the pattern's spacing,
// not at a spacing stretched or shrunk with the part. Undone, as drawn;
// redone, as sized; saved, closed and opened again, the same.
TEST_F(HatchThenPrint, PartsSizedByTheirTypedWidthsAreHatchedAtThePatternsSpacing)
{
    const Pattern drawn{0.02, 60, 50, 50, 50};
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch sized"), {drawn}));
    std::map<QString, QTransform> sized;
    for (const auto &[id, width, grip] : {std::tuple<const char *, double, QPointF>{"left", 1.8, {0.45, 0.85}},
                                          {"frame", 1.5, {0.85, 2.8}}}) {
        SCOPED_TRACE(id);
        const QRectF box = parts().at(QString::fromLatin1(id)).box;
        m.choose(grip);
        ASSERT_EVENTUALLY(m.info->property("selectionRectInInches").toRectF().intersects(box), 5000) << "not chosen";
        const QRectF before = m.info->property("selectionRectInInches").toRectF();
        ASSERT_NEAR(before.width(), box.width(), 0.01);
        m.type("widthField", width);
        QRectF shown;
        ASSERT_EVENTUALLY(std::abs((shown = m.info->property("selectionRectInInches").toRectF()).width() - width) < 0.01,
                          5000)
            << "the typed width sized nothing: " << shown.width();
        sized[QString::fromLatin1(id)] = boxToBox(box, shown);
        ASSERT_NO_FATAL_FAILURE(m.deselect());
    }
    expectHatched(m.print(), m.asShown(sized));
    m.undoAll();
    {
        SCOPED_TRACE("undone");
        expectHatched(m.print(), allBy({drawn}));
    }
    m.redoAll();
    {
        SCOPED_TRACE("redone");
        expectHatched(m.print(), m.asShown(sized));
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    SCOPED_TRACE("saved, closed and opened again");
    expectHatched(m.print(), m.asShown(sized));
}

// The pattern typed on the open process card of the preview, then its
// passes typed on the Processes page: the process keeps both, the card
// shows the page's change, and the machine gets both; so too in the job
// saved, closed and opened again.
TEST_F(HatchThenPrint, APatternTypedOnThePreviewsCardAndOnTheProcessesPageKeepsBoth)
{
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch card"), {Pattern()}));
    previewPage(m);
    QQuickItem *cards = named("processList", named("processArea", m.dialog));
    ASSERT_TRUE(cards);
    ASSERT_EVENTUALLY(cards->property("currentIndex").toInt() == 0, 5000) << "the only process's card is not open";
    Pattern typed{0.015, 105, 45, 60, 56};
    ASSERT_NO_FATAL_FAILURE(typeFields(patternFieldsIn(cards, 0), typed,
                                       [&](QQuickItem *i) { return m.inView(i, cards); }));
    ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(std::vector<Pattern>{typed}), 5000)
        << "the process holds " << describe(m.patternsStored(0));
    QQuickItem *fields = m.patternEditor(0, 0);
    ASSERT_TRUE(fields);
    m.inView(named("passesField", fields));
    typeInto(fields, "passesField", QStringLiteral("2"));
    typed.passes = 2;
    ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(std::vector<Pattern>{typed}), 5000)
        << "the process holds " << describe(m.patternsStored(0));
    previewPage(m);
    QQuickItem *onTheCard = patternFieldsIn(cards, 0);
    ASSERT_TRUE(onTheCard);
    EXPECT_TRUE(QTest::qWaitFor([&] { return onTheCard->property("passes").toInt() == 2; }, 5000))
        << "the card shows " << onTheCard->property("passes").toInt() << " passes";
    EXPECT_EQ(describe(m.patternsStored(0)), describe(std::vector<Pattern>{typed})) << "the card's pattern came back";
    m.expectPrintedAndSaved(allBy({typed}), "typed on the card and on the page");
}

// The only pattern of a hatch process deleted: the list gives the process
// a pattern of the machine's defaults at once, which the page shows and the
// machine hatches every part with; so too in the job saved, closed and
// opened again.
TEST_F(HatchThenPrint, TheOnlyPatternDeletedLeavesTheProcessAPatternOfTheDefaults)
{
    const Pattern drawn{0.03, 20, 15, 85, 6};
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch default"), {drawn}));
    QQuickItem *fields = m.patternEditor(0, 0);
    ASSERT_TRUE(fields);
    driver().click(m.inView(named("deleteButton", fields->parentItem())));
    ASSERT_EVENTUALLY(m.patternsStored(0).size() == 1 && describe(m.patternsStored(0)[0]) != describe(drawn), 5000)
        << "the process holds " << describe(m.patternsStored(0));
    const std::vector<Pattern> defaults = m.patternsStored(0);
    EXPECT_TRUE(defaults[0].enabled) << describe(defaults);
    ASSERT_NO_FATAL_FAILURE(m.expectEditorsShowTheStoredPatterns());
    m.expectPrintedAndSaved(allBy(defaults), "deleted");
    EXPECT_EQ(describe(m.patternsStored(0)), describe(defaults)) << "opened again";
}

// Three patterns of a hatch process: the first deleted by its Delete
// button, then the new first moved down by its Move Down button. Each entry
// of the list shows the pattern in its place (name and fields), and the
// machine hatches every part with the patterns left, as ordered.
TEST_F(HatchThenPrint, PatternsDeletedAndMovedAboveOthersAreEachShownInTheirOwnEntry)
{
    const Pattern first{0.03, 10, 20, 30, 11}, second{0.02, 60, 40, 50, 21}, third{0.04, 120, 60, 70, 31};
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch reordered"), {first, second, third}));
    const auto expectEntries = [&](const std::vector<Pattern> &patterns, const QStringList &names) {
        ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(patterns), 5000)
            << "the process holds " << describe(m.patternsStored(0));
        ASSERT_TRUE(m.patternEditor(0, 0));
        QQuickItem *view = named("hatchView", named("hatchingList", named("processesPage", m.dialog)));
        ASSERT_TRUE(view);
        // The entries the list lays out once the change has reached it.
        const auto shown = [&] {
            QStringList texts;
            for (int i = 0; i < view->property("count").toInt(); ++i) {
                QQuickItem *entry = nullptr;
                QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
                QQuickItem *name = entry && entry->isVisible() ? named("nameField", entry) : nullptr;
                texts << (name ? name->property("text").toString() : QStringLiteral("(none)"));
            }
            return texts;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == names; }, 5000))
            << "the entries show " << shown().join(", ").toStdString();
        ASSERT_NO_FATAL_FAILURE(m.expectEditorsShowTheStoredPatterns());
    };
    QQuickItem *fields = m.patternEditor(0, 0);
    ASSERT_TRUE(fields);
    driver().click(m.inView(named("deleteButton", fields->parentItem())));
    ASSERT_NO_FATAL_FAILURE(expectEntries({second, third}, {QStringLiteral("p2"), QStringLiteral("p3")}));
    ASSERT_TRUE(fields = m.patternEditor(0, 0));
    driver().click(m.inView(named("moveDownButton", fields->parentItem())));
    ASSERT_NO_FATAL_FAILURE(expectEntries({third, second}, {QStringLiteral("p3"), QStringLiteral("p2")}));
    expectHatched(m.print(), allBy({third, second}));
}

// The galvo with a fiber source that has waveforms: the pattern's waveform
// set on the Processes page by its slider, as the other laser values are,
// reaches the machine in the pattern's header; so too in the job saved,
// closed and opened again.
TEST_F(HatchThenPrint, AWaveformSetForAPatternOnAWaveformSourceIsPrinted)
{
    struct OnAWaveformSource : HatchOnTheGalvo {
        OnAWaveformSource()
        {
            make(Machine::SORVEK_GALVO_K700, {{"Fiber", "30*JPT"}});
        }
    } m;
    ASSERT_TRUE(Machines::inst().currentMachine()->anyLaserWaveform());
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch waveform"), {Pattern()}));
    QQuickItem *fields = m.patternEditor(0, 0);
    ASSERT_TRUE(fields);
    ASSERT_NO_FATAL_FAILURE(slide(fields, "Wave", 7));
    Pattern waved;
    waved.pulse = 7;
    ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(std::vector<Pattern>{waved}), 5000)
        << "the process holds " << describe(m.patternsStored(0));
    m.expectPrintedAndSaved(allBy({waved}), "waveform set");
}

namespace {

// The hatch list of the job's one process as the database file holds it,
// read by the sqlite3 program.
QString hatchesInTheFile(const QString &job)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"), DBMain::inst().database().databaseName(),
                  QStringLiteral("SELECT s.ProcessSettings FROM Settings s JOIN Jobs j ON j.SettingsID = s.ID "
                                 "WHERE j.Name = '%1';")
                      .arg(job)});
    EXPECT_TRUE(sqlite.waitForFinished(10000));
    EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    QXmlStreamReader reader(QString::fromUtf8(sqlite.readAllStandardOutput()));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("process"))
            return reader.attributes().value(QLatin1String("hatches")).toString();
    return QString();
}

// The field of a pattern's fields taken again as it shows: clicked, Return.
void takeAgain(HatchOnTheGalvo &m, QQuickItem *fields, const char *field)
{
    QQuickItem *f = m.inView(named(field, fields));
    ASSERT_TRUE(f) << field;
    click(f);
    ASSERT_EVENTUALLY(f->hasActiveFocus(), 5000) << field;
    QTest::keyClick(view(), Qt::Key_Return);
}

} // namespace

// A pattern's spacing typed in millimetres, then the operator's unit
// switched (to inches, to centimetres) with the dialog open: the field
// shows the spacing in each unit, and taken again as it shows (clicked,
// Return) it keeps the length typed rather than the figure of the unit
// before. The machine hatches at that spacing; so too in the job saved
// (the database file holds it), closed and opened again.
TEST_F(HatchThenPrint, ASpacingTypedInMillimetresKeepsItsLengthThroughAUnitSwitch)
{
    const OperatorUnit unit(2);
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch units switched"), {{0.02, 0, 60, 40, 26}}));
    QQuickItem *fields = m.patternEditor(0, 0);
    ASSERT_TRUE(fields);
    m.inView(named("spacingField", fields));
    typeInto(fields, "spacingField", QStringLiteral("0.889"));
    const Pattern typed{0.035, 0, 60, 40, 26};
    ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(std::vector<Pattern>{typed}), 5000)
        << "the process holds " << describe(m.patternsStored(0));
    for (const int type : {0, 1}) {
        SCOPED_TRACE("unit " + std::to_string(type));
        unit.units->setProperty("unitType", type);
        EXPECT_EQ(named("spacingField", fields)->property("text").toString().toStdString(),
                  QLocale().toString(0.035 * unit.multiply(), 'f', 5).toStdString());
        ASSERT_NO_FATAL_FAILURE(takeAgain(m, fields, "spacingField"));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return describe(m.patternsStored(0)) == describe(std::vector<Pattern>{typed}); }, 2000))
            << "the process holds " << describe(m.patternsStored(0));
    }
    m.expectPrintedAndSaved(allBy({typed}), "the unit switched");
    EXPECT_EQ(describe(patternsOf(hatchesInTheFile(m.name))), describe(std::vector<Pattern>{typed}));
}

namespace {

// A hatch process of every part holding that stored hatch list as it is.
QString processHolding(const QString &hatches)
{
    return QStringLiteral("<list><process processName=\"H\" processType=\"4\" laserType=\"1\" optimizeHatching=\"0\" "
                          "hatches=\"%1\"><objects><processPage page=\"0\"><object id=\"left\"/><object "
                          "id=\"right\"/><object id=\"frame\"/></processPage></objects></process></list>")
        .arg(hatches.toHtmlEscaped());
}

} // namespace

// Hatch lists stored as the print takes them but not as the dialog writes
// them: with other capitals ("Hatch", "HATCH", "Spacing"), or broken off
// (a pattern's element left open when the list closes). The dialog shows
// and prints the patterns as stored (not a pattern of the defaults in
// their place, nor without the pattern left open), and the passes of the
// first typed keep the others; so too in the job saved (the database file
// holds them), closed and opened again.
TEST_F(HatchThenPrint, AHatchListStoredInAnotherFormIsShownAndPrintedAsStored)
{
    const Pattern one{0.02, 30, 60, 40, 26}, two{0.025, 120, 35, 80, 41};
    const std::vector<std::pair<const char *, QString>> lists{
        {"other capitals",
         "<list><Hatch Name=\"p1\" Style=\"2\" HatchEnabled=\"1\" Spacing=\"0.02\" Angle=\"30\" Passes=\"1\" "
         "Speed=\"40\" Power=\"60\" Frequency=\"26\" Pulse=\"0\"/><HATCH name=\"p2\" style=\"2\" "
         "hatchenabled=\"1\" spacing=\"0.025\" angle=\"120\" passes=\"1\" speed=\"80\" power=\"35\" "
         "frequency=\"41\" pulse=\"0\"/></list>"},
        {"broken off",
         "<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.02\" angle=\"30\" passes=\"1\" "
         "speed=\"40\" power=\"60\" frequency=\"26\" pulse=\"0\"/><hatch name=\"p2\" style=\"2\" "
         "hatchEnabled=\"1\" spacing=\"0.025\" angle=\"120\" passes=\"1\" speed=\"80\" power=\"35\" "
         "frequency=\"41\" pulse=\"0\"></list>"},
    };
    for (const auto &[form, stored] : lists) {
        SCOPED_TRACE(form);
        HatchOnTheGalvo m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Hatch stored, ") + QLatin1String(form), drawing(),
                                       processHolding(stored)));
        {
            SCOPED_TRACE("as stored");
            expectHatched(m.print(), allBy({one, two}));
        }
        QQuickItem *fields = m.patternEditor(0, 0);
        ASSERT_TRUE(fields);
        m.inView(named("passesField", fields));
        typeInto(fields, "passesField", QStringLiteral("2"));
        Pattern twice = one;
        twice.passes = 2;
        ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(std::vector<Pattern>{twice, two}), 5000)
            << "the process holds " << describe(m.patternsStored(0));
        m.expectPrintedAndSaved(allBy({twice, two}), "the passes typed");
        ASSERT_NO_FATAL_FAILURE(m.expectEditorsShowTheStoredPatterns());
        EXPECT_EQ(describe(patternsOf(hatchesInTheFile(m.name))), describe(std::vector<Pattern>{twice, two}));
    }
}

// A hatch list stored with a style that names no pattern kind (7): the
// page shows the pattern as a sweep, and once its passes are typed the
// machine hatches it as one (not dropped for a style it does not know); so
// too in the job saved (the database file holds it), closed and opened
// again.
TEST_F(HatchThenPrint, AStoredStyleOfNoPatternKindIsShownAndPrintedAsASweep)
{
    const QString stored = QStringLiteral(
        "<list><hatch name=\"p1\" style=\"7\" hatchEnabled=\"1\" spacing=\"0.02\" angle=\"30\" passes=\"1\" "
        "speed=\"40\" power=\"60\" frequency=\"26\" pulse=\"0\"/><hatch name=\"p2\" style=\"2\" hatchEnabled=\"1\" "
        "spacing=\"0.025\" angle=\"120\" passes=\"1\" speed=\"80\" power=\"35\" frequency=\"41\" pulse=\"0\"/></list>");
    const Pattern two{0.025, 120, 35, 80, 41};
    Pattern twice{0.02, 30, 60, 40, 26};
    twice.passes = 2;
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Hatch of style 7"), drawing(), processHolding(stored)));
    QQuickItem *fields = m.patternEditor(0, 0);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->property("style").toInt(), 2) << "the page shows no sweep";
    m.inView(named("passesField", fields));
    typeInto(fields, "passesField", QStringLiteral("2"));
    ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(std::vector<Pattern>{twice, two}), 5000)
        << "the process holds " << describe(m.patternsStored(0));
    m.expectPrintedAndSaved(allBy({twice, two}), "the passes typed");
    EXPECT_EQ(describe(patternsOf(hatchesInTheFile(m.name))), describe(std::vector<Pattern>{twice, two}));
}

// Hatch lists of older forms, printed without an edit: a pattern stored
// without its laser values, one without a style and one of a style that
// names no pattern kind. The machine hatches each as the Processes page
// shows it: the page's power, speed, frequency and waveform, a sweep.
TEST_F(HatchThenPrint, APatternStoredWithoutItsValuesOrStyleIsPrintedAsThePageShowsIt)
{
    const QString stored = QStringLiteral(
        "<list><hatch name=\"p1\" style=\"3\" hatchEnabled=\"1\" spacing=\"0.02\" angle=\"30\" passes=\"1\"/>"
        "<hatch name=\"p2\" hatchEnabled=\"1\" spacing=\"0.025\" angle=\"120\" passes=\"1\" speed=\"80\" "
        "power=\"35\" frequency=\"41\" pulse=\"0\"/><hatch name=\"p3\" style=\"7\" hatchEnabled=\"1\" "
        "spacing=\"0.03\" angle=\"60\" passes=\"1\" speed=\"20\" power=\"70\" frequency=\"30\" pulse=\"0\"/></list>");
    Pattern one{0.02, 30, 100, 100, 1};
    one.style = 3;
    one.pulse = 10;
    const Pattern two{0.025, 120, 35, 80, 41}, three{0.03, 60, 70, 20, 30};
    const std::vector<Pattern> shown{one, two, three};
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Hatch of an older form"), drawing(), processHolding(stored)));
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("pattern " + std::to_string(i));
        QQuickItem *fields = m.patternEditor(0, int(i));
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->property("style").toInt(), shown[i].style) << "the page's style";
        for (const auto &[title, value] : {std::pair<const char *, int>{"Power", shown[i].power},
                                           {"Speed", shown[i].speed}, {"Frequency", shown[i].frequency}}) {
            QQuickItem *row = titled(named("hatchLaserValues", fields), QString::fromLatin1(title));
            QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
            ASSERT_TRUE(control) << title;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return std::lround(control->property("value").toDouble()) == value; }, 5000))
                << title << ": the page shows " << control->property("value").toDouble();
        }
    }
    expectHatched(m.print(), allBy(shown));
}

// An angle array made on the Processes page by its drop-down entry, from
// 350 degrees by 40 (the second pattern past a whole turn, at 390), and the
// fields of that pattern then taken again as they show (clicked, Return):
// each keeps its angle, and the machine hatches along the first pattern
// and the two of the array (350 and 390 degrees, 10 and 150 from the
// x axis downwards); so too in the job saved, closed and opened again.
TEST_F(HatchThenPrint, AnAngleArrayPastAWholeTurnKeepsItsAnglesWhenItsFieldsAreTakenAgain)
{
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.openWithOneProcess(QStringLiteral("Hatch array turned"), {{0.05, 0, 60, 40, 26}}));
    ASSERT_TRUE(m.patternEditor(0, 0));
    QQuickItem *more = named("hatchMoreCombo", named("hatchingList", named("processesPage", m.dialog)));
    ASSERT_TRUE(more);
    click(m.inView(more));
    QQuickItem *entry = nullptr;
    ASSERT_EVENTUALLY((entry = firstItem(view()->contentItem(),
                                         [](QQuickItem *i) {
                                             return i->inherits("QQuickItemDelegate") && i->isVisible()
                                                    && i->property("text").toString() == "Hatch Angle Array";
                                         }))
                          != nullptr,
                      5000)
        << "no angle array in the drop-down";
    click(entry);
    ASSERT_EVENTUALLY(frame()->property("secondaryDialog").toInt() == int(DialogTypes::DialogNewHatchAngleArray), 5000);
    QQuickItem *area = named("secondaryArea", qobject_cast<QQuickItem *>(frame()));
    ASSERT_TRUE(area);
    for (const auto &[name, text] : {std::pair<const char *, QString>{"startField", "350"},
                                     {"incrementField", "40"},
                                     {"countField", "2"}}) {
        QQuickItem *field = nullptr;
        ASSERT_EVENTUALLY((field = named(name, area)) && field->isVisible(), 5000) << name;
        click(field);
        QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(view(), c.toLatin1());
    }
    QQuickItem *save = named("saveButton", area);
    ASSERT_TRUE(save && save->isEnabled());
    click(save);
    ASSERT_EVENTUALLY(frame()->property("secondaryDialog").toInt() == 0, 5000);
    const std::vector<Pattern> made{{0.05, 0, 60, 40, 26}, {0.05, 350, 60, 40, 26}, {0.05, 390, 60, 40, 26}};
    ASSERT_EVENTUALLY(describe(m.patternsStored(0)) == describe(made), 5000)
        << "the process holds " << describe(m.patternsStored(0));
    for (int pattern : {1, 2}) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        QQuickItem *fields = m.patternEditor(0, pattern);
        ASSERT_TRUE(fields);
        for (const char *field : {"angleField", "spacingField", "passesField"})
            ASSERT_NO_FATAL_FAILURE(takeAgain(m, fields, field));
        EXPECT_TRUE(QTest::qWaitFor([&] { return describe(m.patternsStored(0)) == describe(made); }, 2000))
            << "the process holds " << describe(m.patternsStored(0));
    }
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved, closed and opened again" : "taken again");
        if (saved) {
            ASSERT_NO_FATAL_FAILURE(m.save(true));
        }
        const QByteArray file = m.print();
        ASSERT_FALSE(file.isEmpty());
        EXPECT_EQ(PrintFileDecoder::strokeDirections(PrintFileDecoder::decode(file)), (std::set<int>{0, 10, 150}));
        const std::vector<double> angles = PrintFileDecoder::valuesOf(PrintFileDecoder::decode(file), "HA");
        EXPECT_EQ(std::set<double>(angles.begin(), angles.end()), (std::set<double>{0, 350, 390}));
    }
    EXPECT_EQ(describe(patternsOf(hatchesInTheFile(m.name))), describe(made));
}

// Patterns stored with a speed or power below the least the machine runs
// (0 and -5, as another program wrote them, and a speed of 0.001 below its
// least of 0.01): the machine hatches them at the defaults of a hatch, and
// the Processes page shows those, not the values it does not run. The
// stored values stay until the operator moves the row, and the job does not
// count as changed.
TEST_F(HatchThenPrint, AValueStoredBelowTheLeastIsShownAsTheMachineRunsIt)
{
    const QString stored = QStringLiteral(
        "<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.02\" angle=\"30\" passes=\"1\" "
        "speed=\"0\" power=\"-5\" frequency=\"26\" pulse=\"0\"/><hatch name=\"p2\" style=\"2\" hatchEnabled=\"1\" "
        "spacing=\"0.025\" angle=\"120\" passes=\"1\" speed=\"0.001\" power=\"35\" frequency=\"41\" pulse=\"0\"/>"
        "</list>");
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Hatch of speed 0"), drawing(), processHolding(stored)));
    // Each row's title and the command of the pattern's header that gives
    // the machine its value.
    const std::vector<std::pair<const char *, QByteArray>> rows{{"Speed", "ZS"}, {"Power", "YP"}};
    std::map<QByteArray, std::vector<double>> shown, runs;
    for (int i = 0; i < 2; ++i) {
        QQuickItem *fields = m.patternEditor(0, i);
        ASSERT_TRUE(fields);
        for (const auto &[title, command] : rows) {
            QQuickItem *row = titled(named("hatchLaserValues", fields), QString::fromLatin1(title));
            QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
            ASSERT_TRUE(control) << title;
            ASSERT_EVENTUALLY(control->property("hasSetValue").toBool(), 5000);
            shown[command].push_back(control->property("value").toDouble());
        }
    }
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(m.print());
    for (const PrintFileDecoder::Command &c : d.commands)
        if (shown.count(c.name))
            runs[c.name].push_back(c.value);
    for (const auto &[title, command] : rows) {
        SCOPED_TRACE(title);
        ASSERT_EQ(runs[command].size(), 2u) << "the patterns the machine got";
        EXPECT_GE(runs[command][0], 1) << "the machine runs the default, not the stored value";
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(shown[command][i], runs[command][i]) << "pattern " << i << ": the page shows " << shown[command][i];
    }
    const QString kept = m.model()->dataAtIndex(0, QStringLiteral("hatches")).toString();
    for (const char *value : {"speed=\"0\"", "power=\"-5\"", "speed=\"0.001\""})
        EXPECT_TRUE(kept.contains(QLatin1String(value))) << "the stored " << value << " changed: " << kept.toStdString();
    QVariant changed;
    ASSERT_TRUE(QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, changed)));
    EXPECT_FALSE(changed.toBool()) << "the job counts as changed by the operator";
}

// Patterns stored with a speed, power or frequency above the most the
// machine runs (150 %, 135 %, 200 %) and -1 passes, as another program wrote
// them, beside one within its range: the machine gets each at most at its
// limit and a pass at least, the Processes page shows what the machine gets,
// and the values within range reach it as stored.
TEST_F(HatchThenPrint, AValueStoredAboveTheMostIsShownAndSentAtTheMost)
{
    const QString stored = QStringLiteral(
        "<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.02\" angle=\"30\" passes=\"-1\" "
        "speed=\"150\" power=\"135\" frequency=\"200\" pulse=\"0\"/><hatch name=\"p2\" style=\"2\" hatchEnabled=\"1\" "
        "spacing=\"0.025\" angle=\"120\" passes=\"1\" speed=\"42.5\" power=\"35.5\" frequency=\"41.25\" pulse=\"0\"/>"
        "</list>");
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Hatch above the most"), drawing(), processHolding(stored)));
    // Each row's title, the command of the pattern's header that gives the
    // machine its value, and what the machine gets for each pattern.
    struct Row {
        const char *title;
        QByteArray command;
        double first, second;
    };
    const std::vector<Row> rows{{"Speed", "ZS", 100, 42.5}, {"Power", "YP", 100, 35.5}, {"Frequency", "XR", 100, 41.25}};
    std::map<QByteArray, std::vector<double>> shown, runs;
    for (int i = 0; i < 2; ++i) {
        QQuickItem *fields = m.patternEditor(0, i);
        ASSERT_TRUE(fields);
        for (const Row &r : rows) {
            QQuickItem *row = titled(named("hatchLaserValues", fields), QString::fromLatin1(r.title));
            QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
            ASSERT_TRUE(control) << r.title;
            ASSERT_EVENTUALLY(control->property("hasSetValue").toBool(), 5000);
            shown[r.command].push_back(control->property("value").toDouble());
        }
        QQuickItem *passes = named("passesField", fields);
        ASSERT_TRUE(passes);
        shown["HP"].push_back(passes->property("text").toString().toDouble());
    }
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(m.print());
    for (const PrintFileDecoder::Command &c : d.commands)
        if (shown.count(c.name))
            runs[c.name].push_back(c.value);
    // A count of passes below one (-1) is hatched once, and shown and sent so.
    EXPECT_EQ(runs["HP"], (std::vector<double>{1, 1})) << "the passes the machine got";
    EXPECT_EQ(shown["HP"], runs["HP"]) << "the passes the page shows";
    for (const Row &r : rows) {
        SCOPED_TRACE(r.title);
        ASSERT_EQ(runs[r.command].size(), 2u) << "the patterns the machine got";
        EXPECT_EQ(runs[r.command], (std::vector<double>{r.first, r.second})) << "what the machine got";
        EXPECT_EQ(shown[r.command], runs[r.command]) << "what the page shows";
    }
    const QString kept = m.model()->dataAtIndex(0, QStringLiteral("hatches")).toString();
    for (const char *value : {"passes=\"-1\"", "speed=\"150\"", "power=\"135\"", "frequency=\"200\""})
        EXPECT_TRUE(kept.contains(QLatin1String(value))) << "the stored " << value << " changed: " << kept.toStdString();
    QVariant changed;
    ASSERT_TRUE(QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, changed)));
    EXPECT_FALSE(changed.toBool()) << "the job counts as changed by the operator";
}

namespace {

// A galvo of that type, for the cases that differ by the machine.
struct GalvoKind {
    const char *name;
    Machine::MachineType type;
    LaserPairList lasers;
};

void PrintTo(const GalvoKind &k, std::ostream *out)
{
    *out << k.name;
}

class HatchLimitsThenPrint : public HatchThenPrint, public ::testing::WithParamInterface<GalvoKind>
{
};

// What a pattern's fields show, and what its header in the print file
// sends, of spacing (inches), passes, speed, power, frequency and (where the
// source has them) waveform.
struct PatternValues {
    double spacing = -1, passes = -1, speed = -1, power = -1, frequency = -1, wave = -1, angle = -1;
};

std::string describe(const PatternValues &v)
{
    return QStringLiteral("spacing %1 angle %7 passes %2 speed %3 power %4 frequency %5 wave %6")
        .arg(v.spacing, 0, 'g', 6)
        .arg(v.passes)
        .arg(v.speed)
        .arg(v.power)
        .arg(v.frequency)
        .arg(v.wave)
        .arg(v.angle)
        .toStdString();
}

PatternValues patternShownIn(QQuickItem *fields)
{
    PatternValues v;
    if (!fields)
        return v;
    v.spacing = QLocale().toDouble(named("spacingField", fields)->property("text").toString())
                / fields->property("unitMultiply").toDouble();
    v.passes = named("passesField", fields)->property("text").toString().toDouble();
    v.angle = QLocale().toDouble(named("angleField", fields)->property("text").toString().section(QLatin1Char(' '), 0, 0));
    double *rows[] = {&v.speed, &v.power, &v.frequency, &v.wave};
    const char *titles[] = {"Speed", "Power", "Frequency", "Wave"};
    for (int i = 0; i < 4; ++i) {
        QQuickItem *row = titled(named("hatchLaserValues", fields), QString::fromLatin1(titles[i]));
        if (i == 3 && !(row && row->isVisible()))
            break;
        QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
        EXPECT_TRUE(control && QTest::qWaitFor([&] { return control->property("hasSetValue").toBool(); }, 5000))
            << titles[i];
        if (control)
            *rows[i] = control->property("value").toDouble();
    }
    return v;
}

// Each pattern's header of the print file, in order.
std::vector<PatternValues> headersOf(const PrintFileDecoder::Decoded &d)
{
    std::vector<PatternValues> headers;
    static const std::map<QByteArray, double PatternValues::*> fields{{"HS", &PatternValues::spacing},
                                                                      {"HP", &PatternValues::passes},
                                                                      {"ZS", &PatternValues::speed},
                                                                      {"YP", &PatternValues::power},
                                                                      {"XR", &PatternValues::frequency},
                                                                      {"YW", &PatternValues::wave},
                                                                      {"HA", &PatternValues::angle}};
    bool inHeader = false;
    for (const PrintFileDecoder::Command &c : d.commands) {
        if (c.name == "HI") {
            headers.emplace_back();
            inHeader = true;
        } else if (inHeader && fields.count(c.name)) {
            headers.back().*fields.at(c.name) = c.value;
        } else if (c.name != "HT") {
            inHeader = false;
        }
    }
    return headers;
}

// The distance between neighbouring lines of the strokes that run along that
// angle (degrees, y downwards) and are cut at that speed: the median gap of
// their distinct offsets across the angle; -1 with fewer than four lines.
double lineGap(const PrintFileDecoder::Decoded &d, double speed, double angle)
{
    const double a = angle * M_PI / 180;
    const QPointF along(std::cos(a), -std::sin(a)), across(std::sin(a), std::cos(a));
    std::vector<double> offsets;
    for (size_t s = 0; s < d.strokes.size() && s < d.pens.size(); ++s) {
        if (std::abs(d.pens[s].speed - speed) > 1e-6)
            continue;
        for (int i = 1; i < d.strokes[s].size(); ++i) {
            const QLineF l(d.strokes[s][i - 1], d.strokes[s][i]);
            const QPointF v = l.p2() - l.p1();
            if (l.length() > 0.05 && std::abs(QPointF::dotProduct(v, across)) < l.length() * 0.02)
                offsets.push_back(QPointF::dotProduct(l.center(), across));
        }
    }
    std::sort(offsets.begin(), offsets.end());
    std::vector<double> gaps;
    for (size_t i = 1; i < offsets.size(); ++i)
        if (offsets[i] - offsets[i - 1] > 1e-5)
            gaps.push_back(offsets[i] - offsets[i - 1]);
    if (gaps.size() < 3)
        return -1;
    std::nth_element(gaps.begin(), gaps.begin() + long(gaps.size() / 2), gaps.end());
    return gaps[gaps.size() / 2];
}

} // namespace

// Patterns stored with values no field of the Processes page takes, as
// another program wrote them: a spacing of 0, below 0, no number and above
// the most the field takes (an inch), a speed, power and frequency above
// 100 %, passes below one, a waveform beyond the source's and an angle of no
// number, beside a pattern within every range. On each
// kind of galvo the page shows each value as the machine gets it in the
// pattern's header, and the lines of a pattern are hatched that spacing
// apart; the pattern within range reaches the machine as stored. The stored
// values stay until the operator moves the row.
TEST_P(HatchLimitsThenPrint, AValueNoFieldTakesIsShownAsThePatternsHeaderSendsIt)
{
    // Each pattern at a speed of its own, so that its lines are told apart.
    const QString stored = QStringLiteral(
        "<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"0\" angle=\"0\" passes=\"1\" "
        "speed=\"11\" power=\"135\" frequency=\"41\" pulse=\"999\"/>"
        "<hatch name=\"p2\" style=\"2\" hatchEnabled=\"1\" spacing=\"-0.01\" angle=\"90\" passes=\"0\" "
        "speed=\"12\" power=\"35\" frequency=\"200\" pulse=\"-3\"/>"
        "<hatch name=\"p3\" style=\"2\" hatchEnabled=\"1\" spacing=\"nan\" angle=\"45\" passes=\"1\" "
        "speed=\"13\" power=\"35\" frequency=\"41\" pulse=\"0\"/>"
        "<hatch name=\"p4\" style=\"2\" hatchEnabled=\"1\" spacing=\"5\" angle=\"135\" passes=\"1\" "
        "speed=\"14\" power=\"35\" frequency=\"41\" pulse=\"0\"/>"
        "<hatch name=\"p5\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.02\" angle=\"30\" passes=\"2\" "
        "speed=\"15\" power=\"35\" frequency=\"41\" pulse=\"0\"/>"
        "<hatch name=\"p6\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.03\" angle=\"60\" passes=\"1\" "
        "speed=\"150\" power=\"20\" frequency=\"41\" pulse=\"0\"/>"
        "<hatch name=\"p7\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.025\" angle=\"nan\" passes=\"1\" "
        "speed=\"16\" power=\"35\" frequency=\"41\" pulse=\"0\"/></list>");
    HatchOnTheGalvo m(GetParam().type);
    GalvoBench::make(GetParam().type, GetParam().lasers);
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Hatch values no field takes"), drawing(),
                                   QStringLiteral("<list><process processName=\"H\" processType=\"4\" laserType=\"1\" "
                                                  "optimizeHatching=\"0\" hatches=\"%1\"><objects><processPage "
                                                  "page=\"0\"><object id=\"left\"/></processPage></objects>"
                                                  "</process></list>")
                                       .arg(stored.toHtmlEscaped())));
    std::vector<PatternValues> shown;
    for (int i = 0; i < 7; ++i) {
        QQuickItem *fields = m.patternEditor(0, i);
        ASSERT_TRUE(fields) << "pattern " << i;
        shown.push_back(patternShownIn(fields));
    }
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(m.print());
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    std::vector<PatternValues> sent = headersOf(d);
    ASSERT_EQ(sent.size(), 7u) << "the patterns the machine got";
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE("pattern " + std::to_string(i + 1));
        // Without a source of waveforms no row shows the waveform.
        if (shown[i].wave < 0)
            sent[i].wave = -1;
        EXPECT_EQ(describe(shown[i]), describe(sent[i])) << "the page shows, the machine got";
        if (sent[i].wave >= 0) {
            EXPECT_LE(sent[i].wave, Machines::inst().currentMachine()->maxWaveform());
        }
        EXPECT_GE(shown[i].spacing, 0.00001) << "a spacing no field takes";
        EXPECT_LE(shown[i].spacing, 1) << "a spacing no field takes";
        EXPECT_TRUE(std::isfinite(shown[i].angle)) << "an angle no field takes";
        EXPECT_GE(shown[i].passes, 1);
        for (const double v : {shown[i].speed, shown[i].power, shown[i].frequency})
            EXPECT_LE(v, 100);
        // The lines of a pattern whose spacing fits the part many times
        // over stand that spacing apart.
        if (shown[i].spacing < 0.2) {
            EXPECT_NEAR(lineGap(d, sent[i].speed, sent[i].angle), sent[i].spacing, sent[i].spacing * 0.05)
                << "its lines stand at another spacing than its header says";
        }
    }
    // The patterns within range as stored.
    EXPECT_EQ(describe(sent[4]), describe(PatternValues{0.02, 2, 15, 35, 41, sent[4].wave, 30}));
    EXPECT_LE(sent[4].wave, 0) << "the waveform within range as stored";
    EXPECT_EQ(sent[5].power, 20);
    const QString kept = m.model()->dataAtIndex(0, QStringLiteral("hatches")).toString();
    for (const char *value : {"spacing=\"0\"", "spacing=\"-0.01\"", "spacing=\"nan\"", "spacing=\"5\"", "power=\"135\"",
                              "pulse=\"999\"", "pulse=\"-3\"", "angle=\"nan\""})
        EXPECT_TRUE(kept.contains(QLatin1String(value))) << "the stored " << value << " changed: " << kept.toStdString();
    QVariant changed;
    ASSERT_TRUE(QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, changed)));
    EXPECT_FALSE(changed.toBool()) << "the job counts as changed by the operator";
}

INSTANTIATE_TEST_SUITE_P(Galvos, HatchLimitsThenPrint,
                         ::testing::Values(GalvoKind{"GalvoK700", Machine::SORVEK_GALVO_K700, {{"Fiber", "30"}}},
                                           GalvoKind{"GalvoK700Waveforms", Machine::SORVEK_GALVO_K700,
                                                     {{"Fiber", "30*JPT"}}},
                                           GalvoKind{"K5", Machine::GALVO_24, {{"Fiber", "30"}}}),
                         [](const ::testing::TestParamInfo<GalvoKind> &info) { return std::string(info.param.name); });

// A strip 0.2 inch high hatched by a pattern of lines half an inch apart
// (the spacing more than twice its height) beside one of lines 0.02 apart:
// the machine is told the half inch, and the strip gets the one line such a
// spacing leaves room for, through its middle, not lines at the finest pitch
// the machine draws (240 of them); the other pattern's lines stand 0.02
// apart.
TEST_F(HatchThenPrint, APatternWiderSpacedThanItsPartIsNotHatchedAtTheFinestPitch)
{
    const QRectF strip(0.4, 0.4, 2.0, 0.2);
    HatchOnTheGalvo m;
    ASSERT_NO_FATAL_FAILURE(m.open(
        QStringLiteral("Hatch wider than its part"),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 288 288\"><pageSet><page "
        "ignore=\"0\" x=\"0\" y=\"0\">" + rect(strip, "strip") + "</page></pageSet></svg>",
        QStringLiteral("<list><process processName=\"H\" processType=\"4\" laserType=\"1\" optimizeHatching=\"0\" "
                       "hatches=\"%1\"><objects><processPage page=\"0\"><object id=\"strip\"/></processPage></objects>"
                       "</process></list>")
            .arg(QStringLiteral("<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.5\" angle=\"0\" "
                                "passes=\"1\" speed=\"21\" power=\"35\" frequency=\"41\" pulse=\"0\"/><hatch name=\"p2\" "
                                "style=\"2\" hatchEnabled=\"1\" spacing=\"0.02\" angle=\"0\" passes=\"1\" speed=\"22\" "
                                "power=\"35\" frequency=\"41\" pulse=\"0\"/></list>")
                     .toHtmlEscaped())));
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(m.print());
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(PrintFileDecoder::valuesOf(d, "HS"), (std::vector<double>{0.5, 0.02}));
    std::map<long, std::vector<double>> lines; // the height of each, by its speed
    for (size_t s = 0; s < d.strokes.size() && s < d.pens.size(); ++s)
        for (int i = 1; i < d.strokes[s].size(); ++i)
            if (QLineF(d.strokes[s][i - 1], d.strokes[s][i]).length() > 1.0)
                // The galvo counts from the middle of its field.
                lines[std::lround(d.pens[s].speed)].push_back(d.strokes[s][i].y() + 2);
    ASSERT_EQ(lines[21].size(), 1u) << "lines of the pattern half an inch apart across a strip 0.2 inch high";
    EXPECT_NEAR(lines[21][0], strip.center().y(), 0.01) << "the line is not through the strip's middle";
    EXPECT_NEAR(lineGap(d, 22, 0), 0.02, 0.001);
}
