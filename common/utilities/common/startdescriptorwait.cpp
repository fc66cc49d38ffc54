#include "common/utilities/common/startdescriptorwait.h"

#include "common/utilities/common/sparedescriptors.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

int StartDescriptorWait::until(const QString &step, int count)
{
    if (SpareDescriptors::available(count))
        return 0;
    qWarning().noquote() << QStringLiteral("Too few file descriptors left to go on with the start (%1); it waits")
                                .arg(step);
    QElapsedTimer waited;
    waited.start();
    bool told = false;
    while (!SpareDescriptors::available(count)) {
        if (!told && waited.elapsed() >= kWarningMs) {
            told = true;
            qWarning().noquote() << QStringLiteral("Still too few file descriptors left to go on with the start (%1) "
                                                   "after %2 ms")
                                        .arg(step)
                                        .arg(waited.elapsed());
        }
        QThread::msleep(kRetryMs);
    }
    const int ms = int(waited.elapsed());
    qInfo().noquote() << QStringLiteral("File descriptors are there again; the start goes on (%1) after %2 ms")
                             .arg(step)
                             .arg(ms);
    return ms;
}
