#include "dashboard/printsatend.h"

#include "common/messages/messagedialog.h"
#include "common/utilities/common/boundedeventwait.h"
#include "dashboard/print-generation/printingmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QScopeGuard>

#include <atomic>

namespace {
std::atomic<int> finishMs{PrintsAtEnd::kFinishMs};
} // namespace

QString PrintsAtEnd::named(const QString &jobName, const QString &machineName, int pagesReached, int pageCount)
{
    const QString name = machineName.isEmpty() ? QStringLiteral("\"%1\"").arg(jobName)
                                               : QStringLiteral("\"%1\" (%2)").arg(jobName, machineName);
    if (pagesReached <= 0 || pagesReached >= pageCount)
        return name;
    return name + QStringLiteral(": ")
           + (pagesReached == 1 ? tr("page 1 of %1 reached the machine, the rest did not").arg(pageCount)
                                : tr("pages 1 to %1 of %2 reached the machine, the rest did not")
                                      .arg(pagesReached)
                                      .arg(pageCount));
}

void PrintsAtEnd::setFinishTime(int ms)
{
    finishMs = ms;
}

PrintsAtEnd::PrintsAtEnd(PrintingManager &printing) : m_printing(printing)
{
    connect(&printing, &PrintingManager::printEnded, this,
            [this](QString printId, QString jobName, QString machineName, bool sent, int pagesReached,
                   int pageCount, bool cancelled, QString notConfirmedOn) {
                // One given up may have reached its machine whole all the
                // same, as it was being given up; one the operator cancelled
                // is not to be printed again; one that may have reached it
                // is not to be printed again unchecked.
                if (sent || cancelled || !notConfirmedOn.isEmpty())
                    m_notSent.remove(printId);
                else
                    m_notSent.insert(printId, named(jobName, machineName, pagesReached, pageCount));
                if (!notConfirmedOn.isEmpty())
                    m_notConfirmed.insert(printId, namedNotConfirmed(jobName, notConfirmedOn, pagesReached + 1,
                                                                     pageCount));
            });
    connect(&printing, &PrintingManager::printRefusedAtEnd, this, [this](QString printName) {
        m_refused << named(printName, QString());
    });
}

std::unique_ptr<PrintsAtEnd> &PrintsAtEnd::begun()
{
    // Only the GUI thread ends the run.
    static std::unique_ptr<PrintsAtEnd> end;
    return end;
}

void PrintsAtEnd::begin(PrintingManager &printing)
{
    if (begun())
        return;
    begun().reset(new PrintsAtEnd(printing));
    printing.beginEndOfRun();
}

