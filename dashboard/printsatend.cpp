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
                   int pageCount, bool cancelled) {
                // One given up may have reached its machine whole all the
                // same, as it was being given up; one the operator cancelled
                // is not to be printed again.
                if (sent || cancelled)
                    m_notSent.remove(printId);
                else
                    m_notSent.insert(printId, named(jobName, machineName, pagesReached, pageCount));
            });
    connect(&printing, &PrintingManager::printRefusedAtEnd, this, [this](QString printName) {
        m_refused << named(printName, QString());
    });
}

bool PrintsAtEnd::finish(PrintingManager &printing)
{
    // A print asked for just before the end (its request still on its way
    // to this thread) is among those waited for.
    QCoreApplication::processEvents();
    if (printing.openPrints().empty()) {
        printing.refuseNewPrints();
        return true;
    }
    PrintsAtEnd end(printing);
    printing.beginEndOfRun();
    const auto waited = qScopeGuard([&printing] { printing.endOfRunWaited(); });
    qDebug() << "The program ends once the prints on their way are sent";
    if (!end.letPrintsEnd(finishMs)) {
        qCritical() << "Prints not sent in time as the program ends: they are given up";
        // One asked for now could not be sent in time either.
        printing.refuseNewPrints();
        // The names as they are now: a print given up that does not stop
        // in time is not sent all the same.
        for (const PrintingManager::OpenPrint &print : printing.openPrints())
            if (!print.cancelled)
                end.m_notSent.insert(print.printId, named(print.jobName, print.machineName));
        printing.giveUpOpenPrints();
        if (!end.letPrintsEnd(kGiveUpMs))
            qCritical() << "A print given up did not stop in time";
    }
    printing.refuseNewPrints();
    // Prints that reached their machines while the end waited, but whose
    // records the database refused.
    const auto notRecorded = printing.takeNotRecordedAtEnd();
    if (!notRecorded.empty())
        MessageDialog::inst()->showMessage(QMessageBox::Warning, PrintingManager::tr("Print Not Recorded"),
                                           PrintingManager::notRecordedText(notRecorded), false, QDialogButtonBox::Ok,
                                           QDialogButtonBox::Ok);
    if (end.m_notSent.isEmpty() && end.m_refused.isEmpty()) {
        if (!notRecorded.empty())
            MessageDialog::letShownMessagesBeRead(kMessageMs);
        return true;
    }
    end.tellNotSent();
    return false;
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
