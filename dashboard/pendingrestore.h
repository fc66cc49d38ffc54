#pragma once

#include <QString>

// A restore of the job database is asked for in one run and made at its end,
// once the databases are closed. The note of it, kept beside the database
// from the choice of the file until the database is replaced (or the
// operator told why not), lets the next start find a restore that a run
// killed part way never made: the operator, who chose the file, would
// otherwise take the old database for the restored one.
class PendingRestore
{
public:
    explicit PendingRestore(QString database);

    // Notes that the database is to be replaced by backup at the end of this
    // run; false (and logged) when the note cannot be written.
    bool note(const QString &backup);
    // The restore is done with: made, or its failure told.
    void clear();
    // At a start, before the database is opened: the backup of a restore
    // that an earlier run was asked to make and ended without making.
    // Empty when there is none, also when that run had replaced the
    // database already and ended before clearing its note (the note goes).
    QString unmade();

    QString notePath() const;

private:
    QString m_database;
};
