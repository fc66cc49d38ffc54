#pragma once

// Process steps taken in the job edit dialog of the real scene as the
// operator takes them: a drawing of parts of three colours and a hairline,
// the processes the dialog shows, a row of the Processes page chosen, its
// power and speed set by the sliders' keys, a part moved by the display's
// context menu, an undo or redo by its key.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/svg/nodes/snode.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/road/printfiledecoder.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace {
namespace ProcessStepsTest {

using namespace EditSceneTest;
using namespace EditPrintTest;

// The parts of the drawing (9.5 x 9 inches), each in a place of its own:
// filled rectangles of three colours (a second red one in the bottom right
// corner, so that the fitted view shows the whole page; the blue one with an
// outline of its colour, which a cut follows) and an outline drawn with a
// hairline.
inline const std::map<QString, QRectF> &parts()
{
    static const std::map<QString, QRectF> boxes{{"red", {1.0, 1.0, 1.0, 0.5}},
                                                 {"green", {3.0, 1.0, 1.0, 0.5}},
                                                 {"blue", {5.0, 1.0, 1.0, 0.5}},
                                                 {"hair", {1.0, 3.0, 1.0, 0.5}},
                                                 {"still", {8.0, 8.0, 1.0, 0.5}}};
    return boxes;
}

inline QByteArray drawing()
{
    const auto box = [](const char *id) { return parts().at(QString::fromLatin1(id)); };
    return page(rect(box("red"), "red", "fill=\"#ff0000\"") + rect(box("green"), "green", "fill=\"#00ff00\"")
                + rect(box("blue"), "blue", "fill=\"#0000ff\" stroke=\"#0000ff\" stroke-width=\"0.1\"")
                + rect(box("hair"), "hair", "fill=\"none\" stroke=\"#000000\" stroke-width=\"0.072\"")
                + rect(box("still"), "still", "fill=\"#ff0000\""));
}

enum Kind { Engrave = 1, Cut = 2 };

// A process as the dialog is expected to show it: its kind, its parts and,
// where the test knows them, its power and speed (-1 where it does not).
struct Process {
    Kind kind;
    std::set<QString> parts;
    int power = -1;
    int speed = -1;
    // How many times it runs (a cut goes that many times round its parts).
    int passes = 1;
};
using Processes = std::vector<Process>;

// A process list of the job's settings, each process named.
inline QString processXml(const std::vector<std::pair<QString, Process>> &named)
{
    QString xml = QStringLiteral("<list>");
    for (const auto &[name, p] : named) {
        const QString prefix = p.kind == Engrave ? QStringLiteral("raster") : QStringLiteral("vector");
        xml += QStringLiteral("<process processName=\"%1\" processType=\"%2\" passes=\"1\" %3Speed=\"%4\" "
                              "%3Power=\"%5\"><objects><processPage page=\"0\">")
                   .arg(name)
                   .arg(int(p.kind))
                   .arg(prefix)
                   .arg(p.speed)
                   .arg(p.power);
        for (const QString &id : p.parts)
            xml += QStringLiteral("<object id=\"%1\"/>").arg(id);
        xml += QStringLiteral("</processPage></objects></process>");
    }
    return xml + QStringLiteral("</list>");
}

inline Processes unnamed(const std::vector<std::pair<QString, Process>> &named)
{
    Processes list;
    for (const auto &entry : named)
        list.push_back(entry.second);
    return list;
}

inline std::string describe(const Processes &list)
{
    std::string text;
    for (const Process &p : list) {
        text += p.kind == Engrave ? "engrave {" : p.kind == Cut ? "cut {" : "off {";
        for (const QString &id : p.parts)
            text += " " + id.toStdString();
        text += " } " + std::to_string(p.power) + "/" + std::to_string(p.speed) + "; ";
    }
    return text;
}

// The entry of that text in the open list of a combo clicked, as the
// operator clicks it; false when the list shows none.
inline bool clickPopupEntry(const QString &text)
{
    QQuickItem *entry = firstItem(view()->contentItem(), [&](QQuickItem *i) {
        if (!i->inherits("QQuickItemDelegate") || !i->isVisible())
            return false;
        auto *content = i->property("contentItem").value<QQuickItem *>();
        return content && content->property("text").toString() == text;
    });
    if (!entry)
        return false;
    click(entry);
    return true;
}

// A process list step by step in the job edit dialog of the real scene,
// printed through the dashboard.
struct ProcessSteps : EditAndPrint
{
    QmlProcessModel *model() const
    {
        return dialog ? qobject_cast<QmlProcessModel *>(dialog->property("processModel").value<QObject *>()) : nullptr;
    }
    QVariant value(int row, const QString &key) const
    {
        return model() ? model()->dataAtIndex(row, key) : QVariant();
    }
    // What the dialog shows: each process's kind, the parts it holds, its
    // power and speed.
    Processes shown() const
    {
        Processes list;
        QmlProcessModel *processes = model();
        for (int i = 0; processes && i < processes->count(); ++i) {
            const int type = value(i, QStringLiteral("processType")).toInt();
            const QString prefix = type == Engrave ? QStringLiteral("raster") : QStringLiteral("vector");
            Process p{Kind(type), {}, int(std::lround(value(i, prefix + "Power").toDouble())),
                      int(std::lround(value(i, prefix + "Speed").toDouble())),
                      std::max(1, value(i, QStringLiteral("passes")).toInt())};
            if (const std::shared_ptr<QmlStructureProcess> row = processes->processAt(i))
                for (SNode *node : row->svgNodes(0))
                    p.parts.insert(node->getId());
            list.push_back(p);
        }
        return list;
    }
    // The row of the process that shows that part; -1 if none.
    int rowOf(const QString &part) const
    {
        const Processes list = shown();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].parts.count(part))
                return int(i);
        return -1;
    }
    void showProcessesPage()
    {
        dialog->setProperty("currentEditTab", 1);
    }
    QQuickItem *processesPage() const
    {
        return named("processesPage", dialog);
    }
    // The row clicked on the Processes page, the list scrolled to it first
    // (two rows fit).
    void chooseRow(int row)
    {
        showProcessesPage();
        QQuickItem *list = named("processList", processesPage());
        ASSERT_TRUE(list);
        QQuickItem *item = nullptr;
        ASSERT_EVENTUALLY((item = named(("processListRow" + std::to_string(row)).c_str(), list)) && item->isVisible()
                              && item->height() > 0,
                          5000)
            << "no row " << row;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4 /* ListView.Contain */));
        ASSERT_EVENTUALLY(item->mapToItem(list, QPointF(0, 0)).y() >= 0
                              && item->mapToItem(list, QPointF(0, item->height())).y() <= list->height() + 0.5,
                          5000);
        click(item);
        ASSERT_EVENTUALLY(list->property("currentIndex").toInt() == row, 5000)
            << "current " << list->property("currentIndex").toInt() << ", row at " << item->y() << " of "
            << item->height() << " in " << list->height();
    }
    // The power and speed of the process that shows that part set on its
    // page by the sliders' arrow keys, as the operator sets them.
    void setPowerAndSpeed(const QString &part, int power, int speed)
    {
        const int row = rowOf(part);
        ASSERT_GE(row, 0) << part.toStdString() << " is in no process";
        ASSERT_NO_FATAL_FAILURE(chooseRow(row));
        const QString prefix = value(row, QStringLiteral("processType")).toInt() == Engrave ? QStringLiteral("raster")
                                                                                             : QStringLiteral("vector");
        for (const auto &[title, target] : {std::pair<const char *, int>{"Power", power}, {"Speed", speed}}) {
            SCOPED_TRACE(title);
            QQuickItem *field = titled(named("currentProcessValues", processesPage()), QString::fromLatin1(title));
            ASSERT_TRUE(field);
            QObject *control = field->property("control").value<QObject *>();
            ASSERT_TRUE(control);
            const int stored = int(std::lround(value(row, prefix + title).toDouble()));
            ASSERT_EVENTUALLY(control->property("hasSetValue").toBool() && control->property("value").toInt() == stored,
                              5000)
                << "the page shows " << control->property("value").toInt() << ", the process holds " << stored;
            QQuickItem *slider = named("slider", field);
            ASSERT_TRUE(slider);
            slider->forceActiveFocus();
            for (int i = 0; i < 40 && control->property("value").toInt() != target; ++i)
                QTest::keyClick(view(), control->property("value").toInt() < target ? Qt::Key_Right : Qt::Key_Left);
            ASSERT_EQ(control->property("value").toInt(), target);
            ASSERT_EVENTUALLY(std::lround(value(row, prefix + title).toDouble()) == target, 5000)
                << "the process holds " << value(row, prefix + title).toString().toStdString();
        }
        dialog->setProperty("currentEditTab", 0);
    }
    // Each process's page, its row chosen, shows the power and speed the
    // process holds.
    void expectPagesShowTheirValues()
    {
        for (int row = 0; row < int(shown().size()); ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            if (value(row, QStringLiteral("processType")).toInt() == 0 || shown()[size_t(row)].parts.empty())
                continue;
            ASSERT_NO_FATAL_FAILURE(chooseRow(row));
            const QString prefix = value(row, QStringLiteral("processType")).toInt() == Engrave
                                       ? QStringLiteral("raster")
                                       : QStringLiteral("vector");
            for (const char *title : {"Power", "Speed"}) {
                QQuickItem *field = titled(named("currentProcessValues", processesPage()), QString::fromLatin1(title));
                ASSERT_TRUE(field);
                QObject *control = field->property("control").value<QObject *>();
                ASSERT_TRUE(control);
                const long stored = std::lround(value(row, prefix + title).toDouble());
                EXPECT_TRUE(QTest::qWaitFor([&] { return control->property("value").toInt() == stored; }, 5000))
                    << title << ": the page shows " << control->property("value").toInt() << ", the process holds "
                    << stored;
            }
        }
        dialog->setProperty("currentEditTab", 0);
    }
    // The part moved by the display's context menu to the process of that
    // name, and the process it leaves empty deleted by its row's button.
    void moveAndDeleteTheEmptied(const QString &part, const QString &to)
    {
        choosePart(part);
        const QRectF box = parts().at(part);
        ASSERT_TRUE(chooseInTheContextMenu(at({box.right(), box.center().y()}).toPoint(),
                                           QStringLiteral("Move Items to Process"), to))
            << "the context menu offers no move to " << to.toStdString();
        const Processes now = shown();
        const auto emptied = std::find_if(now.begin(), now.end(), [](const Process &p) { return p.parts.empty(); });
        ASSERT_NE(emptied, now.end()) << "no process is emptied: " << describe(now);
        const int count = int(now.size());
        showProcessesPage();
        QQuickItem *row = named(("processListRow" + std::to_string(emptied - now.begin())).c_str(),
                                named("processList", processesPage()));
        ASSERT_TRUE(row);
        QQuickItem *remove = named("largeDeleteButton", named("processRow", row));
        ASSERT_TRUE(remove);
        ASSERT_EVENTUALLY(remove->isVisible(), 5000) << "the emptied process offers no delete button";
        click(remove);
        ASSERT_EVENTUALLY(model()->count() == count - 1, 5000) << "the emptied process is not deleted";
    }
    // Undone or redone once by the keys on the display.
    void undo()
    {
        dialog->setProperty("currentEditTab", 0);
        key(Qt::Key_Z, Qt::ControlModifier);
    }
    void redo()
    {
        dialog->setProperty("currentEditTab", 0);
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The part chosen on the display by a click on its outline.
    void choosePart(const QString &id)
    {
        const QRectF box = parts().at(id);
        dialog->setProperty("currentEditTab", 0);
        choose({box.right(), box.center().y()});
    }
};

