#pragma once

#include "common/machine-control/machines/controllablemachine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The K5 galvo marking machine, attached as a USB serial port. Reads and
// changes the machine's own settings (serial number, network addresses,
// three alignment records, five laser delays) through text commands that
// the serial link manager carries; parses the replies into properties.
class K5 : public ControllableMachine
{
    Q_OBJECT
    Q_PROPERTY(bool usbConnected READ usbConnected NOTIFY signal_connectedChanged)
    Q_PROPERTY(bool usbQueueEmpty READ usbQueueEmpty NOTIFY signal_usbQueueEmpty)
    Q_PROPERTY(int serialNumber READ receivedSerialNumber WRITE setReceivedSerialNumber NOTIFY signal_resultsReceieved)
    Q_PROPERTY(QString configIpAddress READ configIpAddress NOTIFY signal_resultsReceieved)
    Q_PROPERTY(QString configGateway READ configGateway NOTIFY signal_resultsReceieved)
    Q_PROPERTY(QString configNetmask READ configNetmask NOTIFY signal_resultsReceieved)
    Q_PROPERTY(double align0OffsetX READ align0OffsetX NOTIFY signal_resultsReceieved)
    Q_PROPERTY(double align0OffsetY READ align0OffsetY NOTIFY signal_resultsReceieved)
    Q_PROPERTY(double align0AngleAdjust READ align0AngleAdjust NOTIFY signal_resultsReceieved)
    Q_PROPERTY(double align1OffsetX READ align1OffsetX NOTIFY signal_resultsReceieved)
    Q_PROPERTY(double align1OffsetY READ align1OffsetY NOTIFY signal_resultsReceieved)
    Q_PROPERTY(double align1AngleAdjust READ align1AngleAdjust NOTIFY signal_resultsReceieved)
    Q_PROPERTY(double align2OffsetX READ align2OffsetX NOTIFY signal_resultsReceieved)
    Q_PROPERTY(double align2OffsetY READ align2OffsetY NOTIFY signal_resultsReceieved)
    Q_PROPERTY(double align2AngleAdjust READ align2AngleAdjust NOTIFY signal_resultsReceieved)
    Q_PROPERTY(int delayJump READ delayJump NOTIFY signal_resultsReceieved)
    Q_PROPERTY(int delayLaserOff READ delayLaserOff NOTIFY signal_resultsReceieved)
    Q_PROPERTY(int delayLaserOn READ delayLaserOn NOTIFY signal_resultsReceieved)
    Q_PROPERTY(int delayMark READ delayMark NOTIFY signal_resultsReceieved)
    Q_PROPERTY(int delayPoly READ delayPoly NOTIFY signal_resultsReceieved)
    // Every value asked of the machine came back readable (until then, or
    // after an answer that could not be read, the values shown are not the
    // machine's and must not be written back to it).
    Q_PROPERTY(bool valuesRead READ valuesRead NOTIFY signal_resultsReceieved)
    // An update asked for since the queue was last empty did not reach the
    // machine as written (refused, not delivered, or taken otherwise). Set
    // by the time usbQueueEmpty turns true again.
    Q_PROPERTY(bool updatesFailed READ updatesFailed NOTIFY signal_usbQueueEmpty)

public:
    // The machine's angle is shown to the operator plus this value.
    static constexpr double AngleOffset = 1.5707963267948966;
    static constexpr int RequestTimeout = 1000;
    // A device whose answer cannot be read is asked this many times, this
    // many ms apart (a machine that is starting may answer noise first),
    // then every DeviceRecheckPause ms for as long as its port is open: no
    // USB notice comes when the machine starts answering.
    static constexpr int DeviceChecks = 3;
    static constexpr int DeviceCheckPause = 1000;
    static constexpr int DeviceRecheckPause = 4000;

    struct Alignment
    {
        double offsetX = 0.0;
        double offsetY = 0.0;
        double angleAdjust = 0.0;
    };

    explicit K5(const EntryStructure &row);
    K5();

