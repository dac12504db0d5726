// The corner toolbars' parts as built: each part's rectangle, object name,
// panel look and first text, read off one toolbar of each corner.

#include "TouchScreen/Core/NamePopups/cNameAndColourPopup.h"
#include "TouchScreen/Core/Toolbars/cChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/Toolbars/cMixChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/cShellPopupFixture.h"

#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TestSupport/cProbeObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Builds one toolbar for each corner and compares its parts with a table of expected rectangles
// and object names. A test lists the parts as sPart rows and ExpectParts() checks them in order.
// Rectangles are written in design units and scaled by At(), so the same table serves both scales.
// The panel's look is compared by its base style alone.
class ChannelIndicationLayout : public cShellPopupFixture
{
protected:
    struct sPart
    {
        const char* mWhat;
        QWidget* mWidget;
        QRect mRect;
        QString mObjectName;
    };

    // The panel's look without the background colour the shown channel adds.
    static QString BaseStyle(const cStyledPanel* panel) { return panel->GetStyle().section(QLatin1Char('|'), 0, 0); }

    // A missing widget ends this function at once, so later rows go unchecked, but the calling
    // test carries on. The trace adds the part's label to each failure.
    static void ExpectParts(const std::vector<sPart>& parts)
    {
        for (const sPart& part : parts)
        {
            SCOPED_TRACE(part.mWhat);
            ASSERT_NE(part.mWidget, nullptr);
            EXPECT_EQ(part.mWidget->geometry(), part.mRect);
            // An empty object name in a row means that the name is not checked, not that it must
            // be empty.
            if (!part.mObjectName.isEmpty())
                EXPECT_EQ(part.mWidget->objectName().toStdString(), part.mObjectName.toStdString());
        }
    }
};

TEST_P(ChannelIndicationLayout, EachCornerBuildsItsPartsAtTheirRectanglesAndNames)
{
    cChannelIndicationToolbarWidget west(mServices, mForm);
    EXPECT_EQ(BaseStyle(west.GetPanel()), QStringLiteral("NORTH_WEST_MAIN"));
    // The parts overlap by design: at scale 1.0 the name covers rows 0 to 26 while the type starts
    // at row 25.
    ExpectParts({
        {"north-west panel", west.GetPanel(), QRect(0, 0, At(112), At(55)), QString()},
        {"north-west name", west.GetNameLabel(), QRect(0, 0, At(112), At(27)),
         QStringLiteral("North West Channel Name Label")},
        {"north-west type", west.GetTypeLabel(), QRect(0, At(25), At(112), At(26)),
         QStringLiteral("North West Channel Type Label")},
    });
    ASSERT_NE(west.GetNameAndColourPopup(), nullptr);
    EXPECT_EQ(west.GetNameAndColourPopup()->objectName(), QStringLiteral("NW Name and Colour"));

    // The surface's object is there before the north-east toolbar is made, and the pumps before
    // and after let messages be delivered, so the toolbar's driver has something to attach to.
    cProbeObject surface(BankSwitcherManagerProtocol::cName, BankSwitcherManagerProtocol::cNumberOfParameters);
    Pump();
    cMixChannelIndicationToolbarWidget east(mServices, nullptr, QString());
    Pump();
    EXPECT_EQ(BaseStyle(east.GetPanel()), QStringLiteral("NORTH_EAST_MAIN"));
    // At scale 1.0 the labels start 2 in from the left and are 112 - 2 = 110 wide. The main label
    // is 55 - 2 = 53 high and so lies over both the name and the type.
    ExpectParts({
        {"north-east panel", east.GetPanel(), QRect(0, 0, At(112), At(55)), QString()},
        {"north-east main", east.GetMainLabel(), QRect(At(2), 0, At(112), At(55) - At(2)), QString()},
        {"north-east name", east.GetNameLabel(), QRect(At(2), At(4), At(112) - At(2), At(20)), QString()},
        {"north-east type", east.GetTypeLabel(), QRect(At(2), At(25), At(112) - At(2), At(26)), QString()},
    });
    EXPECT_EQ(east.GetMainLabel()->GetText(), QStringLiteral("Main"));
    EXPECT_EQ(east.GetNameLabel()->GetText(), QStringLiteral("Mix"));
    ASSERT_NE(east.GetSpillActiveDriver(), nullptr);
    EXPECT_EQ(east.GetSpillActiveDriver()->netObjectName(), QStringLiteral("North East Spill Active"));
}

INSTANTIATE_TEST_SUITE_P(Scales, ChannelIndicationLayout, ::testing::Values(1.0, 1.5));