bool PrintsAtEnd::finish(PrintingManager &printing)
{
    // A print asked for just before the end (its request still on its way
    // to this thread) is among those waited for.
    QCoreApplication::processEvents();
    std::unique_ptr<PrintsAtEnd> end = std::move(begun());
    if (!end) {
        if (printing.openPrints().empty()) {
            printing.refuseNewPrints();
            // Prints kept to be recorded once the other program let go of
            // the database: the run ends before.
            const auto notRecorded = printing.takeNotRecordedAtEnd();
            if (!notRecorded.empty()) {
                MessageDialog::inst()->showMessage(QMessageBox::Warning, PrintingManager::tr("Print Not Recorded"),
                                                   PrintingManager::notRecordedText(notRecorded), false,
                                                   QDialogButtonBox::Ok, QDialogButtonBox::Ok);
                MessageDialog::letShownMessagesBeRead(kMessageMs);
            }
            return true;
        }
        end.reset(new PrintsAtEnd(printing));
        printing.beginEndOfRun();
    }
    const auto waited = qScopeGuard([&printing] { printing.endOfRunWaited(); });
    // Those that ended since the end began are told below with those that
    // end now.
    if (!printing.openPrints().empty()) {
        qDebug() << "The program ends once the prints on their way are sent";
        if (!end->letPrintsEnd(finishMs)) {
            qCritical() << "Prints not sent in time as the program ends: they are given up";
            // One asked for now could not be sent in time either.
            printing.refuseNewPrints();
            // The names as they are now: a print given up that does not
            // stop in time is not sent all the same.
            for (const PrintingManager::OpenPrint &print : printing.openPrints())
                if (!print.cancelled)
                    end->m_notSent.insert(print.printId, named(print.jobName, print.machineName));
            printing.giveUpOpenPrints();
            if (!end->letPrintsEnd(kGiveUpMs))
                qCritical() << "A print given up did not stop in time";
        }
    }
    printing.refuseNewPrints();
    // Prints that reached their machines while the end waited, but whose
    // records the database refused.
    const auto notRecorded = printing.takeNotRecordedAtEnd();
    if (!notRecorded.empty())
        MessageDialog::inst()->showMessage(QMessageBox::Warning, PrintingManager::tr("Print Not Recorded"),
                                           PrintingManager::notRecordedText(notRecorded), false, QDialogButtonBox::Ok,
                                           QDialogButtonBox::Ok);
    // Prints that may have reached their machines though the end did not
    // wait for them to confirm it: told once, here.
    if (!end->m_notConfirmed.isEmpty()) {
        for (auto it = end->m_notConfirmed.cbegin(); it != end->m_notConfirmed.cend(); ++it)
            qCritical().noquote() << "Not confirmed, the program is ending:" << it.key();
        showNotConfirmed(end->m_notConfirmed.values());
        printing.toldNotConfirmed(end->m_notConfirmed.keys());
    }
    if (end->m_notSent.isEmpty() && end->m_refused.isEmpty()) {
        if (!notRecorded.empty() || !end->m_notConfirmed.isEmpty())
            MessageDialog::letShownMessagesBeRead(kMessageMs);
        return end->m_notConfirmed.isEmpty();
    }
    end->tellNotSent();
    return false;
}

QString PrintsAtEnd::namedNotConfirmed(const QString &jobName, const QString &machine, int page, int pageCount)
{
    const QString name = tr("\"%1\" to %2").arg(jobName, machine);
    if (pageCount <= 1)
        return name;
    return name + QStringLiteral(": ")
           + tr("page %1 of %2 may have reached the machine; the pages before it reached it, those after it were "
                "not sent")
                 .arg(page)
                 .arg(pageCount);
}

QString PrintsAtEnd::notConfirmedText(const QStringList &names)
{
    return tr("The program ended while these prints waited for their machines to confirm them. Each machine had "
              "the whole print and may still print it: it is not recorded as printed and is not sent again. Check "
              "at the machine whether it was printed before printing it again:")
           + QStringLiteral("\n\n") + names.join(QLatin1Char('\n'));
}

void PrintsAtEnd::showNotConfirmed(const QStringList &names)
{
    MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Print Not Confirmed"), notConfirmedText(names),
                                       false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

bool PrintsAtEnd::letPrintsEnd(int ms)
{
    const bool ended = BoundedEventWait::until([this] { return m_printing.openPrints().empty(); }, ms);
    // What the last of them did on its way (its row) comes now.
    QCoreApplication::processEvents();
    return ended;
}

void PrintsAtEnd::tellNotSent() const
{
    QStringList names;
    for (auto it = m_notSent.cbegin(); it != m_notSent.cend(); ++it) {
        qCritical().noquote() << "Not sent, the program is ending:" << it.key();
        names << it.value();
    }
    // Those refused were logged as they were.
    showNotSent(names + m_refused);
    MessageDialog::letShownMessagesBeRead(kMessageMs);
}

QString PrintsAtEnd::notSentText(const QStringList &names)
{
    return tr("The program ended before these prints had reached their machines. They were not sent; print them "
              "again:")
           + QStringLiteral("\n\n") + names.join(QLatin1Char('\n'));
}

void PrintsAtEnd::showNotSent(const QStringList &names)
{
    MessageDialog::inst()->showMessage(QMessageBox::Critical, PrintingManager::tr("Print Error"), notSentText(names),
                                       false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}
