#pragma once

#include "common/svg/tag/tag.h"

#include <QVector>

// Builds a tag tree element by element and prints it as indented text.
class TagWriter {
public:
    explicit TagWriter(const std::shared_ptr<Tag> &root);
    explicit TagWriter(const QString &rootName);

    bool writeStartElement(const QString &name);
    void writeEndElement();
    void writeAttribute(const QString &name, const QString &value);
    void writeAttribute(const QString &name, int value);
    void writeAttribute(const QString &name, double value);
    virtual std::shared_ptr<Tag> createTag(const QString &name, const std::shared_ptr<Tag> &parent);
    QByteArray toByteArray() const;
    const std::shared_ptr<Tag> &rootTag() const { return root; }
    std::shared_ptr<Tag> currentTag() const { return tagStack.isEmpty() ? nullptr : tagStack.back(); }

    // The written form of a real number: at most six significant digits, the
    // shorter of fixed and exponent form (as QString::number(value, 'g', 6)).
    static QString numberText(double value);
    // The same, appended to a Latin-1 buffer; independent of the C locale.
    static void appendNumber(QByteArray &out, double value);

protected:
    std::shared_ptr<Tag> root;
    QVector<std::shared_ptr<Tag>> tagStack;
    bool suppressed = false;
};
