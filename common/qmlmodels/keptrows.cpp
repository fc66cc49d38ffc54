#include "common/qmlmodels/keptrows.h"

#include <QHash>

#include <algorithm>

KeptRows keptRows(const QList<qint64> &earlier, const QList<qint64> &later)
{
    KeptRows result;
    result.laterIndexOf.assign(earlier.size(), -1);

    // The rows alike at both ends stay as they are (a list read again
    // mostly differs in a few rows in between).
    int head = 0;
    while (head < earlier.size() && head < later.size() && earlier.at(head) == later.at(head)) {
        result.laterIndexOf[head] = head;
        ++head;
    }
    int tail = 0;
    while (tail < earlier.size() - head && tail < later.size() - head &&
           earlier.at(earlier.size() - 1 - tail) == later.at(later.size() - 1 - tail)) {
        result.laterIndexOf[earlier.size() - 1 - tail] = later.size() - 1 - tail;
        ++tail;
    }
    result.kept = head + tail;
    const int earlierEnd = earlier.size() - tail, laterEnd = later.size() - tail;
    if (head == earlierEnd || head == laterEnd)
        return result;

    // Where each earlier row stands in the later list (by key, in order).
    // The earlier rows are few when another folder is opened: their keys
    // are looked up, not the later ones'.
    QHash<qint64, int> first;
    first.reserve(earlierEnd - head);
    std::vector<int> nextOfKey(earlier.size(), -1);
    for (int i = earlierEnd - 1; i >= head; --i) {
        // Stored one up: 0 is a key all of whose earlier rows are placed.
        int &place = first[earlier.at(i)];
        if (place != 0)
            nextOfKey[i] = place - 1;
        place = i + 1;
    }
    std::vector<int> target(earlier.size(), -1);
    for (int i = head; i < laterEnd; ++i) {
        const auto found = first.find(later.at(i));
        if (found == first.end() || *found == 0)
            continue;
        const int row = *found - 1;
        target[row] = i;
        *found = nextOfKey[row] + 1;
    }

    // The longest run of earlier rows whose later places rise (patience
    // sorting): those rows keep their order, so they can stay.
    std::vector<int> tails; // earlier index ending the best run of each length
    std::vector<int> before(earlier.size(), -1);
    for (int i = head; i < earlierEnd; ++i) {
        if (target[i] < 0)
            continue;
        const auto at = std::lower_bound(tails.begin(), tails.end(), target[i],
                                         [&](int last, int place) { return target[last] < place; });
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
