/*
 * Makes east dynamics blocks, brings compressor models to them through their type watchers, and
 * draws them off screen. Render feeds both Save, which writes gallery pictures, and PanelPixel,
 * which reads one pixel, so pictures and colour checks rest on the same drawing. A model change
 * can rebuild a block's controls, so ReportModel returns to a drawing step only after its wait.
 * Each test runs once per scale in the list at the end.
 */
#include "cEastBlockWorld.h"

#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Forms/East/cEastSpecialBlock.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"

#include <QPainter>

namespace EastBlockTest
{
// Blocks drawn over the page's background at each scale, one picture per
// block type, behaviour and compressor model, with probes where the
// geometry and colours are given.
class EastBlockPictures : public cEastBlockWorld
{
protected:
    QImage Render(QWidget* block) const
    {
        QImage image(block->size(), QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is filled first. The render flags leave out
        // DrawWindowBackground, and this colour shows wherever the block and its children paint
        // nothing.
        image.fill(QColor(cEastComponentBlock::cBackground));
        block->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    void ReportModel(cEastComponentBlock& block, UBYTE model)
    {
        Post(block.GetCompressorTypeWatcher()->GetHandle(), cTypeWatcherObject::cTypeMethod, &model, 1);
        // Both conditions count: the number of waiting rebuilds can be 0 before the posted model
        // has arrived, and the type can be right while a rebuild still waits.
        ASSERT_TRUE(WaitUntil([&] {
            Settle();
            return block.GetCompressorType() == eCompressType(model) && block.WaitingRebuilds() == 0;
        }));
    }
    void Save(cEastComponentBlock& block, const QString& name)
    {
        EXPECT_TRUE(Gallery::Save(Render(&block), QStringLiteral("EastGallery"), name + Suffix()));
    }
    // The side-chain panel's pixel at a point of the panel in design units.
    QColor PanelPixel(cEastComponentBlock& block, int x, int y)
    {
        // The panel is fetched on each call, so no pointer is kept across a rebuild. Its point is
        // mapped to the block because the rendered image starts at the block's corner.
        cImageWidget* panel = block.GetSpecialBlock()->GetSideChainPanel();
        const QPoint at = panel->mapTo(&block, QPoint(At(x), At(y)));
        return QColor(Render(&block).pixel(at));
    }
};

TEST_P(EastBlockPictures, DynamicsBlocksByModel)
{
    Select(eChannelStripInput, 0);
    struct sCase
    {
        eSoftRotaryBlockType mType;
        std::vector<int> mModels;
        const char* mName;
    };
    // An empty model list gives one picture per behaviour, a filled one a picture per model: 4 for
    // the gates and 16 for the compressors at each scale.
    const sCase cases[] = {{eSoftRotaryBlockGate1, {}, "Gate1"},
                           {eSoftRotaryBlockGate2, {}, "Gate2"},
                           {eSoftRotaryBlockComp1, {0, 3, 5, 6}, "Comp1"},
                           {eSoftRotaryBlockComp2, {0, 3, 5, 6}, "Comp2"}};
    for (const sCase& test : cases)
        for (eSoftRotaryBlockBehaviour behaviour : {eSoftRotaryFollowSel, eSoftRotaryChannelLocked})
        {
            cEastComponentBlock* block = Make(Block(test.mType, behaviour, sChannelStripKey(eChannelStripInput, 0)));
            block->ForceControls(true);
            const QString name = QStringLiteral("EastBlock_%1_%2")
                                     .arg(QLatin1String(test.mName))
                                     .arg(behaviour == eSoftRotaryFollowSel ? "FollowSel" : "Locked");
            if (test.mModels.empty())
                Save(*block, name);
            for (int model : test.mModels)
            {
                ReportModel(*block, UBYTE(model));
                Save(*block, name + QStringLiteral("_model%1").arg(model));
            }
            // Each block takes the same place on the page, which its drivers are named after, so
            // the old one goes before the next is made.
            delete block;
            Settle();
        }
}

// The side-chain panel: its gradient at alpha 205 over the panel colour,
// about (20, 80, 95) at the top and (76, 130, 180) at the bottom; gone on
// the peak-limiter model, back on model 0.
TEST_P(EastBlockPictures, SideChainPanelGradientAndThePeakLimiter)
{
    Select(eChannelStripInput, 0);
    cEastComponentBlock* block = Make(Block(eSoftRotaryBlockComp2, eSoftRotaryFollowSel));
    block->ForceControls(true);
    ReportModel(*block, 0);
    // Column 52 runs between the source text, which ends at 52, and the graph, which starts at 53.
    // Rows 1 and 44 lie one row inside the ends of the 46-row panel.
    const QColor top = PanelPixel(*block, 52, 1);
    const QColor bottom = PanelPixel(*block, 52, 44);
    EXPECT_TRUE(ColourProbe::Near(top, QColor(20, 80, 95), 6)) << ColourProbe::Describe(top);
    EXPECT_TRUE(ColourProbe::Near(bottom, QColor(76, 130, 180), 6)) << ColourProbe::Describe(bottom);
    ReportModel(*block, 6);
    // isVisibleTo asks about the panel relative to the block, so the answer does not depend on the
    // block itself being on screen.
    EXPECT_FALSE(block->GetSpecialBlock()->GetSideChainPanel()->isVisibleTo(block));
    // A hidden widget keeps its geometry, so the same point can still be mapped and now gives the
    // block's slate.
    const QColor hidden = PanelPixel(*block, 52, 1);
    EXPECT_TRUE(ColourProbe::Near(hidden, QColor(82, 87, 92))) << ColourProbe::Describe(hidden);
    Save(*block, QStringLiteral("EastBlock_Comp2_PeakLimiterWithoutSideChain"));
    ReportModel(*block, 0);
    EXPECT_TRUE(block->GetSpecialBlock()->GetSideChainPanel()->isVisibleTo(block));
}

INSTANTIATE_TEST_SUITE_P(AtScales, EastBlockPictures, ::testing::Values(1.0, 1.5));
} // namespace EastBlockTest
