#pragma once

#include "common/qmlmodels/qmljobmodel.h"

// Chooses the job of this number in the job list, as a click on its row
// does. A closed group lists no items: the groups open in turn until the
// job shows. True when the job is then the list's current item.
inline bool chooseListedJob(QmlJobModel *jobs, int jobId)
{
    auto select = [&] {
        for (int i = 0; i < jobs->count(); ++i)
            if (!jobs->isFolderRow(i) && jobs->dataAtIndex(i, "ID").toInt() == jobId) {
                jobs->selectItem(i);
                return true;
            }
        return false;
    };
    for (int g = 0; !select() && g < jobs->count(); ++g)
        if (jobs->isFolderRow(g))
            jobs->selectItem(g);
    return jobs->currentItemId() == jobId;
}
