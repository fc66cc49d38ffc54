// The K5 control panel of the machine tab as a German-speaking operator
// meets it: the machine's answers fill it, values are typed with the keys,
// and Save sends to the machine only what lies within each field's range,
// the angle read with the decimal comma the field shows and takes.
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/dialogtypes.h"
#include "tests/job-manager/k5paneltestsupport.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Numbers in the German way: read when the window's locale is first made.
const bool germanNumbers = (setenv("LC_ALL", "de_DE.UTF-8", 1), setenv("LANG", "de_DE.UTF-8", 1), true);

QObject *frame()
{
    return root()->property("dialogFrame").value<QObject *>();
}

QQuickItem *named(const char *name)
{
    return findItem(root(), QString::fromLatin1(name));
}

DialogFrameDriver &driver()
{
    static std::unique_ptr<DialogFrameDriver> instance;
    if (instance)
        return *instance;
    program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    emit window().signal_cancelCurrentDialog();
    window().showNormal();
    window().resize(994, 660);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window().view()));
    instance = std::make_unique<DialogFrameDriver>(window().view(), root(), frame());
    return *instance;
}

} // namespace

TEST(JobManagerK5Panel, SavesOnlyValuesWithinTheirRangesAndReadsTheAngleInTheLocale)
{
    ASSERT_TRUE(germanNumbers);
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    const std::shared_ptr<K5> k5 = K5PanelTest::activeK5OnUsb(QStringLiteral("Galvo bench"), QStringLiteral("1234"));
    window().manager()->setAdvancedMode(true);
    const auto restore = qScopeGuard([&] {
        window().manager()->setAdvancedMode(false);
        d.closeAll();
    });

    QObject *tabView = root()->property("tabView").value<QObject *>();
    tabView->setProperty("currentTab", 0);
    QQuickItem *button = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (button = named("controlPanelButton")) && button->isVisible() && button->isEnabled();
    }, 10000));
    d.click(button);
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogGalvoControl && d.area(false)->isVisible(), 10000);

    K5PanelTest::answerTheReads(*k5);
    // The angle as the field takes it, with the decimal comma.
    EXPECT_EQ(named("k5Align1Angle")->property("text").toString(), "50,0");
    EXPECT_TRUE(named("k5Align1Angle")->property("acceptableInput").toBool());
    ASSERT_TRUE(d.areaButton(false, QStringLiteral("saveButton")));

    // A value the field holds but that is not one it takes keeps Save off;
    // the ends of each range are values.
    struct Case {
        const char *field;
        QString text;
        bool saves;
    };
    const QList<Case> cases = {
        {"k5Align0Angle", "150", false},     {"k5Align0Angle", "-100", true}, {"k5Align0Angle", "100", true},
        {"k5Align0Angle", "-", false},       {"k5Align2X", "65535", true},     {"k5Align2X", "", false},
        {"k5SerialNumber", "", false},       {"k5SerialNumber", "9999", true}, {"k5DelayMark", "", false},
        {"k5DelayMark", "0", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text.toStdString());
        K5PanelTest::typeKeysInto(d, c.field, c.text);
        EXPECT_EQ(bool(d.areaButton(false, QStringLiteral("saveButton"))), c.saves);
        const bool serial = c.field == QByteArray("k5SerialNumber");
        K5PanelTest::typeKeysInto(d, c.field, serial ? QStringLiteral("1234") : QStringLiteral("0"));
    }

    // An angle typed with the comma reaches the machine as typed.
    K5PanelTest::typeKeysInto(d, "k5Align2Angle", "-12,5");
    QSignalSpy commands(k5.get(), &K5::signal_requestCommand);
    QQuickItem *save = d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    d.click(save);
    ASSERT_EQ(commands.size(), 8);
    EXPECT_EQ(commands.at(4).at(2).toString(), "alignment 1");
    EXPECT_EQ(commands.at(4).at(3).toStringList(), (QStringList{"12", "3", "-1.5208"}));
    EXPECT_EQ(commands.at(5).at(2).toString(), "alignment 2");
    EXPECT_EQ(commands.at(5).at(3).toStringList(), (QStringList{"0", "0", "-1.5833"}));
    EXPECT_EQ(commands.at(7).at(3).toStringList(), QStringList{"1234"});
    ASSERT_EVENTUALLY(k5->usbQueueEmpty() && d.shownType(false) == DialogTypes::DialogNone, 5000);

    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}
