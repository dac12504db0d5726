#pragma once

// A waiting screen over the whole touch screen: the splash picture with two
// centred lines of text beneath its middle. GUI thread.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cImageWidget;
class cTextDisplay;

class cSplashScreenBase : public cFormBase
{
    Q_OBJECT

public:
    explicit cSplashScreenBase(QWidget* parent);

    void SetLine1Text(const QString& text);
    void SetLine2Text(const QString& text);
    QString GetLine1Text() const;
    QString GetLine2Text() const;

protected:
    cImageWidget* mImageWidget = nullptr;
    cTextDisplay* mLine1Display = nullptr;
    cTextDisplay* mLine2Display = nullptr;
};
