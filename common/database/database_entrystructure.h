#pragma once

#include <QList>
#include <QVector>
#include <QMetaType>
#include <QSharedData>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QDebug;

// One column of a row: its declaration (name, SQL type, default) and the
// value it holds in this row. The type and default of a column are shared by
// every row copied from the same declaration, so that a row costs little
// more than its names and values.
struct EntryColumn
{
    EntryColumn() = default;
    EntryColumn(const QString &name, const QString &type, const QVariant &defaultValue,
                bool rawDefault = false);

    const QString &type() const;
    const QVariant &defaultValue() const;
    // The default is SQL text written verbatim (only "SortID", default "ID").
    bool rawDefault() const;
    void setDefaultValue(const QVariant &defaultValue);
    // Takes the name, type and default of another column (not its value).
    void setDeclaration(const EntryColumn &other)
    {
        name = other.name;
        m_declaration = other.m_declaration;
    }

    QString name;
    QVariant value;

private:
    struct Declaration : QSharedData
    {
        QString type;
        QVariant defaultValue;
        bool rawDefault = false;
    };
    QExplicitlySharedDataPointer<Declaration> m_declaration;

public:
    bool valueSet = false;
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
    // The row's "ID" and the named columns of it, in the row's order: what
    // Table::save of a change to those columns alone writes.
    EntryStructure idAnd(const QStringList &columns) const;
};

QDebug operator<<(QDebug debug, const EntryStructure &entry);

Q_DECLARE_METATYPE(EntryStructure)
