/*
 * Checks what ZGlobal puts into process-wide registries: QML modules, meta types by name, settings
 * keys, the countdown access and the Thrift output function. Enumerations are read back through
 * small QML snippets, and Thrift messages through a temporary Qt message handler. Tests that
 * depend on registered types call registerOnce first, so each can run alone or in any order. The
 * two tests that swap the message handler put the previous one back before they compare, because
 * their handler writes into a list or string local to the test.
 */
#include "common/zglobal.h"

#include "common/database/settingstable.h"
#include "common/messages/messagedialog.h"

#include "common/centeringtypes.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/hid/sorvektypes.h"
#include "common/machine-control/machines/machinerpccapabilities.h"
#include "common/svg/svgdoc.h"
#include "common/machine-control/machines/machine.h"
#include "common/previewerrortypes.h"

#include <QMetaEnum>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTcpServer>

#include <thrift/TOutput.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The registrations last as long as the process, so a static flag lets several tests ask for them
// while only the first call does the work. The flag is not guarded against concurrent calls.
void registerOnce()
{
    static bool done = false;
    if (done)
        return;
    ZGlobal::registerQmlTypes();
    ZGlobal::registerMetaTypes();
    ZGlobal::registerQmlVisualTypes();
    done = true;
}

// Evaluates one QML expression in a QtObject that imports the modules.
QVariant evaluate(const QByteArray &imports, const QByteArray &expression, QString *error = nullptr)
{
    // The engine is declared first and so destroyed last, after the component and the object that
    // depend on it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // For TrExpand the text becomes "import QtQuick 2.15", "import TrExpand 1.0", then a QtObject
    // whose value property is TrExpand.EXPAND_FULL, which reads back as 4.
    component.setData("import QtQuick 2.15\n" + imports + "\nQtObject { property var value: " + expression + " }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    // A module that is not registered makes create() return null. The caller then gets an invalid
    // QVariant, and the reason through error if it passed one.
    if (!object) {
        if (error)
            *error = component.errorString();
        return QVariant();
    }
    return object->property("value");
}

}

TEST(ZGlobal, EnumerationModulesAreReadableFromQml)
{
    registerOnce();
    // No case expects 0, because an invalid or undefined result also converts to 0 with toInt(). A
    // missing module or a misspelt key therefore cannot pass as a match.
    const struct {
        const char *import;
        const char *expression;
        int value;
    } cases[] = {
        {"import QmlDialogTypes 1.0", "QmlDialogTypes.DialogRecentChangesInfo", 36},
        {"import QmlMessageTypes 1.0", "QmlMessageTypes.MessagePrint", 1},
        {"import TrExpand 1.0", "TrExpand.EXPAND_FULL", 4},
        {"import QmlUnitTypes 1.0", "QmlUnitTypes.MILLIMETERS", 2},
        {"import QmlManualSteps 1.0", "QmlManualSteps.StepNone", -1},
        {"import QmlPreviewTypes 1.0", "QmlPreviewTypes.SnapshotsLens", 4},
        {"import QmlPreviewErrors 1.0", "QmlPreviewErrors.ErrorVison", 3},
        {"import QmlSortTypes 1.0", "QmlSortTypes.SortAlphabetical", 3},
        {"import QmlOriginCorners 1.0", "QmlOriginCorners.Undefined", -1},
        {"import QmlCalibrationSteps 1.0", "QmlCalibrationSteps.CalibOffsetChooseMachine", 8},
        {"import QmlHatchTypes 1.0", "QmlHatchTypes.HatchSweep", 2},
        {"import QmlModelTypes 1.0", "QmlModelTypes.ForJobSettings", 2},
        {"import SpfControls 1.0", "SpfControls.ControlPulse", 3},
        {"import QmlProcessTypes 1.0", "QmlProcessTypes.ProcessHatching", 4},
        {"import QmlEngraveTypes 1.0", "QmlEngraveTypes.Engrave3D", 2},
        {"import Translation 1.0", "Translation.LanguageKorean", 16},
        {"import QmlK5FieldSizes 1.0", "QmlK5FieldSizes.FieldLarge", 2},
        {"import QmlAutoFocusTypes 1.0", "QmlAutoFocusTypes.FocusPlunger", 1},
        {"import QmlProcessQueryCategories 1.0", "QmlProcessQueryCategories.QueryComplex", 9},
        {"import QmlSettingsSources 1.0", "QmlSettingsSources.SourceSplitByColorAndHairlines", 4},
        {"import QmlFileDialogModes 1.0", "QmlFileDialogModes.SaveMachineUIScreenshot", 4},
        {"import QmlRotaryTypes 1.0", "QmlRotaryTypes.RotaryDisabled", -1},
        {"import QmlNewJobStates 1.0", "QmlNewJobStates.StateSaving", 2},
        {"import QmlCenteringTypes 1.0", "QmlCenteringTypes.BottomRight", 10},
        {"import QmlSettingsGen 1.0", "QmlSettingsGen.HatchPasses", 10},
        {"import QmlJobSaveTypes 1.0", "QmlJobSaveTypes.SaveAndPrintAsync", 5},
        {"import QmlVision 1.0", "QmlVision.WantHunting", 4},
        {"import QmlMachSeries 1.0", "QmlMachSeries.QUORVI", 1},
        {"import QmlMachTypes 1.0", "QmlMachTypes.INVALID_MACHINE", -1},
        {"import QmlMachTypes 1.0", "QmlMachTypes.SORVEK_LIRRA", 10},
    };
    for (const auto &c : cases) {
        QString error;
        const QVariant value = evaluate(c.import, c.expression, &error);
        EXPECT_EQ(value.toInt(), c.value) << c.expression << " " << error.toStdString();
    }
}

