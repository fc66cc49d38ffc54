#pragma once

#include <QLocalSocket>
#include <QMetaType>

// Socket error codes travel in queued signals.
Q_DECLARE_METATYPE(QLocalSocket::LocalSocketError)
