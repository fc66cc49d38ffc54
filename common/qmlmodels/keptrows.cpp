#include "common/qmlmodels/keptrows.h"

#include <QHash>

#include <algorithm>

KeptRows keptRows(const QList<qint64> &earlier, const QList<qint64> &later)
{
    KeptRows result;
    result.laterIndexOf.assign(earlier.size(), -1);

    // Where each earlier row stands in the later list (by key, in order).
    QHash<qint64, QList<int>> places;
    places.reserve(later.size());
    for (int i = 0; i < later.size(); ++i)
        places[later.at(i)].append(i);
    QHash<qint64, int> taken;
    std::vector<int> target(earlier.size(), -1);
    for (int i = 0; i < earlier.size(); ++i) {
        const auto found = places.constFind(earlier.at(i));
        if (found == places.constEnd())
            continue;
        int &next = taken[earlier.at(i)];
        if (next < found->size())
            target[i] = found->at(next++);
    }

    // The longest run of earlier rows whose later places rise (patience
    // sorting): those rows keep their order, so they can stay.
    std::vector<int> tails;      // earlier index ending the best run of each length
    std::vector<int> before(earlier.size(), -1);
    for (int i = 0; i < int(target.size()); ++i) {
        if (target[i] < 0)
            continue;
        const auto at = std::lower_bound(tails.begin(), tails.end(), target[i],
                                         [&](int tail, int place) { return target[tail] < place; });
        before[i] = at == tails.begin() ? -1 : *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[i]) {
        result.laterIndexOf[i] = target[i];
        ++result.kept;
    }
    return result;
}
