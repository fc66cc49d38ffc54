// A job with registration marks on a machine whose camera is switched on in
// its settings but whose model has no way to hunt the marks: the real main
// window over private databases, the job quick printed as the job list asks
// for it, or its marks confirmed in the job edit dialog. Nothing is
// printed, nothing waits for a hunt that never starts, and the operator is
// told why.
#include "common/database/config.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/messages/messagedialog.h"
#include "common/printing/printinghelper.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

// A 6 inch square drawing of 72 units an inch with four registration
// circles (ids m0 .. m3) well inside any table, and their registration
// process.
QByteArray markedDrawing()
{
    QString circles;
    const QPointF marks[] = {{1, 1}, {5, 1}, {1, 5}, {5, 4.5}};
    for (int i = 0; i < 4; ++i)
        circles += QStringLiteral("<circle id=\"m%1\" cx=\"%2\" cy=\"%3\" r=\"9\" fill=\"none\" stroke=\"#000000\"/>")
                       .arg(i)
                       .arg(marks[i].x() * 72)
                       .arg(marks[i].y() * 72);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6in\" height=\"6in\" viewBox=\"0 0 432 "
                          "432\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">%1</page></pageSet></svg>")
        .arg(circles)
        .toUtf8();
}

QString markProcess()
{
    return QStringLiteral("<list><process processName=\"Marks\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\" "
                          "registration=\"1\"><objects><processPage page=\"0\"><object id=\"m0\"/><object id=\"m1\"/>"
                          "<object id=\"m2\"/><object id=\"m3\"/></processPage></objects></process></list>");
}

// The scene's machine made one of that model with its camera switched on,
// and the cameras of the program allowed, for the life of this object.
struct CameraSwitchedOn
{
    explicit CameraSwitchedOn(Machine::MachineType type)
    {
        GalvoBench::make(type, {{"CO2", "30"}});
        setCamera(true);
    }
    ~CameraSwitchedOn()
    {
        setCamera(false);
        GalvoBench::make(Machine::SORVEK_VANTA_24, {{"CO2", "30"}});
    }
    static void setCamera(bool on)
    {
        Config::inst().setCamerasDisabled(!on);
        QSqlQuery update(DBMain::inst().database());
        EXPECT_TRUE(update.exec(QStringLiteral("UPDATE Machines SET CameraEnabled = %1 WHERE Name = 'Bench laser'")
                                    .arg(on ? 1 : 0)));
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
    }
};

TEST_F(EditThenPrint, AQuickPrintOfMarksOnAMachineThatCannotHuntThemPrintsNothingAndSaysWhy)
{
    const struct {
        Machine::MachineType type;
        const char *what;
    } cases[] = {
        {Machine::QUORVI_24, "a model of a series without a camera system"},
        {Machine::SORVEK_32_QUORVI, "an older model of the camera series without the hunt"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CameraSwitchedOn machine(c.type);
        const std::shared_ptr<Machine> current = Machines::inst().currentMachine();
        ASSERT_TRUE(current && current->machineType() == c.type && current->camEnabled());
        ASSERT_FALSE(PrintingHelper::inst()->machineCanHunt(c.type));
        const QString name = QStringLiteral("Marks on the wrong machine %1").arg(++n);
        addJobRows(name, sceneFolder(), markedDrawing(), markProcess());
        ASSERT_TRUE(chooseJobInTheList(name, sceneFolder()));

        QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
        QSignalSpy huntDialogs(PrintingHelper::inst(), &PrintingHelper::openHuntingDialog);
        LogCapture log;
        jobs()->printJob(-1);
        const QString told = QStringLiteral("The current laser system is not able to hunt for registration marks.");
        ASSERT_EVENTUALLY(log.contains(told) || !huntDialogs.isEmpty() || !prints.isEmpty(), 30000)
            << log.lines().join('\n').toStdString();
        EXPECT_TRUE(huntDialogs.isEmpty()) << "a hunting dialog opened for a hunt that never starts";
        EXPECT_TRUE(prints.isEmpty()) << "printed without the marks";
        EXPECT_TRUE(log.contains(told)) << log.lines().join('\n').toStdString();
    }
}

} // namespace

namespace {

// The camera job's marks confirmed in the job edit dialog ("Confirm") on an
// older model of the camera series whose camera is on but which cannot hunt
// the marks: the job is saved, nothing is printed and the operator is told.
TEST_F(EditThenPrint, MarksConfirmedInTheDialogOnAMachineThatCannotHuntThemAreNotPrintedAndSaysWhy)
{
    CameraSwitchedOn machine(Machine::SORVEK_32);
    ASSERT_FALSE(PrintingHelper::inst()->machineCanHunt(Machine::SORVEK_32));
    const QString name = QStringLiteral("Marks confirmed on the wrong machine");
    addJobRows(name, sceneFolder(), markedDrawing(), markProcess());
    QPointer<QQuickItem> dialog = openJobDialog(name);
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentEditTab", 0);
    ASSERT_EVENTUALLY(dialog->property("hasRegistrationMarks").toBool(), 10000);
    QQuickItem *guide = named("camInstructions", dialog);
    ASSERT_TRUE(guide);
    // The two marks picked on the camera picture: the guide at its last step
    // before the hunt.
    QMetaObject::invokeMethod(guide, "beginStep", Q_ARG(QVariant, 2));
    ASSERT_EQ(dialog->property("saveTextOverride").toString(), QStringLiteral("Confirm"));

    QSignalSpy prints(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    LogCapture log;
    QQuickItem *confirm = nullptr;
    ASSERT_EVENTUALLY((confirm = areaButton("saveButton")) != nullptr, 5000);
    click(confirm);
    const QString told = QStringLiteral("The current laser system is not able to hunt for registration marks.");
    ASSERT_EVENTUALLY(log.contains(told) || primaryDialog() == nullptr, 30000)
        << dialog->property("instructionStep").toInt() << " " << log.lines().join('\n').right(3000).toStdString();
    EXPECT_TRUE(log.contains(told)) << "closed without a word\n" << log.lines().join('\n').toStdString();
    EXPECT_TRUE(prints.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([] { return primaryDialog() == nullptr; }, 10000))
        << "the dialog waits for a hunt that never comes";
}

} // namespace
