// The links the custom rotary and soft control managers queue to the
// surface's objects, by their method numbers.

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/SoftControls/cUISoftControlManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using SurfaceControlLinks = cRouterFixture;

std::string LinkLine(const char* source, int from, const char* destination, int to)
{
    char text[200];
    std::snprintf(text, sizeof text, "%s 0x%04X -> %s 0x%04X sync 1 remove 0 bidirectional 1", source, from,
                  destination, to);
    return text;
}
} // namespace

// Rotary i: the bank switcher manager's 4109 + i to the manager's 4096 + i.
TEST_F(SurfaceControlLinks, TheCustomRotariesFourLinks)
{
    cLinkCommandRecorder links;
    cUICustomRotaryManager manager("Rotary Links", "desk/");
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i)
        expected.push_back(LinkLine("desk/Bank Switcher Manager", 4109 + i, "Rotary Links", 4096 + i));
    EXPECT_EQ(links.Lines(), expected);
}

// Own methods 4096 to 4147 (26 switches, then 26 LEDs), each from the
// surface's soft controls' method 52 higher.
TEST_F(SurfaceControlLinks, TheSoftControlsFiftyTwoLinks)
{
    cLinkCommandRecorder links;
    cUISoftControlManager manager("Soft Links", "desk/");
    std::vector<std::string> expected;
    for (int own = 4096; own <= 4147; ++own)
        expected.push_back(LinkLine("desk/Surface Soft Controls", own + 52, "Soft Links", own));
    EXPECT_EQ(links.Lines(), expected);
}
