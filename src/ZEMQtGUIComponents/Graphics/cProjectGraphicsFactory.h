#pragma once

// The painter behind the widget library's pixmap cache: every skinned
// element is painted here, at run time, from the pixel size wanted and a
// style name. Stateless and reentrant: the cache calls it on a miss from the
// GUI thread or the QML image-loading thread, outside its lock, and a
// painter that needs another element paints it itself, never through the
// cache (apart from the icon of a button, which the cache serves).

#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include "KVNet/Core/KVTypes.h"

#include <QColor>

class QLinearGradient;
class QPainter;

class cProjectGraphicsFactory : public cGraphicsFactoryInterface
{
public:
    cProjectGraphicsFactory() = default;
    ~cProjectGraphicsFactory() override = default;

#define VANTOR_PROJECT_GRAPHICS_OPERATION(name) QPixmap name(QSize size, QString style) override;
    VANTOR_GRAPHICS_FACTORY_OPERATIONS(VANTOR_PROJECT_GRAPHICS_OPERATION)
#undef VANTOR_PROJECT_GRAPHICS_OPERATION
    QSize GetIconNaturalSize(QString style) override;

    // Meters.
    void FillThreeColourMeterGradient(QLinearGradient* gradient, QSize size, QString style);
    QPixmap GetMeterScale(QSize size, QString style);
    QPixmap GetStereoMeterScale(QSize size, QString style);
    QPixmap GetThreeColourPixmap(QSize size, QColor c1, QColor c2, QColor c3, int a, int b, int c, int d);
    QPixmap GetMeterScaleNumber(QSize size, QString text);
    void PaintMeterScaleNumberFromImage(QSize size, UWORD row, QString path, QPainter& painter);

    // Panels and progress bars.
    QPixmap CreatePanelTitleBar(QSize size, QString style);
    QPixmap CreatePanelBackground(QSize size, QString style);
    QPixmap CreateProgressBarBackground(QSize size, QString style);
    QPixmap CreateProgressBarEnd(QSize size, QString style);
    QPixmap CreateProgressBar(QSize size, QString style);

    // The halo around a selected rotary ("ROTARY") or pan ("PAN") control.
    QPixmap CreateSelectionGlow(QSize size, QString style);

    // The gain range a meter style carries as " Min:**%1** Max:**%2** ";
    // a missing or malformed field reads 0.
    static void ReadGainRange(const QString& style, SWORD& min, SWORD& max);

private:
    QPixmap CreateMomentaryButtonPixmap(QSize size, QString style);
    QPixmap CreateLatchingButtonPixmap(QSize size, QString style);
    QPixmap CreateTableHeaderButtonPixmap(QSize size);

    // Soft-key list arrows, LEDs and radio buttons.
    QPixmap CreateEditorArrow(QSize size, QString style);
    QPixmap CreateLED(QSize size, QString style);
    QPixmap CreateRadioButton(QSize size, QString style);

    // The simulated-panel, editor, keyboard, text edit and quick-name
    // families of the button dispatch; handled is false for any other style.
    QPixmap GetFaceButtonPixmap(QSize size, const QString& style, bool& handled);
    QPixmap CreateSimStyleButtonPixmap(QSize size, QString style, QColor colour);
    QPixmap CreateEditorStyleButtonPixmap(QSize size, QString style, QColor onColour, QColor offColour);
    QPixmap CreateEditorStyleRGBButtonPixmap(QSize size, QString style, QColor offColour);
    QPixmap CreateKeyboardKeyPixmap(QSize size, QString style);
    QPixmap CreateTextEditBoxPixmap(QSize size, QString style);
    QPixmap CreateTextBasedButtonPixmap(QSize size, QString style, QColor colour);

    // Round icon buttons, the system-status panel's buttons and the main L/R
    // configuration buttons.
    QPixmap CreateRoundIconButtonPixmap(QSize size, QString style);
    QPixmap CreateSystemPanelButtonPixmap(QSize size, QString style);
    QPixmap CreateMainLRGangedPixmap(QSize size, QString style);
    QPixmap CreateMainLRIndividualPixmap(QSize size, QString style);
    QPixmap CreateBlankPixmap(QSize size);
};