// The dialog shows these processes, in any order (a power or speed of -1
// expected is not compared).
inline void expectShown(const ProcessSteps &m, Processes expected)
{
    Processes got = m.shown();
    const auto matches = [](const Process &want, const Process &have) {
        return want.kind == have.kind && want.parts == have.parts && (want.power < 0 || want.power == have.power)
               && (want.speed < 0 || want.speed == have.speed);
    };
    bool same = got.size() == expected.size();
    for (const Process &want : expected) {
        const auto found = std::find_if(got.begin(), got.end(), [&](const Process &have) { return matches(want, have); });
        if (found == got.end()) {
            same = false;
            break;
        }
        got.erase(found);
    }
    EXPECT_TRUE(same) << "expected " << describe(expected) << "\nshown " << describe(m.shown());
}

// The print gives each part of the processes its ink once: engraved (raster
// dots over its box) or cut (strokes round its box), with its process's
// power and speed and nothing else; no ink anywhere else.
inline void expectPrintedBy(const QByteArray &file, const Processes &processes,
                     const std::map<QString, QRectF> &boxes = parts())
{
    ASSERT_FALSE(file.isEmpty()) << "the machine got nothing";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(d.resolution, 0);
    struct Found {
        qint64 dots = 0;
        std::set<std::pair<int, int>> dotsAt;
        QRect dotBox;
        double length = 0;
        std::set<std::pair<long, long>> engravePens, cutPens;
    };
    std::map<QString, Found> found;
    qint64 stray = 0;
    const auto partAt = [&](const QPointF &p) -> QString {
        for (const auto &[id, box] : boxes)
            if (box.adjusted(-0.05, -0.05, 0.05, 0.05).contains(p))
                return id;
        return QString();
    };
    for (const PrintFileDecoder::RasterRow &row : d.rows)
        for (int byte = 0; byte < row.bits.size(); ++byte) {
            const auto bits = static_cast<unsigned char>(row.bits[byte]);
            for (int bit = 0; bits && bit < 8; ++bit)
                if (bits & (0x80 >> bit)) {
                    const QString id =
                        partAt(QPointF(row.x + byte * 8 + bit + 0.5, row.y + 0.5) / d.resolution);
                    if (id.isEmpty()) {
                        ++stray;
                        continue;
                    }
                    const QPoint dot(row.x + byte * 8 + bit, row.y);
                    Found &f = found[id];
                    ++f.dots;
                    f.dotsAt.insert({dot.x(), dot.y()});
                    f.dotBox = f.dotBox.united(QRect(dot, QSize(1, 1)));
                    f.engravePens.insert({std::lround(row.pen.power), std::lround(row.pen.speed)});
                }
        }
    for (size_t s = 0; s < d.strokes.size(); ++s) {
        const QPolygonF &stroke = d.strokes[s];
        const PrintFileDecoder::Pen pen = s < d.pens.size() ? d.pens[s] : PrintFileDecoder::Pen();
        for (int i = 1; i < stroke.size(); ++i) {
            const QLineF line(stroke[i - 1], stroke[i]);
            const QString id = partAt(line.center());
            if (id.isEmpty() || id != partAt(line.p1()) || id != partAt(line.p2())) {
                ++stray;
                continue;
            }
            found[id].length += line.length();
            found[id].cutPens.insert({std::lround(pen.power), std::lround(pen.speed)});
        }
    }
    EXPECT_EQ(stray, 0) << "ink where no part is";
    std::set<QString> printed;
    for (const Process &p : processes)
        for (const QString &id : p.parts) {
            SCOPED_TRACE(id.toStdString());
            EXPECT_TRUE(printed.insert(id).second) << "shown in two processes";
            const QRectF box = boxes.at(id);
            const Found &f = found[id];
            const std::set<std::pair<long, long>> pen{{p.power, p.speed}};
            if (p.kind == Engrave) {
                // Over its box (a colour is dithered), each dot once a pass.
                EXPECT_GT(f.dots, 0) << "not engraved";
                EXPECT_EQ(qint64(f.dotsAt.size()) * p.passes, f.dots) << "engraved other than once a pass";
                if (id != QLatin1String("hair") && f.dots > 0) {
                    const double inch = d.resolution;
                    EXPECT_NEAR(f.dotBox.left() / inch, box.left(), 0.03) << "engraved elsewhere";
                    EXPECT_NEAR(f.dotBox.top() / inch, box.top(), 0.03) << "engraved elsewhere";
                    EXPECT_NEAR((f.dotBox.right() + 1) / inch, box.right(), 0.03) << "engraved elsewhere";
                    EXPECT_NEAR((f.dotBox.bottom() + 1) / inch, box.bottom(), 0.03) << "engraved elsewhere";
                }
                EXPECT_EQ(f.engravePens, pen) << "engraved with other values";
                EXPECT_EQ(f.length, 0) << "cut";
            } else {
                // Once round its outline for each pass.
                const double perimeter = 2 * (box.width() + box.height());
                EXPECT_NEAR(f.length / perimeter, p.passes, 0.1) << "cut " << f.length / perimeter << " times round";
                EXPECT_EQ(f.cutPens, pen) << "cut with other values";
                EXPECT_EQ(f.dots, 0) << "engraved";
            }
        }
    for (const auto &[id, f] : found)
        EXPECT_TRUE(printed.count(id)) << id.toStdString() << " is printed but shown in no process";
}

} // namespace ProcessStepsTest
} // namespace
