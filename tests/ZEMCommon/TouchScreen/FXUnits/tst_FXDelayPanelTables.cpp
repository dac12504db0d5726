// The delay front panels' designed tables beyond the tap-delay panels'
// parameter controls, read off one built panel each. The tap-delay panels:
// the name box and library scroller, the label pictures with their places and
// modes, the global displays' AltControl drivers and the two tap meters with
// their drivers. The linked delay panels: every widget's place and the names
// of their step and meter drivers.

#include "FXControlUnitTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "TestSupport/DriverNamed.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cInfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXLinkedDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXTapDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FXTapDelayPanelTablesTest
{
using namespace FXControlUnitTest;

// One label the panel must show. The rows are filled by position, so a new field belongs at the
// end with a default, or every row in the tables shifts its meaning.
struct sTapLabelRow
{
    // Does two jobs: it names the row in failure messages, and for a written label it is also the
    // expected text up to " (". "ms (left)" and "ms (right)" therefore both expect the word "ms"
    // and are told apart by their places alone.
    const char* mWhat;
    // A pointer to the member function that returns the picture, so the table can name the picture
    // before there is an image set to ask. The test calls it on the context's images.
    QImage (cFXImages::*mImage)();
    // Unscaled design coordinates; the test turns them into widget coordinates with GetResizedRect
    // before comparing.
    int mX, mY, mWidth, mHeight;
    bool mMsMode; // shown in ms mode, else in BPM mode
    // Its words written in the label style; else its picture, a sign.
    bool mWritten = true;
};

// What one tap-delay panel is measured against. The rectangles are x, y, width and height in
// design units, so they must pass through DesignedRect before they are compared with a widget's
// geometry.
struct sTapPanelTable
{
    int mProgram;
    // Compared with the built panel's class name before its controls are fetched, which makes sure
    // that the program number produced the class the row describes.
    const char* mClass;
    QRect mName, mLibrary;
    std::vector<sTapLabelRow> mLabels;
    QRect mGlobalLeft, mGlobalRight, mGlobalBPM;
    QRect mLeftMeter, mRightMeter;
};

// Labels of different modes may share a spot: on program 34 "L" covers x 306 to 310 and "L TAP" x
// 292 to 324 on the same line, one in the BPM list and one in the ms list. That panel has 4 ms and
// 6 BPM rows, program 35 has 2 and 5.
const sTapPanelTable cTapPanelTables[] = {
    {34,
     "cBucketBrigadeControlUnit",
     {54, 240, 135, 24},
     {54, 210, 135, 24},
     {
         {"L", &cFXImages::GetBucketBrigadeLabel_L, 306, 103, 5, 7, false},
         {"R", &cFXImages::GetBucketBrigadeLabel_R, 464, 103, 7, 7, false},
         {"L TAP", &cFXImages::GetBucketBrigadeLabel_L_TAP, 292, 103, 33, 7, true},
         {"R TAP", &cFXImages::GetBucketBrigadeLabel_R_TAP, 450, 103, 34, 7, true},
         {"TAP", &cFXImages::GetBucketBrigadeLabel_TAP, 377, 103, 23, 7, false},
         {"ms (left)", &cFXImages::GetBucketBrigadeLabel_ms, 344, 161, 18, 8, true},
         {"ms (right)", &cFXImages::GetBucketBrigadeLabel_ms, 503, 161, 18, 8, true},
         {"BPM", &cFXImages::GetBucketBrigadeLabel_BPM, 375, 178, 26, 7, false},
         {"Fraction", &cFXImages::GetBucketBrigadeLabel_Fraction, 404, 222, 9, 12, false, false},
         {"Note", &cFXImages::GetBucketBrigadeLabel_Note, 403, 243, 6, 14, false, false},
     },
     {269, 126, 71, 46},
     {428, 126, 71, 46},
     {352, 126, 71, 46},
     {300, 70, 18, 18},
     {458, 70, 18, 18}},
    {35,
     "cStereoBeatDelayControlUnit",
     {56, 165, 186, 33},
     {56, 205, 186, 33},
     {
         {"L", &cFXImages::GetBeatDelayLabel_L, 306, 67, 6, 9, false},
         {"R", &cFXImages::GetBeatDelayLabel_R, 477, 67, 9, 9, false},
         {"L TAP", &cFXImages::GetBeatDelayLabel_L_TAP, 289, 73, 37, 9, true},
         {"R TAP", &cFXImages::GetBeatDelayLabel_R_TAP, 463, 73, 40, 9, true},
         {"TAP", &cFXImages::GetBeatDelayLabel_TAP, 377, 67, 35, 15, false},
         {"Fraction", &cFXImages::GetBeatDelayLabel_Fraction, 389, 198, 12, 13, false, false},
         {"Note", &cFXImages::GetBeatDelayLabel_Note, 392, 250, 5, 14, false, false},
     },
     {276, 91, 67, 58},
     {450, 91, 67, 58},
     {363, 91, 67, 58},
     {344, 109, 15, 15},
     {432, 109, 15, 15}},
};

// Gives both panel classes' tap controls under one type, so the test body can be the same for each
// table row.
cFXTapDelayControls& TapControlsOf(cFXControlUnitBase* panel)
{
    if (auto* bbd = qobject_cast<cBucketBrigadeControlUnit*>(panel))
        return bbd->GetTapControls();
    // Unchecked cast: whatever is not a bucket brigade panel is taken for a stereo beat delay. The
    // caller must have confirmed the class name first, and a third panel class needs a branch of
    // its own above.
    return static_cast<cStereoBeatDelayControlUnit*>(panel)->GetTapControls();
}

// Scales a table rectangle to the size the panel is built at. Expected places go through the same
// conversion as the design, so the tables hold whatever the scale.
QRect DesignedRect(const QRect& r)
{
    return cFXGUIIdentity::GetResizedRect(r.x(), r.y(), r.width(), r.height());
}

// Compares pixel by pixel. A null expected image counts as a mismatch, so a picture that could not
// be loaded does not pass against a label that shows nothing.
bool SamePicture(const QPixmap& shown, const QImage& expected)
{
    // Both sides are brought to one format first, because QImage's comparison also takes the
    // format into account and a pixmap may hand back a different one from the image it was made
    // of.
    return !expected.isNull() && cPictureWork::Converted(shown.toImage(), QImage::Format_ARGB32) ==
                                     cPictureWork::Converted(expected, QImage::Format_ARGB32);
}
} // namespace FXTapDelayPanelTablesTest

