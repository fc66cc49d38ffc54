/*
 * Turns a stream of XML tokens into a tag tree, with tagStack holding the elements that are still
 * open. Each start token attaches a tag to the innermost open one, text is parked on that tag as a
 * temporary attribute, and the end token hands the finished tag to the subclass before its removal
 * or move is carried out.
 */
#include "common/svg/tag/tagreader.h"

#include <QDebug>
#include <QFile>

#include <vector>

namespace {
// Depth first in document order, with an explicit stack (the tree may be deep).
std::shared_ptr<Tag> findDefs(const std::shared_ptr<Tag> &top)
{
    std::vector<std::shared_ptr<Tag>> pending{top};
    while (!pending.empty()) {
        std::shared_ptr<Tag> tag = std::move(pending.back());
        pending.pop_back();
        if (!tag)
            continue;
        if (tag->name == QLatin1String("defs"))
            return tag;
        // Pushed in reverse so that the first child is popped first.
        for (auto it = tag->children.crbegin(); it != tag->children.crend(); ++it)
            pending.push_back(*it);
    }
    return nullptr;
}

const QString charactersKey = QStringLiteral("_characters_");
} // namespace

TagReader::TagReader(const QByteArray &data)
    : data(data)
{
}

TagReader::TagReader(const QString &fileName)
{
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
}

TagReader::~TagReader() = default;

void TagReader::parse()
{
    reader.clear();
    reader.addData(data);
    beginParse();
    // A syntax error also makes atEnd true, so the loop stops after logging it and the tree built
    // so far stays.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Invalid:
            qCritical() << "Invalid Tag:" << reader.name() << reader.errorString();
            break;
        case QXmlStreamReader::StartElement:
            startElement(reader.name().toString(), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        case QXmlStreamReader::Characters:
            characters(reader.text().toString());
            break;
        default:
            break;
        }
    }
}

std::shared_ptr<Tag> TagReader::defsTag()
{
    // Only a found element is remembered; after a miss, a later call searches again and can find a
    // defs read since.
    if (!defs)
        defs = findDefs(root);
    return defs;
}

void TagReader::startElement(const QString &name, const QXmlStreamAttributes &attributes)
{
    std::shared_ptr<Tag> parent = tagStack.isEmpty() ? nullptr : tagStack.back();
    auto tag = Tag::make_tag(parent, name, false, {});
    if (!root)
        root = tag;
    // Attributes keep their prefix, as in xlink:href, while the element name arrives without one.
    for (const auto &a : attributes)
        tag->attributes.insert(a.qualifiedName().toString(), a.value().toString());
    tagStack.push_back(tag);
}

void TagReader::characters(const QString &text)
{
    if (tagStack.isEmpty())
        return;
    // Line breaks and tabs inside the text vanish without leaving a space: a, line feed, tab, b
    // becomes ab. A later run of text in the same element replaces the earlier one.
    QString t = text.trimmed();
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\t'));
    if (!t.isEmpty())
        tagStack.back()->setAttribute(charactersKey, t.trimmed());
}

void TagReader::endElement()
{
    if (tagStack.isEmpty())
        return;
    std::shared_ptr<Tag> tag = tagStack.back();
    // The subclass sees the tag with its children and text complete and still attached to its
    // parent. The two flags it may set here are acted on below, and removal takes precedence.
    processCurrentTag(tag);
    tag->removeAttribute(charactersKey);
    if (removeCurrentTag) {
        tag->setParent(nullptr, false);
        removeCurrentTag = false;
    } else if (moveCurrentTagToDefs) {
        // The search covers only what has been read so far: without a defs element by now, the tag
        // is detached instead.
        if (auto d = defsTag())
            tag->setParent(d, false);
        else
            tag->setParent(nullptr, false);
        moveCurrentTagToDefs = false;
    }
    tagStack.pop_back();
}
