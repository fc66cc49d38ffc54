/*
 * Runs LogUploader against a throwaway local HTTPS server and compares what its signals report
 * with what the server wrote to disk. Fixture tests share a server that accepts uploads, the
 * refusal tests start one with a chosen failure, and the basics need none. The server has to be
 * started before an uploader is built, since host() holds the port only once start() has read it.
 * Results arrive through the event loop, so the tests attach a QSignalSpy first, then act, then
 * wait.
 */
#include "job-manager/troubleshooting/loguploader.h"
#include "tests/job-manager/troubleshooting/httpsuploadserver.h"
#include "tests/support/logcapture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace LogUploaderCommon;

// googletest builds a new fixture for each test, so a received.json found by one test cannot come
// from another.
class LogUploaderTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the bodies can rely on a running
    // server and an existing package.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.start());
        package = dir.path() + "/no-email.02032025.140509.042.talhelp";
        // The local QFile is flushed and closed when SetUp returns, so all 5003 bytes are on disk
        // before a test uploads them. The "end" mark makes a cut body visible.
        QFile file(package);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'z') + "end");
    }

    // The server's certificate is signed by itself, so its path is handed to the uploader to be
    // accepted. Call this only after SetUp has started the server, as host() would otherwise carry
    // port 0.
    LogUploaderSettings trusted() const { return {server.host(), server.certificate()}; }

    // Gives an empty object when the server stored nothing. The "parts" array then has size 0, and
    // the size checks in the tests fail before any part is indexed.
    QJsonObject received() const
    {
        QFile file(server.received());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // The folder is declared before the server because the server's initializer uses its path.
    // Destruction runs in reverse, so the process is ended before its folder is removed.
    QTemporaryDir dir;
    HttpsUploadServer server{dir.path()};
    QString package;
};

TEST_F(LogUploaderTest, UploadsTheFiveFormPartsOverHttps)
{
    LogUploader uploader(trusted());
    EXPECT_EQ(uploader.uploadAddress().toString(), "https://" + server.host() + "/api/logreport");
    QSignalSpy started(&uploader, &LogUploader::uploadStarted);
    QSignalSpy progress(&uploader, &LogUploader::uploadProgressUpdated);
    QSignalSpy finished(&uploader, &LogUploader::uploadFinished);

    // ReportType(7) stands for a value without a text of its own; it must go out as
    // "unknown-report-type" rather than stop the upload.
    const QString code = uploader.uploadFile(package, QStringLiteral("no-email"), Firmware, ReportType(7));
    ASSERT_EQ(code.size(), 8);
    // No event loop has run yet, so uploadStarted has to be emitted inside uploadFile itself, with
    // the same code that is returned.
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.at(0).at(0).toString(), code);
    // wait() counts only signals emitted while it runs, so uploadFinished must come later from the
    // event loop and not from within uploadFile.
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    ASSERT_FALSE(progress.isEmpty());
    // The arguments are bytes sent and bytes in total; the last report must reach the total, or a
    // progress bar would stop short.
    EXPECT_EQ(progress.last().at(0).toULongLong(), progress.last().at(1).toULongLong());

    const QJsonObject body = received();
    EXPECT_EQ(body["path"].toString(), "/api/logreport");
    const QJsonArray parts = body["parts"].toArray();
    ASSERT_EQ(parts.size(), 5);
    const QStringList names = {"logfile", "serialnum", "refcode", "reportsource", "reporttype"};
    const QStringList bodies = {QString(QByteArray(5000, 'z') + "end"), "no-email", code, "firmware",
                                "unknown-report-type"};
    // Parts are compared by position, so their order is checked too. Each may carry just the one
    // header: an added content type would fail here.
    for (int i = 0; i < 5; ++i) {
        const QJsonObject part = parts.at(i).toObject();
        EXPECT_EQ(part["name"].toString(), names.at(i));
        EXPECT_EQ(part["body"].toString(), bodies.at(i)) << i;
        EXPECT_EQ(part["headers"].toArray(), QJsonArray{"content-disposition"}) << i;
    }
    const QString fileName = parts.at(0).toObject()["filename"].toString();
    EXPECT_TRUE(fileName.startsWith("no-email." + code + "-")) << fileName.toStdString();
    EXPECT_TRUE(fileName.endsWith(".talhelp"));
    // The local name has four dots, the upload name two: one after the id and one before
    // "talhelp". The date and time in the package's own name are therefore not passed on.
    EXPECT_EQ(fileName.count('.'), 2);
}