using namespace FXTapDelayPanelTablesTest;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class FXDelayPanelTables : public cFXControlUnitFixture
{
};

// Both panels are checked in one test body. A failed EXPECT lets the rest go on, but a failed
// ASSERT ends the test, and the panels after it are then not looked at.
TEST_F(FXDelayPanelTables, NameLibraryLabelsGlobalDisplaysAndTapMeters_StandAsDesigned)
{
    for (const sTapPanelTable& table : cTapPanelTables)
    {
        SCOPED_TRACE(table.mClass);
        cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(table.mProgram));
        ASSERT_STREQ(panel->metaObject()->className(), table.mClass);
        cFXTapDelayControls& controls = TapControlsOf(panel);
        // Start of the panel's driver names. Units count from 1 in names and from 0 in code, so a
        // cUnit of 3 would give the control unit's name followed by " 4 ".
        const std::string prefix = std::string(panel->GetControlUnitName()) + " " + std::to_string(cUnit + 1) + " ";

        ASSERT_NE(controls.mReceivePointDisplay, nullptr);
        EXPECT_EQ(controls.mReceivePointDisplay->geometry(), DesignedRect(table.mName));
        ASSERT_NE(controls.mLibraryScroller, nullptr);
        EXPECT_EQ(controls.mLibraryScroller->geometry(), DesignedRect(table.mLibrary));

        // Each label once, in the list of the mode it shows in: its words
        // written at its place, which is grown about its middle where it is
        // too small for their letters; a sign's picture stretched over its
        // place.
        cFXImages* images = Context().mImages;
        ASSERT_NE(images, nullptr);
        // Together with the search below, which wants exactly one match per row, the total rules
        // out labels that the table doesn't list. For program 34 the two lists must add up to 10.
        EXPECT_EQ(controls.mMsModeLabels.size() + controls.mBPMModeLabels.size(), int(table.mLabels.size()));
        for (const sTapLabelRow& row : table.mLabels)
        {
            // Just the list of the row's own mode is searched, so a label put in the other mode's
            // list counts as not found.
            const QList<QWidget*>& list = row.mMsMode ? controls.mMsModeLabels : controls.mBPMModeLabels;
            const QRect place = cFXGUIIdentity::GetResizedRect(row.mX, row.mY, row.mWidth, row.mHeight);
            // The parentheses around images->*row.mImage are required, since a call binds tighter
            // than the ->* operator.
            const QImage picture = (images->*row.mImage)();
            // Counts matches instead of stopping at the first, so that a label created twice is
            // noticed as well as a missing one.
            int found = 0;
            // The words written: the row's name, less what says which side.
            const QString words = QString::fromLatin1(row.mWhat).section(QLatin1String(" ("), 0, 0);
            const bool written = row.mWritten;
            for (QWidget* widget : list)
            {
                if (written)
                {
                    // Gives null for a widget that isn't a text display, so the picture labels
                    // sharing the list are passed over.
                    const auto* display = dynamic_cast<const cTextDisplay*>(widget);
                    // The display may be larger than its place but must cover it and keep its
                    // middle. The 2 pixels allow for rounding: a place 5 wide at x 306 has its
                    // centre at 308, and grown to 8 wide at x 304 its centre is 307.
                    if (display != nullptr && display->GetText() == words && display->geometry().contains(place) &&
                        (display->geometry().center() - place.center()).manhattanLength() <= 2)
                        ++found;
                    // A written row never falls through to the picture comparison, so a picture at
                    // the right place cannot stand in for the words.
                    continue;
                }
                const auto* label = qobject_cast<const cImageWidget*>(widget);
                // Signs do not grow, so their geometry must match exactly. It is tested first,
                // which spares the pixel comparison for labels that lie elsewhere.
                if (label != nullptr && label->geometry() == place && SamePicture(label->GetPixmap(), picture))
                {
                    ++found;
                    EXPECT_EQ(label->GetScaleMode(), cImageWidget::SCALE_MODE_STRETCH) << row.mWhat;
                }
            }
            // 0 means missing, misplaced, in the wrong mode's list or with the wrong content; 2 or
            // more means a duplicate.
            EXPECT_EQ(found, 1) << row.mWhat;
        }

        // The global displays' drivers: AltControl 1 to 3 over 5 to 2700 ms,
        // delta controllers, each on its display.
        const struct
        {
            // The number that ends the driver's name, counted from 1; it ties each display of the
            // controls to its driver.
            int number;
            const cValueWidgetBase* display;
            QRect place;
        } globals[] = {
            {1, controls.mDisplays[cFXTapDelayControls::TAP_GLOBAL_LEFT], table.mGlobalLeft},
            {2, controls.mDisplays[cFXTapDelayControls::TAP_GLOBAL_RIGHT], table.mGlobalRight},
            {3, controls.mDisplays[cFXTapDelayControls::TAP_GLOBAL_BPM], table.mGlobalBPM},
        };
        for (const auto& g : globals)
        {
            const std::string name = prefix + "AltControl " + std::to_string(g.number);
            ExpectDriverRange(panel, name, 5, 2700);
            const cUserControlDriverWrapper* driver = DriverNamed(panel, name);
            ASSERT_NE(driver, nullptr) << name;
            EXPECT_EQ(int(driver->GetKind()), 0) << name;
            // The driver is a QObject child of its display, so it is destroyed along with it. Two
            // null pointers would pass here too, which the next check excludes.
            EXPECT_EQ(driver->parent(), g.display) << name;
            ASSERT_NE(g.display, nullptr) << name;
            EXPECT_EQ(g.display->geometry(), DesignedRect(g.place)) << name;
        }

        // The tap meters and their drivers.
        const struct
        {
            const cMeterWidget* meter;
            QRect place;
            // The name without the panel's prefix, which is put in front for the registry lookup.
            const char* driver;
        } meters[] = {
            {controls.mMeters[0], table.mLeftMeter, "Left Tap Meter"},
            {controls.mMeters[1], table.mRightMeter, "Right Tap Meter"},
        };
        for (const auto& m : meters)
        {
            ASSERT_NE(m.meter, nullptr) << m.driver;
            EXPECT_EQ(m.meter->geometry(), DesignedRect(m.place)) << m.driver;
            // With a fixed policy in both directions a layout cannot stretch or shrink the meter
            // away from its designed size.
            EXPECT_EQ(m.meter->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed) << m.driver;
            EXPECT_EQ(m.meter->sizePolicy().verticalPolicy(), QSizePolicy::Fixed) << m.driver;
            // Shows that a driver is registered under this name, nothing about its values. The
            // temporary string lives until the lookup has returned, so passing its c_str() is
            // fine.
            EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle((prefix + m.driver).c_str())) << m.driver;
        }
    }
}

