// The assignment grid on a stand-in for the engine's "Channel Mapper": tile
// layout and rows, the talkback and signal-generator parameters of each mix,
// the switch byte both ways, the mains confirmation, lit and unlit pictures,
// relinking after a configuration change, and the bounded names and sizes.

#include "cStripFixture.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include <memory>
#include <string>

namespace
{
using namespace StripTest;
namespace CMP = ChannelMapperProtocol;
// Method numbers of the first mix in each block: PARAMETER_BASE + 162 for talkback and
// PARAMETER_BASE + 231 for the generator. The blocks start 69 apart, so mix numbers 0 to 68 stay
// within the talkback block.
constexpr UWORD cTalkbackBase = 4258;
constexpr UWORD cGeneratorBase = 4327;

// The order matters: tiles are laid out in the order of this list, and the row tests rely on auxes
// first, then matrices, groups and the main.
const QList<eChannelStripType> cTalkbackTypes = {
    eChannelStripMonoAux,   eChannelStripStereoAux,   eChannelStripMonoMatrix, eChannelStripStereoMatrix,
    eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMain};

// Holds one grid and the mapper object it links to. A press travels from a tile's face through its
// switch driver to the mapper on a tick and is read back with Sent(); Arrive() plays the opposite
// direction. MixMethod() works out the expected parameter from the same configuration the model is
// built on.
class ChannelStripAssignGrid : public cStripFixture
{
protected:
    void SetUp() override
    {
        // The counts have to be in place before SetUpAt() builds the model from them. Twelve auxes
        // are enough to overflow a row of eight, which the layout test needs.
        mConfiguration.mMixer.mNumberOfMonoGroups = 4;
        mConfiguration.mMixer.mNumberOfMonoAuxes = 12;
        mConfiguration.mMixer.mNumberOfMonoMatrices = 4;
        SetUpAt(1.0);
        // A mapper that holds no patch table yet: a table's link gets nothing,
        // where the probe's word would be a table too short to read.
        mMapper = std::make_unique<cRecordServerStandIn>(CMP::cName, CMP::cNumberOfParameters, [](UWORD method) {
            // True for the methods of the patch tables only; other methods, such as the assign
            // switches, are handled as usual.
            return std::any_of(std::begin(CMP::cPatchTables), std::end(CMP::cPatchTables),
                               [method](const CMP::sPatchTable& table) { return table.mMapperMethod == method; });
        });
    }
    void BeforeModelGoes() override
    {
        // The grid goes first and the pump delivers whatever its removal posted while the mapper
        // still exists. Only then can the mapper go.
        mGrid.reset();
        Pump();
        mMapper.reset();
    }
    // Replaces the current grid. The new one is fully built before the assignment destroys the old
    // one, so both exist for a moment, and tile pointers or references from an earlier call are
    // invalid afterwards.
    cChannelStripAssignContainerWidget& Make(UWORD base = cTalkbackBase, UBYTE perRow = 8,
                                             const char* prefix = "Local Talkback Assign Switch",
                                             const char* target = CMP::cName)
    {
        mGrid = std::make_unique<cChannelStripAssignContainerWidget>(QRect(0, 0, 790, 300), prefix, target, base,
                                                                     mHolder, nullptr, cTalkbackTypes, perRow, 89, 56,
                                                                     Qt::Horizontal);
        // Link traffic is delivered first, then the widgets settle, so a test starts with the
        // mapper's values already shown.
        Pump();
        Settle();
        return *mGrid;
    }
    // Finds a tile by type and number within the type, counted from 0. Null means the grid has no
    // such tile, which the configuration test uses as a result, so other callers assert on it
    // first.
    cChannelStripAssignWidget* Tile(eChannelStripType type, UBYTE number) const
    {
        for (cChannelStripAssignWidget* tile : mGrid->GetTiles())
            if (tile->GetChannel()->GetChannelStripType() == type &&
                tile->GetChannel()->GetChannelStripTypeNumber() == number)
                return tile;
        return nullptr;
    }
    // The click goes to the face, the part that takes the press, and not to the tile around it. No
    // tick is made here, so the caller decides when the change is sent.
    static void Press(cChannelStripAssignWidget* tile)
    {
        QTest::mouseClick(tile->GetFace(), Qt::LeftButton, Qt::NoModifier, tile->GetFace()->rect().center());
        Settle();
    }
    UWORD MixMethod(UWORD base, eChannelStripType type, UBYTE number) const
    {
        // Reads the configuration at the time of the call, so the same mix can give another method
        // once the counts change. The cast brings the int sum back to the width of a method
        // number.
        return UWORD(base + mConfiguration.mMixer.GetNumberOfMixChannel(type, number));
    }
    std::vector<int> Sent(UWORD method) const
    {
        // The flags build up since the last ClearReceived(), so an on followed by an off reads {1,
        // 0} and a repeated send shows as an extra entry.
        std::vector<int> values;
        for (const cKVNetMessage& message : mMapper->ReceivedWith(method))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }
    // The linked parameter's value arriving at the tile's switch.
    static void Arrive(cChannelStripAssignWidget* tile, UBYTE value)
    {
        // Goes straight to the driver's own object at its first parameter, where the link from the
        // mapper would deliver, so the mapper records nothing.
        Post(tile->GetSwitchDriverWrapper()->GetAudioObject()->GetHandle(), PARAMETER_BASE, &value, 1);
        Pump();
        Settle();
    }

