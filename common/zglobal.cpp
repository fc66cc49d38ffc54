/*
 * Fills Qt's process-wide type tables at start-up and gives lower libraries the callbacks they
 * need from the layers above. The declarations at the top make custom types known to the metatype
 * system, and registerMetaTypes then gives them the names that queued signals look up. The two QML
 * functions make classes importable from QML. The hooks do no work when they are installed: they
 * run later, for instance when a list model asks for a process edit and the runner turns it into
 * an undo command. Thrift's messages take a separate path, through a filter into Qt's log.
 */
#include "common/zglobal.h"

#include "common/autofocustypes.h"
#include "common/calibrationsteps.h"
#include "common/centeringtypes.h"
#include "common/controltypes.h"
#include "common/dialogtypes.h"
#include "common/engravetypes.h"
#include "common/filedialogmodes.h"
#include "common/gui/ui_overrides/camgraphicsdisplay.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/jobgraphicsdisplay.h"
#include "common/gui/ui_overrides/proxytabbase.h"
#include "common/gui/ui_overrides/qmlnotificationbox.h"
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/gui/ui_overrides/stampcontrol.h"
#include "common/gui/qml-resources/qmlinteractions/jobeditactions.h"
#include "common/gui/qml-resources/qmlinteractions/previewtabactions.h"
#include "common/hatchingtypes.h"
#include "common/jobsavetypes.h"
#include "common/k5fieldsizes.h"
#include "common/machine-control/machines/laser.h"
#include "common/machine-control/machines/machine.h"
#include "common/manualsteps.h"
#include "common/messagetypes.h"
#include "common/modeltypes.h"
#include "common/newjobstates.h"
#include "common/origincorners.h"
#include "common/previewerrortypes.h"
#include "common/previewtypes.h"
#include "common/print-generation/settingsgenerator.h"
#include "common/print-generation/settingsgeneratorworker.h"
#include "common/processquerycategories.h"
#include "common/processtypes.h"
#include "common/gui/undo-commands/processcommandcreatefromselection.h"
#include "common/gui/undo-commands/processcommanddelete.h"
#include "common/gui/undo-commands/processcommandmerge.h"
#include "common/gui/undo-commands/processcommandmoveitems.h"
#include "common/gui/undo-commands/processcommandsplitbycolors.h"
#include "common/gui/undo-commands/processcommandsplitbyhairlines.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/processedithooks.h"
#include "common/qmlmodels/xmlmodelhatching.h"
#include "common/qmlmodels/xmlmodelreadonly.h"
#include "common/rotarytypes.h"
#include "common/settingssources.h"
#include "common/sorttypes.h"
#include "common/uiexpansiontypes.h"
#include "common/unittypes.h"
#include "common/vision/huntfailure.h"
#include "common/vision/visionglobal.h"
#include "common/zglobalsettings.h"
#include "common/database/database_entrystructure.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/hid/sorvektypes.h"
#include "common/machine-control/machines/machinerpccapabilities.h"
#include "common/qmlmodels/qmlstructure.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"
#include "common/database/config.h"
#include "common/messages/messagedialog.h"
#include "common/print-generation/settingkeys.h"
#include "common/utilities/debugging/printdebugger.h"

#include <QByteArray>
#include <QGraphicsItem>
#include <QDebug>
#include <QImage>
#include <QList>
#include <QLocalSocket>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QProcess>
#include <QQmlEngine>
#include <QRect>
#include <QSizeF>
#include <QTransform>
#include <QVariant>
#include <QVector>

#include <thrift/TOutput.h>

#include <opencv2/core.hpp>

#include <exception>
#include <set>
#include <unordered_set>
#include <vector>

