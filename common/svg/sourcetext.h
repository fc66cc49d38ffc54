#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

class EncodedImage;

// The text a drawing was read from, kept with the drawing for a save's
// record of the drawing as it came and for a revert. In a drawing of photos
// most of that text is the Base64 form of the pictures, whose data the
// drawing's pictures hold anyway: once the drawing is read, share() holds
// every run of the text that is exactly the Base64 form of a picture's data
// as that picture, and text() writes it out again. What text() gives is byte
// for byte the text that was kept; a run that is written any other way
// (wrapped lines, other padding) stays as it was.
class SourceText
{
public:
    SourceText() = default;
    SourceText &operator=(const QByteArray &text);

    // The text, whole (made anew once its pictures' runs are shared).
    QByteArray text() const;
    int size() const { return length; }
    bool isEmpty() const { return length == 0; }
    void clear();

    // A picture read from a data URL of the text, in the order of the text.
    void notePicture(const std::shared_ptr<const EncodedImage> &picture);
    // Holds the runs of the text that are the Base64 form of a noted
    // picture's data as that picture; the noted pictures are let go.
    void share();
    // The bytes of text held (the pictures' runs not counted once shared).
    qint64 heldBytes() const;

private:
    // A run of the text held as its picture: the text kept before it (since
    // the run before) and the picture.
    struct Run
    {
        int keptBefore = 0;
        std::shared_ptr<const EncodedImage> picture;
    };
    // The text but for the runs held as pictures, in one block.
    QByteArray kept;
    std::vector<Run> runs;
    // Not held: a reading that never shares its text keeps no picture alive.
    std::vector<std::weak_ptr<const EncodedImage>> noted;
    int length = 0;
};
