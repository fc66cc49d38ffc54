/*
 * Backs a table row held as a vector of columns, each with its own value and a declaration shared
 * with the rows copied from it. Lookups by name go through indexOf, a linear search that takes the
 * first exact, case-sensitive match. An unknown name is never added: get, set and
 * columnValueHasBeenSet log a warning, the others pass over it quietly. The valueSet flag is kept
 * apart from the value, so a column can be set and still hold null.
 */
#include "common/database/database_entrystructure.h"

#include <QDebug>

// The column starts out holding its default, yet valueSet stays false until a setter of the row
// touches it.
EntryColumn::EntryColumn(const QString &name, const QString &type, const QVariant &defaultValue, bool rawDefault)
    : name(name), value(defaultValue), m_declaration(new Declaration)
{
    m_declaration->type = type;
    m_declaration->defaultValue = defaultValue;
    m_declaration->rawDefault = rawDefault;
}

const QString &EntryColumn::type() const
{
    // A default-constructed column has no declaration; the returned reference then needs an object
    // that outlives the call.
    static const QString none;
    return m_declaration ? m_declaration->type : none;
}

const QVariant &EntryColumn::defaultValue() const
{
    static const QVariant none;
    return m_declaration ? m_declaration->defaultValue : none;
}

bool EntryColumn::rawDefault() const
{
    return m_declaration && m_declaration->rawDefault;
}

// Leaves the value this row holds alone; setToDefaults brings the new default into it.
void EntryColumn::setDefaultValue(const QVariant &defaultValue)
{
    if (!m_declaration)
        m_declaration = new Declaration;
    else
        m_declaration.detach(); // the other rows keep theirs
    m_declaration->defaultValue = defaultValue;
}

QVariant EntryStructure::get(const QString &name) const
{
    const EntryColumn *c = column(name);
    if (!c) {
        qWarning() << "Get: Column" << name << "does not exist";
        // A column holding null gives the same invalid variant; has() tells the two apart.
        return QVariant();
    }
    return c->value;
}

bool EntryStructure::set(const QString &name, const QVariant &value)
{
    const int i = indexOf(name);
    if (i < 0) {
        qWarning() << "Set: Column" << name << "does not exist";
        return false;
    }
    EntryColumn &c = (*this)[i];
    c.value = value;
    c.valueSet = true;
    return true;
}

bool EntryStructure::columnValueHasBeenSet(const QString &name) const
{
    const EntryColumn *c = column(name);
    if (!c) {
        qWarning() << "Has Been Set: Column" << name << "does not exist";
        return false;
    }
    return c->valueSet;
}

bool EntryStructure::isValid(const QString &name) const
{
    const EntryColumn *c = column(name);
    return c && c->value.isValid();
}

int EntryStructure::indexOf(const QString &name) const
{
    const int length = name.size();
    for (int i = 0; i < size(); ++i) {
        const QString &candidate = at(i).name;
        if (candidate.size() == length && candidate == name) // most names differ in length
            return i;
    }
    return -1;
}

const EntryColumn *EntryStructure::column(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &at(i);
}

// The pointer leads into the row's own block, so appending, removing or copying on write can leave
// it dangling. Writing value through it does not mark the column as set.
EntryColumn *EntryStructure::column(const QString &name)
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &(*this)[i];
}

void EntryStructure::remove(const QString &name)
{
    const int i = indexOf(name);
    if (i >= 0)
        QVector<EntryColumn>::removeAt(i);
}

void EntryStructure::removeAt(int index)
{
    if (index >= 0 && index < size())
        QVector<EntryColumn>::removeAt(index);
}

// Changes this row itself and returns a copy of it.
EntryStructure EntryStructure::setAllNull()
{
    for (EntryColumn &c : *this) {
        c.value = QVariant();
        c.valueSet = true;
    }
    return *this;
}

EntryStructure EntryStructure::setToDefaults()
{
    for (EntryColumn &c : *this) {
        c.value = c.defaultValue();
        c.valueSet = true;
    }
    return *this;
}

EntryStructure EntryStructure::fromVariantMap(const QVariantMap &values, const EntryStructure &structure)
{
    EntryStructure result;
    // The map runs in key order, which the result takes over: a structure of ID, Name, Age and a
    // map of Name, Foo, Age give Age, Name.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const EntryColumn *c = structure.column(it.key());
        if (!c)
            continue;
        // The map's value becomes the new column's default too, and valueSet stays false.
        result.append(EntryColumn(c->name, c->type(), it.value()));
    }
    return result;
}

QDebug operator<<(QDebug debug, const EntryStructure &entry)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Entry(";
    for (const EntryColumn &c : entry)
        debug << "\n  { " << "name: " << c.name << ", value: " << c.value << " }";
    debug << "\n)";
    return debug;
}

EntryStructure EntryStructure::idAnd(const QStringList &columns) const
{
    EntryStructure part;
    for (const EntryColumn &column : *this) {
        // Listing "ID" as well does not double it, since each column is tested once.
        if (column.name == QLatin1String("ID") || columns.contains(column.name))
            part.append(column);
    }
    return part;
}
