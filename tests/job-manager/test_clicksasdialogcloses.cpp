// Clicks the operator makes the moment a dialog closes, before the dialog
// frame has taken the closed dialog out: a click on the job edit dialog's
// Quick Print or Save right after "Import" in "Import Job Settings", and a
// click on the job list's Quick Print right after the job edit dialog's
// Cancel. Each click reaches the button the operator sees, once: the print
// is decoded from what the machine (a listener of the test on 127.0.0.107)
// got through the dashboard's end of the link, the save is read back by
// printing the job opened again.
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>
#include <QTest>

#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

const char *const kAddress = "127.0.0.107";
const PassValues kSetEngraving{44, 61, 35}, kSetCut{22, 88, 40};

// A press and a release at that point of the window, each handled at once
// and nothing else with it: the click lands before the frame's next turn,
// as one the operator made while the program was busy with the last.
void clickAtOnce(const QPoint &at)
{
    QWindow *window = view();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const bool press = type == QEvent::MouseButtonPress;
        QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, press);
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), QTestPrivate::qtestMouseButtons, Qt::LeftButton, type,
                            Qt::NoModifier, ++QTest::lastMouseTimestamp);
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// Where the window draws that button, once it is shown and enabled.
QPoint whereShown(QQuickItem *button)
{
    EXPECT_TRUE(button);
    if (!button)
        return {};
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 10000));
    return centreOf(settledOnScreen(button));
}

class ClicksAsDialogCloses : public EditThenPrint
{
protected:
    void SetUp() override
    {
        EditThenPrint::SetUp();
        const auto [folder, group] = settingsFolder();
        if (storedValue(QStringLiteral("SELECT COUNT(*) FROM Settings WHERE Name = ?"), {QStringLiteral("Closing set")})
            == QStringLiteral("0"))
            addRow(DBMain::inst().settingsTable(),
                   {{"Name", "Closing set"},
                    {"FolderID", folder},
                    {"SubFolderID", group},
                    {"GlobalSettings", QString()},
                    {"ProcessSettings", blackEngravedRedCut(QStringLiteral("rasterSpeed=\"44\" rasterPower=\"61\" rasterFreq=\"35\""),
                                                            QStringLiteral("vectorSpeed=\"22\" vectorPower=\"88\" vectorFreq=\"40\""))}});
    }
};

// The machine got the job with the set's values where the parts are drawn.
void expectPrintedWithTheSet(EditAndPrint &m, const QByteArray &file, const std::string &what)
{
    SCOPED_TRACE(what);
    const Received got = received(file);
    EXPECT_EQ(text(got.engraved), text(kSetEngraving));
    EXPECT_EQ(text(got.cut), text(kSetCut));
    expectPrinted(file, engravedAndCutParts(), 1.5 / m.pixel + 0.03);
}

} // namespace

