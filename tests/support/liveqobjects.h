#pragma once

// The QObjects made from now on that are still alive, through the hooks Qt
// keeps for tools that follow a program's objects (every QObject is told to
// them as it is made and as it goes). One at a time in a process.
#include <QObject>

#include <map>
#include <mutex>
#include <string>
#include <unordered_set>

extern Q_CORE_EXPORT quintptr qtHookData[];

class LiveQObjects
{
public:
    LiveQObjects()
    {
        std::lock_guard<std::mutex> lock(mutex());
        live().clear();
        m_added = qtHookData[kAdd];
        m_removed = qtHookData[kRemove];
        qtHookData[kAdd] = reinterpret_cast<quintptr>(&added);
        qtHookData[kRemove] = reinterpret_cast<quintptr>(&removed);
    }
    ~LiveQObjects()
    {
        std::lock_guard<std::mutex> lock(mutex());
        qtHookData[kAdd] = m_added;
        qtHookData[kRemove] = m_removed;
        live().clear();
    }
    LiveQObjects(const LiveQObjects &) = delete;
    LiveQObjects &operator=(const LiveQObjects &) = delete;

    // How many of them are of the class T (or derived from it).
    template <typename T> int count() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        int n = 0;
        for (QObject *object : live())
            n += object->metaObject()->inherits(&T::staticMetaObject);
        return n;
    }

    // How many there are of each class, by class name.
    std::map<std::string, int> countsByClass() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        std::map<std::string, int> counts;
        for (QObject *object : live())
            ++counts[object->metaObject()->className()];
        return counts;
    }

private:
    // The hook slots of Qt 5's hook table.
    static constexpr int kAdd = 3, kRemove = 4;

    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::unordered_set<QObject *> &live()
    {
        static std::unordered_set<QObject *> objects;
        return objects;
    }
    static void added(QObject *object)
    {
        std::lock_guard<std::mutex> lock(mutex());
        live().insert(object);
    }
    static void removed(QObject *object)
    {
        std::lock_guard<std::mutex> lock(mutex());
        live().erase(object);
    }

    quintptr m_added = 0, m_removed = 0;
};
