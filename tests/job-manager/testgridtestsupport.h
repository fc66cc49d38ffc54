#pragma once

// Steps of the test-grid dialog taken as the operator takes them (values
// typed or pasted into its fields, entries chosen in its drop-downs), and
// a grid saved, opened in the job edit dialog and printed with Quick Print.
#include "common/dialogtypes.h"
#include "common/print-generation/settingsgenerator.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/dialogframedriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QSqlQuery>

#include <utility>
#include <vector>

namespace TestGridDialog {

using namespace EditSceneTest;
using namespace EditPrintTest;

// The visible text field below `item` (itself included), or null.
inline QQuickItem *textFieldIn(QQuickItem *item)
{
    if (item->inherits("QQuickTextField") && item->isVisible())
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *field = textFieldIn(child))
            return field;
    return nullptr;
}

// The item brought into the view of the scroll area that holds it, as the
// operator scrolls to a row below the fold; the item once it stands still.
inline QQuickItem *inView(QQuickItem *item)
{
    QQuickItem *area = item->parentItem();
    while (area && !area->inherits("QQuickFlickable"))
        area = area->parentItem();
    if (area) {
        const double top = item->mapToItem(area->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
        const double shown = area->height();
        double y = area->property("contentY").toDouble();
        if (top < y || top + item->height() > y + shown)
            area->setProperty("contentY", std::max(0.0, top - shown / 3));
    }
    return settledOnScreen(item);
}

// The value row or field `name` of the dialog typed into as the operator
// types: its field clicked, its text chosen whole and typed over, Tab.
inline void typeValue(QQuickItem *dialog, const char *name, const QString &text)
{
    QQuickItem *row = named(name, dialog);
    ASSERT_TRUE(row && row->isVisible()) << name;
    QQuickItem *field = textFieldIn(row);
    ASSERT_TRUE(field) << name << " has no field";
    click(inView(field));
    ASSERT_EVENTUALLY(field->hasActiveFocus(), 5000) << name;
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(view(), Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(view(), c.toLatin1());
        else // a digit of another script, as a keyboard of that script types it
            QTest::sendKeyEvent(QTest::Click, view(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(view(), Qt::Key_Tab);
    ASSERT_EVENTUALLY(field->property("text").toString() == text, 5000) << name << " shows "
                                                                       << field->property("text").toString().toStdString();
}

// The text pasted from the clipboard over all of the text of the value row
// or field `name` (Ctrl+A, Ctrl+V), then Tab.
inline void pasteValue(QQuickItem *dialog, const char *name, const QString &text)
{
    QQuickItem *row = named(name, dialog);
    ASSERT_TRUE(row && row->isVisible()) << name;
    QQuickItem *field = textFieldIn(row);
    ASSERT_TRUE(field) << name << " has no field";
    QGuiApplication::clipboard()->setText(text);
    click(inView(field));
    ASSERT_EVENTUALLY(field->hasActiveFocus(), 5000) << name;
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_Tab);
    ASSERT_EVENTUALLY(field->property("text").toString() == text, 5000) << name << " shows "
                                                                       << field->property("text").toString().toStdString();
}

// The entry of that text chosen in the drop-down `name` of the dialog, as the
// operator chooses it: the box clicked, then the entry in its list.
inline void choose(QQuickItem *dialog, const char *name, const QString &text)
{
    QQuickItem *box = named(name, dialog);
    ASSERT_TRUE(box && box->isVisible()) << name;
    // A framed selector holds its drop-down in its "combo".
    while (QQuickItem *inner = box->property("combo").value<QQuickItem *>())
        box = inner;
    if (box->property("currentText").toString() == text)
        return;
    click(inView(box));
    QObject *popup = box->property("popup").value<QObject *>();
    ASSERT_TRUE(popup) << name;
    QQuickItem *entry = nullptr;
    ASSERT_EVENTUALLY(popup->property("opened").toBool() && (entry = popupEntry(popup, text)) != nullptr, 5000)
        << name << " offers no " << text.toStdString();
    click(settledOnScreen(entry));
    ASSERT_EVENTUALLY(box->property("currentText").toString() == text, 5000)
        << name << " shows " << box->property("currentText").toString().toStdString();
}

inline int storedJob(const QString &name)
{
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("SELECT ID FROM Jobs WHERE Name = ?"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// The test-grid dialog opened in the dialog frame, standing still.
inline QQuickItem *openTheTestGridDialog()
{
    QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogGenerateSettings)),
                              Q_ARG(QVariant, QVariant()));
    if (!QTest::qWaitFor([] { return primaryDialog() != nullptr; }, 5000))
        return nullptr;
    return settledOnScreen(primaryDialog());
}

// A grid begun in the dialog as the operator begins one: the folder
// "Edits" (the scene's) chosen, the name typed (an empty one left to the
// dialog) and the process type chosen.
inline void beginGrid(QQuickItem *dialog, const QString &name, const QString &process)
{
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "folderBox", QStringLiteral("Edits")));
    if (!name.isEmpty())
        ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "nameField", name));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "processBox", process));
}

// Each field of the dialog typed into with its text, in order.
inline void typeAll(QQuickItem *dialog, const std::vector<std::pair<const char *, QString>> &typed)
{
    for (const auto &[field, text] : typed)
        ASSERT_NO_FATAL_FAILURE(typeValue(dialog, field, text));
}

// Save clicked on the grid designed in the dialog: its job stored (not
// refused by the settings engine), opened in the job edit dialog and
// printed with its Quick Print; the print file decoded into `decoded`.
inline void saveAndPrint(EditAndPrint &m, PrintFileDecoder::Decoded &decoded)
{
    QQuickItem *save = areaButton("saveButton");
    ASSERT_TRUE(save);
    ASSERT_EVENTUALLY(save->isEnabled(), 5000) << "Save cannot be clicked";
    QSignalSpy made(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationSucceeded);
    QSignalSpy failed(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationFailed);
    click(save);
    ASSERT_EVENTUALLY(!made.isEmpty() || !failed.isEmpty(), 30000) << "no job of the grid was stored";
    ASSERT_TRUE(failed.isEmpty()) << "not made: " << failed.at(0).at(0).toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    decoded = PrintFileDecoder::decode(m.quickPrint());
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(decoded.strokes.size(), decoded.pens.size());
}


} // namespace TestGridDialog
