#include "TouchScreen/Forms/cShowRecallSplashScreen.h"

cShowRecallSplashScreen::cShowRecallSplashScreen(QWidget* parent)
    : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("ShowRecallSplashScreen"));
    SetLine1Text(tr("Show Recalling"));
    SetLine2Text(tr("Please wait ..."));
    // Shown in the touch screen lowered under the main window's view, it is
    // first drawn by the thumbnail's grab on the way to the Main tab.
    DecodePictureAheadWhenShown();
}
