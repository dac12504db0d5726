#pragma once

// A waiting screen over the whole touch screen: the splash picture with two
// centred lines of text beneath its middle. The connection screens and the
// show recall's splash derive from it and set their own lines.
//
// GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QString>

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
