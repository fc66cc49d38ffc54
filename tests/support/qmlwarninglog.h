#pragma once

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QUrl>

class QQmlEngine;
class QQuickItem;

// Collects the warnings of a QML engine while it lives; QML tests fail on
// the script errors among them.
class QmlWarningLog : public QObject
{
    Q_OBJECT
public:
    explicit QmlWarningLog(QQmlEngine *engine);

    void clear() { warnings.clear(); }
    // The ReferenceErrors and TypeErrors seen so far.
    QStringList scriptErrors() const;
    // An object made from QML text; null (and the component's errors in
    // `error`) when it cannot be made.
    static QObject *create(QQmlEngine *engine, const char *qml, QString *error = nullptr);
    // An item made from a QML file, shown in `parent` at `size`; null (and
    // the errors) when the file does not make an item.
    static QQuickItem *createItem(QQmlEngine *engine, const QUrl &file, QQuickItem *parent, const QSizeF &size,
                                  QString *error = nullptr);

private:
    QStringList warnings;
};
