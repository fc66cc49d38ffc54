#include "common/utilities/common/threadstartwait.h"

#include "common/utilities/common/sparedescriptors.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

struct Waiting
{
    ThreadStartWait::Request request;
    QPointer<QObject> context;
    QElapsedTimer since;
    bool told = false;
};

void tryLater(const std::shared_ptr<Waiting> &waiting)
{
    if (!waiting->context)
        return;
    QTimer::singleShot(ThreadStartWait::kRetryMs, waiting->context.data(), [waiting] {
        ThreadStartWait::Request &r = waiting->request;
        if (r.wanted && !r.wanted())
            return;
        if (SpareDescriptors::available(r.descriptors)) {
            qInfo().noquote() << "File descriptors are there again; starting" << r.what << "after"
                              << waiting->since.elapsed() << "ms";
            r.start();
            return;
        }
        if (!waiting->told && waiting->since.elapsed() >= r.boundMs) {
            waiting->told = true;
            qWarning().noquote() << "Still too few file descriptors left to start" << r.what << "after"
                                 << waiting->since.elapsed() << "ms";
            if (!r.stillShort || !r.stillShort())
                return;
        }
        tryLater(waiting);
    });
}

} // namespace

bool ThreadStartWait::start(QObject *context, Request request)
{
    if (SpareDescriptors::available(request.descriptors)) {
        request.start();
        return true;
    }
    qWarning().noquote() << QStringLiteral("Too few file descriptors left to start %1; it waits").arg(request.what);
    auto waiting = std::make_shared<Waiting>();
    waiting->request = std::move(request);
    waiting->context = context;
    waiting->since.start();
    tryLater(waiting);
    return false;
}