    // Declared before the grid, so that member destruction, which runs in reverse, also removes
    // the grid first.
    std::unique_ptr<cProbeObject> mMapper;
    std::unique_ptr<cChannelStripAssignContainerWidget> mGrid;
};
} // namespace

TEST_F(ChannelStripAssignGrid, ATileLaysOutItsLabelNameAndLamp)
{
    Make();
    cChannelStripAssignWidget* tile = Tile(eChannelStripMonoAux, 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->size(), QSize(89, 56));
    // Each part is centred with integer division in the 89-pixel width: (89 - 60) / 2 = 14 for the
    // label, (89 - 85) / 2 = 2 for the name and (89 - 20) / 2 = 34 for the lamp.
    EXPECT_EQ(tile->GetLabelDisplay()->geometry(), QRect(14, 14, 60, 25));
    EXPECT_EQ(tile->GetNameDisplay()->geometry(), QRect(2, 37, 85, 13));
    EXPECT_EQ(tile->GetIndicator()->geometry(), QRect(34, 6, 20, 10));
    EXPECT_EQ(tile->GetLabelDisplay()->GetText(), QString("Aux 1"));
    EXPECT_EQ(tile->GetNameDisplay()->GetText(), tile->GetChannel()->GetName());
}

TEST_F(ChannelStripAssignGrid, TalkbackAndGeneratorTilesLinkTheirMixesParameters)
{
    for (UWORD base : {cTalkbackBase, cGeneratorBase})
    {
        SCOPED_TRACE(base);
        // Must exist before Make(), because the link commands go out while the grid is being
        // built.
        cLinkCommandRecorder recorder;
        Make(base, 8, base == cTalkbackBase ? "Local Talkback Assign Switch" : "SigGen Assign Switch");
        const std::vector<std::string> lines = recorder.Lines();
        // Exactly one command per tile, so a double link or a tile left without one fails here
        // before the texts are compared.
        ASSERT_EQ(int(lines.size()), mGrid->GetTiles().size());
        for (cChannelStripAssignWidget* tile : mGrid->GetTiles())
        {
            const cChannel& channel = *tile->GetChannel();
            const UWORD method = MixMethod(base, channel.GetChannelStripType(), channel.GetChannelStripTypeNumber());
            char expected[200];
            // The mapper's method is the source and the tile's switch the destination, named by
            // prefix, short type name and a number from 0. The link is synchronised and runs both
            // ways, which is what lets a press and an engine value use the same one.
            std::snprintf(
                expected, sizeof expected, "Channel Mapper 0x%04X -> %s %s %d 0x1000 sync 1 remove 0 bidirectional 1",
                method, base == cTalkbackBase ? "Local Talkback Assign Switch" : "SigGen Assign Switch",
                channel.GetChannelTypeShortName().toLatin1().constData(), int(channel.GetChannelStripTypeNumber()));
            // Searched and not compared by position, so the order in which tiles link is left
            // open.
            EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(expected)), lines.end()) << expected;
        }
        // The parameter numbers: 162 + n (talkback), 231 + n (generator).
        const int n = mConfiguration.mMixer.GetNumberOfMixChannel(eChannelStripMonoMatrix, 0);
        EXPECT_EQ(MixMethod(base, eChannelStripMonoMatrix, 0) - PARAMETER_BASE,
                  (base == cTalkbackBase ? 162 : 231) + n);
    }
}

