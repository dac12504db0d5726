#pragma once

// A value label floating beside a graph's band point: a compact value
// display driven by its own network object, invisible at first, faded in
// over 500 ms when its value changes and out over 1000 ms two seconds
// later. The single-band and the labelled PEQ graphs place them. GUI thread.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QObject>

#include <memory>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;
class QWidget;
class cCompactValueWidget;
class cExternalControllerManagerBase;
class cKVCCFormat;
class cUserControlDriverWrapper;

class cFadingValueLabel : public QObject
{
    Q_OBJECT

public:
    static constexpr int cFadeInMs = 500;
    static constexpr int cFadeOutMs = 1000;
    static constexpr int cShownMs = 2000;

    enum eKind
    {
        eFrequency,
        eGain,
    };

    // The label is a child of graph; its driver is named name and lent to
    // the surface's controls through controllers (null: never lent).
    cFadingValueLabel(QWidget* graph, eKind kind, const char* name, int margin, const sFontStyle& valueStyle,
                      const sFontStyle& unitsStyle, cExternalControllerManagerBase* controllers);
    ~cFadingValueLabel() override;

    // Links the driver to the parameter, one way.
    void Link(const ParameterLink::sAddress& source);

    cCompactValueWidget* Label() const { return mLabel; }
    cUserControlDriverWrapper* Wrapper() const { return mWrapper; }
    QGraphicsOpacityEffect* Effect() const { return mEffect; }
    QPropertyAnimation* Animation() const { return mAnimation; }
    QTimer* HideTimer() const { return mHideTimer; }
    double Opacity() const;

public slots:
    // From the present opacity to 1, and hidden again two seconds later.
    void Show();
    // From 1 to 0.
    void Hide();
    // From the present opacity to 0 at once, the hide timer stopped.
    void HideAtOnce();

private:
    std::unique_ptr<cKVCCFormat> mFormat;
    cCompactValueWidget* mLabel;
    cUserControlDriverWrapper* mWrapper;
    QGraphicsOpacityEffect* mEffect;
    QPropertyAnimation* mAnimation;
    QTimer* mHideTimer;
};
