#pragma once

#include "common/newjobstates.h"

#include <QObject>

class QQmlContext;

// The new-job handler's face on the GUI thread: its three observed values as
// read-only QML properties (each read asks the handler) and the operator's
// cancel request passed back to it. Known to QML as "new_job_handler".
class NewJobHandlerQml : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool allowGSCancel READ allowGSCancel NOTIFY allowGSCancelChanged)
    Q_PROPERTY(bool hasIncomingJob READ hasIncomingJob NOTIFY hasIncomingJobChanged)
    Q_PROPERTY(NewJobStates::State state READ state NOTIFY stateChanged)
public:
    static NewJobHandlerQml &inst();

    bool allowGSCancel() const;
    bool hasIncomingJob() const;
    NewJobStates::State state() const;

    void connectToHandler();
    void registerContextProperty(QQmlContext *context);

signals:
    void requestGSCancel();
    void allowGSCancelChanged(bool allowGSCancel);
    void hasIncomingJobChanged(bool hasIncomingJob);
    void stateChanged(NewJobStates::State state);

public slots:
    void cancelGS();

private:
    NewJobHandlerQml() = default;
};
