/*
 * Expands the uses of an SVG document by reading it three times as a stream. The first reading
 * sorts the ids by who refers to them, the second holds the subtrees that uses point at, and the
 * third writes the copy and puts held subtrees in place of uses. Each reading relies on the sets
 * filled before it, so their order in resolve is fixed. Copying recurses between writeUse and
 * writeElement; both return nothing and report trouble through m_tooLarge and m_tooDeep, which the
 * loop in copy turns into an error.
 */
#include "dashboard/ghostscript/svguseresolver.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Bounds a chain of uses that reach each other through their copies. A use in the document has
// depth 0, so depths 0 to 31 are written and a use at depth 32 draws nothing. Unlike
// kMaximumDepth, reaching this bound does not fail the document.
constexpr int kMaximumUseDepth = 32;

bool isUse(const QStringRef &name)
{
    return name == QLatin1String("use");
}

QString readerError(const QXmlStreamReader &xml)
{
    return QStringLiteral("unreadable SVG at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
}

// The line is where the reader stands. When a copy nests too deep, that is the use being expanded,
// since held elements keep no line of their own.
QString tooDeep(const QXmlStreamReader &xml)
{
    return QStringLiteral("unreadable SVG at line %1: elements nested deeper than %2 levels")
        .arg(xml.lineNumber())
        .arg(SvgUseResolver::kMaximumDepth);
}

// Attributes of a <use> that only place the referenced element.
bool isPlacement(const QStringRef &name)
{
    // x and y come back as a translation in writeUse; the link and the size are dropped, because
    // the group that replaces the use has no place for them.
    return name == QLatin1String("x") || name == QLatin1String("y") || name == QLatin1String("width")
           || name == QLatin1String("height") || name == QLatin1String("xlink:href") || name == QLatin1String("href");
}

// Attributes of a <symbol> that a group does not take.
bool isSymbolOnly(const QStringRef &name)
{
    return name == QLatin1String("viewBox") || name == QLatin1String("preserveAspectRatio")
           || name == QLatin1String("overflow") || name == QLatin1String("refX") || name == QLatin1String("refY");
}

// Elements that draw one shape: inside a clip path, where no group may
// stand, a use of one of them becomes the shape itself.
bool isShape(const QString &name)
{
    static const QStringList shapes{QStringLiteral("path"),    QStringLiteral("rect"),     QStringLiteral("circle"),
                                    QStringLiteral("ellipse"), QStringLiteral("line"),     QStringLiteral("polyline"),
                                    QStringLiteral("polygon"), QStringLiteral("text"),     QStringLiteral("image")};
    return shapes.contains(name);
}

// A missing or blank attribute counts as zero, as do "0" and "0.0". Text that does not parse as a
// plain number counts as not zero, so it is passed on as written.
bool isZero(const QString &number)
{
    bool ok = false;
    const double v = number.toDouble(&ok);
    return number.trimmed().isEmpty() || (ok && v == 0);
}

} // namespace

// Gives the id a link points to within this document, or an empty string. "#a" gives "a";
// "other.svg#a" and a missing link both give nothing, so callers treat them alike. xlink:href wins
// where both forms are present.
QString SvgUseResolver::linkTarget(const QXmlStreamAttributes &attributes)
{
    QStringRef link = attributes.value(QLatin1String("xlink:href"));
    if (link.isEmpty())
        link = attributes.value(QLatin1String("href"));
    const QString trimmed = link.toString().trimmed();
    return trimmed.startsWith(QLatin1Char('#')) ? trimmed.mid(1) : QString();
}

