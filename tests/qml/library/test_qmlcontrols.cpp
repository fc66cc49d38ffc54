// Qt Quick Test of the widget library's controls: the tst_*.qml files in
// controls/ run against the scene's context objects.
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/zglobal.h"
#include "tests/support/artefactdir.h"
#include "tests/support/testenvironment.h"
#include "tests/support/qmlprogramcontext.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// Qt Quick Test finds these slots by name through the meta-object, so renaming one silently
// disconnects it. The types are registered once the application exists and before QML is compiled.
class ControlsSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName("Talvex Laser");
        QCoreApplication::setOrganizationDomain("talvex.test");
        ZGlobal::registerQmlTypes();
        ZGlobal::registerQmlVisualTypes();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *context = engine->rootContext();
        // Assigning releases the manager of an earlier engine; cleanupTestCase drops the last one.
        manager = registerProgramContext(context);
        context->setContextProperty("artefactDir", testArtefactDir("qml-controls"));
    }
    void cleanupTestCase() { manager.reset(); }

private:
    std::unique_ptr<QmlManager> manager;
};

int main(int argc, char **argv)
{
    // Runs before the application object is created, so whatever starts afterwards already finds
    // the isolated environment.
    TestEnvironment::isolate();
    ControlsSetup setup;
    return quick_test_main_with_setup(argc, argv, "qml_controls", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "test_qmlcontrols.moc"
