#pragma once

#include <QObject>

class QQuickItem;
class QmlJobModel;

// What the new-job dialog holds when the dashboard's run ends (its Quit, the
// session ending it, a restart): a save of the job on its way (Send to JM, a
// print's save) is let finish, and edits not saved yet are stored with the
// job, which stays among the new jobs as it does when the window is closed.
// Both are bounded: a database held by another program refuses the save
// within its busy time-out, and the operator is told that the changes were
// not kept (the message stays for a while, the run ends all the same).
class NewJobEditsAtEnd : public QObject
{
    Q_OBJECT
public:
    // How long the saves on their way, and then the one made here, may
    // take each; and how long a message about a refused save stays for the
    // operator to read.
    static constexpr int kSaveMs = 30000;
    static constexpr int kMessageMs = 30000;

    // False when an edit could not be stored (the operator was told).
    static bool keep(QQuickItem *scene, QmlJobModel *jobs);

private:
    explicit NewJobEditsAtEnd(QmlJobModel *jobs);
    // Events handled until no save is on its way any more, one was refused,
    // or the time is up; false unless the saves ended unrefused.
    bool letSavesEnd(int ms);
    void tellNotStored(const QString &name, int ms);

    QmlJobModel *m_jobs = nullptr;
    bool m_refused = false;
};
