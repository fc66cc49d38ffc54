#pragma once

// The job edit dialog's "Advanced" page as the operator uses it: its tab
// clicked, the switch of an on/off row clicked, an entry of a drop-down row
// chosen from its open list.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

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

} // namespace AdvancedPageTest
} // namespace
