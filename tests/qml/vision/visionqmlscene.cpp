#include "tests/qml/vision/visionqmlscene.h"

#include "common/gui/qml-resources/qmlinteractions/previewmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/zglobal.h"
#include "tests/support/qmlprogramcontext.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QTest>

namespace {

const char *machineQml = R"(
import QtQuick 2.15
QtObject {
    property bool camEnabled: true
    property bool isSorvekRpcMachine: true
    property bool isSorvek: false
    property int driver: 5
    property int type: 18
    property var usbConnected: undefined
    property var usbBusy: undefined
    property size currentTableSize: Qt.size(24, 12)
    property point originInInches: Qt.point(0, 0)
}
)";

// Setting the properties emits their own change signals, but not currentMachineUpdated(), which
// has to be emitted explicitly.
const char *machsQml = R"(
import QtQuick 2.15
QtObject {
    property var activeMachine: null
    property int currentIndex: 0
    signal currentMachineUpdated()
}
)";

const char *mainViewQml = R"(
import QtQuick 2.15
QtObject {
    property int secondaryDialog: 23
    property int jobManagerRequests: 0
    function showJobManager() { jobManagerRequests++ }
}
)";

// lastHunt stays null until the first call, then holds the latest call's arguments except the
// resolution and the marks.
const char *printingQml = R"(
import QtQuick 2.15
QtObject {
    property var lastHunt: null
    function machineCanHunt(type) { return true }
    function huntForTransformedRegistrationMarks(jobId, size, resolution, cam1, cam2, job1, job2, marks) {
        lastHunt = { jobId: jobId, size: size, cam1: cam1, cam2: cam2, job1: job1, job2: job2 }
    }
}
)";

// findCircleNearPoint() only counts the request. A test that needs an answer has to emit one of
// the near-point signals itself.
const char *sorvekQml = R"(
import QtQuick 2.15
QtObject {
    property bool isConnected: false
    property int nearRequests: 0
    property string streamingMode: "off"
    signal signal_foundNearPoint(point offset)
    signal signal_noNearPointFound()
    signal doorImageReady(var image, real ppi)
    signal lensImageReady(var image, real ppi)
    function findCircleNearPoint(point, image) { nearRequests++ }
    function setStreamingModeToOverhead() { streamingMode = "overhead" }
    function setStreamingModeToCarriage() { streamingMode = "carriage" }
    function setStreamingModeToCarriageSnapshots() { streamingMode = "snapshots" }
    function setStreamingModeToOff() { streamingMode = "off" }
}
)";

} // namespace

VisionQmlScene::VisionQmlScene()
{
    // The registrations hold for the whole process, so a second scene in the same program skips
    // them.
    static bool registered = false;
    if (!registered) {
        ZGlobal::registerQmlTypes();
        ZGlobal::registerQmlVisualTypes();
        ZGlobal::registerMetaTypes();
        registered = true;
    }
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->setOutputWarningsToStandardError(false);
    QObject::connect(m_engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
        for (const auto &e : list)
            m_warnings << e.toString();
    });
    QQmlContext *context = m_engine->rootContext();
    m_manager = registerProgramContext(context);
    auto preview = std::make_unique<PreviewManager>();
    // The context takes no ownership. Moving the pointer into m_preview leaves the object where it
    // is, so the context's pointer stays good.
    context->setContextProperty("preview", preview.get());
    m_preview = std::move(preview);

    m_system = std::make_shared<VisionSystemQml>();
    m_target = std::make_shared<VisionTargetQml>(m_system);
    m_system->registerTarget(m_target);
    m_system->registerToQml(context, "vision_refactor");
    m_target->registerToQml(context, "vision_target");
    m_sorvek = make(sorvekQml);
    context->setContextProperty("sorvek_vision", m_sorvek);

    m_machs = make(machsQml);
    m_machine = make(machineQml);
    m_machs->setProperty("activeMachine", QVariant::fromValue(m_machine));
    context->setContextProperty("machs", m_machs);
    m_mainView = make(mainViewQml);
    context->setContextProperty("mainView", m_mainView);
    m_printing = make(printingQml);
    context->setContextProperty("printing", m_printing);
}

VisionQmlScene::~VisionQmlScene()
{
    m_engine.reset();
    m_target.reset();
    m_system.reset();
}

QObject *VisionQmlScene::make(const char *qml)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl());
    QObject *object = component.create();
    if (object)
        object->setParent(m_engine.get());
    return object;
}

void VisionQmlScene::removeSorvekVision()
{
    m_engine->rootContext()->setContextProperty("sorvek_vision", QVariant::fromValue<QObject *>(nullptr));
}

void VisionQmlScene::setMachine(bool camEnabled, bool rpc, bool olderFamily, int driver)
{
    // Bindings may run after each of these writes and see a mix of old and new values.
    m_machine->setProperty("camEnabled", camEnabled);
    m_machine->setProperty("isSorvekRpcMachine", rpc);
    m_machine->setProperty("isSorvek", olderFamily);
    m_machine->setProperty("driver", driver);
}

// The object gets no parent here: the caller owns it and should delete it before the scene goes.
QObject *VisionQmlScene::create(const QUrl &url, QString *errors)
{
    QQmlComponent component(m_engine.get(), url);
    QTest::qWaitFor([&] { return !component.isLoading(); }, 5000);
    QObject *object = component.isReady() ? component.create() : nullptr;
    if (!object && errors)
        *errors = component.errorString();
    return object;
}

QObject *VisionQmlScene::createFromData(const QByteArray &qml, QString *errors)
{
    QQmlComponent component(m_engine.get());
    // The URL is the base for relative names, which resolve under qrc:/vision/.
    component.setData(qml, QUrl("qrc:/vision/test.qml"));
    QObject *object = component.isReady() ? component.create() : nullptr;
    if (!object && errors)
        *errors = component.errorString();
    return object;
}

QStringList VisionQmlScene::scriptErrors() const
{
    QStringList found;
    for (const QString &w : m_warnings)
        if (w.contains("ReferenceError") || w.contains("TypeError"))
            found << w;
    return found;
}
