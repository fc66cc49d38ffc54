/*
 * Reads go straight to the NewJobHandler singleton with no copy kept here, while its change
 * signals are relayed so that QML bindings read again.
 */
#include "dashboard/newjobhandlerqml.h"

#include "dashboard/newjobhandler.h"

#include <QQmlContext>

NewJobHandlerQml &NewJobHandlerQml::inst()
{
    static NewJobHandlerQml facade;
    return facade;
}

bool NewJobHandlerQml::allowGSCancel() const
{
    return NewJobHandler::inst().allowGSCancel();
}

bool NewJobHandlerQml::hasIncomingJob() const
{
    return NewJobHandler::inst().hasIncomingJob();
}

NewJobStates::State NewJobHandlerQml::state() const
{
    return NewJobHandler::inst().state();
}

// Call it once: a second call would double all four connections, and one cancel would then reach
// the handler twice.
void NewJobHandlerQml::connectToHandler()
{
    NewJobHandler &handler = NewJobHandler::inst();
    connect(this, &NewJobHandlerQml::requestGSCancel, &handler, &NewJobHandler::cancelGS);
    connect(&handler, &NewJobHandler::allowGSCancelChanged, this, &NewJobHandlerQml::allowGSCancelChanged);
    connect(&handler, &NewJobHandler::hasIncomingJobChanged, this, &NewJobHandlerQml::hasIncomingJobChanged);
    connect(&handler, &NewJobHandler::stateChanged, this, &NewJobHandlerQml::stateChanged);
}

void NewJobHandlerQml::registerContextProperty(QQmlContext *context)
{
    context->setContextProperty(QStringLiteral("new_job_handler"), this);
}

void NewJobHandlerQml::cancelGS()
{
    // A signal, not a direct call: the default connection type runs the handler's slot on the
    // thread the handler lives in.
    emit requestGSCancel();
}
