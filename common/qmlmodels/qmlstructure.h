#pragma once

#include <QBitArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <mutex>

#include "common/database/database_entrystructure.h"

class RowLayout;

// One database row as an object that QML binds to. The row is guarded by
// the row mutex; every accessor holds it only for its own look-up or write
// and never calls another accessor of the same row while holding it.
class QmlStructure : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id NOTIFY signal_updatedStruct)
public:
    QmlStructure();
    explicit QmlStructure(const EntryStructure &entry);
    explicit QmlStructure(EntryStructure &&entry);
    // A packed row: its values (and their set flags) over the column layout
    // its list shares, one for each of the layout's slots as read (the
    // shared columns are read from the layout, the map columns from the
    // row's map text until the row writes one of them or that text); it is
    // unpacked into a row of its own the first time its columns change or
    // a shared column gets a value.
    QmlStructure(std::shared_ptr<const RowLayout> layout, QVector<QVariant> &&values, QBitArray &&set);
    // Kept for rows that are placed in a QObject tree by their creator.
    explicit QmlStructure(QObject *parent);
    QmlStructure(const EntryStructure &entry, QObject *parent);
    ~QmlStructure() override = default;

    // A row object owned by a shared pointer whose deleter hands it to
    // deleteLater, so that pointers given to QML stay valid until the event
    // loop has seen the release.
    static std::shared_ptr<QmlStructure> create(const EntryStructure &entry = EntryStructure());
    static std::shared_ptr<QmlStructure> create(EntryStructure &&entry);
    static std::shared_ptr<QmlStructure> create(std::shared_ptr<const RowLayout> layout, QVector<QVariant> &&values,
                                                QBitArray &&set);
    template <typename T, typename... Args>
    static std::shared_ptr<T> makeRow(Args &&...args)
    {
        return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T *row) { row->deleteLater(); });
    }

    // Writes one column and marks it set; false for a column the row lacks.
    Q_INVOKABLE virtual bool set(const QString &name, const QVariant &value);
    // Value of one column; an invalid QVariant for a column the row lacks.
    Q_INVOKABLE QVariant get(const QString &name) const;
    Q_INVOKABLE bool has(const QString &name) const;
    // Value of one column looked up from the last column (where the list
    // columns are); an invalid QVariant for a column the row lacks.
    QVariant getTrailing(const QString &name) const;

    // The "ID" column as int, -1 when the row has none.
    int id() const;

    // Copy of the whole row, taken under the row mutex.
    EntryStructure entries() const;
    // Replaces the whole row.
    void setEntry(const EntryStructure &entry);
    // Copies the other row's columns into this row; the two mutexes are
    // never held together.
    void copyFrom(const QmlStructure *other);
    void copyFrom(const std::shared_ptr<QmlStructure> &other) { copyFrom(other.get()); }
    // For each column of the entry that this row has, takes the whole column
    // record; with skipEmpty, columns whose new value reads as empty text
    // are left alone.
    void copyValues(const EntryStructure &entry, bool skipEmpty);
    // Sets every value to its default (set flag on) and returns a copy.
    EntryStructure setToDefaults();
    // Sets every value to null (set flag on) and returns a copy.
    EntryStructure setAllNull();
    // Appends, in place, each of the columns the row does not have yet;
    // whether any was added.
    bool appendMissing(const QList<EntryColumn> &columns);
    // Sets the values of named columns under one lock, looking each name up
    // from the last column (where the list columns are); the names missing
    // from the row are left out.
    void setTrailing(const QList<QPair<QString, QVariant>> &values);
    // Appends one column record to the row.
    void appendColumn(const EntryColumn &column);
    // Removes a column from the row.
    void removeColumn(const QString &name);
    // The number of columns and the name of column i.
    int columnCount() const;

    std::mutex &rowMutex() const { return m_mutex; }
    // Whether the row holds only values over a shared layout.
    bool isPacked() const;

signals:
    void signal_updatedStruct();

protected:
    EntryStructure entry;
    mutable std::mutex m_mutex;

private:
    // Under the row mutex: the whole row of a packed row, and turning a
    // packed row into one of its own (before its columns change).
    EntryStructure packedEntries() const;
    void unpackLocked();
    // Under the row mutex, for a packed row: the value of column index, and
    // writing it (false for a shared column, which a packed row cannot hold).
    QVariant packedValue(int index) const;
    bool setPacked(int index, const QVariant &value);
    // Under the row mutex, for a packed row: the map its map columns are
    // read from, the value and set flag of the map column in slot, and
    // taking the values of all its map columns into the row.
    QMap<QString, QString> storedMapLocked() const;
    void mapValueLocked(const QMap<QString, QString> &map, int slot, QVariant &value, bool &set) const;
    void holdMapLocked();

    // Set while the row is packed (entry is then empty).
    std::shared_ptr<const RowLayout> m_layout;
    QVector<QVariant> m_values;
    QBitArray m_set;
};

using QmlRow = std::shared_ptr<QmlStructure>;
