// The FX unit page on the channel model's FX sends and returns, its panels
// and library from a recording stand-in of the FX forms: panels built on
// need and kept, a new effect type dropping a hidden panel, resetting or
// rebuilding the shown one when the builder is idle, and the library closed
// on a tab change.

#include "../Delays/cDelaysFixture.h"

#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TouchScreen/Forms/Processing/FXUnit/cFXUnitForm.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QPointer>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
class cRecordingFXPages : public iFXUnitPages
{
public:
    int UnitType(int unit) const override { return mTypes[size_t(unit)]; }
    cFormBase* CreateFXControlUnit(const QString& name, cFormBase* page, int unit) override
    {
        mCalls.push_back("create " + name.toStdString() + " " + std::to_string(unit));
        auto* panel = new cFormBase(page);
        panel->resize(700, 300);
        return panel;
    }
    void ResetControlUnit(cFormBase*) override { mCalls.push_back("reset"); }
    cFormBase* CreateLibraryForm(const cTouchScreenServices&, const QString& name, cFormBase* page) override
    {
        mCalls.push_back("library " + name.toStdString());
        return new cFormBase(page);
    }
    void SetLibraryUnit(cFormBase*, int unit) override { mCalls.push_back("library unit " + std::to_string(unit)); }
    void SetLibraryPopupState(cFormBase*, bool open) override
    {
        mCalls.push_back(std::string("library popup ") + (open ? "open" : "closed"));
    }
    void ChangeType(int unit, int type)
    {
        mTypes[size_t(unit)] = type;
        emit IFXDSPProgTypeChanged(unit);
    }
    std::array<int, 16> mTypes{};
    std::vector<std::string> mCalls;
};

class FXUnitForm : public cDelaysFixture
{
protected:
    void SetUp() override
    {
        cDelaysFixture::SetUp();
        mBeforeHolderGoes = [this] {
            mForm.reset();
            mTabs.reset();
        };
        mTabs = std::make_unique<cTabWidget>(nullptr);
    }
    cFXUnitForm* Make()
    {
        mForm.reset(new cFXUnitForm(mServices, mTabs.get(), &mPages));
        Settle();
        return mForm.get();
    }
    cChannel* FirstOf(eChannelStripType type, int unit)
    {
        for (int n = 0; n < 16; ++n)
            if (cChannel* channel = Channel(type, UBYTE(n)))
                if (channel->GetFXUnitNumber() == unit)
                    return channel;
        return nullptr;
    }

    cRecordingFXPages mPages;
    std::unique_ptr<cTabWidget> mTabs;
    std::unique_ptr<cFXUnitForm> mForm;
};

// The cases of FXUnitForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class FXUnitFormBehaviour : public FXUnitForm
{
};

TEST_P(FXUnitForm, PanelsAreBuiltOnNeedAndKept)
{
    cFXUnitForm* form = Make();
    EXPECT_EQ(form->objectName(), QStringLiteral("FXUnitForm"));
    EXPECT_EQ(form->size(), QSize(int(std::lround(790 * Scale())), int(std::lround(560 * Scale()))));
    ASSERT_NE(form->GetLibraryForm(), nullptr);
    EXPECT_EQ(form->GetLibraryForm()->geometry(),
              QRect(int(std::lround(10 * Scale())), int(std::lround(388 * Scale())), int(std::lround(130 * Scale())),
                    int(std::lround(162 * Scale()))));
    ASSERT_NE(form->GetFrontPanel(0), nullptr);
    EXPECT_EQ(form->GetFrontPanel(0)->pos(), QPoint(0, int(std::lround(110 * Scale()))));

    cChannel* returnOf1 = FirstOf(eChannelStripFXReturn, 1);
    ASSERT_NE(returnOf1, nullptr);
    mHolder->SetCurrentlySelectedChannel(returnOf1);
    Settle();
    EXPECT_EQ(form->GetCurrentFXUnit(), 1);
    ASSERT_NE(form->GetFrontPanel(1), nullptr);
    EXPECT_EQ(form->GetActiveChildForm(), form->GetFrontPanel(1));
    EXPECT_EQ(mPages.mCalls.back(), "library unit 1");

    // Back to unit 0: its panel kept, not built again; unit 1's hidden.
    cChannel* send0 = FirstOf(eChannelStripMonoFXSend, 0);
    ASSERT_NE(send0, nullptr);
    const QPointer<cFormBase> first = form->GetFrontPanel(0);
    mHolder->SetCurrentlySelectedChannel(send0);
    Settle();
    EXPECT_EQ(form->GetFrontPanel(0), first.data());
    EXPECT_TRUE(form->GetFrontPanel(1)->isHidden());
    EXPECT_EQ(std::count(mPages.mCalls.begin(), mPages.mCalls.end(), "create FXUnitForm 0"), 1);

    // An input leaves the page on its unit.
    mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripInput, 0));
    Settle();
    EXPECT_EQ(form->GetCurrentFXUnit(), 0);

    // A tab change closes the library.
    emit mTabs->TabChanged(2);
    EXPECT_EQ(mPages.mCalls.back(), "library popup closed");
}

