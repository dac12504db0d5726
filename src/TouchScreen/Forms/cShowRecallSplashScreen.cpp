#include "TouchScreen/Forms/cShowRecallSplashScreen.h"

cShowRecallSplashScreen::cShowRecallSplashScreen(QWidget* parent)
    : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("ShowRecallSplashScreen"));
    SetLine1Text(tr("Show Recalling"));
    SetLine2Text(tr("Please wait ..."));
}
