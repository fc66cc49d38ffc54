// The intake's conversion: the converter program on PostScript that groff
// made, and the conversion runs around it (success, empty output, missing
// program, cancellation, time limit, SAFER).
#include "dashboard/gsmanager.h"
#include "dashboard/printerdata.h"

#include "common/utilities/common/appdatafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString converterFolder()
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/ghostscript/");
}

// A two-page manual page set by groff, a PostScript file no one here wrote.
QString groffManual(const QDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("manual.ps"));
    QProcess groff;
    groff.setStandardOutputFile(path);
    groff.start(QStringLiteral("groff"), {QStringLiteral("-Tps"), QStringLiteral("-P-pa4"), QStringLiteral("-man"),
                                          qEnvironmentVariable("TALVEX_SOURCE_DIR")
                                              + QStringLiteral("/tests/dashboard/fixtures/talvex-test.1")});
    EXPECT_TRUE(groff.waitForFinished(60000));
    EXPECT_EQ(groff.exitCode(), 0);
    return path;
}

QString writeFile(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

struct ConverterRun {
    QByteArray out, err;
    int code = -1;
};

ConverterRun convert(const QString &file, const QStringList &extra = {}, int limitSeconds = 0)
{
    QProcess p;
    if (limitSeconds > 0) {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TALVEX_CONVERTER_TIME_LIMIT"), QString::number(limitSeconds));
        p.setProcessEnvironment(env);
    }
    QStringList args{QStringLiteral("-q"), QStringLiteral("-dQUIET"), QStringLiteral("-dNOPAUSE"),
                     QStringLiteral("-dBATCH"), QStringLiteral("-dNOCACHE"), QStringLiteral("-dSAFER"),
                     QStringLiteral("-r1200"), QStringLiteral("-sDEVICE=svg"), QStringLiteral("-sOutputFile=-"),
                     QStringLiteral("-sstdout=nul")};
    args << extra << QStringLiteral("-f") << file;
    p.start(converterFolder() + QStringLiteral("gswin64c"), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.readAllStandardOutput(), p.readAllStandardError(), p.exitCode()};
}

class GSManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { GSManager::setGhostscriptFolder(converterFolder()); }
    void TearDown() override { GSManager::setGhostscriptFolder(QString()); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(GSManagerTest, ConverterTurnsGroffOutputIntoOneSvgWithAPagePerPage)
{
    const ConverterRun r = convert(groffManual(QDir(dir.path())));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("<?xml"));
    EXPECT_TRUE(r.out.contains("width=\"595pt\" height=\"842pt\"")) << r.out.left(300).toStdString();
    EXPECT_EQ(r.out.count("<page>"), 2);
    // Text arrives as outlines: many filled paths, no text elements.
    EXPECT_GT(r.out.count("<path"), 200);
    EXPECT_FALSE(r.out.contains("<text"));
}

TEST_F(GSManagerTest, ConverterRefusesWhatItCannotDoAndKeepsSafer)
{
    const QDir d(dir.path());
    // Reading a file of the system from the job is refused by SAFER.
    const QString evil = writeFile(d, QStringLiteral("evil.ps"),
                                   "%!PS\n(/etc/passwd) (r) file 100 string readstring pop pop\n"
                                   "/Helvetica findfont 20 scalefont setfont 72 72 moveto (x) show showpage\n");
    ConverterRun r = convert(evil);
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("invalidfileaccess")) << r.err.toStdString();

    r = convert(evil, {QStringLiteral("-sDEVICE=pdfwrite")});
    EXPECT_EQ(r.code, 2);
    r = convert(d.filePath(QStringLiteral("missing.ps")));
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(GSManagerTest, AnErrorAfterThePagesKeepsThePagesAndIsStillAConversion)
{
    // Bytes a driver appends after the end-of-job byte are not PostScript.
    const QString tail = writeFile(QDir(dir.path()), QStringLiteral("tail.ps"),
                                   "%!PS\n/Helvetica findfont 20 scalefont setfont 72 72 moveto (x) show showpage\n"
                                   "\x04tail\n");
    const ConverterRun r = convert(tail);
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.out.startsWith("<?xml"));
    EXPECT_GT(r.out.count("<path"), 0);

    GSManager gs(QStringLiteral("t"), tail);
    QSignalSpy ready(&gs, &GSManager::signal_svgReady), finished(&gs, &GSManager::signal_finished),
        errors(&gs, &GSManager::signal_error);
    gs.start();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(ready.size(), 1);
    EXPECT_EQ(errors.size(), 0);
}

TEST_F(GSManagerTest, ConverterEndsARunawayJobAtTheTimeLimit)
{
    const QString loop = writeFile(QDir(dir.path()), QStringLiteral("loop.ps"), "%!PS\n{} loop\n");
    const ConverterRun r = convert(loop, {}, 2);
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("time limit")) << r.err.toStdString();
}

