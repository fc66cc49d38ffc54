#pragma once

#include <QString>

#include <utility>

// Local-socket servers live as socket files in the user's runtime folder
// (which only the user can enter; found by the rule the CUPS backend shares,
// RuntimeFolder). A name that is already an absolute path is taken as it is.
namespace LocalSocketPath {

// The user's runtime folder (made when it is the fallback and missing).
QString runtimeFolder();

QString fullPath(const QString &serverName);

// True when the connecting peer of the socket descriptor runs as the same
// user as this process (SO_PEERCRED).
bool peerIsSameUser(qintptr descriptor);

// Why no server could listen at the path, as a text for the log; empty when
// one can: its folder (made when missing) must be a folder this user may
// write in, and the path must fit a local socket's address. Otherwise a
// server would try again and again, and nobody could ever reach it.
QString whyNoServerCanListen(const QString &path);

// Something (of any kind) is at the path.
bool exists(const QString &path);

// What is at the path, as its device and inode numbers: another file made
// there in place of one (a socket bound anew) has other numbers. Both 0
// when nothing is there.
using FileIdentity = std::pair<quint64, quint64>;
FileIdentity identityOf(const QString &path);

// A server of this user runs at the path: a connection to it is accepted
// (within a second), and the process that began to listen there still runs
// as this user and holds the socket.
// A connection is also accepted (into the socket's backlog, answered by
// nobody) while any other process holds the listening socket: a child that
// took it over from a program that was killed, say. While the socket's
// backlog stays full no connection gets through: then it is served when a
// running process of this program holds the socket, and not when only other
// programs do.
bool isServed(const QString &path);

// A server runs at the path (see isServed) in another process of this very
// program: another instance of it runs.
bool isServedByThisProgram(const QString &path);

// A socket file left behind by a server that is gone: something at the
// path is a socket, and connecting to it is refused, or accepted only by a
// listening socket whose process is gone (see isServed), or by one of
// another user (which serves nobody of this user). Only then is it removed;
// returns whether it was.
bool removeIfStale(const QString &path);

// Whether a server may listen at the path now: nothing is there, or what is
// there serves nobody and was removed: a stale socket file (see
// removeIfStale), or a file that is no socket (a plain file, a pipe, a link;
// what a link points to stays). A folder stays, and so does a socket that
// is served.
bool clearForAServer(const QString &path);

// A listening socket of this user only, its file made at the path unless
// something is there by then (another server that came first keeps its
// file); -1 and `why` when none could be made. The socket is bound at a
// name of its own first: the socket layer removes the name the socket was
// bound at as it closes, and a server that closes must never remove a file
// that another program made at the path meanwhile. A folder of the path
// removed meanwhile is made again (this user's only) where its parent is.
int listenAt(const QString &path, QString &why);

}
