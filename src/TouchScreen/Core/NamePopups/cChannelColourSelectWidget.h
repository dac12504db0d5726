#pragma once

// The colour selector: a row of eight round switches, one per LCD backlight
// colour 0 to 7, of which exactly one is selected; the selected one carries
// a white glow. Only a press by the user is reported as UserColourSelection.

#include "KVNet/Core/KVTypes.h"

#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <array>

enum eLCDBacklightColours : UBYTE;
class cRadioButtonContainer;
class cSwitchImages;
class cSwitchWidget;

class cChannelColourSelectWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cColourCount = 8;

    explicit cChannelColourSelectWidget(QWidget* parent);
    ~cChannelColourSelectWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void SetSelectedColour(eLCDBacklightColours colour);
    eLCDBacklightColours GetSelectedColour() const;
    // Fixes the widget to 8·size + 55 by size + 20 (unscaled: the owner
    // scales it with its other children).
    void SetButtonSize(int size);

    cSwitchWidget* GetColourButton(int index) const;
    bool IsGlowing(int index) const;
    // Rim, fill and transparent surround of one switch's picture; mode 0
    // unselected, 1 selected.
    QPixmap CreateColourButtonPixmap(QColor colour, int mode) const;

signals:
    void UserColourSelection(eLCDBacklightColours Colour);
    void ColourSelectionChanged(eLCDBacklightColours Colour);

public slots:
    void UserRadioSelection(UBYTE Index);
    void RadioSelectionChanged(UBYTE Index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateColourButtons();
    void CreateSwitchImages();

    QSize mButtonSize;
    cRadioButtonContainer* mRadioButtonContainer = nullptr;
    std::array<cSwitchWidget*, cColourCount> mColourButtons{};
    std::array<cSwitchImages*, cColourCount> mSwitchImages{};
};
