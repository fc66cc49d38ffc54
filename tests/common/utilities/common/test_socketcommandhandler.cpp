/*
 * Sends command codes with their arguments into a SocketCommandHandler and checks which signals
 * come out. Recorder finds the handler's signals through the meta-object and puts a spy on each,
 * so a wrong or additional signal shows up as well as a missing one. run() does this with a fresh
 * handler for one command and returns what fired as text. The print request has tests of its own,
 * because its transform has no useful text form and the handler holds part of the request only
 * while it emits.
 */
#include "common/utilities/common/socketcommandhandler.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Records every signal of the handler as "<signal name>(<arguments>)".
class Recorder : public QObject
{
public:
    // Starting at methodOffset() leaves out what is inherited from QObject, such as destroyed().
    explicit Recorder(SocketCommandHandler &handler)
    {
        const QMetaObject *meta = handler.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // The "2" is the prefix that the SIGNAL() macro puts before a signature; QSignalSpy
            // expects it in a signal given as text.
            spies.emplace_back(std::make_unique<QSignalSpy>(&handler, ("2" + method.methodSignature()).constData()));
            names.push_back(method.methodSignature());
        }
    }
    // The signals that fired, each with its arguments.
    QStringList fired() const
    {
        // The result is grouped by signal in the order of their declaration, not in the order of
        // emission. An entry reads like "signal_requestPrintFile(int,QString):1,/a".
        QStringList result;
        for (size_t i = 0; i < spies.size(); ++i)
            for (const QList<QVariant> &args : *spies[i]) {
                QStringList values;
                // A string list gets its own branch because QVariant::toString() gives an empty
                // text for a list of several entries; {"start", "x"} becomes "start|x".
                for (const QVariant &v : args)
                    values << (v.canConvert<QStringList>() && v.userType() == QMetaType::QStringList
                                   ? v.toStringList().join('|')
                                   : v.toString());
                result << QString::fromLatin1(names[i]) + ":" + values.join(',');
            }
        return result;
    }
    // Held by pointer because a QSignalSpy is a QObject and cannot be moved when the vector grows.
    // The two vectors run in step: names[i] belongs to spies[i].
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    std::vector<QByteArray> names;
};

// The handler is declared first, so the spies are gone before it is. The signals are recorded
// during handleCommand(), so no event loop is needed.
QStringList run(const QString &command, const QVariantList &data)
{
    SocketCommandHandler handler;
    Recorder recorder(handler);
    handler.handleCommand("id", command, data);
    return recorder.fired();
}

TEST(SocketCommandHandler, EveryCodeEmitsItsSignal)
{
    // Arguments are converted to the type of the signal: the text "17" arrives as 17, and "x",
    // which is no number, as 0. The last row shows that surplus arguments are ignored. Code 8 has
    // its own tests below.
    struct Case { const char *code; QVariantList data; QString expected; } cases[] = {
        {"0", {}, "signal_configChangedInJM():"},
        {"1", {}, "signal_configChangedInDashboard():"},
        {"2", {"17"}, "signal_newJobAdded(int):17"},
        {"2", {"x"}, "signal_newJobAdded(int):0"},
        {"3", {4}, "signal_newJobSettingsAdded(int):4"},
        {"4", {}, "signal_restartRequested():"},
        {"5", {}, "signal_alertsChanged():"},
        {"6", {1}, "signal_currentMachineChangedJM(int):1"},
        {"7", {2}, "signal_currentMachineChangedDashboard(int):2"},
        {"9", {6}, "signal_requestPrintCalibration(int):6"},
        {"10", {1, "/a"}, "signal_requestPrintFile(int,QString):1,/a"},
        {"11", {1, "/f.hex"}, "signal_requestPrintFirmwareFile(int,QString):1,/f.hex"},
        {"12", {7}, "signal_printStarted(int):7"},
        {"13", {7}, "signal_printFinished(int):7"},
        {"14", {7, "jam"}, "signal_printError(int,QString):7,jam"},
        {"15", {3}, "signal_printQueueUpdate(int):3"},
        {"16", {}, "signal_printQueueShow():"},
        {"17", {}, "signal_programSettingsShow():"},
        {"18", {}, "signal_troubleshootingShow():"},
        {"19", {}, "signal_machineListChanged():"},
        {"20", {}, "signal_machinePrintHistoryChanged():"},
        {"21", {}, "signal_materialSettingsChangedinDashboard():"},
        {"22", {}, "signal_jobManagerBringToFront():"},
        {"23", {}, "signal_dashboardBringToFront():"},
        {"24", {QStringList{"start", "x"}}, "signal_requestOpenJobManager(QStringList):start|x"},
        {"25", {}, "signal_requestOpenDashboard():"},
        {"26", {123u}, "signal_allowSetJMForegroundPID(uint):123"},
        {"27", {"456"}, "signal_allowSetDBForegroundPID(uint):456"},
        {"28", {}, "signal_requestQuit():"},
        {"29", {}, "signal_jobFoldersChangedJM():"},
        {"30", {}, "signal_syncVisionForcedDisconnectToDashboard():"},
        {"31", {}, "signal_syncVisionForcedDisconnectToJM():"},
        {"32", {}, "signal_syncVisionTryConnectingToDashboard():"},
        {"33", {}, "signal_syncVisionTryConnectingToJM():"},
        {"5", {1, 2, 3}, "signal_alertsChanged():"},
    };
    // Comparing with a list of exactly one entry also proves that no other signal fired.
    for (const auto &c : cases)
        EXPECT_EQ(run(c.code, c.data), QStringList{c.expected}) << c.code;
}