// Both linked delay panels lay their widgets out alike; the two-tap panel's
// tap buttons are narrower, and the library scroller stands higher.
TEST_F(FXDelayPanelTables, TheLinkedDelaysPlaceEveryWidgetAsDesigned_AndNameTheirDrivers)
{
    using L = cFXLinkedDelayControls;
    // Holds just what differs between the two panels. The tap buttons keep their centres though
    // their widths differ: 274 + 82 / 2 and 259 + 112 / 2 are both 315, and on the right both come
    // to 475.
    const struct
    {
        // Also picks the cast below, where 10 means the first class and anything else the second;
        // another row would need that choice extended.
        int program;
        const char* panelClass;
        QRect leftTap, rightTap, library;
    } panels[] = {
        {10, "cDigitalDelaySubTsControlUnit", {274, 45, 82, 133}, {434, 45, 82, 133}, {47, 145, 205, 33}},
        {20, "cStereoDelayControlUnit", {259, 45, 112, 133}, {419, 45, 112, 133}, {46, 175, 205, 33}},
    };
    for (const auto& p : panels)
    {
        SCOPED_TRACE(p.panelClass);
        cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(p.program));
        ASSERT_STREQ(panel->metaObject()->className(), p.panelClass);
        // Both casts are unchecked and rely on the class name confirmed just above. Both branches
        // yield a reference to the same type, so the panel's own controls are examined and not a
        // copy.
        L& controls = p.program == 10 ? static_cast<cDigitalDelaySubTsControlUnit*>(panel)->GetDelayControls()
                                      : static_cast<cStereoDelayControlUnit*>(panel)->GetDelayControls();
        // Widgets whose size the design gives, then those placed only.
        const struct
        {
            const char* what;
            // The common base class lets switches, buttons, meters and displays share one list;
            // their place is all that is compared.
            const QWidget* widget;
            QRect place;
        } sized[] = {
            {"mode switch", controls.mModeSwitch, {115, 194, 68, 45}},
            {"link switch", controls.mLinkSwitch, {361, 194, 68, 45}},
            {"left tap button", controls.mTapButtons[L::SIDE_LEFT], p.leftTap},
            {"right tap button", controls.mTapButtons[L::SIDE_RIGHT], p.rightTap},
            {"left tap meter", controls.mMeters[L::SIDE_LEFT], {359, 125, 17, 17}},
            {"right tap meter", controls.mMeters[L::SIDE_RIGHT], {416, 125, 17, 17}},
            {"name display", controls.mReceivePointDisplay, {278, 56, 233, 20}},
            {"library scroller", controls.mLibraryScroller, p.library},
        };
        for (const auto& w : sized)
        {
            ASSERT_NE(w.widget, nullptr) << w.what;
            EXPECT_EQ(w.widget->geometry(), DesignedRect(w.place)) << w.what;
        }
        const struct
        {
            const char* what;
            const QWidget* widget;
            // The top left corner in design units. The rotary array is indexed by CC number, so
            // the entries go from 3 to 8 without a break in the list.
            QPoint at;
        } placed[] = {
            {"CC 0 rotary", controls.mRotaries[0], {72, 70}},
            {"CC 1 rotary", controls.mRotaries[1], {176, 70}},
            {"CC 2 rotary", controls.mRotaries[2], {564, 70}},
            {"CC 3 rotary", controls.mRotaries[3], {668, 70}},
            {"CC 8 rotary", controls.mRotaries[8], {564, 191}},
            {"CC 9 rotary", controls.mRotaries[9], {668, 191}},
            {"left endless rotary", controls.mEndless[L::SIDE_LEFT], {282, 191}},
            {"right endless rotary", controls.mEndless[L::SIDE_RIGHT], {457, 191}},
        };
        for (const auto& w : placed)
        {
            ASSERT_NE(w.widget, nullptr) << w.what;
            // The 50 x 50 merely completes the rectangle to be scaled; its top left corner alone
            // is compared. The endless rotaries get no size check, while the six CC rotaries are
            // measured next.
            EXPECT_EQ(w.widget->pos(), cFXGUIIdentity::GetResizedRect(w.at.x(), w.at.y(), 50, 50).topLeft()) << w.what;
        }
        // The rotaries are 50 x 50 on the design.
        for (int cc : {0, 1, 2, 3, 8, 9})
            EXPECT_EQ(controls.mRotaries[cc]->size(), DesignedRect({0, 0, 50, 50}).size()) << cc;

        // Built as for the tap-delay panels, with the unit counted from 1, since the registry is
        // searched by the full name.
        const std::string prefix = std::string(panel->GetControlUnitName()) + " " + std::to_string(cUnit + 1) + " ";
        for (const char* driver :
             {"DelayLeftDeltaDriver", "DelayRightDeltaDriver", "Left Tap Meter", "Right Tap Meter"})
            EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle((prefix + driver).c_str())) << driver;
    }
}