    bool usbConnected() const { return m_usbConnected; }
    bool usbQueueEmpty() const { return m_usbQueueEmpty; }
    int deviceSerialNumber() const { return m_deviceSerialNumber; }
    int receivedSerialNumber() const { return m_receivedSerialNumber; }
    QString configIpAddress() const { return m_ipAddress; }
    QString configGateway() const { return m_gateway; }
    QString configNetmask() const { return m_netmask; }
    Alignment alignment(int index) const { return m_alignments[index < 0 || index > 2 ? 0 : index]; }
    double align0OffsetX() const { return m_alignments[0].offsetX; }
    double align0OffsetY() const { return m_alignments[0].offsetY; }
    double align0AngleAdjust() const { return m_alignments[0].angleAdjust; }
    double align1OffsetX() const { return m_alignments[1].offsetX; }
    double align1OffsetY() const { return m_alignments[1].offsetY; }
    double align1AngleAdjust() const { return m_alignments[1].angleAdjust; }
    double align2OffsetX() const { return m_alignments[2].offsetX; }
    double align2OffsetY() const { return m_alignments[2].offsetY; }
    double align2AngleAdjust() const { return m_alignments[2].angleAdjust; }
    int delayJump() const { return m_delays[0]; }
    int delayLaserOff() const { return m_delays[1]; }
    int delayLaserOn() const { return m_delays[2]; }
    int delayMark() const { return m_delays[3]; }
    int delayPoly() const { return m_delays[4]; }
    bool valuesRead() const { return m_unread == 0; }
    bool updatesFailed() const { return m_updatesFailed; }

signals:
    void signal_requestCommand(int serialNumber, QString regexp, QString command, QStringList arguments,
                               bool writeOly, int lines, int timeout);
    void signal_resultsReceieved();
    void signal_connectedChanged();
    void signal_usbQueueEmpty();

public slots:
    void connectToSerialNumber(int serialNumber);
    void requestSerialNumber();
    void requestUpdateSerialNumber(int serialNumber);
    void requestIpAddress();
    void requestUpdateIpAddress(QString ipAddress);
    void requestNetmask();
    void requestUpdateNetmask(QString netmask);
    void requestGateway();
    void requestUpdateGateway(QString gateway);
    void requestAlignment0();
    void requestAlignment1();
    void requestAlignment2();
    void requestUpdateAlignment0(double offsetX, double offsetY, double angleAdjust);
    void requestUpdateAlignment1(double offsetX, double offsetY, double angleAdjust);
    void requestUpdateAlignment2(double offsetX, double offsetY, double angleAdjust);
    void requestDelays();
    void requestUpdateDelays(int jump, int laserOff, int laserOn, int mark, int poly);
    void processRequest(int serialNumber, QString command, QByteArray result);
    void setUsbConnected(bool usbConnected);
    void setUsbQueueEmpty(bool queueEmpty);
    void setReceivedSerialNumber(int serialNumber);
    void setIpAddress(QString ipAddress);
    void setGateway(QString gateway);
    void setNetmask(QString netmask);
    void setAlignment(int index, QString alignment);
    void setAlignment0(QString alignment);
    void setAlignment1(QString alignment);
    void setAlignment2(QString alignment);
    void setDelays(QString delays);
    bool isIpFormat(QString ip);

private:
    void connectToLink();
    // The device has come (or this machine was bound to an open one): it
    // counts as connected once it has answered its serial number readably.
    void deviceCame();
    void checkDevice();
    void request(const QString &regexp, const QString &command, const QStringList &arguments = QStringList(),
                 bool writeOnly = false, int lines = 1);
    void requestUpdateAddress(const QString &command, const QString &address, const char *refusal);
    // An update is asked for: the first since the last one went through
    // starts a new run whose failures are counted.
    void beginUpdate();
    void requestAlignment(int index);
    // The bit of a read command's value in m_unread; 0 for none.
    static unsigned valueBit(const QString &command);
    void setRead(const QString &command, bool read);
    // Stores the values of a delay reply; whether it carried any and was kept.
    bool storeDelays(const QString &delays);
    void storeText(QString &field, const QString &value);
    void requestUpdateAlignment(int index, double offsetX, double offsetY, double angleAdjust);

    int m_deviceSerialNumber = -1;
    int m_receivedSerialNumber = -1;
    bool m_usbConnected = false;
    bool m_usbQueueEmpty = true;
    QString m_ipAddress = QStringLiteral("0.0.0.0");
    QString m_gateway = QStringLiteral("0.0.0.0");
    QString m_netmask = QStringLiteral("0.0.0.0");
    Alignment m_alignments[3];
    int m_delays[5] = {0, 0, 0, 0, 0};
    unsigned m_unread = 0;   // bits of the values asked for and not (readably) answered
    bool m_checkingDevice = false;   // the device's next answer decides whether it is connected
    int m_checksLeft = 0;            // of the device now on the port
    unsigned m_deviceVisit = 0;      // counts the device coming and going
    bool m_updating = false;         // updates asked for and not yet through the queue
    bool m_updatesFailed = false;
};
