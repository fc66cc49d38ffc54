#pragma once

#include <QString>

#include <functional>

// A copy of an SQLite database file as of one moment, made through SQLite's
// online backup rather than by copying the file: a database in its
// write-ahead log keeps its latest commits in the log beside the file, which
// a plain copy of the file leaves out. The copy is one self-contained file
// (rollback journal), whatever the source uses.
class DatabaseSnapshot
{
public:
    // Writes the copy to target (created or overwritten); an empty string on
    // success, else the reason (and no target is left).
    // A writer holding the source is waited for (10 s at most), unless
    // `cancelled` says to give up.
    static QString copy(const QString &source, const QString &target,
                        const std::function<bool()> &cancelled = {});

    // Whether SQLite reads the file as a database. Asked through SQLite:
    // this process must never open and close a database in use with a file
    // handle of its own (closing it drops the process's locks on the file).
    static bool isDatabaseFile(const QString &path, const std::function<bool()> &cancelled = {});
};
