/*
 * Tests how switch style names turn into sets of images, with up, down and disabled pictures for
 * each state. The fixture puts a recording painter in the place of the global graphics factory and
 * then asks the switch image factory for sets. Families drawn by that painter are checked through
 * the names, sizes and order of the recorded requests; families read from files are checked by
 * their pixels and must leave the record empty. Other cases cover the number of states per style
 * name, including names that are not listed, and a few look-ups of the UI utility.
 */
#include "ProjectGraphicsTestSupport.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphics/cProjectSwitchImageFactory.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QMutex>
#include <QTransform>

#include <memory>
#include <vector>

using namespace ProjectGraphicsTest;

namespace
{
// Records every request that reaches the painter behind the cache and
// answers a flat fill of the requested size.
class cRecordingPainter : public cProjectGraphicsFactory
{
public:
    // One call as it arrived. The operation name is kept because the same size and style could
    // also be asked of a different method.
    struct sRequest
    {
        std::string mOperation;
        QSize mSize;
        QString mStyle;
    };
    // The three overrides share Record and differ only in the name they pass on, so a test can
    // tell which one was called.
    QPixmap GetButtonPixmap(QSize size, QString style) override { return Record("GetButtonPixmap", size, style); }
    QPixmap GetIcon(QSize size, QString style) override { return Record("GetIcon", size, style); }
    QPixmap GetTabBackground(QSize size, QString style) override { return Record("GetTabBackground", size, style); }

