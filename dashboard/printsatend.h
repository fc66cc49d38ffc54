#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class PrintingManager;

// The prints on their way when the dashboard's run ends (its Quit, the
// session ending it, a restart): a print being made or sent is let reach
// its machine whole within a bound, as the saves at the end are. Those that
// do not (the machine slow or not reachable, the bound passed) are given
// up, so that no machine takes part of one for a whole print, and the
// operator is told once which prints were not sent (the message stays for
// a while, the run ends all the same). Their jobs stay stored: a job to be
// removed once printed goes only with a print that was sent.
class PrintsAtEnd : public QObject
{
    Q_OBJECT
public:
    // How long the prints may take to be made and sent; how long those
    // given up may take to stop; how long the message about the prints not
    // sent stays for the operator to read.
    static constexpr int kFinishMs = 30000;
    static constexpr int kGiveUpMs = 10000;
    static constexpr int kMessageMs = 30000;
    // Only tests change the first.
    static void setFinishTime(int ms);

    // The end of the run has begun, before the saves of new jobs on their
    // way are waited for: a print asked for by such a save (or one asked
    // just before) that ends meanwhile, sent or not, is told by finish as
    // the prints it waits for are, and nothing of it is shown before.
    static void begin(PrintingManager &printing);

    // False when a print was not sent, or may have reached its machine
    // without the machine confirming it (the operator was told). Prints asked
    // for while it waits, or since begin, are waited for too; from the
    // give-up on, and once it has returned, none is taken (see
    // PrintingManager::refuseNewPrints): one refused before the message is
    // shown is named in it.
    static bool finish(PrintingManager &printing);
    // The message that tells the operator which prints were not sent (each
    // named as the message names them); it does not wait to be read.
    static void showNotSent(const QStringList &names);
    // Its text.
    static QString notSentText(const QStringList &names);
    // A print file or a job printed to a machine as the message names it;
    // one whose first `pagesReached` pages of `pageCount` reached the
    // machine says so (it is printed again from the page that did not).
    static QString named(const QString &jobName, const QString &machineName, int pagesReached = 0,
                         int pageCount = 0);
    // A print whose page `page` of `pageCount` may have reached `machine`
    // (named as the operator is told it: "Name" (address)) without the
    // machine confirming it, as the messages name it; the text that tells
    // of such prints, and its message.
    static QString namedNotConfirmed(const QString &jobName, const QString &machine, int page, int pageCount);
    static QString notConfirmedText(const QStringList &names);
    static void showNotConfirmed(const QStringList &names);

private:
    explicit PrintsAtEnd(PrintingManager &printing);
    // The end begun and not finished yet, if any.
    static std::unique_ptr<PrintsAtEnd> &begun();
    // Events handled until every print has ended or `ms` have passed; false
    // when prints are still open.
    bool letPrintsEnd(int ms);
    void tellNotSent() const;

    PrintingManager &m_printing;
    // The prints that ended unsent, or were given up, by print id: how the
    // message names them.
    QMap<QString, QString> m_notSent;
    // The prints refused meanwhile, named so.
    QStringList m_refused;
    // The prints that may have reached their machines, by print id: how the
    // message names them.
    QMap<QString, QString> m_notConfirmed;
};
