#pragma once

// The splash that covers the touch screen while a show is recalled.

#include "TouchScreen/Forms/cSplashScreenBase.h"

class cShowRecallSplashScreen : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cShowRecallSplashScreen(QWidget* parent);
};