TEST(SocketCommandHandler, TooFewArgumentsOrUnknownCodesEmitNothing)
{
    // The first rows have one argument too few for their code, such as two for code 8, which needs
    // three. The later ones have codes outside the known range or texts that are not whole decimal
    // numbers.
    struct Case { const char *code; QVariantList data; } cases[] = {
        {"8", {1, 2}}, {"10", {1}}, {"14", {1}}, {"24", {}}, {"2", {}},
        {"34", {}}, {"-1", {}}, {"99", {1, 2, 3}},
        // A text that is no number is no code, not code 0.
        {"", {}}, {"abc", {}}, {"PrintJobTaken", {"token"}}, {"0x1", {}}, {"1.5", {}},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(run(c.code, c.data).isEmpty()) << c.code;
}

TEST(SocketCommandHandler, RequestPrintAlwaysNamesTheJobsTable)
{
    SocketCommandHandler handler;
    QSignalSpy print(&handler, QOverload<int, int, QTransform, QString>::of(&SocketCommandHandler::signal_requestPrint));
    // Six different values, so that swapped matrix elements would be noticed.
    const QTransform t(1, 2, 3, 4, 5, 6);
    handler.handleCommand("a", "8", {12, 3, QVariant::fromValue(t)});
    // The table name passed in is ignored; the signal still says "Jobs".
    handler.handleCommand("a", "8", {12, 3, QVariant::fromValue(t), "Other"});
    // Numbers given as text are converted, and a value that is no transform becomes the identity
    // instead of stopping the request.
    handler.handleCommand("a", "8", {"1", "2", "not a transform"});
    ASSERT_EQ(print.count(), 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(print.at(i).at(0).toInt(), 12);
        EXPECT_EQ(print.at(i).at(1).toInt(), 3);
        EXPECT_EQ(print.at(i).at(2).value<QTransform>(), t);
        EXPECT_EQ(print.at(i).at(3).toString(), "Jobs");
    }
    EXPECT_EQ(print.at(2).at(2).value<QTransform>(), QTransform());
    EXPECT_EQ(print.at(2).at(0).toInt(), 1);
}

// The drawing the job manager told the operator of as the job opened, in
// the fifth argument, is there while the request is emitted, and only then;
// a request without it tells of none.
TEST(SocketCommandHandler, RequestPrintCarriesTheDrawingToldOf)
{
    SocketCommandHandler handler;
    QStringList seen;
    // The lambda runs inside the emission, so it reads the value as a receiver of the signal would
    // see it.
    QObject::connect(&handler, &SocketCommandHandler::signal_requestPrint, &handler,
                     [&] { seen << QString::fromLatin1(handler.printLeftOutToldOf()); });
    const QVariant t = QVariant::fromValue(QTransform());
    handler.handleCommand("a", "8", {12, 3, t, "Jobs", "0a1b"});
    // Comes right after a request with a drawing, to show that the earlier value is not carried
    // over. The next request does the same with four arguments.
    handler.handleCommand("a", "8", {12, 3, t});
    handler.handleCommand("a", "8", {12, 3, t, "Jobs"});
    EXPECT_EQ(seen, QStringList({"0a1b", "", ""}));
    EXPECT_TRUE(handler.printLeftOutToldOf().isEmpty());
}

}
