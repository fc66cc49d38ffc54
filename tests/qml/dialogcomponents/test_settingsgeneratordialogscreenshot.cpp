// The test-grid dialog opened by the dialog frame in a real window (under
// Xvfb when it is there): its preview display inside the frame shows the
// engine's artwork; saved as a screenshot in the build folder
// (test-artifacts/settings-generator).
#include "common/dialogtypes.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/machine-control/machines/machine.h"
#include "common/print-generation/settingsgenerator.h"
#include "common/zglobal.h"
#include "tests/support/eventually.h"
#include "tests/support/artefactdir.h"
#include "tests/support/qmlprogramcontext.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QUndoCommand>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char *frameScene = R"(
import QtQuick 2.15
import QmlDialogTypes 1.0
import "qrc:/dialogcomponents" as Dialogs
Item {
    width: 900
    height: 700
    Dialogs.DialogFrame {
        id: frame
        objectName: "frame"
        anchors.fill: parent
    }
    function open() { frame.showPrimaryDialog(QmlDialogTypes.DialogGenerateSettings, undefined) }
}
)";

bool isInside(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *p = item; p; p = p->parentItem())
        if (p == ancestor)
            return true;
    return false;
}

} // namespace

TEST(SettingsGeneratorDialogWindow, FramedDialogShowsThePreviewOfTheGrid)
{
    ZGlobal::registerMetaTypes();
    ZGlobal::registerQmlTypes();
    ZGlobal::registerQmlVisualTypes();
    QQmlEngine engine;
    QStringList scriptErrors;
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &list) {
        for (const auto &e : list)
            if (e.toString().contains("ReferenceError") || e.toString().contains("TypeError"))
                scriptErrors << e.toString();
    });
    // The program's context objects that the frame and its controls use.
    QQmlContext *context = engine.rootContext();
    const std::unique_ptr<QmlManager> manager = registerProgramContext(context);
    SettingsGenerator generator;
    SettingsGenerator::registerToQml(&generator, context);
    QQuickWindow window;
    window.resize(900, 700);
    window.setColor(Qt::white);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // An edit of the job open in the editor: previews never clear it.
    UndoRedoManager::inst().clearUndoStack();
    UndoRedoManager::inst().addUndoCommand(new QUndoCommand("edit in the editor"));

    QQmlComponent component(&engine);
    component.setData(frameScene, QUrl("qrc:/test/scene.qml"));
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    scene->setParentItem(window.contentItem());
    QMetaObject::invokeMethod(scene.get(), "open");

    QObject *frame = scene->findChild<QObject *>("frame");
    ASSERT_TRUE(frame);
    ASSERT_EVENTUALLY(frame->property("primaryItem").value<QObject *>() != nullptr, 10000);
    auto *dialog = qobject_cast<QQuickItem *>(frame->property("primaryItem").value<QObject *>());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("title").toString(), "Job Generator");
    EXPECT_EQ(dialog->property("description").toString(), "Quick Sample Grid Generation");
    EXPECT_EQ(dialog->property("dialogHeight").toInt(), 555);

    // Without the program's machine list the dialog is told the machine.
    dialog->setProperty("machineType", static_cast<int>(Machine::SORVEK_VANTA_24));
    dialog->findChild<QObject *>("processBox")->setProperty("currentIndex", 2); // Vector
    dialog->findChild<QObject *>("columnsField")->setProperty("text", "6");
    dialog->findChild<QObject *>("rowsField")->setProperty("text", "4");
    QMetaObject::invokeMethod(dialog, "requestPreview", Q_ARG(QVariant, 10));

    // The preview is the graphics display, inside the dialog in the frame's border.
    auto *preview = dialog->findChild<QQuickItem *>("preview");
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->inherits("GraphicsDisplay")) << preview->metaObject()->className();
    EXPECT_TRUE(isInside(preview, dialog));
    EXPECT_TRUE(isInside(dialog, scene.get()));
    ASSERT_EVENTUALLY(preview->property("svgLoaded").toBool(), 10000);
    EXPECT_EQ(preview->property("pageCount").toInt(), 1);
    const QRectF shown = preview->mapRectToScene(preview->boundingRect());
    const QRectF framed = dialog->mapRectToScene(dialog->boundingRect());
    EXPECT_GT(shown.width(), 50);
    EXPECT_GT(shown.height(), 50);
    EXPECT_TRUE(framed.contains(shown)) << "preview outside the dialog";

    // A second preview replaces the first.
    dialog->findChild<QObject *>("rowsField")->setProperty("text", "5");
    QSignalSpy reloaded(preview, SIGNAL(svgChanged()));
    QMetaObject::invokeMethod(dialog, "requestPreview", Q_ARG(QVariant, 10));
    ASSERT_TRUE(reloaded.wait(10000));
    EXPECT_EQ(UndoRedoManager::inst().stack().count(), 1);

    QTest::qWait(200); // the scene graph draws the loaded artwork
    const QImage image = window.grabWindow();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testArtefactDir(QStringLiteral("settings-generator")) + "/framed-dialog.png"));
    // The preview area is not blank: the grid's cells are drawn in it.
    const QImage area = image.copy(shown.toAlignedRect());
    QSet<QRgb> colours;
    for (int y = 0; y < area.height(); y += 3)
        for (int x = 0; x < area.width(); x += 3)
            colours.insert(area.pixel(x, y));
    EXPECT_GT(colours.size(), 2);

    EXPECT_TRUE(scriptErrors.isEmpty()) << scriptErrors.join("\n").toStdString();

    // Cancel closes it.
    QMetaObject::invokeMethod(frame, "closePrimaryDialog");
    ASSERT_EVENTUALLY(frame->property("primaryItem").value<QObject *>() == nullptr, 10000);
}
