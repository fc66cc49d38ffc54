#pragma once

#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

// The context objects of the vision views for the QML tests: the real
// vision facades and preview and QML managers, with small stand-ins for the
// machine list, the main view, the print helper and the older family's
// vision controller. The stand-ins are QML
// objects whose properties the tests set.
class VisionQmlScene
{
public:
    VisionQmlScene();
    ~VisionQmlScene();

    QQmlEngine &engine() { return *m_engine; }
    QObject *machine() const { return m_machine; }
    QObject *machineList() const { return m_machs; }
    QObject *mainView() const { return m_mainView; }
    QObject *printing() const { return m_printing; }
    // The older family's vision controller stand-in (property isConnected).
    QObject *sorvek() const { return m_sorvek; }
    QObject *previewManager() const { return m_preview.get(); }
    QObject *qmlManager() const { return m_manager.get(); }
    const std::shared_ptr<VisionSystemQml> &system() const { return m_system; }
    const std::shared_ptr<VisionTargetQml> &target() const { return m_target; }

    // The job manager without the older family's controller (the dashboard).
    void removeSorvekVision();
    // A machine of the newer platform (RPC), of the older camera family, or
    // one without camera use.
    void setMachine(bool camEnabled, bool rpc, bool olderFamily, int driver);
    // Creates the component at url (or from inline QML text) with the
    // scene's context; null and the errors in `errors` when it fails.
    QObject *create(const QUrl &url, QString *errors = nullptr);
    QObject *createFromData(const QByteArray &qml, QString *errors = nullptr);
    // ReferenceError and TypeError warnings seen so far.
    QStringList scriptErrors() const;
    QStringList warnings() const { return m_warnings; }

private:
    QObject *make(const char *qml);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_manager;
    std::unique_ptr<QObject> m_preview;
    std::shared_ptr<VisionSystemQml> m_system;
    std::shared_ptr<VisionTargetQml> m_target;
    QObject *m_machs = nullptr;
    QObject *m_machine = nullptr;
    QObject *m_mainView = nullptr;
    QObject *m_printing = nullptr;
    QObject *m_sorvek = nullptr;
    QStringList m_warnings;
};