TEST_F(LogUploaderTest, EmptyIdGivesBareUuidName)
{
    LogUploader uploader(trusted());
    QSignalSpy finished(&uploader, &LogUploader::uploadFinished);
    // Path and id are given as UTF-8 byte arrays here, where the other tests pass strings.
    uploader.uploadFile(package.toUtf8(), QByteArray(), SoftwareSuite, Crash);
    ASSERT_TRUE(finished.wait(20000));
    const QJsonArray parts = received()["parts"].toArray();
    ASSERT_EQ(parts.size(), 5);
    // With no id its separating dot goes as well, which leaves only the one before the extension.
    EXPECT_EQ(parts.at(0).toObject()["filename"].toString().count('.'), 1);
    EXPECT_EQ(parts.at(1).toObject()["body"].toString(), "");
    EXPECT_EQ(parts.at(3).toObject()["body"].toString(), "software-suite");
    EXPECT_EQ(parts.at(4).toObject()["body"].toString(), "crash");
}

// The part of an address before "@" may hold quotes, blanks or "/": the
// upload's file name keeps its quoting whole, with those characters as "_",
// while the "serialnum" part carries the text as it is.
TEST_F(LogUploaderTest, AnIdWithQuotesOrSlashesGivesAPlainUploadName)
{
    LogUploader uploader(trusted());
    QSignalSpy finished(&uploader, &LogUploader::uploadFinished);
    const QString code = uploader.uploadFile(package, QStringLiteral("\"ann/lee\""), SoftwareSuite, UserInitiated);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    const QJsonArray parts = received()["parts"].toArray();
    ASSERT_EQ(parts.size(), 5);
    const QString fileName = parts.at(0).toObject()["filename"].toString();
    // The opening quote, the slash and the closing quote each turn into one underscore. A bare
    // quote would end the quoted file name in the part's header early, which is why the ending is
    // checked as well.
    EXPECT_TRUE(fileName.startsWith("_ann_lee_." + code + "-")) << fileName.toStdString();
    EXPECT_TRUE(fileName.endsWith(".talhelp")) << fileName.toStdString();
    EXPECT_EQ(parts.at(0).toObject()["body"].toString(), QString(QByteArray(5000, 'z') + "end"));
    EXPECT_EQ(parts.at(1).toObject()["body"].toString(), "\"ann/lee\"");
}

TEST_F(LogUploaderTest, UntrustedCertificateFailsTheUploadAndTheCheck)
{
    LogUploader uploader(LogUploaderSettings{server.host(), QString()});
    QSignalSpy finished(&uploader, &LogUploader::uploadFinished);
    // A code is still returned: the certificate is refused only during the TLS handshake, after
    // uploadFile has returned, so the failure can be told only by the signal.
    ASSERT_FALSE(uploader.uploadFile(package, QStringLiteral("id"), SoftwareSuite, UserInitiated).isEmpty());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(QFile::exists(server.received()));

    // The same uploader is used again, so a failed upload must leave it able to run the connection
    // test.
    QSignalSpy state(&uploader, &LogUploader::internetConnectionStateUpdated);
    uploader.checkInternetConnection();
    ASSERT_TRUE(state.wait(20000));
    EXPECT_FALSE(state.at(0).at(0).toBool());
}

TEST_F(LogUploaderTest, ReachabilityTestNeedsAnAnswerWithABody)
{
    LogUploader uploader(trusted());
    QSignalSpy state(&uploader, &LogUploader::internetConnectionStateUpdated);
    uploader.checkInternetConnection();
    ASSERT_TRUE(state.wait(20000));
    EXPECT_TRUE(state.at(0).at(0).toBool());
}

