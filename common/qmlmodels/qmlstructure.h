#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <mutex>

#include "common/database/database_entrystructure.h"

// One database row as an object that QML binds to. The row is guarded by
// the row mutex; every accessor holds it only for the look-up or the write.
class QmlStructure : public QObject
{
    Q_OBJECT
public:
    explicit QmlStructure(QObject *parent = nullptr);
    explicit QmlStructure(const EntryStructure &entry, QObject *parent = nullptr);
    ~QmlStructure() override = default;

    // Writes one column and marks it set; false for a column the row lacks.
    Q_INVOKABLE virtual bool set(const QString &name, const QVariant &value);
    // Value of one column; an invalid QVariant for a column the row lacks.
    Q_INVOKABLE QVariant get(const QString &name) const;
    Q_INVOKABLE bool has(const QString &name) const;

    // Copy of the whole row, taken under the row mutex.
    EntryStructure entries() const;
    // Replaces the whole row.
    void setEntry(const EntryStructure &entry);
    // Copies the other row object's columns into this row.
    void copyFrom(const QmlStructure *other);
    void copyFrom(const std::shared_ptr<QmlStructure> &other) { copyFrom(other.get()); }
    // Sets every value to its default (set flag on) and returns a copy.
    EntryStructure setToDefaults();
    // Appends one column record to the row.
    void appendColumn(const EntryColumn &column);
    // Removes a column from the row.
    void removeColumn(const QString &name);

    std::mutex &rowMutex() const { return m_mutex; }

protected:
    EntryStructure entry;
    mutable std::mutex m_mutex;
};
