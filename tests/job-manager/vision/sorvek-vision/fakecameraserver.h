#pragma once

#include "job-manager/vision/sorvek-vision/cameraserverframe.h"

#include <QByteArray>
#include <QDataStream>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSize>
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
    // On 127.0.0.1, or on another loopback address of the test's choosing.
    explicit FakeServer(const QHostAddress &at = QHostAddress(QHostAddress::LocalHost), quint16 port = 0)
    {
        server.listen(at, port);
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

// A camera computer of the tests with its command and image ports on
// 127.0.0.1, as a restarted server meets the program: its cameras are closed
// until a "mode" opens those of the mode (0 the door cameras, 1 the lens
// camera), which it answers with their "device-state". A "grab" of an open
// camera is answered with a 4 x 2 image of one grey `level`; one of a closed
// camera has its connection closed without an image.
class FakeCameraComputer
{
public:
    explicit FakeCameraComputer(int level) : level(level)
    {
        commands.reply = [this](QTcpSocket *s, const QByteArray &payload) {
            QDataStream in(payload);
            CameraServerFrame::prepare(in);
            QString name;
            qint32 mode = -1;
            in >> name;
            if (name != QLatin1String("mode"))
                return;
            in >> mode;
            open = mode == 0 ? QSet<qint32>{0, 1} : mode == 1 ? QSet<qint32>{2} : QSet<qint32>{};
            for (const qint32 camera : open)
                s->write(CameraServerFrame::build(
                    [&](QDataStream &out) { out << QStringLiteral("device-state") << camera << qint32(2); }));
            s->flush();
        };
        images.reply = [this](QTcpSocket *s, const QByteArray &payload) {
            QDataStream in(payload);
            CameraServerFrame::prepare(in);
            QString name;
            qint32 camera = -1;
            in >> name >> camera;
            if (!open.contains(camera)) {
                s->disconnectFromHost();
                return;
            }
            QByteArray pixels(4 * 2 * 2, char(128));
            for (int i = 0; i < pixels.size(); i += 2)
                pixels[i] = char(this->level);
            const QByteArray reply = CameraServerFrame::build(
                [&](QDataStream &out) { out << qint16(0) << QSize(4, 2) << camera << pixels; });
            // A computer that dies mid-image has sent part of it.
            s->write(dieMidImage ? reply.left(reply.size() / 2) : reply);
            s->flush();
            if (dieMidImage)
                kill();
        };
    }
    // The process ends: every connection and both ports close.
    void kill()
    {
        dead = true;
        for (FakeServer *server : {&commands, &images}) {
            server->server.close();
            for (QTcpSocket *client : server->clients)
                client->abort();
        }
    }
    QStringList commandNames() const { return commands.names(); }

    const int level;
    FakeServer commands;
    FakeServer images;
    QSet<qint32> open;
    bool dieMidImage = false;
    bool dead = false;
};
