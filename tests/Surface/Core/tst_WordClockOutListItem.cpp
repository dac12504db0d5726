/*
 * Checks the text a word clock item shows for its enum value: 0 to 3 give Off and three sample
 * rates, while 4 and 255 lie outside the choices and give empty text.
 */
#include "Surface/ClockListItems/cClockListItems.h"

#include <gtest/gtest.h>

TEST(WordClockOutListItem, EveryChoiceHasItsTextAndAnyOtherNone)
{
    const char* texts[] = {"Off", "44.1kHz", "48kHz", "96kHz"};
    for (int choice = 0; choice < 4; ++choice)
    {
        cWordClockOutListItem item(static_cast<eWordClockOut>(choice), nullptr);
        EXPECT_EQ(item.GetDescription(), texts[choice]);
        EXPECT_EQ(item.GetWordClockOut(), choice);
    }
    cWordClockOutListItem beyond(static_cast<eWordClockOut>(4), nullptr);
    EXPECT_TRUE(beyond.GetDescription().isEmpty());
    EXPECT_TRUE(cWordClockOutListItem::CreateDescription(static_cast<eWordClockOut>(255)).isEmpty());
}
