#pragma once

// The waiting screens the touch screen shows while it connects: the splash
// picture over the whole screen with two centred lines of text. The
// cancel-connection screen adds a button that asks the surface, once per
// screen, to give up waiting for its Tarvex. The show recall's splash
// screen derives from the same base and sets its own lines.
//
// GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QString>

class cImageWidget;
class cSwitchWidget;
class cTextDisplay;

class cSplashScreenBase : public cFormBase
{
    Q_OBJECT

public:
    explicit cSplashScreenBase(QWidget* parent);

    void SetLine1Text(const QString& text);
    void SetLine2Text(const QString& text);

    cImageWidget* GetImageWidget() const { return mImageWidget; }
    cTextDisplay* GetLine1() const { return mLine1Display; }
    cTextDisplay* GetLine2() const { return mLine2Display; }

protected:
    // The left edge that centres a widget of width on the splash picture.
    int CentredLeft(int width) const;

    cImageWidget* mImageWidget = nullptr;
    cTextDisplay* mLine1Display = nullptr;
    cTextDisplay* mLine2Display = nullptr;
};

class cCancelConnectionForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cCancelConnectionForm(QWidget* parent);

    cSwitchWidget* GetCancelButton() const { return mCancelButton; }

public slots:
    // Asks the surface once to cancel; later presses on this screen do nothing.
    void CancelPressed();

private:
    cSwitchWidget* mCancelButton = nullptr;
    bool mCancelRequested = false;
};

class cConnectingToTarvexForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cConnectingToTarvexForm(QWidget* parent);
};

class cConnectingToSurfaceForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cConnectingToSurfaceForm(QWidget* parent);
};
