#pragma once

// A waiting screen over the whole touch screen: the splash picture with two
// centred lines of text beneath its middle. The connection screens and the
// show recall's splash derive from it and set their own lines. The picture
// is held only from the splash's first drawing until it has been hidden for
// the give-back delay (cHiddenGiveBack), and drawn again when shown; a
// splash may have it decoded off the GUI thread from the moment it shows.
//
// GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QString>

class cImageWidget;
namespace SplashScreenBase
{
class cSplashPicture;
}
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
    // Whether the splash holds its picture now.
    bool HoldsPicture() const;
    // Whether it is shown without having drawn yet, its picture being
    // decoded meanwhile on a thread of its own.
    bool WaitsForPicture() const;
    // From now on its picture is decoded off the GUI thread from the moment
    // it is shown, for a splash that is drawn a while after it shows (the
    // show recall's, which the thumbnail's grab draws first); a splash that
    // is drawn at once, or may never be drawn, decodes it when it draws.
    void DecodePictureAheadWhenShown();

protected:
    // The left edge that centres a widget of width on the splash picture.
    int CentredLeft(int width) const;

    cImageWidget* mImageWidget = nullptr;
    cTextDisplay* mLine1Display = nullptr;
    cTextDisplay* mLine2Display = nullptr;

private:
    SplashScreenBase::cSplashPicture* mPicture = nullptr;
};
