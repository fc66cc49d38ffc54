/*
 * Sets up what the process needs around its windows: C number format, logging, the vision system
 * with its target, and the application data. It also checks OpenGL, ends the process when an event
 * handler throws, and passes window state on to the vision target. Questions about the current
 * machine go through callbacks stored by setMachineAccess; the slots work on a copy of them. The
 * OpenGL results and these callbacks are shared by the whole process, not kept in the object.
 */
#include "common/qtalvexapplication.h"

#include "common/database/config.h"
#include "common/messages/messagedialog.h"
#include "common/project-version/version.h"
#include "common/utilities/logging/applicationlog.h"
#include "common/vision/visionglobal.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"

#include <QDebug>
#include <QGLFormat>
#include <QMutex>
#include <QMutexLocker>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <clocale>
#include <exception>
#include <pwd.h>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

// Both flags are written by checkOpenGLSupport and are false until it has run, so
// openGLSupported() means nothing before that.
bool openGLIgnoredFlag = false;
bool openGLSupportedFlag = false;

QMutex machineAccessMutex;
QTalvexApplication::MachineAccess machineAccess;

// Returns a copy so that the callbacks run after the lock is released. The mutex is not recursive:
// a callback that called setMachineAccess under the lock would deadlock. The copy also stays
// usable if the callbacks are replaced meanwhile.
QTalvexApplication::MachineAccess currentMachineAccess()
{
    QMutexLocker lock(&machineAccessMutex);
    return machineAccess;
}

// Only tells the operator; ending the program is left to the caller of checkOpenGLSupport, which
// gets false.
void showOpenGLMessage(const QString &reason)
{
    const QString text = reason + QStringLiteral("\n\n")
        + QCoreApplication::translate("QTalvexApplication", "The program will now exit.");
    MessageDialog::inst(false)->showSynchronousMessage(
        QMessageBox::Critical, QCoreApplication::translate("QTalvexApplication", "OpenGL Incompatibility"), text,
        false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

// The version flags of the default OpenGL format, read from a context of our
// own (reading them without a context crashes where no context can be made).
QGLFormat::OpenGLVersionFlags availableOpenGLVersions()
{
    QGLFormat::OpenGLVersionFlags flags = QGLFormat::OpenGL_Version_None;
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create())
        return flags;
    // A context can be made current only on a surface, and an offscreen one needs no window. It
    // takes the format the context really got, so that the two match.
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return flags;
    const QSurfaceFormat format = context.format();
    // Pairs compare the major number first, so 3.3 is above 3.0 and below 4.0.
    const auto version = qMakePair(format.majorVersion(), format.minorVersion());
    if (context.isOpenGLES()) {
        if (version >= qMakePair(2, 0))
            flags |= QGLFormat::OpenGL_ES_Version_2_0;
    } else {
        // The flags add up: version 3.3 sets those for 1.1, 2.0 and 3.0 but not 4.0. Versions
        // between the listed ones get no flag of their own.
        const struct { int major, minor; QGLFormat::OpenGLVersionFlag flag; } known[] = {
            {1, 1, QGLFormat::OpenGL_Version_1_1}, {2, 0, QGLFormat::OpenGL_Version_2_0},
            {3, 0, QGLFormat::OpenGL_Version_3_0}, {4, 0, QGLFormat::OpenGL_Version_4_0}};
        for (const auto &k : known)
            if (version >= qMakePair(k.major, k.minor))
                flags |= k.flag;
    }
    // The surface was declared after the context and is destroyed first, so the context lets go of
    // it here.
    context.doneCurrent();
    return flags;
}

// Runs when the last shared pointer goes and leaves the deletion to the event loop of the object's
// own thread, so events being handled for the object can finish.
template <typename Deleted> void deleteLaterDeleter(Deleted *object)
{
    if (object)
        object->deleteLater();
}

} // namespace

QTalvexApplication::QTalvexApplication(int &argc, char **argv, const QString &logName, const QString &crashName)
    : QApplication(argc, argv)
{
    // The application object takes the operator's locale for the C library
    // too; numbers written and read by C code (in drawings, settings and the
    // libraries we call) keep the decimal point. Texts shown to the operator
    // follow the operator's locale through QLocale all the same.
    std::setlocale(LC_NUMERIC, "C");
    // Windows that ask to come to the front are activated by Qt itself on
    // this platform; there is no activation behaviour to switch on.
    initLogging(logName, crashName);

    // Logging is already running at this point. The system has to exist before the target, which
    // is built with it and then registered with it. Both are shared pointers because the accessors
    // hand out owning copies.
    m_visionSystem = std::shared_ptr<VisionSystemQml>(new VisionSystemQml, &deleteLaterDeleter<VisionSystemQml>);
    m_visionTarget = std::shared_ptr<VisionTargetQml>(new VisionTargetQml(m_visionSystem),
                                                      &deleteLaterDeleter<VisionTargetQml>);
    m_visionSystem->registerTarget(m_visionTarget);

    setOrganizationName(QLatin1String(kOrganisationName));
    setOrganizationDomain(QStringLiteral("talvexlaser.com"));
    // Set before the log lines below, which read it back through applicationVersion().
    setApplicationVersion(ProjectVersion::programVersionString());

    qDebug() << "Application file path:" << applicationFilePath();
    qDebug() << "Application arguments:" << arguments().mid(1);
    qDebug() << "Application version:" << applicationVersion();
    qDebug() << "Application PID:" << applicationPid();
    qDebug() << "Platform:" << platformName();
    qDebug() << "User:" << userName();
}

QTalvexApplication::~QTalvexApplication()
{
    // The vision system is released with a deferred delete that no event loop
    // runs any more: its thread is ended here, before the program's objects
    // and the log go, so that it cannot connect or log into a program ending.
    if (m_visionSystem)
        m_visionSystem->end();
    ApplicationLog::shutdown();
    m_visionTarget.reset();
    m_visionSystem.reset();
}

