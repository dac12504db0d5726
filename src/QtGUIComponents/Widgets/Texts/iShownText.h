#pragma once

// A widget that draws a text of its own, measured for the check that every
// text shown fits its box and can be read (cTextFitCheck).

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class iShownText
{
public:
    virtual ~iShownText() = default;
    // The text drawn (empty for none), where it is drawn and the rectangle
    // it needs there: a text whose needed rectangle leaves the area is cut.
    // False when the rectangles are not in the widget's own coordinates (a
    // turned text is measured along its own lines).
    virtual bool ShownText(QString* text, QRect* area, QRect* needed) const = 0;
    // The height of one line of the text: a text wrapped into more lines
    // needs a rectangle as high as all of them.
    virtual int ShownLineHeight() const = 0;
    // The font and colour it is drawn in.
    virtual QFont ShownFont() const = 0;
    virtual QColor ShownColour() const = 0;
    // Whether the text is read on from the one placed before it on its line
    // (a value's units beside the value, "27" " dB"): the two may stand as
    // close as one word's letters.
    virtual bool ReadOnFromTheTextBefore() const { return false; }
};
