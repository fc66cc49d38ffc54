#pragma once

#include <QString>

class QJsonObject;

// A copy of the job database that a run may be killed in the middle of: a
// restore (chosen in one run, made at its end once the databases are closed)
// or a backup. Its note, kept beside the database from the choice of the
// file until the copy is in place (or the operator told why not), lets the
// next start find a copy that a run killed part way never made: the
// operator, who chose the file, would otherwise take the old database for
// the restored one, or an earlier file for the backup.
class CopyNote
{
public:
    static CopyNote restoreOf(const QString &database);
    static CopyNote backupOf(const QString &database);

    // Notes that `replaced` is to be replaced by a copy; `file` is the file
    // the operator chose. False (and logged) when it cannot be written.
    bool note(const QString &file, const QString &replaced);
    // The copy is done with: in place, or its failure told.
    void clear();
    // At a start: the file of a copy that an earlier run noted and ended
    // without putting in place; empty when there is none, also when that
    // run had put it in place and ended before clearing the note (the note
    // goes then). A note that cannot be read gives "-".
    QString unmade();
    // While a copy is under way: the note of a run still going (not this
    // process) whose copy has not been put in place yet. A program that
    // would work on the database meanwhile writes into the file the copy
    // replaces, and what it stores there is lost.
    bool underWayElsewhere() const;
    // What the operator is being told about the copy in place (jobs the
    // restored database lacks): kept in the note until it is cleared, so
    // that a run killed while it is on show has it told at the next start.
    bool keepUntold(const QString &text);
    QString untold() const;

    QString notePath() const { return m_notePath; }

private:
    explicit CopyNote(QString notePath);
    QJsonObject read() const;
    bool write(const QJsonObject &note) const;

    QString m_notePath;
};