// Leaving the tab hides its preset library with it, beside the unit's panel
// that is its active child.
TEST_P(FXUnitFormBehaviour, HidingTheTabHidesItsLibrary)
{
    cFXUnitForm* form = Make();
    form->AboutToShowForm();
    cChannel* returnOf1 = FirstOf(eChannelStripFXReturn, 1);
    ASSERT_NE(returnOf1, nullptr);
    mHolder->SetCurrentlySelectedChannel(returnOf1);
    Settle();
    ASSERT_EQ(form->GetActiveChildForm(), form->GetFrontPanel(1));
    cFormBase* library = form->GetLibraryForm();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(library->IsFormShown());
    form->AboutToHideForm();
    EXPECT_FALSE(library->IsFormShown());
}

TEST_P(FXUnitFormBehaviour, ANewEffectTypeDropsResetsOrRebuildsThePanel)
{
    cFXUnitForm* form = Make();
    mHolder->SetCurrentlySelectedChannel(FirstOf(eChannelStripFXReturn, 1));
    Settle();
    form->show();
    form->AboutToShowForm();
    Settle();
    // Unit 0's panel is hidden: a new type drops it.
    const QPointer<cFormBase> hidden = form->GetFrontPanel(0);
    mPages.ChangeType(0, 7);
    Settle();
    EXPECT_TRUE(hidden.isNull());
    EXPECT_EQ(form->GetFrontPanel(0), nullptr);

    // The shown panel: the same type only resets it.
    const QPointer<cFormBase> shown = form->GetFrontPanel(1);
    mPages.ChangeType(1, 0);
    Settle();
    EXPECT_EQ(form->GetFrontPanel(1), shown.data());
    EXPECT_EQ(mPages.mCalls.back(), "reset");

    // Another type rebuilds it in place, once the builder is idle.
    sParameterLinkingCommand link;
    std::strcpy(link.mSourcePath, "127.0.0.1/Never Registered Object");
    std::strcpy(link.mDestinationPath, "FXUnitForm");
    {
        cSyscallPollLocker lock;
        gSystemBuilder->AddLinkCommandToList(link, false);
    }
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    mPages.ChangeType(1, 9);
    Settle();
    EXPECT_EQ(form->GetFrontPanel(1), shown.data()) << "not while the builder is busy";
    {
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return shown.isNull();
    }));
    ASSERT_NE(form->GetFrontPanel(1), nullptr);
    EXPECT_FALSE(form->GetFrontPanel(1)->isHidden());
    EXPECT_EQ(form->GetActiveChildForm(), form->GetFrontPanel(1));
}

INSTANTIATE_TEST_SUITE_P(Scales, FXUnitForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, FXUnitFormBehaviour, ::testing::Values(1.0));
} // namespace