// A server that does not keep the package must not be told to the operator
// as an upload done: a redirect (here to a plain-HTTP address, which is not
// followed), an error status, or a connection closed halfway through.
TEST(LogUploaderRefused, AnUploadTheServerDidNotKeepFails)
{
    for (const char *answer : {"redirect", "error", "close"}) {
        // A new folder for each answer keeps a received.json of one case from being taken for the
        // next one's.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        HttpsUploadServer server(dir.path(), 60, QString::fromLatin1(answer));
        ASSERT_TRUE(server.start()) << answer;
        QFile package(dir.path() + "/no-email.1.talhelp");
        ASSERT_TRUE(package.open(QIODevice::WriteOnly));
        package.write(QByteArray(256 * 1024, 'p'));
        package.close();

        LogUploader uploader(LogUploaderSettings{server.host(), server.certificate()});
        QSignalSpy finished(&uploader, &LogUploader::uploadFinished);
        ASSERT_FALSE(uploader.uploadFile(package.fileName(), "id", SoftwareSuite, UserInitiated).isEmpty());
        ASSERT_TRUE(finished.wait(30000)) << answer;
        // Leaves time for a second uploadFinished, which a reply that both errors and finishes
        // could cause; the count must still be 1.
        QTest::qWait(200);
        ASSERT_EQ(finished.count(), 1) << answer;
        EXPECT_FALSE(finished.at(0).at(0).toBool()) << answer;
        EXPECT_FALSE(QFile::exists(server.received())) << answer;
    }
}

// A server that takes the package and never answers: the upload ends when
// it is cancelled (the page closed), told once as failed; an uploader
// destroyed with an upload running (the program ending) ends it cleanly.
TEST(LogUploaderRefused, AStalledUploadEndsWhenCancelledOrDestroyed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HttpsUploadServer server(dir.path(), 60, QStringLiteral("stall"));
    ASSERT_TRUE(server.start());
    QFile package(dir.path() + "/no-email.1.talhelp");
    ASSERT_TRUE(package.open(QIODevice::WriteOnly));
    package.write(QByteArray(64 * 1024, 'p'));
    package.close();

    // Held by pointer so that it can be destroyed in the middle of an upload further down.
    auto uploader = std::make_unique<LogUploader>(LogUploaderSettings{server.host(), server.certificate()});
    QSignalSpy progress(uploader.get(), &LogUploader::uploadProgressUpdated);
    QSignalSpy finished(uploader.get(), &LogUploader::uploadFinished);
    ASSERT_FALSE(uploader->uploadFile(package.fileName(), "id", SoftwareSuite, UserInitiated).isEmpty());
    // A report of 0 of 0 has equal numbers but says nothing about the package, so the total must
    // be above zero.
    const auto allSent = [&progress] {
        return !progress.isEmpty() && progress.last().at(1).toULongLong() > 0
               && progress.last().at(0).toULongLong() == progress.last().at(1).toULongLong();
    };
    // Each wait ends at the next progress signal or after 100 ms, so the loop lasts 30 seconds at
    // most.
    for (int i = 0; i < 300 && !allSent(); ++i)
        progress.wait(100);
    ASSERT_TRUE(allSent());
    // Sending every byte is not success: without the server's answer the upload has to stay open.
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 0);

    uploader->cancel();
    QTest::qWait(200);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());

    // A cancelled uploader must accept a new upload. The wait after it only gets the transfer
    // going, so its result is not checked.
    ASSERT_FALSE(uploader->uploadFile(package.fileName(), "id", SoftwareSuite, UserInitiated).isEmpty());
    progress.wait(5000);
    uploader.reset();
    // Runs the events still pending after the destruction, where a callback into the destroyed
    // uploader would show.
    QTest::qWait(200);
}