TEST_F(ChannelStripAssignGrid, APressIsSentOnTheNextTick_AndTheEngineValueLightsTheTile)
{
    Make();
    // Lets the traffic of linking finish and then drops it, so that Sent() holds nothing but the
    // presses below.
    Pump();
    Tick();
    mMapper->ClearReceived();
    cChannelStripAssignWidget* tile = Tile(eChannelStripMonoAux, 2);
    ASSERT_NE(tile, nullptr);
    const UWORD method = MixMethod(cTalkbackBase, eChannelStripMonoAux, 2);
    Press(tile);
    // The tile lights at once from the press alone; only the message waits for the tick.
    EXPECT_TRUE(tile->IsLit());
    EXPECT_TRUE(Sent(method).empty()) << "not before the tick";
    Tick();
    EXPECT_EQ(Sent(method), std::vector<int>{1});
    Press(tile);
    EXPECT_FALSE(tile->IsLit());
    Tick();
    EXPECT_EQ(Sent(method), (std::vector<int>{1, 0}));

    // From the engine: lit, off, and a byte above 1 counts as on.
    cChannelStripAssignWidget* other = Tile(eChannelStripMonoGroup, 0);
    ASSERT_NE(other, nullptr);
    Arrive(other, 1);
    EXPECT_TRUE(other->IsLit());
    Arrive(other, 0);
    EXPECT_FALSE(other->IsLit());
    Arrive(other, 3);
    EXPECT_TRUE(other->IsLit());
}

TEST_F(ChannelStripAssignGrid, TurningAMainOnAsksFirst_ZeroLeavesItOff_OneTurnsItOn)
{
    Make();
    Tick();
    cChannelStripAssignWidget* main = Tile(eChannelStripMain, 0);
    ASSERT_NE(main, nullptr);
    QSignalSpy asked(mGrid.get(), &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal);
    Press(main);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_FALSE(main->IsLit()) << "nothing changes before the answer";
    EXPECT_TRUE(main->IsMainsConfirmPending());
    // Stands for the answer of whoever showed the question: 0 refuses and 1 accepts. Either answer
    // ends the pending state, so the next one needs a new press.
    emit mGrid->MainsChannelSelectConfirmSignal(0);
    Settle();
    EXPECT_FALSE(main->IsLit());
    EXPECT_FALSE(main->IsMainsConfirmPending());
    emit mGrid->MainsChannelSelectConfirmSignal(1);
    Settle();
    EXPECT_FALSE(main->IsLit()) << "an answer without a request changes nothing";

    Press(main);
    emit mGrid->MainsChannelSelectConfirmSignal(1);
    Settle();
    EXPECT_TRUE(main->IsLit());
    Tick();
    // Nothing was cleared in this test, so a single 1 also proves that the refused request and the
    // stray answer sent nothing.
    EXPECT_EQ(Sent(MixMethod(cTalkbackBase, eChannelStripMain, 0)), std::vector<int>{1});
    Press(main);
    EXPECT_FALSE(main->IsLit()) << "off at once";
    // Three presses but two questions: switching a main off is never asked about.
    EXPECT_EQ(asked.count(), 2);
}

