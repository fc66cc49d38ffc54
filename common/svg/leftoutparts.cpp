#include "common/svg/leftoutparts.h"

#include "common/messages/messagedialog.h"
#include "common/svg/svgparser.h"

#include <QCoreApplication>


void LeftOutParts::add(const LeftOutParts &other)
{
    m_pictures += other.m_pictures;
    m_deepContent = m_deepContent || other.m_deepContent;
    m_copies = m_copies || other.m_copies;
    m_markers = m_markers || other.m_markers;
    if (m_damagedAt == 0)
        m_damagedAt = other.m_damagedAt;
}

QStringList LeftOutParts::descriptions() const
{
    QStringList lines;
    if (m_pictures > 0)
        lines << QCoreApplication::translate("LeftOutParts", "Pictures that could not be read: %1").arg(m_pictures);
    if (m_deepContent)
        lines << QCoreApplication::translate("LeftOutParts", "Parts nested deeper than %1 levels")
                     .arg(SvgParser::maxNestingDepth);
    if (m_copies)
        lines << QCoreApplication::translate("LeftOutParts",
                                             "Copies of parts and pattern fills that would be too large");
    if (m_markers)
        lines << QCoreApplication::translate("LeftOutParts",
                                             "Markers (arrowheads and dots) at the ends and corners of lines");
    if (m_damagedAt > 0)
        lines << QCoreApplication::translate("LeftOutParts",
                                             "Everything from line %1 on, where the drawing's text is damaged")
                     .arg(m_damagedAt);
    return lines;
}

QString LeftOutParts::message(const QString &lead) const
{
    QStringList items = descriptions();
    for (QString &item : items)
        item = item.toHtmlEscaped();
    return lead.toHtmlEscaped() + MessageDialog::htmlUnorderedList(items);
}