// A server that accepts and then holds the transfer: it takes the package
// and never answers, answers a byte a second, or takes the package a few
// bytes a second. The page must not wait for good: the upload ends as
// failed, once, and the server kept nothing.
TEST(LogUploaderRefused, AServerThatHoldsTheTransferEndsItAsFailed)
{
    // 64 KB can vanish into the socket buffers at once, which is enough when the answer is what is
    // held. The slow reader needs 48 MB so that sending is still under way when time runs out.
    const struct { const char *answer; int packageBytes; } cases[] = {
        {"stall", 64 * 1024}, {"trickle", 64 * 1024}, {"slow-read", 48 * 1024 * 1024}};
    for (const auto &c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The server's 120 seconds outlast the 40-second wait below, so the upload cannot end
        // merely because the server's lifetime is over.
        HttpsUploadServer server(dir.path(), 120, QString::fromLatin1(c.answer));
        ASSERT_TRUE(server.start()) << c.answer;
        QFile package(dir.path() + "/no-email.1.talhelp");
        ASSERT_TRUE(package.open(QIODevice::WriteOnly));
        // Sets the length without writing the data, so even the 48 MB package costs little to
        // make.
        ASSERT_TRUE(package.resize(c.packageBytes));
        package.close();

        LogUploader uploader(LogUploaderSettings{server.host(), server.certificate()});
        // With "trickle" a byte arrives about every 1000 ms, inside the 1500 ms limit. A timeout
        // restarted by each byte would never fire, so the uploader must bound the transfer in
        // another way too.
        uploader.setTransferTimeoutMs(1500);
        QSignalSpy finished(&uploader, &LogUploader::uploadFinished);
        ASSERT_FALSE(uploader.uploadFile(package.fileName(), "id", SoftwareSuite, UserInitiated).isEmpty());
        EXPECT_TRUE(finished.wait(40000)) << c.answer;
        QTest::qWait(200);
        ASSERT_EQ(finished.count(), 1) << c.answer;
        EXPECT_FALSE(finished.at(0).at(0).toBool()) << c.answer;
        EXPECT_FALSE(QFile::exists(server.received())) << c.answer;
    }
}

// A server that never answers the connection test: the test ends as not
// reachable, so that the page offers the manual hand-over.
TEST(LogUploaderRefused, AConnectionTestNeverAnsweredCountsAsUnreachable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HttpsUploadServer server(dir.path(), 120, QStringLiteral("check-stall"));
    ASSERT_TRUE(server.start());
    LogUploader uploader(LogUploaderSettings{server.host(), server.certificate()});
    // The same limit has to cover the connection test, not just uploads.
    uploader.setTransferTimeoutMs(1500);
    QSignalSpy state(&uploader, &LogUploader::internetConnectionStateUpdated);
    uploader.checkInternetConnection();
    EXPECT_TRUE(state.wait(40000));
    ASSERT_EQ(state.count(), 1);
    EXPECT_FALSE(state.at(0).at(0).toBool());
}

// The log tells where packages go, never with a password given in the
// server setting.
TEST_F(LogUploaderTest, ThePasswordOfTheServerAddressIsNotLogged)
{
    // Capture starts before the uploader is built, so lines logged by its constructor are searched
    // too.
    LogCapture log;
    LogUploader uploader(LogUploaderSettings{"support:s3cret-word@" + server.host(), server.certificate()});
    QSignalSpy finished(&uploader, &LogUploader::uploadFinished);
    ASSERT_FALSE(uploader.uploadFile(package, "id", SoftwareSuite, UserInitiated).isEmpty());
    ASSERT_TRUE(finished.wait(20000));
    // Shows that the address line was really captured; without it, the missing password would
    // prove nothing.
    EXPECT_TRUE(log.contains("Uploading to URL"));
    EXPECT_FALSE(log.contains("s3cret-word")) << log.lines().join('\n').toStdString();
}