TEST(ZGlobal, OnlyTheSettingsGeneratorIsUncreatable)
{
    registerOnce();
    QQmlEngine engine;
    QQmlComponent uncreatable(&engine);
    // The refusal is found while the text is compiled, so the error is already there after setData
    // and create() is not called.
    uncreatable.setData("import QmlSettingsGen 1.0\nQmlSettingsGen {}", QUrl());
    EXPECT_TRUE(uncreatable.isError());
    EXPECT_TRUE(uncreatable.errorString().contains(QStringLiteral("This class is uncreatable")))
        << uncreatable.errorString().toStdString();

    QQmlComponent creatable(&engine);
    creatable.setData("import QmlDialogTypes 1.0\nQmlDialogTypes {}", QUrl());
    std::unique_ptr<QObject> object(creatable.create());
    EXPECT_TRUE(object) << creatable.errorString().toStdString();

    QQmlComponent visual(&engine);
    // The two display bases are declared as children of the Item, while the info and the model are
    // held in var properties. One failing type makes the whole create() return null.
    visual.setData("import QtQuick 2.15\nimport GraphicsDisplay 1.0\nimport XmlModel 1.0\nItem { "
                   "JobGraphicsDisplayBase {} CamGraphicsDisplayBase {} "
                   "property var info: GraphicsDisplayInfo {} property var model: XmlModelReadOnly {} }",
                   QUrl());
    std::unique_ptr<QObject> item(visual.create());
    EXPECT_TRUE(item) << visual.errorString().toStdString();
}

// Keys are looked up here by index, not by value, and need no registration because the meta-object
// is static. Index 3 and index 10 match the values 3 and 10 that the QML test expects for the same
// keys.
TEST(ZGlobal, HolderEnumerationsKeepTheirKeyOrder)
{
    const QMetaEnum errors = QMetaEnum::fromType<PreviewErrorTypes::Error_Types>();
    EXPECT_STREQ(errors.key(3), "ErrorVison");
    const QMetaEnum centering = QMetaEnum::fromType<CenteringTypes::Centering>();
    EXPECT_EQ(centering.keyCount(), 11);
    EXPECT_STREQ(centering.key(0), "None");
    EXPECT_STREQ(centering.key(10), "BottomRight");
}