TEST_F(ChannelStripAssignGrid, LitAndUnlitPictures)
{
    Make();
    cChannelStripAssignWidget* tile = Tile(eChannelStripMonoAux, 0);
    ASSERT_NE(tile, nullptr);
    // The lamp's centre is (43, 10). The face point (10, 28) lies left of the label, which starts
    // at x = 14, and above the name at y = 37, so no text or lamp can colour it.
    const QPoint lamp = tile->GetIndicator()->geometry().center();
    const QPoint face(10, tile->height() / 2);
    QImage unlit = Render(tile);
    EXPECT_TRUE(SaveToGallery(unlit, QStringLiteral("AssignTileUnlit_s1")));
    EXPECT_TRUE(PixelNear(unlit, lamp, QColor(50, 50, 50)));
    EXPECT_TRUE(PixelNear(unlit, face, QColor(70, 70, 70)));
    Press(tile);
    QImage lit = Render(tile);
    EXPECT_TRUE(SaveToGallery(lit, QStringLiteral("AssignTileLit_s1")));
    EXPECT_TRUE(PixelNear(lit, lamp, QColor(0, 255, 0)));
    QColor colour = tile->GetChannel()->GetQColour();
    // The face is highlighted in the channel's colour with a fixed alpha, so the alpha has to be
    // set before the colours can be equal.
    colour.setAlpha(cChannelStripAssignWidget::cFaceAlpha);
    EXPECT_EQ(tile->GetFace()->GetHighlightColour(), colour);
    EXPECT_TRUE(PixelNear(lit, face, OverBlack(colour), 4));
    EXPECT_TRUE(SaveToGallery(Render(mGrid.get()), QStringLiteral("AssignGrid_s1")));
}

TEST_F(ChannelStripAssignGrid, RowsByCount_ByType_AndOneTilePerRowForZero)
{
    Make();
    // The (row, column) of a tile's cell in the grid.
    const auto cell = [this](eChannelStripType type, UBYTE number) {
        auto* grid = mGrid->GetPanel()->findChild<QGridLayout*>();
        cChannelStripAssignWidget* tile = Tile(type, number);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        if (grid && tile)
            grid->getItemPosition(grid->indexOf(tile), &row, &column, &rowSpan, &columnSpan);
        return std::make_pair(row, column);
    };
    EXPECT_EQ(cell(eChannelStripMonoAux, 0), std::make_pair(0, 0));
    EXPECT_EQ(cell(eChannelStripMonoAux, 7), std::make_pair(0, 7));
    EXPECT_EQ(cell(eChannelStripMonoAux, 8), std::make_pair(1, 0));
    EXPECT_EQ(cell(eChannelStripMonoAux, 11), std::make_pair(1, 3));
    // Twelve auxes come first, so the first matrix is at index 12: row 12 / 8 = 1, column 12 % 8 =
    // 4.
    EXPECT_EQ(cell(eChannelStripMonoMatrix, 0), std::make_pair(1, 4)) << "the matrices follow the last auxes";

    mGrid->UseNewRowForEachChannelType(true);
    Settle();
    // The auxes fill rows 0 and 1, so the matrices start row 2, and as there are only four of them
    // the groups start row 3.
    EXPECT_EQ(cell(eChannelStripMonoMatrix, 0), std::make_pair(2, 0)) << "a new row per type";
    EXPECT_EQ(cell(eChannelStripMonoGroup, 0), std::make_pair(3, 0));

    mGrid->UseNewRowForEachChannelType(false);
    // With 0 per row a new row begins before every tile, the first included. Row 0 stays empty and
    // tile i lands in row i + 1, so the main, which is last, has a row equal to the number of
    // tiles.
    mGrid->SetNumberOfStripsPerRow(0);
    Settle();
    EXPECT_EQ(cell(eChannelStripMonoAux, 0), std::make_pair(1, 0)) << "the first tile in row 1";
    EXPECT_EQ(cell(eChannelStripMonoAux, 1), std::make_pair(2, 0));
    EXPECT_EQ(cell(eChannelStripMain, 0), std::make_pair(mGrid->GetTiles().size(), 0));
}