// Runs the readings in order and maps their failures to a result. Whatever the outcome, out holds
// data for Resolved alone. It is cleared before svg is read, so the two must not be the same
// array.
SvgUseResolver::Result SvgUseResolver::resolve(const QByteArray &svg, qint64 limit, QByteArray &out, QString &error)
{
    out.clear();
    // A plain byte search spares the parsing of documents without uses. It may also hit a comment
    // or a longer name; the empty m_usedIds below settles those cases. A document without the text
    // is not parsed, so its errors are not reported here.
    if (!svg.contains("<use"))
        return Result::Unchanged;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    SvgUseResolver resolver(limit, writer);
    if (!resolver.collectReferences(svg, error)) {
        out.clear();
        return Result::Unreadable;
    }
    if (resolver.m_usedIds.isEmpty())
        return Result::Unchanged;
    if (!resolver.collectTargets(svg, error)) {
        out.clear();
        return Result::Unreadable;
    }
    resolver.findGlyphOutlines();
    if (!resolver.copy(svg, error)) {
        out.clear();
        // Too deep goes before too large, in the same order as copy tests the flags, so that the
        // result matches the error text.
        return resolver.m_tooLarge && !resolver.m_tooDeep ? Result::TooLarge : Result::Unreadable;
    }
    buffer.close();
    // The limit itself is allowed: with a limit of 100, 100 bytes pass and 101 are too large.
    if (out.size() > limit) {
        out.clear();
        error = QStringLiteral("the SVG is larger than %1 bytes").arg(limit);
        return Result::TooLarge;
    }
    return Result::Resolved;
}

// Fills m_usedIds and m_otherwiseUsed. An id may land in both; it is then expanded at its uses and
// its definition is kept as well.
bool SvgUseResolver::collectReferences(const QByteArray &svg, QString &error)
{
    static const QRegularExpression urlReference(QStringLiteral("url\\(\\s*#([^)\\s]+)\\s*\\)"));
    QXmlStreamReader xml(svg);
    // With namespace processing off, names stay as written, prefix included, and xmlns
    // declarations arrive as ordinary attributes, which copy then writes back with the others. All
    // three readings must agree on this for their names to match.
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString target = linkTarget(attributes);
        if (!target.isEmpty())
            (isUse(xml.qualifiedName()) ? m_usedIds : m_otherwiseUsed).insert(target);
        for (const QXmlStreamAttribute &a : attributes) {
            // Attributes such as path data can be long; the plain search keeps the regular
            // expression away from those without a url().
            if (!a.value().contains(QLatin1String("url(")))
                continue;
            auto it = urlReference.globalMatch(a.value());
            while (it.hasNext())
                m_otherwiseUsed.insert(it.next().captured(1));
        }
    }
    // The loop ends on a parse error as well as at the end of the document, so the two are told
    // apart here.
    if (xml.hasError()) {
        error = readerError(xml);
        return false;
    }
    return true;
}

// Builds a tree for the elements whose id a use refers to, with all they contain. The stack has an
// entry for each open element, empty where it is not held. A target inside another target is one
// shared Element: a child of its parent and an entry of m_targets.
bool SvgUseResolver::collectTargets(const QByteArray &svg, QString &error)
{
    QXmlStreamReader xml(svg);
    xml.setNamespaceProcessing(false);
    // The element being held at each level, or none.
    std::vector<std::shared_ptr<Element>> open;
    int held = 0; // the levels that hold one (the innermost ones)
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const std::shared_ptr<Element> parent = open.empty() ? nullptr : open.back();
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            // With a duplicate id, the first element in document order is the target.
            const bool target = !id.isEmpty() && m_usedIds.contains(id) && !m_targets.contains(id);
            std::shared_ptr<Element> element;
            if (parent || target) {
                // Held trees are later walked by recursion, so their depth is bounded here: 1024
                // nested held levels are accepted, the next one fails the document.
                if (held >= kMaximumDepth) {
                    error = tooDeep(xml);
                    return false;
                }
                ++held;
                element = std::make_shared<Element>();
                element->name = xml.qualifiedName().toString();
                element->attributes = xml.attributes();
                if (parent)
                    parent->children.emplace_back(element, QString());
                if (target)
                    m_targets.insert(id, element);
            }
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (open.back())
                --held;
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Blank text between elements is not held. isGlyphOutline counts on this: a symbol
            // with line breaks around its path still has a single child.
            if (!open.empty() && open.back() && !xml.isWhitespace())
                open.back()->children.emplace_back(nullptr, xml.text().toString());
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        error = readerError(xml);
        return false;
    }
    return true;
}