// Nor when the server refuses the package (the network layer's error text
// names the address), nor when the setting is no host name at all.
TEST(LogUploaderRefused, ThePasswordOfTheServerAddressIsNotLoggedWhenItFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HttpsUploadServer server(dir.path(), 60, QStringLiteral("error"));
    ASSERT_TRUE(server.start());
    QFile package(dir.path() + "/no-email.1.talhelp");
    ASSERT_TRUE(package.open(QIODevice::WriteOnly));
    package.write(QByteArray(4096, 'p'));
    package.close();

    // Outlives the inner block, so anything logged while the first uploader is destroyed is
    // included.
    LogCapture log;
    {
        LogUploader uploader(LogUploaderSettings{"support:s3cret-word@" + server.host(), server.certificate()});
        QSignalSpy finished(&uploader, &LogUploader::uploadFinished);
        ASSERT_FALSE(uploader.uploadFile(package.fileName(), "id", SoftwareSuite, UserInitiated).isEmpty());
        ASSERT_TRUE(finished.wait(30000));
        EXPECT_FALSE(finished.at(0).at(0).toBool());
        // "server replied" belongs to Qt's own error text, which also quotes the address. Finding
        // it shows that this text reached the log with the password taken out.
        EXPECT_TRUE(log.contains("server replied")) << log.lines().join('\n').toStdString();
    }
    // The blanks make the host invalid, so the address stays empty, and the message about it must
    // not repeat the setting's password.
    LogUploader notAHost(LogUploaderSettings{QStringLiteral("support:s3cret-word@not a host"), QString()});
    EXPECT_TRUE(notAHost.uploadAddress().isEmpty());
    EXPECT_TRUE(log.contains("not a host name"));
    EXPECT_FALSE(log.contains("s3cret-word")) << log.lines().join('\n').toStdString();
}

TEST(LogUploaderBasics, MissingFileOrHostGivesNoUploadAndNoSignal)
{
    QTemporaryDir dir;
    // The host is well formed, so the missing file alone must stop this upload.
    LogUploader noFile(LogUploaderSettings{QStringLiteral("127.0.0.1:9"), QString()});
    QSignalSpy started(&noFile, &LogUploader::uploadStarted);
    EXPECT_TRUE(noFile.uploadFile(dir.path() + "/missing.talhelp", QString(), SoftwareSuite, Crash).isEmpty());

    LogUploader noHost(LogUploaderSettings{});
    EXPECT_TRUE(noHost.uploadAddress().isEmpty());
    // Here the file exists and the host is lacking, the reverse of the case above.
    QFile file(dir.path() + "/p.talhelp");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(noHost.uploadFile(file.fileName(), QString(), SoftwareSuite, Crash).isEmpty());
    EXPECT_EQ(started.count(), 0);
}

TEST(LogUploaderBasics, ReportTextsAndFileSizes)
{
    EXPECT_EQ(reportSourceText(0), "software-suite");
    EXPECT_EQ(reportSourceText(1), "firmware");
    EXPECT_EQ(reportSourceText(5), "unknown-report-source");
    EXPECT_EQ(reportTypeText(2), "diagnostic-test");
    EXPECT_EQ(reportTypeText(-1), "unknown-report-type");

    QTemporaryDir dir;
    // Sizes are cut down to whole units, not rounded: 1023 stays in "B", 2048 gives 2 "KB", and 3
    // MB plus 5 bytes gives 3 "MB". An empty file still has the unit "B".
    const struct { qint64 bytes; qint64 size; const char *unit; } rows[] = {
        {0, 0, "B"}, {1023, 1023, "B"}, {2048, 2, "KB"}, {3 * 1024 * 1024 + 5, 3, "MB"}};
    for (const auto &row : rows) {
        QFile file(dir.path() + "/f");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.resize(row.bytes));
        file.close();
        const auto result = fileSize(file.fileName());
        EXPECT_EQ(result.first, row.size) << row.bytes;
        EXPECT_EQ(result.second, row.unit) << row.bytes;
    }
    // A sparse file far beyond a terabyte stays in "TB".
    QFile huge(dir.path() + "/huge");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // qint64(3000) makes the whole product 64 bits wide; in int it would overflow. Many file
    // systems refuse such a length, and the check is then skipped.
    if (huge.resize(qint64(3000) * 1024 * 1024 * 1024 * 1024)) {
        huge.close();
        // A byte array path gives the unit back as a byte array. 3000 stays as it is, although it
        // exceeds 1024, because "TB" is the last unit.
        EXPECT_EQ(fileSize(huge.fileName().toUtf8()), (std::pair<qint64, QByteArray>(3000, "TB")));
    }
    // A missing file gives 0 with an empty unit, which tells it apart from an empty file's 0 "B".
    EXPECT_EQ(fileSize(dir.path() + "/none"), (std::pair<qint64, QString>(0, QString())));
}

}
