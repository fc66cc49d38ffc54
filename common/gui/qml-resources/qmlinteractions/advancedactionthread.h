#pragma once

#include <QString>
#include <QThread>
#include <QUrl>

#include <memory>

class MachineRpcClient;

// Runs one maintenance action on a networked machine off the GUI thread:
// backs up or restores its configuration or saved jobs, or saves a picture
// of its display, exchanging the data with a file the operator chose.
class AdvancedActionThread : public QThread
{
    Q_OBJECT
public:
    // File_Dialog_Mode values of the actions.
    enum Mode { BackupConfig = 0, RestoreConfig = 1, BackupJobs = 2, RestoreJobs = 3, SaveScreen = 4 };
    static constexpr int machinePort = 9191;

    AdvancedActionThread(int mode, const QUrl &fileUrl, const QString &ipAddress, QObject *parent = nullptr);
    ~AdvancedActionThread() override;

    // The machine's port; tests point it at a controller of their own.
    void setPort(int value) { port = value; }

protected:
    void run() override;

private:
    void backup(bool jobs);
    void restore(bool jobs);
    void saveScreen();
    void warn(const QString &text);
    void succeed(const QString &text);

    int mode;
    QUrl fileUrl;
    QString ipAddress;
    int port = machinePort;
    std::shared_ptr<MachineRpcClient> client;
};