TEST_F(GSManagerTest, SuccessfulRunDeliversTheSvgAndKeepsACopyOfThePostScript)
{
    const QString ps = groffManual(QDir(dir.path()));
    GSManager gs(QStringLiteral("job-1"), ps);
    QSignalSpy ready(&gs, &GSManager::signal_svgReady), finished(&gs, &GSManager::signal_finished),
        terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error);
    gs.start();
    ASSERT_TRUE(finished.wait(120000));
    ASSERT_EQ(ready.size(), 1);
    EXPECT_EQ(ready[0][0].toString(), QStringLiteral("job-1"));
    EXPECT_TRUE(ready[0][1].toByteArray().contains("<pageSet>"));
    EXPECT_EQ(terminated.size(), 0);
    EXPECT_EQ(errors.size(), 0);
    QFile original(ps);
    AppDataFile copy(QStringLiteral("job.ps"), QString());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    EXPECT_EQ(GSManager::conversionSemaphore().available(), 5);
}

TEST_F(GSManagerTest, EmptyOutputAndMissingProgramEndTheJob)
{
    // A page with nothing drawn still gives an SVG; a file that is not
    // PostScript gives nothing.
    const QString junk = writeFile(QDir(dir.path()), QStringLiteral("junk.ps"), "\x01\x02 not postscript (");
    {
        GSManager gs(QStringLiteral("j"), junk);
        QSignalSpy terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error),
            ready(&gs, &GSManager::signal_svgReady);
        gs.start();
        ASSERT_TRUE(terminated.wait(60000));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0][1].toString(), QStringLiteral("Job data is empty!\nDiscarding the job now."));
        EXPECT_EQ(ready.size(), 0);
    }
    GSManager::setGhostscriptFolder(dir.filePath(QStringLiteral("nowhere/")));
    for (int i = 0; i < 7; ++i) { // more jobs than permits: each gives its permit back
        GSManager gs(QStringLiteral("m"), junk);
        QSignalSpy terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error);
        gs.start();
        ASSERT_EQ(terminated.size(), 1);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0][1].toString().startsWith(QStringLiteral("The Ghostscript executable could not be found.")));
    }
    EXPECT_EQ(GSManager::conversionSemaphore().available(), 5);
}

TEST_F(GSManagerTest, KillEndsARunWithoutAMessage)
{
    const QString loop = writeFile(QDir(dir.path()), QStringLiteral("loop.ps"), "%!PS\n{} loop\n");
    GSManager idle(QStringLiteral("idle"), loop);
    idle.killProcess(); // before start: nothing to do

    GSManager gs(QStringLiteral("k"), loop);
    QSignalSpy terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error);
    gs.start();
    EXPECT_EQ(GSManager::conversionSemaphore().available(), 4);
    gs.killProcess();
    ASSERT_TRUE(terminated.wait(30000));
    EXPECT_EQ(terminated.size(), 1);
    EXPECT_EQ(errors.size(), 0);
    EXPECT_EQ(GSManager::conversionSemaphore().available(), 5);
}

TEST_F(GSManagerTest, ConverterTakesPostScriptOfAPdfWithTextAndImages)
{
    // A PDF someone else made, turned into PostScript by poppler.
    const QString pdf = QStringLiteral("/usr/share/doc/shared-mime-info/shared-mime-info-spec.pdf");
    if (!QFileInfo::exists(pdf))
        GTEST_SKIP() << "no PDF of the system's documentation here";
    const QString ps = dir.filePath(QStringLiteral("mime-info.ps"));
    QProcess pdftops;
    pdftops.start(QStringLiteral("pdftops"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("3"), pdf, ps});
    ASSERT_TRUE(pdftops.waitForFinished(60000));
    ASSERT_EQ(pdftops.exitCode(), 0);
    const ConverterRun r = convert(ps);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count("<page>"), 3);
    EXPECT_GT(r.out.count("<path"), 100);
}

TEST_F(GSManagerTest, AViewingOrientationCommentTurnsTheConvertedPage)
{
    // The same page with and without the driver's landscape comment, spooled
    // as the intake spools it: the comment turns what is drawn.
    auto firstPath = [&](const QByteArray &postScript, const QString &id) {
        PrinterData spool(id, Machine::SORVEK_32, QSizeF(24, 12));
        spool.appendData(postScript);
        const QString path = spool.filePath();
        spool.finalize();
        const ConverterRun r = convert(path);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        const int at = r.out.indexOf(" d=\"M ");
        return r.out.mid(at, 20);
    };
    const QByteArray body = "/Helvetica findfont 30 scalefont setfont 72 300 moveto (Turned) show showpage\n";
    const QByteArray plain = firstPath("%!PS-Adobe-3.0\n" + body, QStringLiteral("p"));
    const QByteArray turned = firstPath("%!PS-Adobe-3.0\n%%ViewingOrientation: 0 1 -1 0\r\n" + body, QStringLiteral("l"));
    const QByteArray upright = firstPath("%!PS-Adobe-3.0\n%%ViewingOrientation: 1 0 0 1\r\n" + body, QStringLiteral("u"));
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_NE(turned, plain);
    EXPECT_EQ(upright, plain);
}
