#pragma once

// The job edit dialog's "Advanced" page as the operator uses it: its tab
// clicked, the switch of an on/off row clicked, an entry of a drop-down row
// chosen from its open list.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include "tests/road/printfiledecoder.h"

#include <QMap>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <set>
#include <tuple>
#include <vector>

namespace {
namespace AdvancedPageTest {

using namespace EditSceneTest;
using namespace EditPrintTest;

// The scene drawn once more: rows shown or hidden by a change are laid out
// before the next click is aimed.
inline void nextFrame()
{
    QSignalSpy drawn(view(), &QQuickWindow::frameSwapped);
    view()->update();
    EXPECT_TRUE(drawn.wait(5000)) << "the window is not drawn";
}

// The processes of the engraved-and-cut drawing: an engraving of the
// engraved part, a cut of the other.
inline QString engravedAndCutProcesses()
{
    return QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"40\">"
        "<objects><processPage page=\"0\"><object id=\"engraved\"/></processPage></objects></process>"
        "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"30\" vectorPower=\"70\"><objects>"
        "<processPage page=\"0\"><object id=\"cut\"/></processPage></objects></process></list>");
}

// The "Advanced" page of the dialog, its tab clicked.
inline QQuickItem *advancedPage(EditAndPrint &m)
{
    click(named("editTab2", m.dialog));
    QQuickItem *advanced = named("advancedOptions", m.dialog);
    EXPECT_TRUE(advanced);
    EXPECT_TRUE(advanced && QTest::qWaitFor([&] { return advanced->isEnabled() && advanced->isVisible(); }, 5000));
    nextFrame();
    return advanced;
}

// The switch of the on/off row of that name clicked.
inline void flip(QQuickItem *page, const char *row)
{
    QQuickItem *found = named(row, page);
    ASSERT_TRUE(found && found->isVisible()) << row;
    QQuickItem *area = firstItem(found, [](QQuickItem *i) { return i->inherits("QQuickMouseArea") && i->isEnabled(); });
    ASSERT_TRUE(area) << row;
    const bool was = found->property("checked").toBool();
    click(area);
    ASSERT_EVENTUALLY(found->property("checked").toBool() != was, 5000) << row;
    nextFrame();
}

// The entry of that text chosen in the drop-down row of that name: the
// drop-down clicked open, the entry clicked in its list.
inline void choose(QQuickItem *page, const char *row, const QString &entry)
{
    QQuickItem *found = named(row, page);
    ASSERT_TRUE(found && found->isVisible()) << row;
    QQuickItem *combo = firstItem(found, [](QQuickItem *i) { return i->inherits("QQuickComboBox"); });
    ASSERT_TRUE(combo) << row;
    click(combo);
    ASSERT_EVENTUALLY(combo->property("popupVisible").toBool(), 5000) << row;
    QQuickItem *choice = nullptr;
    ASSERT_EVENTUALLY(
        (choice = firstItem(view()->contentItem(),
                            [&](QQuickItem *i) {
                                return i->inherits("QQuickItemDelegate") && i->isVisible()
                                       && firstItem(i, [&](QQuickItem *t) {
                                              return t->inherits("QQuickText") && t->property("text").toString() == entry;
                                          });
                            }))
            != nullptr,
        5000)
        << row << ": no entry " << entry.toStdString();
    nextFrame();
    click(choice);
    ASSERT_EVENTUALLY(!combo->property("popupVisible").toBool(), 5000) << row;
    ASSERT_EQ(found->property("currentText").toString(), entry) << row;
    nextFrame();
}

// A job of the drawing and processes of this version of the program (a job
// of a version before 2 is engraved as such a version engraved it: a stamp
// without the stamp's relief), its job-wide settings those given (when
// given), opened in the dialog.
inline void openAsJobOfThisVersion(EditAndPrint &m, const QString &name, const QByteArray &drawing,
                                   const QString &processes, const QMap<QString, QString> &globals = {})
{
    ASSERT_NE(m.machine.port, 0);
    m.name = name;
    addJobRows(name, sceneFolder(), drawing, processes);
    QSqlQuery update(DBMain::inst().database());
    update.prepare(QStringLiteral("UPDATE Jobs SET Version = ? WHERE Name = ?"));
    update.addBindValue(QStringLiteral("3.0.0.0"));
    update.addBindValue(name);
    ASSERT_TRUE(update.exec()) << update.lastError().text().toStdString();
    if (!globals.isEmpty()) {
        QSqlQuery settings(DBMain::inst().database());
        settings.prepare(QStringLiteral("UPDATE Settings SET GlobalSettings = ? WHERE Name = ?"));
        settings.addBindValue(Table::stringMapToXmlString(globals));
        settings.addBindValue(name);
        ASSERT_TRUE(settings.exec()) << settings.lastError().text().toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
}

// The job-wide resolution row of the dialog, on the Processes page.
inline QQuickItem *resolutionRow(EditAndPrint &m)
{
    m.dialog->setProperty("currentEditTab", 1);
    QQuickItem *global = named("globalRow", m.dialog);
    QQuickItem *row = global ? named("resolutionRow", global) : nullptr;
    EXPECT_TRUE(row && QTest::qWaitFor([&] { return row->isVisible(); }, 5000)) << "the dialog shows no resolution";
    return row;
}

inline int shownResolution(EditAndPrint &m)
{
    QQuickItem *row = resolutionRow(m);
    return row ? row->property("value").toInt() : -1;
}

// The values a print file gives a command.
inline std::set<double> valuesOf(const QByteArray &file, const QByteArray &command)
{
    std::set<double> values;
    for (const PrintFileDecoder::Command &c : PrintFileDecoder::decode(file).commands)
        if (c.name == command)
            values.insert(c.value);
    return values;
}

// The raster rows of a print file: where each is and what it burns.
inline std::vector<std::tuple<int, int, QByteArray>> rowsOf(const QByteArray &file)
{
    std::vector<std::tuple<int, int, QByteArray>> rows;
    EXPECT_FALSE(file.isEmpty()) << "the machine got nothing";
    for (const PrintFileDecoder::RasterRow &row : PrintFileDecoder::decode(file).rows)
        rows.emplace_back(row.y, row.x, row.bits);
    return rows;
}

} // namespace AdvancedPageTest
} // namespace
