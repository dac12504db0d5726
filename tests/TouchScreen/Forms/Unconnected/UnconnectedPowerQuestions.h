#pragma once

#include "TestSupport/PopupTexts.h"

#include <gtest/gtest.h>

// The two questions of the unconnected screens: "Power Down?" and
// "Restart?", each with its own lines, Yes then No.
inline void ExpectThePowerQuestions(const cPopupMessage* powerDown, const cPopupMessage* restart)
{
    EXPECT_EQ(PopupTexts::Title(powerDown), QStringLiteral("Power Down?"));
    EXPECT_EQ(PopupTexts::Lines(powerDown), (QStringList{"Shut down the desk.", "Continue?"}));
    EXPECT_EQ(PopupTexts::Title(restart), QStringLiteral("Restart?"));
    EXPECT_EQ(PopupTexts::Lines(restart), (QStringList{"This will restart the desk.", "Continue?"}));
    for (const cPopupMessage* popup : {powerDown, restart})
        EXPECT_EQ(PopupTexts::ButtonLabels(popup), (QStringList{"Yes", "No"}));
}
