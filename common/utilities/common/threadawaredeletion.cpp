/*
 * Picks immediate deletion or deleteLater() by the state of the object's thread; null is ignored,
 * and an object without a thread goes at once.
 */
#include "common/utilities/common/threadawaredeletion.h"

#include <QObject>
#include <QThread>

void deleteWhenItsThreadAllows(QObject *object)
{
    if (!object)
        return;
    const QThread *thread = object->thread();
    if (!thread || thread->isFinished())
        delete object;
    else
        object->deleteLater();
}
