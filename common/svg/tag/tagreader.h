#pragma once

#include "common/svg/tag/tag.h"

#include <QVector>
#include <QXmlStreamReader>

// Reads XML text into a tree of tags; a subclass sees every element as it
// closes and may drop it or move it into the document's defs element.
class TagReader {
public:
    explicit TagReader(const QByteArray &data);
    explicit TagReader(const QString &fileName);
    virtual ~TagReader();

    void parse();
    std::shared_ptr<Tag> defsTag();
    const std::shared_ptr<Tag> &rootTag() const { return root; }

protected:
    virtual void beginParse() = 0;
    virtual void processCurrentTag(std::shared_ptr<Tag> tag) = 0;

    bool removeCurrentTag = false;
    bool moveCurrentTagToDefs = false;
    QByteArray data;
    std::shared_ptr<Tag> root;
    std::shared_ptr<Tag> defs;
    QXmlStreamReader reader;
    QVector<std::shared_ptr<Tag>> tagStack;

private:
    void startElement(const QString &name, const QXmlStreamAttributes &attributes);
    void endElement();
    void characters(const QString &text);
};