// Accepts a symbol with nothing but an id and overflow, around one path with nothing but d and a
// style free of url(). A viewBox on the symbol or a transform on the path disqualifies it, and its
// uses are then expanded.
bool SvgUseResolver::isGlyphOutline(const Element &element)
{
    if (element.name != QLatin1String("symbol") || element.children.size() != 1 || !element.children.front().first)
        return false;
    for (const QXmlStreamAttribute &a : element.attributes) {
        if (a.qualifiedName() != QLatin1String("id") && a.qualifiedName() != QLatin1String("overflow"))
            return false;
    }
    const Element &path = *element.children.front().first;
    if (path.name != QLatin1String("path") || !path.children.empty())
        return false;
    for (const QXmlStreamAttribute &a : path.attributes) {
        const QStringRef name = a.qualifiedName();
        // True here means the attribute disqualifies the path: a style when it refers to something
        // by url(), any other attribute unless it is d.
        if (name == QLatin1String("style") ? a.value().contains(QLatin1String("url("))
                                           : name != QLatin1String("d"))
            return false;
    }
    return true;
}

// Has to run after collectTargets and before copy, which asks the set both for keeping uses and
// for keeping their definitions.
void SvgUseResolver::findGlyphOutlines()
{
    for (auto it = m_targets.constBegin(); it != m_targets.constEnd(); ++it) {
        if (isGlyphOutline(**it))
            m_glyphOutlines.insert(it.key());
    }
}

// A use that places a glyph outline and nothing more, outside clip paths.
bool SvgUseResolver::keepsUse(const QXmlStreamAttributes &use) const
{
    if (m_clipDepth > 0 || !m_glyphOutlines.contains(linkTarget(use)))
        return false;
    // One more attribute, be it a transform, a fill or an id, sends the use to writeUse.
    for (const QXmlStreamAttribute &a : use) {
        const QStringRef name = a.qualifiedName();
        if (name != QLatin1String("x") && name != QLatin1String("y") && name != QLatin1String("xlink:href")
            && name != QLatin1String("href"))
            return false;
    }
    return true;
}

// Measures what is already written, so the output can run past the limit before this notices;
// resolve then discards it.
bool SvgUseResolver::overLimit() const
{
    return m_writer.device()->size() > m_limit;
}

