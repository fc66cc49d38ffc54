#pragma once

#include <QList>
#include <QtGlobal>

#include <limits>
#include <vector>

// How a list read again is shown with the least change to the rows a view
// shows: the rows of the earlier list that stay where they were relative to
// each other (the longest such run, matched by key), every other earlier row
// removed and every other later row inserted. A key met twice matches in
// order of appearance.
struct KeptRows
{
    // For each earlier row: its index in the later list when it stays, -1
    // when it goes.
    std::vector<int> laterIndexOf;
    // How many earlier rows stay.
    int kept = 0;
};

KeptRows keptRows(const QList<qint64> &earlier, const QList<qint64> &later);

// A later key that matches no earlier row.
constexpr qint64 kNoKeptRow = std::numeric_limits<qint64>::min();
