#pragma once

#include <QApplication>
#include <QString>

#include <functional>
#include <memory>

class VisionSystemQml;
class VisionTargetQml;

// The application class both programs derive from. It starts logging, owns
// the two QML vision facades of the program instance, sets the organisation
// data, turns exceptions that escape event handlers into fatal log
// messages, checks OpenGL on request and forms the per-user local-server
// names.
class QTalvexApplication : public QApplication
{
    Q_OBJECT

public:
    QTalvexApplication(int &argc, char **argv, const QString &logName, const QString &crashName);
    ~QTalvexApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows the operator why the program cannot run (unless ignored) and
    // returns whether OpenGL 3.0 or newer (or OpenGL ES 2.0) is there.
    static bool checkOpenGLSupport(bool ignore);
    static bool openGLCheckIgnored();
    static bool openGLSupported();

    // Login name of the effective user; "Uknown" when it cannot be read.
    static QString windowsUserName();
    static QString userName();
    // The base name followed directly by the user name.
    static QString perUserServerName(const QString &baseName);

    // Process-wide names of both programs.
    static constexpr const char *kOrganisationName = "Talvex Laser";
    static constexpr const char *kHelpFolderName = "talhelp";
    static constexpr const char *kTroubleshootingFolderName = "troubleshooting";

    static void initLogging(const QString &logName, const QString &crashName);

    std::shared_ptr<VisionSystemQml> visionSystem() const { return m_visionSystem; }
    std::shared_ptr<VisionTargetQml> visionTarget() const { return m_visionTarget; }

    // How the application base reaches the machine list. The program's
    // machine list provides it at start-up; without it the window
    // activation slots and the RPC reset do nothing.
    struct MachineAccess
    {
        // The current machine is one of the RPC-controlled camera family.
        std::function<bool()> currentIsRpcCameraMachine;
        // Whether the current machine's RPC connection is on.
        std::function<bool()> currentRpcEnabled;
        // Switches every machine's RPC connection off.
        std::function<void()> disableAllRpc;
        // Switches the current machine's RPC connection on when it has a
        // database id other than -1.
        std::function<void()> enableCurrentRpc;
    };
    static void setMachineAccess(MachineAccess access);

public slots:
    virtual void selectMachine() = 0;
    void selectMachine_ResetRpcConneciton();
    void mainWindowActivated();
    void mainWindowDeactivated();
    void mainWindowHidden();

private:
    std::shared_ptr<VisionSystemQml> m_visionSystem;
    std::shared_ptr<VisionTargetQml> m_visionTarget;
};
