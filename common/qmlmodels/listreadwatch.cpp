/*
 * Judges a read by counting: the constructor notes how many statements have failed on this thread
 * so far, and the destructor compares that with the count at the end. Live watches form a chain
 * through m_outer, innermost first, so that an ended read can pass its result to those around it.
 * Only the outermost watch of a list shows a notice, and one flag per list keeps a repeated
 * failure quiet.
 */
#include "common/qmlmodels/listreadwatch.h"

#include "common/database/queryexecuter.h"
#include "common/messages/messagedialog.h"

#include <QCoreApplication>
#include <QDebug>

#include <array>
#include <iterator>

namespace {

// GUI thread only, as the lists are.
std::array<bool, static_cast<size_t>(ListReadWatch::List::Count)> &toldLists()
{
    static std::array<bool, static_cast<size_t>(ListReadWatch::List::Count)> told{};
    return told;
}

// Head of the chain of live watches, null when no read is running. Watches must end in the reverse
// order of their creation, as local variables do, since each puts back the head it found.
ListReadWatch *&innermost()
{
    static ListReadWatch *watch = nullptr;
    return watch;
}

// The notice of each list, in the order of ListReadWatch::List.
const char *const kNotices[] = {
    QT_TRANSLATE_NOOP("ListReadWatch", "The job list could not be read whole from the database: jobs may be missing "
                                       "from it. No job was removed; please try again."),
    QT_TRANSLATE_NOOP("ListReadWatch", "The job folders could not be read whole from the database: folders may be "
                                       "missing from the list. No folder was removed; please try again."),
    QT_TRANSLATE_NOOP("ListReadWatch", "The material library could not be read whole from the database: materials "
                                       "and job settings may be missing from it. Nothing was removed; please try "
                                       "again."),
    QT_TRANSLATE_NOOP("ListReadWatch", "The print history of the machine could not be read whole from the "
                                       "database: prints may be missing from it. Nothing was removed; please try "
                                       "again."),
    QT_TRANSLATE_NOOP("ListReadWatch", "The machine list could not be read whole from the database: machines may be "
                                       "missing from it. No machine was removed; please try again."),
    QT_TRANSLATE_NOOP("ListReadWatch", "The print history of the job could not be read whole from the database: "
                                       "prints may be missing from it. Nothing was removed; please try again."),
};
// Catches a list added to the enum without its notice. It compares the counts only, so the order
// of the texts still has to be kept by hand.
static_assert(std::size(kNotices) == static_cast<size_t>(ListReadWatch::List::Count));

} // namespace

ListReadWatch::ListReadWatch(List list)
    : m_list(list), m_outer(innermost()), m_failuresBefore(QueryExecuter::failuresOnThisThread())
{
    innermost() = this;
}

// Failures already judged by inner reads are subtracted. With 10 failures at the start and 2 in an
// inner read of another list, the count is 12 and 12 - 10 > 2 is false; one more failure of this
// read's own makes it 3 > 2.
bool ListReadWatch::failed() const
{
    return m_failed || m_failedInside ||
           QueryExecuter::failuresOnThisThread() - m_failuresBefore > m_failuresInside;
}

ListReadWatch::~ListReadWatch()
{
    innermost() = m_outer;
    const bool failedHere = failed();
    // The whole difference is handed on, including what came from reads further inside, so the
    // next watch out needs no knowledge of deeper ones.
    if (m_outer)
        m_outer->m_failuresInside += QueryExecuter::failuresOnThisThread() - m_failuresBefore;
    // The search goes past watches of other lists, so a read of the same list is found even with
    // another list's read in between. That outer watch takes over the result, and nothing is told
    // here.
    for (ListReadWatch *outer = m_outer; outer; outer = outer->m_outer) {
        if (outer->m_list == m_list) {
            outer->m_failedInside = outer->m_failedInside || failedHere;
            return;
        }
    }
    bool &told = toldLists()[static_cast<size_t>(m_list)];
    if (!failedHere) {
        told = false;
        return;
    }
    if (told)
        return;
    // Set before the message is shown, so that a further failed read of this list while it is open
    // returns above.
    told = true;
    const QString text = QCoreApplication::translate("ListReadWatch", kNotices[static_cast<size_t>(m_list)]);
    qCritical().noquote() << text;
    MessageDialog::inst()->showMessage(
        QMessageBox::Warning, QCoreApplication::translate("ListReadWatch", "Warning"),
        text + QStringLiteral("\n\n") +
            QCoreApplication::translate("ListReadWatch", "If this error persists, contact Talvex Support."),
                                       false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}