TEST(ZGlobal, MetaTypesAreKnownByName)
{
    // This only asks that each name is known. Whether a name leads to the right type is compared
    // for some of them in SignalArgumentNamesResolveToTheirTypes.
    registerOnce();
    for (const char *name : {"QLocalSocket::LocalSocketError", "QList<QPointF>", "std::vector<QPointF>",
                             "QMap<QByteArray,QByteArray>", "QProcess::ExitStatus", "GraphicsDisplayInfo*",
                             "ProcessTypes::Type", "JobSaveTypes::SaveType", "HuntFailure::Reason",
                             "VisionGlobal::VisionHighResCancelReason", "MachineType", "Machine::MachineSeries",
                             "Machine*", "EntryStructure", "ZGlobal::ProcessSetting", "QList<Laser*>",
                             "QmlStructure*", "const QmlStructure*", "QList<QGraphicsItem *>",
                             "std::shared_ptr<SvgDoc>", "std::set<SNode*>", "std::unordered_set<SNode*>",
                             "QmlProcessModel*", "QmlStructureProcess*", "cv::Mat", "std::vector<cv::Point2f>",
                             "MachineRpcCapabilities", "Sorvek::SystemState", "SystemState", "Sorvek*",
                             "AxisPositionType"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
}

// Signals declared with the unqualified machine enumeration find it by that name.
TEST(ZGlobal, MachineEnumerationsAreRegisteredUnderShortNames)
{
    registerOnce();
    QVariant value = QVariant::fromValue(Machine::SORVEK_VANTA_24);
    EXPECT_EQ(QMetaType::type("MachineType"), qMetaTypeId<Machine::MachineType>());
    EXPECT_TRUE(QMetaType::isRegistered(QMetaType::type("ZGlobal::GlobalSetting")));
    EXPECT_EQ(value.value<Machine::MachineType>(), Machine::SORVEK_VANTA_24);
}

// A queued signal finds its argument types by the names in its signature:
// those names must resolve to the very types the signals carry.
TEST(ZGlobal, SignalArgumentNamesResolveToTheirTypes)
{
    // SystemState and Sorvek::SystemState must both give the id of the one type, since a signature
    // may spell it either way.
    registerOnce();
    EXPECT_EQ(QMetaType::type("std::shared_ptr<SvgDoc>"), qMetaTypeId<std::shared_ptr<SvgDoc>>());
    EXPECT_EQ(QMetaType::type("SystemState"), qMetaTypeId<Sorvek::SystemState>());
    EXPECT_EQ(QMetaType::type("Sorvek::SystemState"), qMetaTypeId<Sorvek::SystemState>());
    EXPECT_EQ(QMetaType::type("Sorvek*"), qMetaTypeId<Sorvek *>());
    EXPECT_EQ(QMetaType::type("AxisPositionType"), qMetaTypeId<AxisPositionType>());
    EXPECT_EQ(QMetaType::type("MachineRpcCapabilities"), qMetaTypeId<MachineRpcCapabilities>());
}

// Installed, the hook receives what the library itself reports: a refused
// connection on loopback is logged with the prefix.
TEST(ZGlobal, InstalledHookReceivesTheLibrarysOwnMessages)
{
    // Port 0 lets the system pick a free port. The server closes at the end of the inner block, so
    // the number is then known but this test no longer listens on it, and connecting is refused.
    quint16 closedPort = 0;
    {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        closedPort = server.serverPort();
    }
    // A message handler is a plain function pointer, so the lambda cannot capture the local list.
    // It reaches it through this static pointer, which has to be set before the handler is
    // installed.
    static QStringList *sink = nullptr;
    QStringList logged;
    sink = &logged;
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtWarningMsg)
            sink->append(m);
    });
    ZGlobal::installThriftOutputFunction();
    apache::thrift::transport::TSocket socket("127.0.0.1", closedPort);
    EXPECT_THROW(socket.open(), apache::thrift::transport::TTransportException);
    // These two begin with texts that the filter drops, so only the refused connection may remain
    // in the list.
    apache::thrift::GlobalOutput("TSocket::open() timed out: dropped");
    apache::thrift::GlobalOutput("TSocket::open() error on socket (after THRIFT_POLL) dropped");
    // Restored before the ASSERT lines, which leave the test on failure: the handler would
    // otherwise stay installed with a pointer to a destroyed list.
    qInstallMessageHandler(previous);
    // The output function is global to the Thrift library, so it is set back to errorTimeWrapper
    // for the tests that follow.
    apache::thrift::GlobalOutput.setOutputFunction(&apache::thrift::TOutput::errorTimeWrapper);
    ASSERT_FALSE(logged.isEmpty());
    ASSERT_EQ(logged.size(), 1) << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logged.at(0).startsWith(QLatin1String("Thrift: \"TSocket::open() connect() <Host: 127.0.0.1")))
        << logged.at(0).toStdString();
}

// The start-up fills in what the lower libraries leave to the program.
TEST(ZGlobal, LibraryHooksAreFilledIn)
{
    // Start from empty key lists and a countdown that reads false, so the counts and the true
    // value below can only come from installLibraryHooks.
    SettingsTable::setSettingsKeys({}, {});
    MessageDialog::setCountdownSettingAccess([] { return false; }, [](bool) { return false; });
    ZGlobal::installLibraryHooks();
    // 26 and 30 are also the row counts that the settings tests expect of the global and process
    // tables.
    EXPECT_EQ(SettingsTable::globalSettingsKeys().size(), 26);
    EXPECT_EQ(SettingsTable::processSettingsKeys().size(), 30);
    // The countdown setting now reads the configuration (default on).
    EXPECT_TRUE(MessageDialog::doCountdownInMessages());
}

TEST(ZGlobal, ThriftMessagesAreFilteredAtTheirStartOnly)
{
    EXPECT_TRUE(isIgnoredThriftMessage(QStringLiteral("TSocket::open() timed out 127.0.0.1:9191")));
    EXPECT_TRUE(isIgnoredThriftMessage(QStringLiteral("TSocket::open() error on socket (after THRIFT_POLL) <Host: x>")));
    // The same words after "Error: " are not ignored, because the match has to begin at the first
    // character.
    EXPECT_FALSE(isIgnoredThriftMessage(QStringLiteral("Error: TSocket::open() timed out")));
    EXPECT_FALSE(isIgnoredThriftMessage(QStringLiteral("TConnectedClient died")));

    QString logged;
    // Installing null returns the handler in use, which is kept for restoring, and puts Qt's
    // default in place until the test's own handler follows.
    QtMessageHandler previous = qInstallMessageHandler(nullptr);
    static QString *sink = nullptr;
    sink = &logged;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtWarningMsg)
            *sink += message + QLatin1Char('\n');
    });
    // The first message starts with an ignored text and leaves no trace. The second is logged with
    // the prefix and in quotes, and the handler adds the newline, which gives exactly the string
    // compared at the end.
    customThriftOutputFunction("TSocket::open() timed out and more");
    customThriftOutputFunction("TConnectedClient died: bad");
    qInstallMessageHandler(previous);
    EXPECT_EQ(logged, QStringLiteral("Thrift: \"TConnectedClient died: bad\"\n"));
}