// "Import" clicked in "Import Job Settings", and at once, while the frame
// still holds the import dialog, the job edit dialog's Quick Print or Save:
// the click is the job edit dialog's, acted on once, with the set imported.
TEST_F(ClicksAsDialogCloses, AClickOnTheJobDialogRightAfterAnImportIsActedOnOnce)
{
    struct Case {
        const char *name;
        bool print; // Quick Print, else Save
    };
    for (const Case &c : {Case{"Quick Print", true}, Case{"Save", false}}) [&] {
        SCOPED_TRACE(c.name);
        Config::inst().setAutoCloseAfterSaveJM(false);
        EditAndPrint m;
        MachineAt at(m, kAddress);
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Closing import, ") + QString::fromLatin1(c.name),
                                       engravedAndCutDrawing(), blackEngravedRedCut()));
        ASSERT_EQ(processesShown(m), "E 40, V 70");
        previewPage(m);
        ASSERT_NO_FATAL_FAILURE(openSettingsImport(m, QStringLiteral("Closing set")));
        ASSERT_NO_FATAL_FAILURE(pick(ListManager::inst()->jobSettingsLibraryModel(), QStringLiteral("Closing set")));
        const QPoint target = whereShown(c.print ? named("quickPrintButton", m.dialog) : driver().areaButton(false, "saveButton"));
        QQuickItem *importButton = driver().areaButton(true, QStringLiteral("saveButton"));
        ASSERT_TRUE(importButton);
        const size_t before = m.received().size();
        const int prints = m.printed->count(), saves = m.saved->count();

        driver().clickAndGoOn(importButton);
        ASSERT_EQ(processesShown(m), "E 61, V 88") << "the import was not made";
        clickAtOnce(target);
        // What the operator sees the moment after: the job edit dialog, the
        // import dialog gone.
        EXPECT_FALSE(driver().screenshot(QStringLiteral("clicksasdialogcloses"),
                                         QString::fromLatin1(c.print ? "quickprint-after-import" : "save-after-import"))
                         .isEmpty());

        if (c.print) {
            ASSERT_EVENTUALLY(m.printed->count() > prints, 20000) << "the click on Quick Print was lost";
            std::vector<std::string> got;
            ASSERT_EVENTUALLY((got = m.received()).size() > before, 60000) << "the machine got no print file";
            expectPrintedWithTheSet(m, QByteArray::fromStdString(got[before]), "printed at once");
        } else {
            ASSERT_EVENTUALLY(m.saved->count() > saves, 20000) << "the click on Save was lost";
        }
        ASSERT_EVENTUALLY(driver().idle() && secondaryType() == DialogTypes::DialogNone && !secondaryArea()->isVisible(),
                          10000);
        QTest::qWait(300);
        EXPECT_EQ(m.printed->count(), prints + (c.print ? 1 : 0)) << "prints asked for";
        EXPECT_EQ(processesShown(m), "E 61, V 88");
        if (!c.print) {
            // What the click saved is the job with the set: opened again,
            // it prints with the set's values.
            closeTheDialog();
            ASSERT_NO_FATAL_FAILURE(m.openAgain());
            previewPage(m);
            expectPrintedWithTheSet(m, m.quickPrint(), "saved, opened again and printed");
        }
    }();
}

// The job edit dialog closed with Cancel, and at once, while the frame still
// holds it, the job list's Quick Print under it: the job is printed once.
TEST_F(ClicksAsDialogCloses, AClickOnTheListRightAfterTheJobDialogClosesPrintsOnce)
{
    EditAndPrint m;
    MachineAt at(m, kAddress);
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Closing dialog"), engravedAndCutDrawing(), blackEngravedRedCut()));
    QQuickItem *listPrint = named("quickPrint");
    ASSERT_TRUE(listPrint);
    ASSERT_EVENTUALLY(listPrint->isVisible(), 5000);
    const QPoint target = centreOf(listPrint);
    QQuickItem *cancel = driver().areaButton(false, QStringLiteral("cancelButton"));
    ASSERT_TRUE(cancel);
    QSignalSpy asked(jobs(), SIGNAL(signal_printCurrentJob(int)));
    const size_t before = m.received().size();

    driver().clickAndGoOn(cancel);
    clickAtOnce(target);

    ASSERT_EVENTUALLY(!asked.isEmpty(), 20000) << "the click on the list's Quick Print was lost";
    std::vector<std::string> got;
    ASSERT_EVENTUALLY((got = m.received()).size() > before, 60000) << "the machine got no print file";
    const Received values = received(QByteArray::fromStdString(got[before]));
    EXPECT_EQ(text(values.engraved), text(PassValues{50, 40, 50}));
    EXPECT_EQ(text(values.cut), text(PassValues{30, 70, 50}));
    ASSERT_EVENTUALLY(driver().idle() && primaryDialog() == nullptr, 10000);
    QTest::qWait(300);
    EXPECT_EQ(asked.count(), 1);
}