void QTalvexApplication::initLogging(const QString &logName, const QString &crashName)
{
    ApplicationLog::initLogging(logName, crashName);
}

// Exceptions must not travel through Qt's event loop, so they stop here. qFatal ends the process
// after logging, which means the final return is not reached after an exception.
bool QTalvexApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qFatal("Exception sending event to object: %s", e.what());
    } catch (...) {
        // typeid names the actual class of the event and receiver; the receiver is tested for null
        // first because typeid on a dereferenced null pointer would itself throw.
        qFatal("Error <unknown> sending event %s to object %s (%s)", typeid(*event).name(),
               qPrintable(receiver ? receiver->objectName() : QString()),
               receiver ? typeid(*receiver).name() : "null");
    }
    return false;
}

// Needs the application object, since it makes a surface and may show a dialog. With ignore set no
// message appears, but the result and the stored flag still report what was found.
bool QTalvexApplication::checkOpenGLSupport(bool ignore)
{
    openGLIgnoredFlag = ignore;
    openGLSupportedFlag = true;

    if (!QGLFormat::hasOpenGL()) {
        if (!ignore)
            showOpenGLMessage(QCoreApplication::translate("QTalvexApplication",
                                                          "The current graphics driver does not support OpenGL."));
        openGLSupportedFlag = false;
    }

    // Without OpenGL the probe is skipped and the empty flags lead to the last branch below.
    const QGLFormat::OpenGLVersionFlags flags = openGLSupportedFlag ? availableOpenGLVersions() : QGLFormat::OpenGL_Version_None;
    qDebug() << "OpenGL Flags:" << flags;
    // Tested from the highest version down because a 4.x context carries the 3.0 flag too. A
    // desktop context of 2.1 matches none of the three and counts as unsupported.
    if (flags.testFlag(QGLFormat::OpenGL_Version_4_0)) {
        qDebug() << "OPENGL 4.0 supported!";
    } else if (flags.testFlag(QGLFormat::OpenGL_Version_3_0)) {
        qDebug() << "OPENGL 3.0 supported!";
    } else if (flags.testFlag(QGLFormat::OpenGL_ES_Version_2_0)) {
        qDebug() << "OPENGL 2.0 ES supported!";
    } else {
        if (!ignore)
            showOpenGLMessage(QCoreApplication::translate(
                "QTalvexApplication", "The current graphics driver does not support OpenGL 3.0 or newer."));
        qCritical() << "OpenGL Version not supported. Flags:" << int(flags);
        openGLSupportedFlag = false;
    }
    return openGLSupportedFlag;
}

bool QTalvexApplication::openGLCheckIgnored() { return openGLIgnoredFlag; }
bool QTalvexApplication::openGLSupported() { return openGLSupportedFlag; }

QString QTalvexApplication::windowsUserName()
{
    QString name = QStringLiteral("Uknown");
    // sysconf gives -1 when the system states no limit; 16384 bytes are used then.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(size_t(size), '\0');
    struct passwd entry {};
    struct passwd *result = nullptr;
    // A return of 0 with a null result means that the user has no entry, so both are tested.
    // pw_name points into buffer and is copied into the QString before buffer goes.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_name
        && result->pw_name[0] != '\0')
        name = QString::fromLocal8Bit(result->pw_name);
    return name;
}

QString QTalvexApplication::userName()
{
    return windowsUserName();
}

// "srv" for the user "op" gives "srvop". Programs that are to meet on a server must both form its
// name here and run as the same effective user.
QString QTalvexApplication::perUserServerName(const QString &baseName)
{
    return QStringLiteral("%1%2").arg(baseName, windowsUserName());
}

// Replaces all four callbacks together, so a reader never gets a mix of old and new ones.
void QTalvexApplication::setMachineAccess(MachineAccess access)
{
    QMutexLocker lock(&machineAccessMutex);
    machineAccess = std::move(access);
}

void QTalvexApplication::mainWindowActivated()
{
    const MachineAccess access = currentMachineAccess();
    // Only activation asks this. A target activated earlier can therefore still be set inactive or
    // hidden after the cameras are disabled.
    if (Config::inst().camerasDisabled())
        return;
    // Calling an empty std::function throws, and from an event handler that would end the process
    // in notify, so each callback is tested before use.
    if (!access.currentIsRpcCameraMachine || !access.currentIsRpcCameraMachine())
        return;
    m_visionTarget->setActive(VisionGlobal::VisibleAndActive);
}

void QTalvexApplication::mainWindowDeactivated()
{
    const MachineAccess access = currentMachineAccess();
    if (!access.currentIsRpcCameraMachine || !access.currentIsRpcCameraMachine())
        return;
    m_visionTarget->setActive(VisionGlobal::VisibleAndInactive);
}

void QTalvexApplication::mainWindowHidden()
{
    const MachineAccess access = currentMachineAccess();
    if (!access.currentIsRpcCameraMachine || !access.currentIsRpcCameraMachine())
        return;
    m_visionTarget->setActive(VisionGlobal::Hidden);
}

void QTalvexApplication::selectMachine_ResetRpcConneciton()
{
    const MachineAccess access = currentMachineAccess();
    // Does nothing while the current machine's connection is on; the reset is for a machine whose
    // connection is still off.
    if (!access.currentRpcEnabled || access.currentRpcEnabled())
        return;
    // Everything is switched off first; in the reverse order the current machine's new connection
    // would be closed again.
    if (access.disableAllRpc)
        access.disableAllRpc();
    if (access.enableCurrentRpc)
        access.enableCurrentRpc();
}
