#pragma once

#include <QList>
#include <QVector>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QDebug;

// One column of a row: its declaration (name, SQL type, default) and the
// value it holds in this row.
struct EntryColumn
{
    EntryColumn() = default;
    EntryColumn(const QString &name, const QString &type, const QVariant &defaultValue,
                bool rawDefault = false)
        : name(name), type(type), defaultValue(defaultValue), value(defaultValue),
          rawDefault(rawDefault)
    {
    }

    QString name;
    QString type;
    QVariant defaultValue;
    QVariant value;
    bool valueSet = false;
    // The default is SQL text written verbatim (only "SortID", default "ID").
    bool rawDefault = false;
};

// Columns are kept side by side in one block (a row is copied in one
// allocation); moving one in memory needs no constructor.
Q_DECLARE_TYPEINFO(EntryColumn, Q_MOVABLE_TYPE);

// A database row and at the same time a table's column list. Implicitly
// shared: copies are cheap until one of them is changed.
class EntryStructure : public QVector<EntryColumn>
{
public:
    EntryStructure() = default;
    EntryStructure(const QVector<EntryColumn> &columns) : QVector<EntryColumn>(columns) {}
    EntryStructure(QVector<EntryColumn> &&columns) : QVector<EntryColumn>(std::move(columns)) {}
    EntryStructure(const QList<EntryColumn> &columns) : QVector<EntryColumn>(columns.toVector()) {}
    EntryStructure(std::initializer_list<EntryColumn> columns) : QVector<EntryColumn>(columns) {}

    QVariant get(const QString &name) const;
    bool set(const QString &name, const QVariant &value);
    bool columnValueHasBeenSet(const QString &name) const;
    bool has(const QString &name) const { return indexOf(name) >= 0; }
    bool isValid(const QString &name) const;
    int indexOf(const QString &name) const;
    const EntryColumn *column(const QString &name) const;
    EntryColumn *column(const QString &name);
    void remove(const QString &name);
    void removeAt(int index);
    EntryStructure setAllNull();
    EntryStructure setToDefaults();

    static EntryStructure fromVariantMap(const QVariantMap &values, const EntryStructure &structure);
};

QDebug operator<<(QDebug debug, const EntryStructure &entry);

Q_DECLARE_METATYPE(EntryStructure)