TEST_F(ChannelStripAssignGrid, AConfigurationChangeRelinksToTheNewMixNumbers)
{
    Make();
    const UWORD before = MixMethod(cTalkbackBase, eChannelStripMonoAux, 0);
    mConfiguration.mMixer.mNumberOfMonoGroups = 2;
    const UWORD after = MixMethod(cTalkbackBase, eChannelStripMonoAux, 0);
    // Fewer groups have to shift the aux to another mix number; if they did not, a grid that never
    // relinked would pass too.
    ASSERT_NE(before, after);
    // Created after Make(), so it holds only the commands of the relinking and not those of the
    // first build.
    cLinkCommandRecorder recorder;
    // Changing the counts does nothing to the grid by itself; this call makes the model take them
    // over.
    mHolder->NewMixerConfiguration();
    Pump();
    Settle();
    const std::vector<std::string> lines = recorder.Lines();
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  "Channel Mapper 0x%04X -> Local Talkback Assign Switch Aux 0 0x1000 sync 1 remove 0 bidirectional 1",
                  after);
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(expected)), lines.end()) << expected;
    // Number 2 counts from 0, so it is the third group, the first one beyond the two that remain.
    EXPECT_EQ(Tile(eChannelStripMonoGroup, 2), nullptr) << "groups 3 and 4 went";
}

TEST_F(ChannelStripAssignGrid, OverlongNamesAreTracedAndNotLinked_OversizedTilesClamped)
{
    // Both names are just beyond their limits, 130 against 127 for the target and 70 against 63
    // for the prefix. Each case keeps the other name short, so the trace shows which limit was
    // hit.
    const std::string longTarget(130, 'T');
    const std::string longPrefix(70, 'P');
    {
        cTraceCapture traces;
        cLinkCommandRecorder recorder;
        Make(cTalkbackBase, 8, "Local Talkback Assign Switch", longTarget.c_str());
        EXPECT_TRUE(traces.Contains("longer than 127 characters"));
        EXPECT_TRUE(recorder.Lines().empty());
        EXPECT_FALSE(mGrid->GetTiles().isEmpty()) << "the tiles still show";
    }
    {
        cTraceCapture traces;
        cLinkCommandRecorder recorder;
        Make(cTalkbackBase, 8, longPrefix.c_str());
        EXPECT_TRUE(traces.Contains("longer than 63 characters"));
        EXPECT_TRUE(recorder.Lines().empty());
    }
    {
        cTraceCapture traces;
        // Built directly because Make() fixes the width at 89. The 300 asked for is brought down
        // to 255, the largest value a byte holds, where a plain conversion would wrap to 44.
        mGrid = std::make_unique<cChannelStripAssignContainerWidget>(QRect(0, 0, 790, 300), "Prefix", CMP::cName,
                                                                     cTalkbackBase, mHolder, nullptr, cTalkbackTypes, 8,
                                                                     300, 56, Qt::Horizontal);
        EXPECT_TRUE(traces.Contains("clamped to 255"));
        EXPECT_EQ(mGrid->GetStripWidth(), 255);
        EXPECT_EQ(mGrid->GetTiles().first()->width(), 255);
    }
    // A new width waits for the next layout.
    mGrid->SetStripWidth(100);
    EXPECT_EQ(mGrid->GetTiles().first()->width(), 255);
    // Changing the row length lays the grid out again, and that is when the stored width of 100
    // reaches the tiles.
    mGrid->SetNumberOfStripsPerRow(4);
    EXPECT_EQ(mGrid->GetTiles().first()->width(), 100);
}
