#pragma once

// A fader's knob and background by named skin: the default and editor
// faders are painted by the graphics factory, the graphic-EQ skins take
// their knob from the fader image cache with an optional indicator line.

#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"

#include <QImage>
#include <QString>

class cFaderStyles : public cFaderImageData
{
public:
    // Installs itself in the widget (which owns it) and applies the style.
    cFaderStyles(cFaderWidget* fader, QString style);
    ~cFaderStyles() override = default;

    void SetStyle(QString style);
    // Only when the name differs from the current one.
    void ChangeStyle(QString style);
    QString GetStyle() const { return mStyle; }

    // The knob image of a graphic-EQ skin at screen scale; null otherwise.
    static QImage GetFaderImage(QString style);
    static void SetFaderStyle(cFaderWidget* fader, QString style);

    void CreateFader() override;
    void CreateBackground() override;

private:
    QString mStyle;
};
