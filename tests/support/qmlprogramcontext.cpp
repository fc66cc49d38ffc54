/*
 * Fills a QML context with the program's shared objects and a newly made QmlManager, before any
 * screen is loaded in it.
 */
#include "tests/support/qmlprogramcontext.h"

#include "common/fontmetrics.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/colorutil.h"

#include <QQmlContext>

std::unique_ptr<QmlManager> registerProgramContext(QQmlContext *context)
{
    ColorUtil::registerToQml(context);
    FontMetrics::inst()->registerToQml(context);
    UnitHandler::registerToQml(context);
    UndoRedoManager::inst().registerToQml(context);
    auto manager = std::make_unique<QmlManager>();
    manager->setLogicalDPI(1.0);
    // The context holds a plain pointer and does not own the manager.
    context->setContextProperty("manager", manager.get());
    return manager;
}