// Passes the document through event by event. depth counts the elements whose start was written
// and whose end is still to come; skipped elements do not enter it.
bool SvgUseResolver::copy(const QByteArray &svg, QString &error)
{
    QXmlStreamReader xml(svg);
    xml.setNamespaceProcessing(false);
    int defsDepth = 0; // inside <defs> when above 0
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            // Without an XML declaration the version is empty, and 1.0 is written.
            m_writer.writeStartDocument(xml.documentVersion().isEmpty() ? QStringLiteral("1.0")
                                                                        : xml.documentVersion().toString());
            break;
        case QXmlStreamReader::DTD:
            m_writer.writeDTD(xml.text().toString());
            break;
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (isUse(xml.qualifiedName()) && keepsUse(attributes)) {
                m_writer.writeEmptyElement(xml.qualifiedName().toString());
                m_writer.writeAttributes(attributes);
                // Reads up to the end tag of the use, so that the EndElement case does not see it
                // and depth and the writer stay balanced.
                xml.skipCurrentElement();
                break;
            }
            if (isUse(xml.qualifiedName())) {
                writeUse(attributes, 0);
                xml.skipCurrentElement();
                break;
            }
            const QString id = attributes.value(QLatin1String("id")).toString();
            // Leaves out direct children of the outermost defs. In svg, defs, symbol, defs sets
            // defsDepth to 2 and the symbol arrives while depth is 2, so it may go; an element
            // inside a group in defs arrives at depth 3 and stays. An id with another reference,
            // or a glyph outline whose uses may be kept, stays too.
            if (defsDepth > 0 && defsDepth == depth && m_targets.contains(id) && !m_otherwiseUsed.contains(id)
                && !m_glyphOutlines.contains(id)) {
                // Held for its uses, which now hold copies of it.
                xml.skipCurrentElement();
                break;
            }
            ++depth;
            if (xml.qualifiedName() == QLatin1String("defs") && defsDepth == 0)
                defsDepth = depth;
            if (xml.qualifiedName() == QLatin1String("clipPath"))
                ++m_clipDepth;
            m_writer.writeStartElement(xml.qualifiedName().toString());
            m_writer.writeAttributes(attributes);
            break;
        }
        case QXmlStreamReader::EndElement:
            // Compared before depth is lowered, because defsDepth was taken after depth was raised
            // for the same element.
            if (depth == defsDepth)
                defsDepth = 0;
            if (xml.qualifiedName() == QLatin1String("clipPath"))
                --m_clipDepth;
            --depth;
            m_writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (xml.isCDATA())
                m_writer.writeCDATA(xml.text().toString());
            else
                m_writer.writeCharacters(xml.text().toString());
            break;
        case QXmlStreamReader::Comment:
            m_writer.writeComment(xml.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            m_writer.writeProcessingInstruction(xml.processingInstructionTarget().toString(),
                                                xml.processingInstructionData().toString());
            break;
        case QXmlStreamReader::EndDocument:
            m_writer.writeEndDocument();
            break;
        default:
            break;
        }
        // Expansion reports through the flags, so they are looked at after each event, with the
        // depth first.
        if (m_tooDeep) {
            error = tooDeep(xml);
            return false;
        }
        if (m_tooLarge || overLimit()) {
            m_tooLarge = true;
            error = QStringLiteral("the SVG is larger than %1 bytes").arg(m_limit);
            return false;
        }
    }
    if (xml.hasError()) {
        error = readerError(xml);
        return false;
    }
    return true;
}

