#pragma once

#include <QJsonValue>
#include <QString>

#include <functional>
#include <map>
#include <vector>

// How one key of a process object of the settings engine's answer reaches
// the process settings: the keys that receive it and the conversion.
struct EngineKeyMapping
{
    std::vector<QString> targetKeys;
    std::function<QString(const QJsonValue &)> convert;
};

// The row of an engine key; for an unknown key one empty target key and an
// empty convert (the key is unsupported).
EngineKeyMapping engineKeyMapping(const QString &engineKey);

// Inverts a value-to-text map; when two values share a text the smaller wins.
template <typename T>
std::map<QString, T> invertedMap(const std::map<T, QString> &source)
{
    std::map<QString, T> result;
    for (const auto &entry : source)
        result.emplace(entry.second, entry.first);
    return result;
}

// The mapped value of a key, or the fallback when the key is absent.
template <typename K, typename T>
T valueOr(const std::map<K, T> &map, const K &key, const T &fallback)
{
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

namespace EngineWords {
// The engine's words of the program's values.
const std::map<int, QString> &laserTypes();
const std::map<int, QString> &dithering();
const std::map<int, QString> &engraveDirections();
const std::map<int, QString> &vectorSorting();
const std::map<int, QString> &hatchPatterns();
}
