#pragma once

// Two variants of the value box for FX panels:
// - cFX4FigureValueWidget shows a value as four figures in cells of their
//   own, like a four-digit counter (the bucket-brigade tap readouts);
// - cFXMouseRedirectingValueWidget can hand its left-button gestures on as
//   signals instead of acting on them, and can be driven by gestures handed
//   to it (the linked and relative modes of the multiband panels).
//
// Threads: GUI thread only; interpreter texts from another thread arrive
// through automatic (queued) connections.

#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"

#include <QString>

class QMouseEvent;
class cTextDisplay;

class cFX4FigureValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    cFX4FigureValueWidget(const sFontStyle& font, sValueWidgetImages* images, QWidget* parent);

    // The interpreter's value text is split over the four cells; its units
    // text is not shown.
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter) override;

    cTextDisplay* GetFirstFigureDisplay() const { return mFirstFigureDisplay; }
    cTextDisplay* GetSecondFigureDisplay() const { return mSecondFigureDisplay; }

signals:
    void FirstValueTextChanged(QString ValueText);
    void SecondValueTextChanged(QString ValueText);
    void ThirdValueTextChanged(QString ValueText);
    void FourthValueTextChanged(QString ValueText);

public slots:
    // Texts of fewer than four characters are refused with a trace.
    void TextChanged(QString Text);

protected slots:
    void LayoutTextDisplays() override;

protected:
    // Disabled, the box shows none of its four figures, as the base its
    // value and units.
    void changeEvent(QEvent* event) override;

private:
    // Every cell in the fitted font, visible while the box is enabled.
    void StyleFigures();

    cTextDisplay* mFirstFigureDisplay = nullptr;
    cTextDisplay* mSecondFigureDisplay = nullptr;
    // Every figure in its cell: the font, smaller where a figure is wider.
    const sFontStyle mFigureStyle;
    cFittedTextStyle mFigureFit;
};

class cFXMouseRedirectingValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    // 80 by 40 pixels.
    cFXMouseRedirectingValueWidget(const sFontStyle& font, cValueWidgetBase::eDisplayStyle displayStyle,
                                   QWidget* parent);
    cFXMouseRedirectingValueWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont,
                                   cValueWidgetBase::eDisplayStyle displayStyle, QWidget* parent);
    cFXMouseRedirectingValueWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont, sValueWidgetImages* images,
                                   QWidget* parent);

    void SetMouseRedirectingEnabled(bool enabled) { mMouseRedirectingEnabled = enabled; }
    bool IsMouseRedirectingEnabled() const { return mMouseRedirectingEnabled; }

signals:
    void RedirectingMousePressEvent(QMouseEvent* MouseEvent);
    void RedirectingMouseReleaseEvent(QMouseEvent* MouseEvent);
    void RedirectingMouseMoveEvent(QMouseEvent* MouseEvent);

public slots:
    // A forwarded gesture drives this box whatever its own redirecting.
    void RedirectedMousePressEvent(QMouseEvent* MouseEvent);
    void RedirectedMouseReleaseEvent(QMouseEvent* MouseEvent);
    void RedirectedMouseMoveEvent(QMouseEvent* MouseEvent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool mMouseRedirectingEnabled = false;
};