// Writes a use as a group around its target, or inside a clip path as the shape itself. The depth
// is the number of uses this one was reached through, not the nesting of elements.
void SvgUseResolver::writeUse(const QXmlStreamAttributes &use, int depth)
{
    const QString id = linkTarget(use);
    const auto target = m_targets.constFind(id);
    // m_resolving holds the ids being expanded right now: when a uses b and b uses a, the second a
    // ends here without an element written.
    if (target == m_targets.constEnd() || depth >= kMaximumUseDepth || m_resolving.contains(id))
        return; // draws nothing
    // Nested uses multiply: ten levels of ten uses each make ten thousand million copies. The loop
    // in copy is not reached until the outermost use is done, so the size must be tested inside
    // the recursion too.
    if (overLimit()) {
        m_tooLarge = true;
        return;
    }
    // Counts the open elements of copies. An expanded use takes two levels, its group and the
    // element inside it.
    if (m_copyDepth >= kMaximumDepth) {
        m_tooDeep = true;
        return;
    }
    // The translation goes behind the use's own transform, so it acts first: scale(2) with x 10
    // and no y gives "scale(2) translate(10,0)", which moves the target by 20.
    QString transform = use.value(QLatin1String("transform")).toString().trimmed();
    const QString x = use.value(QLatin1String("x")).toString(), y = use.value(QLatin1String("y")).toString();
    if (!isZero(x) || !isZero(y)) {
        const QString translate = QStringLiteral("translate(%1,%2)")
                                      .arg(isZero(x) ? QStringLiteral("0") : x.trimmed(),
                                           isZero(y) ? QStringLiteral("0") : y.trimmed());
        transform = transform.isEmpty() ? translate : transform + QLatin1Char(' ') + translate;
    }
    // The transform is left out since it is merged and written separately; a second one would be a
    // duplicate attribute, which is not well-formed XML.
    QXmlStreamAttributes own;
    for (const QXmlStreamAttribute &a : use) {
        if (!isPlacement(a.qualifiedName()) && a.qualifiedName() != QLatin1String("transform")
            && a.qualifiedName() != QLatin1String("id"))
            own.append(a);
    }
    const Element &element = **target;
    if (m_clipDepth > 0 && isShape(element.name)) {
        // The shape with the use's placement before its own transform; the
        // use's other attributes where the shape has none of its own.
        m_writer.writeStartElement(element.name);
        // The use's placement stands left of the shape's transform, as a group around the shape
        // would act: "translate(5,0)" and "scale(2)" give "translate(5,0) scale(2)".
        QString shapeTransform = element.attributes.value(QLatin1String("transform")).toString().trimmed();
        if (!transform.isEmpty())
            shapeTransform = shapeTransform.isEmpty() ? transform : transform + QLatin1Char(' ') + shapeTransform;
        for (const QXmlStreamAttribute &a : element.attributes) {
            if (a.qualifiedName() != QLatin1String("id") && a.qualifiedName() != QLatin1String("transform"))
                m_writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        }
        // The shape's own attribute wins, as it would over one inherited from a group.
        for (const QXmlStreamAttribute &a : own) {
            if (!element.attributes.hasAttribute(a.qualifiedName().toString()))
                m_writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        }
        if (!shapeTransform.isEmpty())
            m_writer.writeAttribute(QStringLiteral("transform"), shapeTransform);
        m_resolving.insert(id);
        ++m_copyDepth;
        for (const auto &[child, text] : element.children) {
            if (child)
                writeElement(*child, false, depth);
            else
                m_writer.writeCharacters(text);
        }
        --m_copyDepth;
        m_resolving.remove(id);
        m_writer.writeEndElement();
        return;
    }
    m_writer.writeStartElement(QStringLiteral("g"));
    m_writer.writeAttributes(own);
    if (!transform.isEmpty())
        m_writer.writeAttribute(QStringLiteral("transform"), transform);
    // The id is marked just while its copy is open, so a later use of the same target beside this
    // one is drawn again.
    m_resolving.insert(id);
    ++m_copyDepth;
    writeElement(element, true, depth);
    --m_copyDepth;
    m_resolving.remove(id);
    m_writer.writeEndElement();
}

// Writes a held element and its content by recursion. copyRoot marks the target itself, whose id
// is dropped; depth is passed on unchanged and grows when a nested use is met.
void SvgUseResolver::writeElement(const Element &element, bool copyRoot, int depth)
{
    // Once a flag is set the remaining calls return at once. The open elements are still closed on
    // the way out, and the output is thrown away.
    if (m_tooLarge || m_tooDeep)
        return;
    if (m_copyDepth >= kMaximumDepth) {
        m_tooDeep = true;
        return;
    }
    // A use inside a copy is expanded even if it places a glyph outline, as keepsUse is asked in
    // copy alone.
    if (element.name == QLatin1String("use")) {
        writeUse(element.attributes, depth + 1);
        return;
    }
    const bool symbol = element.name == QLatin1String("symbol");
    const bool clip = element.name == QLatin1String("clipPath");
    // Adds 1 for a clipPath and 0 otherwise, so that uses of shapes inside a copied clip path
    // become shapes as well.
    m_clipDepth += clip;
    ++m_copyDepth;
    // A symbol is not drawn where it stands, so its copy has to be a group.
    m_writer.writeStartElement(symbol ? QStringLiteral("g") : element.name);
    for (const QXmlStreamAttribute &a : element.attributes) {
        // A copy has no id of its own: the original's may stay, and copies
        // may be many.
        if ((copyRoot && a.qualifiedName() == QLatin1String("id")) || (symbol && isSymbolOnly(a.qualifiedName())))
            continue;
        m_writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
    }
    for (const auto &[child, text] : element.children) {
        if (child)
            writeElement(*child, false, depth);
        else
            m_writer.writeCharacters(text);
    }
    m_writer.writeEndElement();
    --m_copyDepth;
    m_clipDepth -= clip;
    if (overLimit())
        m_tooLarge = true;
}