// Each declaration specializes a Qt template, so it has to stand at global scope and ahead of the
// first qRegisterMetaType that uses the type. The list covers types Qt cannot handle by itself,
// such as standard containers and plain enumerations. The macro takes a single argument: a type
// with a comma between its template arguments needs an alias first.
Q_DECLARE_METATYPE(std::vector<QPointF>)
Q_DECLARE_METATYPE(std::exception)
Q_DECLARE_METATYPE(QList<QGraphicsItem *>)
Q_DECLARE_METATYPE(const QmlStructure *)
Q_DECLARE_METATYPE(std::set<SNode *>)
Q_DECLARE_METATYPE(std::unordered_set<SNode *>)
Q_DECLARE_METATYPE(cv::Mat)
Q_DECLARE_METATYPE(std::vector<cv::Point2f>)
Q_DECLARE_METATYPE(ModelTypes::Model_Types)
Q_DECLARE_METATYPE(ProcessTypes::Type)
Q_DECLARE_METATYPE(SortTypes::Sort_Types)
Q_DECLARE_METATYPE(OriginCorners::Origin_Corners)
Q_DECLARE_METATYPE(SettingsSources::Settings_Sources)
Q_DECLARE_METATYPE(ProcessQueryCategories::Process_Query_Categories)
Q_DECLARE_METATYPE(FileDialogModes::File_Dialog_Mode)
Q_DECLARE_METATYPE(NewJobStates::State)
Q_DECLARE_METATYPE(CenteringTypes::Centering)
Q_DECLARE_METATYPE(RotaryTypes::Rotary_Types)
Q_DECLARE_METATYPE(JobSaveTypes::SaveType)
Q_DECLARE_METATYPE(HatchingTypes::Hatch_Types)
Q_DECLARE_METATYPE(VisionGlobal::VisionHighResCancelReason)
Q_DECLARE_METATYPE(VisionGlobal::VisionHighResInvalidateType)

namespace {

// The one string serves as both module name and type name. With "QmlUnitTypes", a QML document
// writes "import QmlUnitTypes 1.0" and then reads values as QmlUnitTypes.SomeValue. The type must
// be a QObject with a default constructor, because qmlRegisterType also makes it creatable.
template<typename T>
void registerModule(const char *name)
{
    qmlRegisterType<T>(name, 1, 0, name);
}

}

