#include "common/qmlmodels/qmlstructure.h"

QmlStructure::QmlStructure(QObject *parent) : QObject(parent) {}

QmlStructure::QmlStructure(const EntryStructure &e, QObject *parent) : QObject(parent), entry(e) {}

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
    std::lock_guard<std::mutex> lock(m_mutex);
    entry = copy;
}

EntryStructure QmlStructure::setToDefaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return entry.setToDefaults();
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
