#pragma once

#include <memory>

class QQmlContext;
class QmlManager;

// Sets the context objects that the program's QML screens use: colours, font
// metrics, units, undo and redo, and "manager", a QML manager at logical DPI
// 1, which is handed back for the caller to keep as long as the context.
std::unique_ptr<QmlManager> registerProgramContext(QQmlContext *context);