namespace ZGlobal {

// The strings are an interface to the QML sources that the C++ compiler cannot check: a renamed
// module shows up only when a QML document that imports it is loaded.
void registerQmlTypes()
{
    // Both names expose every enumeration of the machine class.
    registerModule<Machine>("QmlMachSeries");
    registerModule<Machine>("QmlMachTypes");
    registerModule<MessageTypes>("QmlMessageTypes");
    registerModule<DialogTypes>("QmlDialogTypes");
    registerModule<UiExpansionTypes>("TrExpand");
    registerModule<UnitTypes>("QmlUnitTypes");
    registerModule<ManualSteps>("QmlManualSteps");
    registerModule<PreviewTypes>("QmlPreviewTypes");
    registerModule<PreviewErrorTypes>("QmlPreviewErrors");
    registerModule<SortTypes>("QmlSortTypes");
    registerModule<OriginCorners>("QmlOriginCorners");
    registerModule<CalibrationSteps>("QmlCalibrationSteps");
    registerModule<HatchingTypes>("QmlHatchTypes");
    registerModule<ModelTypes>("QmlModelTypes");
    registerModule<ControlTypes>("SpfControls");
    registerModule<ProcessTypes>("QmlProcessTypes");
    registerModule<EngraveTypes>("QmlEngraveTypes");
    registerModule<QmlTranslator>("Translation");
    registerModule<K5FieldSizes>("QmlK5FieldSizes");
    registerModule<AutoFocusTypes>("QmlAutoFocusTypes");
    registerModule<ProcessQueryCategories>("QmlProcessQueryCategories");
    registerModule<SettingsSources>("QmlSettingsSources");
    registerModule<FileDialogModes>("QmlFileDialogModes");
    registerModule<RotaryTypes>("QmlRotaryTypes");
    registerModule<NewJobStates>("QmlNewJobStates");
    registerModule<CenteringTypes>("QmlCenteringTypes");
    // QML can read the enumerations of this class, but an attempt to create an object of it fails
    // with the given text. Module and type share one name, as in registerModule.
    qmlRegisterUncreatableType<SettingsGenerator>("QmlSettingsGen", 1, 0, "QmlSettingsGen",
                                                  QStringLiteral("This class is uncreatable"));
    registerModule<JobSaveTypes>("QmlJobSaveTypes");
    VisionGlobal::registerToQml();
}

// A queued connection copies the signal's arguments into an event, and may have to find each
// argument's type by the name written in the signal's signature. The string therefore has to match
// that spelling, scope included. A signal whose type is not found is not delivered, and Qt reports
// this only at run time, so a new argument type for a signal between threads needs an entry here.
void registerMetaTypes()
{
    qRegisterMetaType<QLocalSocket::LocalSocketError>("QLocalSocket::LocalSocketError");
    qRegisterMetaType<QString>("QString");
    qRegisterMetaType<QByteArray>("QByteArray");
    qRegisterMetaType<int>("int");
    qRegisterMetaType<bool>("bool");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QVariant>("QVariant");
    qRegisterMetaType<QList<int>>("QList<int>");
    qRegisterMetaType<QList<Laser *>>("QList<Laser*>");
    // Pointer types are queued as bare addresses. The event does not keep the object alive, so it
    // has to exist until the receiving slot has run.
    qRegisterMetaType<Laser *>("Laser*");
    qRegisterMetaType<QList<qint32>>("QList<qint32>");
    qRegisterMetaType<QRect>("QRect");
    qRegisterMetaType<QPixmap>("QPixmap");
    qRegisterMetaType<QImage>("QImage");
    qRegisterMetaType<QByteArray>("QByteArray");
    qRegisterMetaType<QList<QPointF>>("QList<QPointF>");
    qRegisterMetaType<std::vector<QPointF>>("std::vector<QPointF>");
    qRegisterMetaType<QSizeF>("QSizeF");
    qRegisterMetaType<QList<QSizeF>>("QList<QSizeF>");
    qRegisterMetaType<std::exception>("std::exception");
    qRegisterMetaType<EntryStructure>("EntryStructure");
    qRegisterMetaType<QmlStructure *>("QmlStructure*");
    // A pointer to const is a C++ type of its own, which the entry for the plain pointer does not
    // cover.
    qRegisterMetaType<const QmlStructure *>("const QmlStructure*");
    qRegisterMetaType<QMap<QByteArray, QByteArray>>("QMap<QByteArray,QByteArray>");
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
    qRegisterMetaType<QTransform>("QTransform");
    qRegisterMetaType<QList<QVariant>>("QList<QVariant>");
    qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
    qRegisterMetaType<QList<QImage>>("QList<QImage>");
    qRegisterMetaType<GraphicsDisplayInfo *>("GraphicsDisplayInfo*");
    qRegisterMetaType<QList<QGraphicsItem *>>("QList<QGraphicsItem *>");
    // Unlike the raw pointers, the queued copy shares ownership, so the document lives at least
    // until the slot has run.
    qRegisterMetaType<std::shared_ptr<SvgDoc>>("std::shared_ptr<SvgDoc>");
    qRegisterMetaType<std::set<SNode *>>("std::set<SNode*>");
    qRegisterMetaType<std::unordered_set<SNode *>>("std::unordered_set<SNode*>");
    qRegisterMetaType<QmlProcessModel *>("QmlProcessModel*");
    qRegisterMetaType<QmlStructureProcess *>("QmlStructureProcess*");
    // These are the row types of the settings tables, as returned by globalSetting, processSetting
    // and hatchSetting.
    qRegisterMetaType<ZGlobal::GlobalSetting>("ZGlobal::GlobalSetting");
    qRegisterMetaType<ZGlobal::ProcessSetting>("ZGlobal::ProcessSetting");
    qRegisterMetaType<ZGlobal::HatchSetting>("ZGlobal::HatchSetting");
    qRegisterMetaType<ModelTypes::Model_Types>("ModelTypes::Model_Types");
    qRegisterMetaType<ProcessTypes::Type>("ProcessTypes::Type");
    qRegisterMetaType<SortTypes::Sort_Types>("SortTypes::Sort_Types");
    qRegisterMetaType<OriginCorners::Origin_Corners>("OriginCorners::Origin_Corners");
    qRegisterMetaType<SettingsSources::Settings_Sources>("SettingsSources::Settings_Sources");
    qRegisterMetaType<ProcessQueryCategories::Process_Query_Categories>(
        "ProcessQueryCategories::Process_Query_Categories");
    qRegisterMetaType<FileDialogModes::File_Dialog_Mode>("FileDialogModes::File_Dialog_Mode");
    qRegisterMetaType<NewJobStates::State>("NewJobStates::State");
    qRegisterMetaType<CenteringTypes::Centering>("CenteringTypes::Centering");
    qRegisterMetaType<RotaryTypes::Rotary_Types>("RotaryTypes::Rotary_Types");
    qRegisterMetaType<JobSaveTypes::SaveType>("JobSaveTypes::SaveType");
    qRegisterMetaType<HatchingTypes::Hatch_Types>("HatchingTypes::Hatch_Types");
    // Carried by huntingRoutineFailed of VisionSystemQml, whose signature spells the type with its
    // scope, as here.
    qRegisterMetaType<HuntFailure::Reason>("HuntFailure::Reason");
    qRegisterMetaType<VisionGlobal::VisionHighResCancelReason>("VisionGlobal::VisionHighResCancelReason");
    qRegisterMetaType<VisionGlobal::VisionHighResInvalidateType>("VisionGlobal::VisionHighResInvalidateType");
    // Copying a cv::Mat shares the pixel buffer. A sender that goes on writing to its image must
    // emit a clone, or the receiver sees the later pixels.
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<std::vector<cv::Point2f>>("std::vector<cv::Point2f>");
    qRegisterMetaType<MachineRpcCapabilities>("MachineRpcCapabilities");
    qRegisterMetaType<Machine::MachineType>("Machine::MachineType");
    qRegisterMetaType<SettingsGenerator::VaryType>("SettingsGenerator::VaryType");
    qRegisterMetaType<Machine::MachineSeries>("Machine::MachineSeries");
    // The short names make signals declared with the unqualified enumeration
    // connectable across threads.
    qRegisterMetaType<Machine::MachineType>("MachineType");
    qRegisterMetaType<Machine::MachineSeries>("MachineSeries");
    qRegisterMetaType<Sorvek::SystemState>("Sorvek::SystemState");
    // Metatype names are global, so this short name can stand for one type only; another class's
    // SystemState would have to be registered with its scope.
    qRegisterMetaType<Sorvek::SystemState>("SystemState");
    qRegisterMetaType<Sorvek *>("Sorvek*");
    qRegisterMetaType<Machine *>("Machine*");
    qRegisterMetaType<EntryStructure>("EntryStructure");
    qRegisterMetaType<QmlStructure *>("QmlStructure*");
    qRegisterMetaType<AxisPositionType>("AxisPositionType");
}

// Module and type names differ here and a module can hold several types, so registerModule does
// not fit. For example, "import JobEdit 1.0" brings in both JobEditActions and PreviewTabActions.
void registerQmlVisualTypes()
{
    qmlRegisterType<QmlNotificationBox>("NotificationBox", 1, 0, "NotificationBox");
    qmlRegisterType<StampControl>("Stamp", 1, 0, "StampControl");
    qmlRegisterType<JobEditActions>("JobEdit", 1, 0, "JobEditActions");
    qmlRegisterType<PreviewTabActions>("JobEdit", 1, 0, "PreviewTabActions");
    qmlRegisterType<ProxyTabBase>("ProxyTabBase", 1, 0, "ProxyTabBase");
    qmlRegisterType<GraphicsDisplayInfo>("GraphicsDisplay", 1, 0, "GraphicsDisplayInfo");
    // The QML names of the two displays end in "Base" while the C++ classes do not, so a search
    // for their uses needs both spellings.
    qmlRegisterType<JobGraphicsDisplay>("GraphicsDisplay", 1, 0, "JobGraphicsDisplayBase");
    qmlRegisterType<CamGraphicsDisplay>("GraphicsDisplay", 1, 0, "CamGraphicsDisplayBase");
    qmlRegisterType<XmlModelHatching>("XmlModel", 1, 0, "XmlModelHatching");
    qmlRegisterType<XmlModelReadOnly>("XmlModel", 1, 0, "XmlModelReadOnly");
}

// GlobalOutput is a single object for the whole process and takes a plain function pointer, so the
// handler cannot carry state. Messages sent before this call go to Thrift's default output and
// miss the filter.
void installThriftOutputFunction()
{
    apache::thrift::GlobalOutput.setOutputFunction(&customThriftOutputFunction);
}

// The process edits of the list models become commands on the editor's undo
// stack; pushing a command runs it.
void installProcessEditRunner()
{
    // The callback captures nothing and takes its input from the edit, apart from the current
    // machine, which is looked up when the edit runs.
    ProcessEditHooks::setRunner([](const ProcessEditHooks::Edit &e) {
        // Each edit is a command of its own: a fresh identifier that matches nothing else.
        const ZUndo::CommandId id(ZUndo::CommandId::MatchByUuid, QUuid::createUuid(), QDateTime());
        // Stays null for a kind that has no case, and then nothing is pushed. The switch has no
        // default label, so a compiler can warn when a new kind is not handled.
        QUndoCommand *command = nullptr;
        switch (e.kind) {
        case ProcessEditHooks::Kind::SplitByColors:
            command = new ProcessCommandSplitByColors(id, e.processModel, e.document, e.processIndex,
                                                      e.allowUserMessages, e.separateWhiteNodes, e.threadPool);
            break;
        case ProcessEditHooks::Kind::SplitByHairlines: {
            const auto machine = Machines::inst().currentMachine();
            // The edit's own machine type wins if it is not negative; otherwise the current
            // machine decides, and without one the value is -1. An edit with type 3 uses 3
            // whatever machine is selected, while an edit with -1 takes the type of the selected
            // machine.
            const int type = e.machineType >= 0 ? e.machineType : machine ? int(machine->type()) : -1;
            command = new ProcessCommandSplitByHairlines(id, e.processModel, e.document, e.processIndex,
                                                         Machine::MachineType(type),
                                                         e.allowUserMessages, e.separateWhiteNodes, e.threadPool);
            break;
        }
        case ProcessEditHooks::Kind::CreateFromSelection:
            // Works from the selected and white nodes instead of a process index, since the other
            // kinds start from an existing process.
            command = new ProcessCommandCreateFromSelection(id, e.processModel, e.document, e.selection,
                                                            e.whiteNodes, e.separateWhiteNodes, e.threadPool);
            break;
        case ProcessEditHooks::Kind::Merge:
            command = new ProcessCommandMerge(id, e.processModel, e.document, e.processIndex, e.sourceIndices,
                                              e.separateWhiteNodes, e.threadPool);
            break;
        case ProcessEditHooks::Kind::MoveItems:
            command = new ProcessCommandMoveItems(id, e.processModel, e.document, e.processIndex, e.items,
                                                  e.separateWhiteNodes, e.threadPool);
            break;
        case ProcessEditHooks::Kind::Delete:
            command = new ProcessCommandDelete(id, e.processModel, e.document, e.processIndex, e.separateWhiteNodes,
                                               e.threadPool);
            break;
        }
        // The raw pointer is handed over here and must not be used or deleted afterwards.
        if (command)
            UndoRedoManager::inst().addUndoCommand(command);
    });
}

void installLibraryHooks()
{
    installProcessEditRunner();
    // Both callbacks fetch the configuration when they are called, not now, so a changed setting
    // is seen by the next message.
    MessageDialog::setCountdownSettingAccess([] { return Config::inst().doCountdownInMessages(); },
                                             [](bool on) { return Config::inst().setDoCountdownInMessages(on); });
    // The machine type crosses this boundary as a plain int, which spares the debugger the Machine
    // class; the cast restores the enumeration.
    Debug::PrintDebugger::setOriginOffsetSource([](int machineType, const QSizeF &tableSize) {
        return Machine::totalOriginOffsetInInches(static_cast<Machine::MachineType>(machineType), tableSize);
    });
    installSettingsTableKeys();
    SettingsGeneratorWorker::installAsStarter();
}

}

// Compares beginnings only, because Thrift adds details such as host and port. "TSocket::open()
// timed out" with any ending is dropped, while other "TSocket::open()" errors are kept. The match
// is case-sensitive and tied to the library's wording: if that changes, the messages appear in the
// log again.
bool isIgnoredThriftMessage(const QString &message)
{
    return message.startsWith(QLatin1String("TSocket::open() timed out"))
        || message.startsWith(QLatin1String("TSocket::open() error on socket (after THRIFT_POLL)"));
}

// Thrift calls this on the thread that reports the message, so code added here must not touch GUI
// objects. A null message is treated as empty text, which matches no dropped beginning and is
// logged as a bare warning.
void customThriftOutputFunction(const char *message)
{
    const QString text = QString::fromUtf8(message ? message : "");
    if (isIgnoredThriftMessage(text))
        return;
    // QDebug separates the items with a space and puts the QString in quotes.
    qWarning() << "Thrift:" << text;
}
