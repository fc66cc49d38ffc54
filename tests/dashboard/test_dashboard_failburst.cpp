// A burst of stored jobs printed to a machine that is switched off (nothing
// answers at its address), in the dashboard's own application object with
// its message windows shown as the operator meets them: every print that
// failed is told, each once, none as sent, and the messages wait for the
// operator one after the other instead of opening one inside the other.
#include "dashboardapptestsupport.h"

#include "common/database/config.h"
#include "common/messages/messagedialog.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/support/artefactdir.h"
#include "tests/support/listedmachine.h"
#include "tests/support/tablerows.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

namespace {

// A stored one-page job that cuts one rectangle, for that machine.
int storeCutJob(const QString &name, int machineId)
{
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(machineId);
    if (!machine)
        return -1;
    return DashboardAppTest::storeJobFor(
        *machine, name,
        QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
                   "<pageSet><page x=\"0\" y=\"0\"><rect id=\"r1\" x=\"10\" y=\"10\" width=\"40\" height=\"24\" "
                   "fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/></page></pageSet></svg>"),
        QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                       "<objects><processPage page=\"0\"><object id=\"r1\"/></processPage></objects></process>"
                       "</list>"));
}

// The message windows on show, the last opened last.
QList<QDialog *> shownMessages()
{
    QList<QDialog *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->isVisible() && dialog->findChild<QLabel *>(QStringLiteral("message")))
            shown << dialog;
    }
    return shown;
}

} // namespace

TEST(DashboardFailBurst, EveryFailedPrintIsToldOnceAndTheMessagesAreNotNested)
{
    constexpr int kPrints = 60;
    PrintingManager &printing = PrintingManager::inst();
    // Nothing listens at this address: the machine is switched off.
    const int machineId = addListedMachine({QStringLiteral("Switched Off"), Machine::MachineType(5),
                                            QStringLiteral("127.0.0.213")});
    ASSERT_GT(machineId, 0);
    std::vector<int> jobs;
    for (int i = 0; i < kPrints; ++i) {
        jobs.push_back(storeCutJob(QStringLiteral("Burst %1").arg(i + 1, 3, 10, QLatin1Char('0')), machineId));
        ASSERT_GT(jobs.back(), 0);
    }

    MessageDialog::setAutoAnswer(false);
    const auto answerAgain = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    QSignalSpy ended(&printing, &PrintingManager::printEnded);

    // The operator reads each message a while after it opened and closes it
    // with its OK button; meanwhile the deepest nesting of messages waiting
    // for an answer is taken.
    QStringList told;
    int clicks = 0;
    int deepest = 0;
    int cutOff = 0;
    QTimer operatorAtTheScreen;
    operatorAtTheScreen.setInterval(20);
    QObject::connect(&operatorAtTheScreen, &QTimer::timeout, [&] {
        deepest = qMax(deepest, MessageDialog::questionsOpen());
        // Once every print has ended and its message has had the time to
        // arrive, the operator answers.
        if (ended.count() < kPrints)
            return;
        const QList<QDialog *> shown = shownMessages();
        if (shown.isEmpty())
            return;
        QDialog *last = shown.last();
        auto *box = last->findChild<QDialogButtonBox *>();
        QPushButton *ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
        if (!ok || !ok->isEnabled())
            return;
        auto *text = last->findChild<QLabel *>(QStringLiteral("message"));
        told << text->text();
        // The whole of it is on show, none cut off at the window's edge.
        if (text->height() < text->heightForWidth(text->width()) || !last->rect().contains(text->geometry()))
            ++cutOff;
        // The first message that gathers failures, as the operator sees it.
        if (++clicks == 2)
            last->grab().save(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/failburst-gathered.png"));
        ok->click();
    });
    operatorAtTheScreen.start();

    // Asked as the job manager asks, one right after the other.
    QTimer::singleShot(0, &printing, [&] {
        for (int job : jobs)
            printing.printJob(job, machineId);
    });
    ASSERT_EVENTUALLY(ended.count() == kPrints, 240000);
    for (const auto &args : ended)
        EXPECT_FALSE(args.at(3).toBool()) << args.at(1).toString().toStdString();
    // Every failure reaches the operator, and then no message is left open.
    const auto printsTold = [&] {
        return told.join(QStringLiteral("\n")).count(QRegularExpression(QStringLiteral("the print (\"|&quot;)Burst")));
    };
    ASSERT_EVENTUALLY(printsTold() >= kPrints && shownMessages().isEmpty() && MessageDialog::questionsOpen() == 0,
                      120000)
        << printsTold() << " of " << kPrints << " failures told";
    operatorAtTheScreen.stop();

    // Each failed print is told, once, with its name and the machine.
    const QString all = told.join(QStringLiteral("\n"));
    for (int i = 0; i < kPrints; ++i) {
        const QString name = QStringLiteral("Burst %1").arg(i + 1, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("the print (\"|&quot;)%1(\"|&quot;) was sent to "
                                                              "(\"|&quot;)Switched Off(\"|&quot;) \\(127\\.0\\.0\\.213\\)")
                                                   .arg(name))),
                  1)
            << name.toStdString();
    }
    EXPECT_FALSE(all.contains(QStringLiteral("Finished sending")));
    // One message waits for the operator at a time, and the failures that
    // came meanwhile are gathered: far fewer clicks than failures.
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(cutOff, 0);
    EXPECT_LT(clicks, kPrints / 4);
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
