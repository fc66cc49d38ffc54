#include "common/qmlmodels/qmlstructure.h"

QmlStructure::QmlStructure() : QObject(nullptr) {}

QmlStructure::QmlStructure(const EntryStructure &e) : QObject(nullptr), entry(e) {}

QmlStructure::QmlStructure(EntryStructure &&e) : QObject(nullptr), entry(std::move(e)) {}

QmlStructure::QmlStructure(QObject *parent) : QObject(parent) {}

QmlStructure::QmlStructure(const EntryStructure &e, QObject *parent) : QObject(parent), entry(e) {}

std::shared_ptr<QmlStructure> QmlStructure::create(const EntryStructure &entry)
{
    return makeRow<QmlStructure>(entry);
}

std::shared_ptr<QmlStructure> QmlStructure::create(EntryStructure &&entry)
{
    return makeRow<QmlStructure>(std::move(entry));
}

QVariant QmlStructure::getTrailing(const QString &name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = entry.size() - 1; i >= 0; --i) {
        const QString &candidate = entry.at(i).name;
        if (candidate.size() == name.size() && candidate == name)
            return entry.at(i).value;
    }
    return QVariant();
}

bool QmlStructure::appendMissing(const QList<EntryColumn> &columns)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool added = false;
    const int before = entry.size(); // the appended columns are not searched again
    for (const EntryColumn &column : columns) {
        bool present = false;
        for (int i = before - 1; i >= 0 && !present; --i) {
            const QString &candidate = entry.at(i).name;
            present = candidate.size() == column.name.size() && candidate == column.name;
        }
        if (!present) {
            entry.append(column);
            added = true;
        }
    }
    return added;
}

void QmlStructure::setTrailing(const QList<QPair<QString, QVariant>> &values)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &value : values) {
        for (int i = entry.size() - 1; i >= 0; --i) {
            if (entry.at(i).name == value.first) {
                EntryColumn &column = entry[i];
                column.value = value.second;
                column.valueSet = true;
                break;
            }
        }
    }
}

bool QmlStructure::set(const QString &name, const QVariant &value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return entry.set(name, value);
}

QVariant QmlStructure::get(const QString &name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return entry.get(name);
}

bool QmlStructure::has(const QString &name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return entry.has(name);
}

int QmlStructure::id() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const EntryColumn *column = entry.column(QStringLiteral("ID"));
    return column ? column->value.toInt() : -1;
}

EntryStructure QmlStructure::entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return entry;
}

void QmlStructure::setEntry(const EntryStructure &e)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    entry = e;
}

void QmlStructure::copyFrom(const QmlStructure *other)
{
    if (!other || other == this)
        return;
    const EntryStructure copy = other->entries();
    setEntry(copy);
}

void QmlStructure::copyValues(const EntryStructure &incoming, bool skipEmpty)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const EntryColumn &column : incoming) {
        EntryColumn *own = entry.column(column.name);
        if (!own)
            continue;
        if (skipEmpty && column.value.toString().isEmpty())
            continue;
        *own = column;
    }
}

EntryStructure QmlStructure::setToDefaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return entry.setToDefaults();
}

EntryStructure QmlStructure::setAllNull()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return entry.setAllNull();
}

void QmlStructure::appendColumn(const EntryColumn &column)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    entry.append(column);
}

void QmlStructure::removeColumn(const QString &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    entry.remove(name);
}

int QmlStructure::columnCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return entry.size();
}
