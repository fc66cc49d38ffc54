/*
 * Gathers an engine's warnings as text, and makes QML objects from text or a file, handing back
 * the component's errors on failure.
 */
#include "qmlwarninglog.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

QmlWarningLog::QmlWarningLog(QQmlEngine *engine)
{
    // Passing this as context ends the connection with the log, so the lambda cannot outlive the
    // list.
    connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &list) {
        for (const auto &e : list)
            warnings << e.toString();
    });
}

QStringList QmlWarningLog::scriptErrors() const
{
    QStringList found;
    for (const QString &w : warnings)
        if (w.contains(QLatin1String("ReferenceError")) || w.contains(QLatin1String("TypeError")))
            found << w;
    return found;
}

QObject *QmlWarningLog::create(QQmlEngine *engine, const char *qml, QString *error)
{
    QQmlComponent component(engine);
    component.setData(qml, QUrl());
    QObject *object = component.create();
    if (!object && error)
        *error = component.errorString();
    return object;
}

QQuickItem *QmlWarningLog::createItem(QQmlEngine *engine, const QUrl &file, QQuickItem *parent, const QSizeF &size,
                                      QString *error)
{
    QQmlComponent component(engine, file);
    QObject *object = component.create();
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // The file may have made an object that is no item; deleting null does nothing.
        delete object;
        if (error)
            *error = component.errorString();
        return nullptr;
    }
    // Sets only the visual parent; deleting the item stays with the caller.
    item->setParentItem(parent);
    item->setSize(size);
    return item;
}