    // Grows through a whole test in call order. A test that builds several sets clears it in
    // between.
    std::vector<sRequest> mRequests;

private:
    // The picture has exactly the requested size and one opaque colour, so any transparent or
    // darker pixel found later was made by the switch image factory itself.
    QPixmap Record(const char* operation, QSize size, const QString& style)
    {
        mRequests.push_back({operation, size, style});
        QPixmap pixmap(size);
        pixmap.fill(QColor(10, 200, 30));
        return pixmap;
    }
};

class SwitchImageFactory : public cProjectPainterTest
{
protected:
    // The recorder is put in after the base set-up, so nothing done there can replace it. The
    // global gets a plain pointer to a member of the fixture and is good only as long as the
    // fixture lives.
    void SetUp() override
    {
        cProjectPainterTest::SetUp();
        gProjectGraphicsFactory = &mRecorder;
    }
    // GetSwitchImages hands over a raw pointer that the caller must delete; wrapping it here frees
    // the set even when an assertion leaves the test early.
    std::unique_ptr<cSwitchImages> Build(QSize size, const char* style)
    {
        return std::unique_ptr<cSwitchImages>(mFactory.GetSwitchImages(size, QString::fromLatin1(style)));
    }
    // Declared before the factory under test, so it is destroyed after it.
    cRecordingPainter mRecorder;
    cProjectSwitchImageFactory mFactory;
};

// Some rows are made-up names such as MOMENTARY_ANYTHING and ROUND_ICON_X: these families are
// recognised by how the name begins, while the others are listed as whole names.
TEST_F(SwitchImageFactory, StateCounts)
{
    const struct
    {
        const char* style;
        int states;
    } cases[] = {{"LF_EQ_TYPE_SWITCH", 3},      {"HF_EQ_TYPE_SMALL_SWITCH", 3}, {"TRANSPORT_SKIP_FORWARD_BUTTON", 1},
                 {"MOMENTARY_ANYTHING", 2},     {"LATCHING_GREY_GREEN", 2},     {"ROUND_ICON_X", 2},
                 {"TRANSPORT_PAUSE_BUTTON", 2}, {"INDICATOR_ONLY", 2},          {"EDITOR_ORANGE_ROUND_BUTTON", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(mFactory.GetDefaultNumberOfSwitchStates(QString::fromLatin1(c.style)), c.states) << c.style;
    // Created just before the call whose message it should catch; the listed names above are left
    // out of it.
    cTraceCapture trace;
    // GREEN_RECT_BUTTON alone has two states, but with a colour suffix it no longer equals the
    // listed name. It falls back to one state and is traced with its full text.
    EXPECT_EQ(mFactory.GetDefaultNumberOfSwitchStates(QStringLiteral("GREEN_RECT_BUTTON|-BGCOLOUR:#ff00ff00-|")), 1);
    EXPECT_TRUE(trace.Contains("Unhandled Style: GREEN_RECT_BUTTON|-BGCOLOUR:#ff00ff00-|"));
}

// Every whole name the state count lists, none of them traced as unhandled.
TEST_F(SwitchImageFactory, EveryListedNameHasItsStateCount)
{
    const struct
    {
        const char* style;
        int states;
    } cases[] = {
        {"LF_EQ_TYPE_SWITCH", 3},
        {"HF_EQ_TYPE_SWITCH", 3},
        {"LF_EQ_TYPE_SMALL_SWITCH", 3},
        {"HF_EQ_TYPE_SMALL_SWITCH", 3},
        {"TRANSPORT_SKIP_FORWARD_BUTTON", 1},
        {"TRANSPORT_SKIP_BACKWARD_BUTTON", 1},
        {"GREEN_RECT_BUTTON", 2},
        {"BLUE_RECT_BUTTON", 2},
        {"RED_RECT_BUTTON", 2},
        {"YELLOW_RECT_BUTTON", 2},
        {"GREEN_OVAL_BUTTON", 2},
        {"GREY_OVAL_BUTTON", 2},
        {"BLUE_OVAL_BUTTON", 2},
        {"RED_OVAL_BUTTON", 2},
        {"PULLOUT_MENU_NORTH_BUTTON", 2},
        {"PULLOUT_MENU_SOUTH_BUTTON", 2},
        {"PULLOUT_MENU_EAST_BUTTON", 2},
        {"PULLOUT_MENU_WEST_BUTTON", 2},
        {"OPAQUE_PULLOUT_MENU_NORTH_BUTTON", 2},
        {"OPAQUE_PULLOUT_MENU_SOUTH_BUTTON", 2},
        {"OPAQUE_PULLOUT_MENU_EAST_BUTTON", 2},
        {"OPAQUE_PULLOUT_MENU_WEST_BUTTON", 2},
        {"HELP_BUTTON", 2},
        {"KEYBOARD_BUTTON", 2},
        {"GREEN_RECT_NO_BORDER_BUTTON", 2},
        {"TEXT_ENTRY_BUTTON", 2},
        {"TEXT_EDIT_BUTTON", 2},
        {"QUICK_NAME_BUTTON", 2},
        {"TRANSPORT_PLAY_BUTTON", 2},
        {"TRANSPORT_PAUSE_BUTTON", 2},
        {"TRANSPORT_STOP_BUTTON", 2},
        {"TRANSPORT_RECORD_BUTTON", 2},
        {"TRANSPORT_SCRUB_FORWARD_BUTTON", 2},
        {"TRANSPORT_SCRUB_BACKWARD_BUTTON", 2},
        {"MAIN_LR_GANGED_BUTTON", 2},
        {"MAIN_LR_INDIVIDUAL_BUTTON", 2},
        {"TAB_STYLE_BUTTON", 2},
        {"TAB_STYLE_ROUND_TR_BUTTON", 2},
        {"SYSTEM_STATUS_PANEL_BUTTON", 2},
        {"SYSTEM_STATUS_PANEL_FIRST_BUTTON", 2},
        {"INDICATOR_ONLY", 2},
        {"EDITOR_RED_RECT_BUTTON", 2},
        {"EDITOR_BLUE_RECT_BUTTON", 2},
        {"EDITOR_GREEN_RECT_BUTTON", 2},
        {"EDITOR_GREEN_WHITE_RECT_BUTTON", 2},
        {"EDITOR_BLUE_WHITE_RECT_BUTTON", 2},
        {"EDITOR_RGB_RECT_BUTTON", 2},
        {"EDITOR_GREEN_OVAL_BUTTON", 2},
        {"EDITOR_WHITE_OVAL_BUTTON", 2},
        {"EDITOR_RED_OVAL_BUTTON", 2},
        {"EDITOR_BLUE_OVAL_BUTTON", 2},
        {"EDITOR_ORANGE_OVAL_BUTTON", 2},
        {"EDITOR_GRAY_WHITE_OVAL_BUTTON", 2},
        {"EDITOR_WHITE_ROUND_BUTTON", 2},
        {"EDITOR_ORANGE_ROUND_BUTTON", 2},
    };
    // Has to exist before the loop, since the check after it relies on the messages of all these
    // calls.
    cTraceCapture trace;
    for (const auto& c : cases)
        EXPECT_EQ(mFactory.GetDefaultNumberOfSwitchStates(QString::fromLatin1(c.style)), c.states) << c.style;
    // Needed beside the counts: a name with one state, such as TRANSPORT_SKIP_FORWARD_BUTTON,
    // would return 1 from the fallback too, and only the missing trace shows that it is listed.
    EXPECT_FALSE(trace.Contains("Unhandled Style"));
}

// Each family drawn from files shows its own file in every state and
// display state, whatever size is asked for.
TEST_F(SwitchImageFactory, FileFamiliesShowTheirFiles)
{
    const struct
    {
        const char* style;
        // A family with one state gives just the first row; the second is then filled with null
        // pointers, which the loop uses to tell the number of states.
        const char* images[2][3]; // state, then up, down, disabled
    } families[] = {
        {"HELP_BUTTON",
         {{":/Buttons/HelpButton_40x40_Up.png", ":/Buttons/HelpButton_40x40_Up.png",
           ":/Buttons/HelpButton_40x40_Disabled.png"},
          {":/Buttons/HelpButton_40x40_Down.png", ":/Buttons/HelpButton_40x40_Down.png",
           ":/Buttons/HelpButton_40x40_Disabled.png"}}},
        {"KEYBOARD_BUTTON",
         {{":/Buttons/KeyboardButton_40x40_Up.png", ":/Buttons/KeyboardButton_40x40_Up.png",
           ":/Buttons/KeyboardButton_40x40_Disabled.png"},
          {":/Buttons/KeyboardButton_40x40_Down.png", ":/Buttons/KeyboardButton_40x40_Down.png",
           ":/Buttons/KeyboardButton_40x40_Disabled.png"}}},
        {"TRANSPORT_PLAY_BUTTON",
         {{":/Icons/Play_pause.png", ":/Icons/Play_pause.png", ":/Icons/Play_pause_dis.png"},
          {":/Icons/Play_pause_on.png", ":/Icons/Play_pause_on.png", ":/Icons/Play_pause_on_dis.png"}}},
        {"TRANSPORT_STOP_BUTTON",
         {{":/Icons/Stop.png", ":/Icons/Stop.png", ":/Icons/Stop_dis.png"},
          {":/Icons/Stop_on.png", ":/Icons/Stop_on.png", ":/Icons/Stop_on_dis.png"}}},
        {"TRANSPORT_RECORD_BUTTON",
         {{":/Icons/REC.png", ":/Icons/REC.png", ":/Icons/REC_dis.png"},
          {":/Icons/REC_on.png", ":/Icons/REC_on.png", ":/Icons/REC_on_dis.png"}}},
        {"TRANSPORT_SKIP_FORWARD_BUTTON", {{":/Icons/Forward.png", ":/Icons/Forward.png", ":/Icons/Forward_dis.png"}}},
        {"TRANSPORT_SKIP_BACKWARD_BUTTON", {{":/Icons/Rewind.png", ":/Icons/Rewind.png", ":/Icons/Rewind_dis.png"}}},
        {"TRANSPORT_SCRUB_FORWARD_BUTTON",
         {{":/Icons/FF.png", ":/Icons/FF_dis.png", ":/Icons/FF_dis.png"},
          {":/Icons/FF_on.png", ":/Icons/FF_on_dis.png", ":/Icons/FF_on_dis.png"}}},
        {"TRANSPORT_SCRUB_BACKWARD_BUTTON",
         {{":/Icons/REW.png", ":/Icons/REW_dis.png", ":/Icons/REW_dis.png"},
          {":/Icons/REW_on.png", ":/Icons/REW_on_dis.png", ":/Icons/REW_on_dis.png"}}},
        {"OPAQUE_PULLOUT_MENU_SOUTH_BUTTON",
         {{":/Buttons/Form_Popup_Drag_Button_Opaque.png", ":/Buttons/Form_Popup_Drag_Button_Opaque.png",
           ":/Buttons/Form_Popup_Drag_Button_Opaque.png"},
          {":/Buttons/Form_Popup_Drag_Button_Opaque.png", ":/Buttons/Form_Popup_Drag_Button_Opaque.png",
           ":/Buttons/Form_Popup_Drag_Button_Opaque.png"}}},
    };
    for (const auto& family : families)
    {
        // The odd size of 7 by 9 shows that the request is ignored, as the pictures below must
        // equal the files pixel for pixel.
        const std::unique_ptr<cSwitchImages> images = Build(QSize(7, 9), family.style);
        // For the two skip buttons images[1][0] is null, which gives one state; the other families
        // give two.
        const int states = family.images[1][0] ? 2 : 1;
        ASSERT_EQ(images->mNumberOfStates, states) << family.style;
        for (UBYTE state = 0; state < states; ++state)
        {
            const QPixmap shown[] = {images->GetUpPixmap(state), images->GetDownPixmap(state),
                                     images->GetDisabledPixmap(state)};
            for (int display = 0; display < 3; ++display)
            {
                const QImage file = QPixmap(QString::fromLatin1(family.images[state][display])).toImage();
                // Two null images compare as equal, so a wrong path on both sides would pass the
                // next check without this one.
                ASSERT_FALSE(file.isNull()) << family.images[state][display];
                EXPECT_EQ(shown[display].toImage(), file) << family.style << " state " << int(state) << " display "
                                                          << display << " not " << family.images[state][display];
            }
        }
    }
    // These families read their files directly and do not go through the graphics factory.
    EXPECT_TRUE(mRecorder.mRequests.empty());
}

// The tab and system status families ask the graphics factory for their
// states' pictures by these names, at the requested size.
TEST_F(SwitchImageFactory, TabAndStatusFamiliesAskForTheirNames)
{
    const struct
    {
        const char* style;
        const char* operation;
        // Names for state 0 and state 1. The table has none for down or disabled, as these
        // families ask for one name per state.
        const char* names[2];
    } families[] = {
        {"TAB_STYLE_BUTTON",
         "GetTabBackground",
         {"DEFAULT_GLASS_TAB NORMAL_TAB INACTIVE", "DEFAULT_GLASS_TAB NORMAL_TAB ACTIVE"}},
        {"TAB_STYLE_ROUND_TR_BUTTON",
         "GetTabBackground",
         {"DEFAULT_GLASS_TAB LAST_TAB INACTIVE", "DEFAULT_GLASS_TAB LAST_TAB ACTIVE"}},
        {"SYSTEM_STATUS_PANEL_BUTTON",
         "GetButtonPixmap",
         {"SYSTEM_STATUS_PANEL_BUTTON", "SYSTEM_STATUS_PANEL_BUTTON*ON*"}},
        {"SYSTEM_STATUS_PANEL_FIRST_BUTTON",
         "GetButtonPixmap",
         {"SYSTEM_STATUS_PANEL_FIRST_BUTTON", "SYSTEM_STATUS_PANEL_FIRST_BUTTON*ON*"}},
    };
    for (const auto& family : families)
    {
        SCOPED_TRACE(family.style);
        // Drops the requests of the family before, whose names would otherwise come first in the
        // list.
        mRecorder.mRequests.clear();
        const std::unique_ptr<cSwitchImages> images = Build(QSize(64, 30), family.style);
        ASSERT_EQ(images->mNumberOfStates, 2);
        std::vector<QString> names;
        for (const auto& request : mRecorder.mRequests)
        {
            EXPECT_EQ(request.mOperation, family.operation);
            EXPECT_EQ(request.mSize, QSize(64, 30));
            // Repeats that follow each other are joined, so it does not matter how often a state
            // asks for its picture: A, A, B, B becomes A, B. A mixed order such as A, B, A stays
            // as it is and fails.
            if (names.empty() || names.back() != request.mStyle)
                names.push_back(request.mStyle);
        }
        EXPECT_EQ(names, (std::vector<QString>{family.names[0], family.names[1]}));
        // No disabled name is requested, yet both states must still have a disabled picture to
        // show.
        for (UBYTE state = 0; state < 2; ++state)
            EXPECT_FALSE(images->GetDisabledPixmap(state).isNull());
    }
}

// Each pull-out direction of both families turns its file by the
// direction's angle, the same in all six images of its two states.
TEST_F(SwitchImageFactory, EveryPullOutDirectionTurnsItsFileByItsAngle)
{
    const struct
    {
        const char* style;
        const char* file;
        // Degrees for QTransform::rotate, which turns clockwise for positive values on a screen
        // where y points down. South is the file as it is.
        qreal angle;
    } rows[] = {
        {"PULLOUT_MENU_NORTH_BUTTON", ":/Buttons/Form_Popup_Drag_Button.png", 180},
        {"PULLOUT_MENU_SOUTH_BUTTON", ":/Buttons/Form_Popup_Drag_Button.png", 0},
        {"PULLOUT_MENU_EAST_BUTTON", ":/Buttons/Form_Popup_Drag_Button.png", -90},
        {"PULLOUT_MENU_WEST_BUTTON", ":/Buttons/Form_Popup_Drag_Button.png", 90},
        {"OPAQUE_PULLOUT_MENU_NORTH_BUTTON", ":/Buttons/Form_Popup_Drag_Button_Opaque.png", 180},
        {"OPAQUE_PULLOUT_MENU_SOUTH_BUTTON", ":/Buttons/Form_Popup_Drag_Button_Opaque.png", 0},
        {"OPAQUE_PULLOUT_MENU_EAST_BUTTON", ":/Buttons/Form_Popup_Drag_Button_Opaque.png", -90},
        {"OPAQUE_PULLOUT_MENU_WEST_BUTTON", ":/Buttons/Form_Popup_Drag_Button_Opaque.png", 90},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.style);
        const QPixmap file(QString::fromLatin1(row.file));
        // Checks the file before it is used: a missing one would have an empty size, and the
        // turned images would then prove nothing.
        ASSERT_EQ(file.size(), QSize(88, 21));
        QTransform turn;
        turn.rotate(row.angle);
        // Multiples of 90 degrees move whole pixels, so the result can be compared exactly with
        // the factory's images.
        const QImage expected = file.transformed(turn, Qt::FastTransformation).toImage();
        const std::unique_ptr<cSwitchImages> images = Build(QSize(5, 5), row.style);
        ASSERT_EQ(images->mNumberOfStates, 2);
        for (UBYTE state = 0; state < 2; ++state)
        {
            EXPECT_EQ(images->GetUpPixmap(state).toImage(), expected) << int(state);
            EXPECT_EQ(images->GetDownPixmap(state).toImage(), expected) << int(state);
            EXPECT_EQ(images->GetDisabledPixmap(state).toImage(), expected) << int(state);
        }
    }
}

TEST_F(SwitchImageFactory, MomentaryGreenAsksForSixButtonNames)
{
    const std::unique_ptr<cSwitchImages> images = Build(QSize(80, 40), "MOMENTARY_GREEN");
    ASSERT_EQ(images->mNumberOfStates, 2);
    // The requests are read before any picture is taken from the set, so all six must have been
    // made while it was being built.
    std::vector<QString> names;
    for (const auto& request : mRecorder.mRequests)
    {
        EXPECT_EQ(request.mOperation, "GetButtonPixmap");
        EXPECT_EQ(request.mSize, QSize(80, 40));
        names.push_back(request.mStyle);
    }
    // Up, down and disabled for state 0, then the same for state 1. State 0 is marked *OFF*, and
    // later states carry their number.
    const std::vector<QString> expected = {"MOMENTARY_GREEN *OFF*",          "MOMENTARY_GREEN *OFF*DOWN*",
                                           "MOMENTARY_GREEN *OFF*DISABLED*", "MOMENTARY_GREEN *State:1*",
                                           "MOMENTARY_GREEN *State:1*DOWN*", "MOMENTARY_GREEN *State:1*DISABLED*"};
    EXPECT_EQ(names, expected);
    for (UBYTE state = 0; state < 2; ++state)
    {
        EXPECT_FALSE(images->GetUpPixmap(state).isNull());
        EXPECT_FALSE(images->GetDownPixmap(state).isNull());
        EXPECT_FALSE(images->GetDisabledPixmap(state).isNull());
    }
    // The system status buttons ask for the style and the style with "*ON*".
    mRecorder.mRequests.clear();
    // The returned set is dropped at once; only the requests it caused are of interest.
    Build(QSize(50, 30), "SYSTEM_STATUS_PANEL_FIRST_BUTTON");
    ASSERT_EQ(mRecorder.mRequests.size(), 2u);
    EXPECT_EQ(mRecorder.mRequests[1].mStyle, "SYSTEM_STATUS_PANEL_FIRST_BUTTON*ON*");
}

// For these styles the requested size is ignored, only the up picture is asked for, and the down
// and disabled ones are made from it: three states, three requests.
TEST_F(SwitchImageFactory, EQTypesTakeIconsAtScaleWithDerivedImages)
{
    SetScale(1.5);
    const std::unique_ptr<cSwitchImages> images = Build(QSize(10, 10), "LF_EQ_TYPE_SWITCH");
    ASSERT_EQ(images->mNumberOfStates, 3);
    // Stops the test when there are fewer requests, because the loop indexes them by state.
    ASSERT_EQ(mRecorder.mRequests.size(), 3u);
    const char* icons[] = {"TYPE_SWITCH_LF_SHELF", "TYPE_SWITCH_LF_BELL", "TYPE_SWITCH_LF_LPASS"};
    for (UBYTE state = 0; state < 3; ++state)
    {
        EXPECT_EQ(mRecorder.mRequests[state].mOperation, "GetIcon");
        EXPECT_EQ(mRecorder.mRequests[state].mStyle, icons[state]);
        const QPixmap up = images->GetUpPixmap(state);
        // 69 by 159 at scale 1.5 is 46 by 106 at scale 1.0, not the 10 by 10 that was asked for.
        EXPECT_EQ(up.size(), QSize(69, 159));
        // Down: shrunk to 98 % and centred, so the edge is transparent.
        const QPixmap down = images->GetDownPixmap(state);
        EXPECT_EQ(down.size(), QSize(69, 159));
        EXPECT_EQ(Pixel(down, 0, 0).alpha(), 0);
        EXPECT_PIXEL(down, 34, 79, QColor(10, 200, 30));
        // Disabled: greyed over the up image's pixels.
        const QColor grey = Pixel(images->GetDisabledPixmap(state), 34, 79);
        // The recorder fills with a green of 200, so a value under 120 shows that the greying took
        // place, while the alpha of 255 shows that the picture stayed opaque.
        EXPECT_LT(grey.green(), 120);
        EXPECT_EQ(grey.alpha(), 255);
    }
    // Back to 1.0 so that the small switch's 28 by 28 below can be read as its unscaled size.
    SetScale(1.0);
    mRecorder.mRequests.clear();
    Build(QSize(10, 10), "HF_EQ_TYPE_SMALL_SWITCH");
    ASSERT_EQ(mRecorder.mRequests.size(), 3u);
    EXPECT_EQ(mRecorder.mRequests[0].mStyle, "HF_SHELF");
    EXPECT_EQ(mRecorder.mRequests[2].mStyle, "HPASS");
    EXPECT_EQ(mRecorder.mRequests[1].mSize, QSize(28, 28));
}

TEST_F(SwitchImageFactory, PullOutTurnsAndTransportImages)
{
    // The expected colour is looked up by the same path as the picture, so the test holds no
    // colour numbers of its own.
    const QColor drag = ProjectStandIns::StandInColour(":/Buttons/Form_Popup_Drag_Button.png");
    const std::unique_ptr<cSwitchImages> east = Build(QSize(5, 5), "PULLOUT_MENU_EAST_BUTTON");
    const std::unique_ptr<cSwitchImages> south = Build(QSize(5, 5), "PULLOUT_MENU_SOUTH_BUTTON");
    ASSERT_EQ(east->mNumberOfStates, 2);
    for (UBYTE state = 0; state < 2; ++state)
    {
        // A quarter turn swaps the sides: the 88 by 21 file becomes 21 by 88 for east, while south
        // keeps its shape.
        EXPECT_EQ(east->GetUpPixmap(state).size(), QSize(21, 88));
        EXPECT_EQ(east->GetDisabledPixmap(state).size(), QSize(21, 88));
        EXPECT_EQ(south->GetDownPixmap(state).size(), QSize(88, 21));
    }
    // The tab is see-through, off its grip lines in its colour.
    EXPECT_PIXEL(east->GetUpPixmap(0), 4, 40, QColor(drag.red(), drag.green(), drag.blue(), 200));

    const std::unique_ptr<cSwitchImages> scrub = Build(QSize(5, 5), "TRANSPORT_SCRUB_FORWARD_BUTTON");
    EXPECT_PIXEL(scrub->GetUpPixmap(0), 29, 22, ProjectStandIns::StandInColour(":/Icons/FF.png"));
    // The scrub buttons show their _dis file while pressed, in both states. The play button below
    // keeps its up picture instead.
    EXPECT_PIXEL(scrub->GetDownPixmap(0), 29, 22, ProjectStandIns::StandInColour(":/Icons/FF_dis.png"));
    EXPECT_PIXEL(scrub->GetDownPixmap(1), 29, 22, ProjectStandIns::StandInColour(":/Icons/FF_on_dis.png"));
    const std::unique_ptr<cSwitchImages> play = Build(QSize(5, 5), "TRANSPORT_PLAY_BUTTON");
    EXPECT_PIXEL(play->GetDownPixmap(0), 29, 22, ProjectStandIns::StandInColour(":/Icons/Play_pause.png"));
    const std::unique_ptr<cSwitchImages> skip = Build(QSize(5, 5), "TRANSPORT_SKIP_BACKWARD_BUTTON");
    ASSERT_EQ(skip->mNumberOfStates, 1);
    EXPECT_PIXEL(skip->GetDisabledPixmap(0), 29, 22, ProjectStandIns::StandInColour(":/Icons/Rewind_dis.png"));
    EXPECT_TRUE(mRecorder.mRequests.empty());
}

// A name can begin like a known family and still not be listed. It is then drawn like that family,
// but its set has room for one state, so the family's further states must be left out.
TEST_F(SwitchImageFactory, SetsAreNeverWrittenPastTheirStates)
{
    cTraceCapture trace;
    // Begins like a fixed-image family but is no listed name: one state.
    const std::unique_ptr<cSwitchImages> eq = Build(QSize(10, 10), "LF_EQ_TYPE_SWITCH_WIDE");
    ASSERT_EQ(eq->mNumberOfStates, 1);
    EXPECT_FALSE(eq->GetUpPixmap(0).isNull());
    EXPECT_FALSE(eq->GetDownPixmap(0).isNull());
    const std::unique_ptr<cSwitchImages> help = Build(QSize(10, 10), "HELP_BUTTON_BIG");
    ASSERT_EQ(help->mNumberOfStates, 1);
    // 40 by 40 is the size of the help button's file, which shows that the family was chosen by
    // the start of the name.
    EXPECT_EQ(help->GetUpPixmap(0).size(), QSize(40, 40));
    // The trace must hold neither a complaint about the number of states nor one about a picture
    // that was set twice.
    EXPECT_FALSE(trace.Contains("mNumberOfStates"));
    EXPECT_FALSE(trace.Contains("Pixmap already exists"));
}

TEST(ProjectUIUtility, LookUps)
{
    EXPECT_EQ(cProjectUIUtility::GetQColour(1), QColor(186, 49, 59));
    EXPECT_EQ(cProjectUIUtility::GetQColour(7), QColor(230, 231, 232));
    // Colours are numbered from 1 to 7. The numbers just outside, 0 and 8, both give the same dark
    // grey instead of an error.
    EXPECT_EQ(cProjectUIUtility::GetQColour(0), QColor(45, 45, 45));
    EXPECT_EQ(cProjectUIUtility::GetQColour(8), QColor(45, 45, 45));
    EXPECT_EQ(cProjectUIUtility::GetStereoSideShortSuffix(true, true), "L");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideShortSuffix(true, false), "R");
    // The first argument decides whether there is a suffix at all; when it is false the side is
    // ignored.
    EXPECT_TRUE(cProjectUIUtility::GetStereoSideShortSuffix(false, true).isEmpty());
    // An empty picture gives an empty picture back, so callers may pass one on without testing it
    // first.
    EXPECT_TRUE(cProjectUIUtility::CreateDownFromUp(QPixmap(), 0.95f).isNull());
}
} // namespace
