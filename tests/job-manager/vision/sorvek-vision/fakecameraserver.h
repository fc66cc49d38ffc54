#pragma once

#include "job-manager/vision/sorvek-vision/cameraserverframe.h"

#include <QByteArray>
#include <QDataStream>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

// A camera server of the tests on 127.0.0.1: collects each received frame's
// payload and answers through `reply`.
class FakeServer : public QObject
{
public:
    FakeServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                clients.append(s);
                auto frame = std::make_shared<CameraServerFrame>();
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s, frame] {
                    QByteArray payload;
                    while (frame->read(*s, payload) == CameraServerFrame::Result::Frame) {
                        received.append(payload);
                        if (reply)
                            reply(s, payload);
                    }
                });
            }
        });
    }
    quint16 port() const { return server.serverPort(); }
    QStringList names() const
    {
        QStringList out;
        for (const QByteArray &payload : received) {
            QDataStream in(payload);
            CameraServerFrame::prepare(in);
            QString name;
            in >> name;
            out << name;
        }
        return out;
    }

    // Keeps the files it is sent ("save-file") and answers "get-file" with a
    // kept file; a file it does not keep gets no answer.
    void keepFiles()
    {
        reply = [this](QTcpSocket *s, const QByteArray &payload) {
            QDataStream in(payload);
            CameraServerFrame::prepare(in);
            QString name, file;
            in >> name >> file;
            if (name == QLatin1String("save-file")) {
                QByteArray contents;
                in >> contents;
                files[file] = contents;
            } else if (name == QLatin1String("get-file") && files.contains(file)) {
                s->write(CameraServerFrame::build(
                    [&](QDataStream &out) { out << QStringLiteral("get-file") << file << files.value(file); }));
                s->flush();
            }
        };
    }

    QTcpServer server;
    QList<QTcpSocket *> clients;
    QList<QByteArray> received;
    QMap<QString, QByteArray> files;
    std::function<void(QTcpSocket *, const QByteArray &)> reply;
};
