/*
 * Builds insert pages on a live holder and gives them a recording set of unit forms, so a test can
 * check both the audio patch and what the page asked of its unit forms. Pages come from Make,
 * which keeps them in mForms and hands them the shared mUnits. The helpers that select, apply or
 * patch end with BuildLinks, so a test reads the state after the engine has answered. Pages have
 * to go before the holder, which mBeforeHolderGoes takes care of. A test that needs the FX rack
 * installs it before it makes pages or fetches channels and points, since that replaces the
 * holder.
 */
#pragma once

// The insert pages' world: the delay tabs' world (engine, holder, graphics at
// a scale) with recording stand-ins of the FX and dynamics forms, the pages
// made and selected, and the program's FX rack on demand.

#include "TestSupport/UIWorldHolder.h"
#include "../Delays/cDelaysFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TouchScreen/Forms/Processing/Inserts/cInsertForm.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace InsertsWorld
{
// Stand-ins of the FX and dynamics forms: plain forms, each call recorded.
class cRecordingUnitForms : public iInsertUnitForms
{
public:
    // The unit has to lie from 0 to 15, the size of mTypes. A test sets the types it needs there;
    // the others are 0.
    int UnitType(int unit) const override { return mTypes[size_t(unit)]; }
    cFormBase* CreateFXControlUnit(const QString& name, cFormBase* page, int unit) override
    {
        cFormBase* panel = Made("FX control unit " + name.toStdString() + " " + std::to_string(unit), page);
        // A front panel over the send area.
        panel->resize(page->width(), page->height() / 2);
        return panel;
    }
    void ResetControlUnit(cFormBase*) override { mCalls.push_back("reset control unit"); }
    cFormBase* CreateLibraryForm(const cTouchScreenServices&, const QString& name, cFormBase* page) override
    {
        return Made("library " + name.toStdString(), page);
    }
    void SetLibraryUnit(cFormBase*, int unit) override { mCalls.push_back("library unit " + std::to_string(unit)); }
    void SetLibraryPopupState(cFormBase*, bool open) override
    {
        mCalls.push_back(std::string("library popup ") + (open ? "open" : "closed"));
    }
    cFormBase* CreateFXInsertControlForm(const cTouchScreenServices&, const QString& name, cFormBase* page) override
    {
        return Made("insert control " + name.toStdString(), page);
    }
    void SetInsertControlUnit(cFormBase*, int unit, cChannel*) override
    {
        mCalls.push_back("insert control unit " + std::to_string(unit));
    }
    void ResetInsertControl(cFormBase*, int unit, cChannel*) override
    {
        mCalls.push_back("insert control reset " + std::to_string(unit));
    }
    // The switch is kept as a state and not as a call: reading or setting it leaves no entry in
    // mCalls, and neither does UnitType. One flag serves every form.
    bool GetPEQSwitchState(const cFormBase*) const override { return mPEQSwitch; }
    void SetPEQSwitchState(cFormBase*, bool on) override { mPEQSwitch = on; }
    cFormBase* CreatePEQPanel(const cTouchScreenServices&, const QString& name, cFormBase* page) override
    {
        return Made("peq " + name.toStdString(), page);
    }
    void SetPEQUnit(cFormBase*, int unit) override { mCalls.push_back("peq unit " + std::to_string(unit)); }
    cFormBase* CreateDynamicsInsertForm(const cTouchScreenServices&, const QString& name, cFormBase* page,
                                        cChannel::eInsertPoint, int unit, cChannel*) override
    {
        // The record holds the name and the unit; the insert point and the channel are not in it.
        return Made("dynamics " + name.toStdString() + " " + std::to_string(unit), page);
    }
    void SetDynamicsUnit(cFormBase*, int unit, cChannel*) override
    {
        mCalls.push_back("dynamics unit " + std::to_string(unit));
    }
    void SetInsertIn(cFormBase*, bool in) override { mCalls.push_back(std::string("insert in ") + (in ? "1" : "0")); }
    void SetDynamicsLibraryPanelCanShow(cFormBase*, bool canShow) override
    {
        mCalls.push_back(std::string("dynamics library ") + (canShow ? "can show" : "must hide"));
    }
    // Compares the whole text, so the unit number has to be part of it, as in "peq unit 3".
    bool Called(const std::string& call) const { return std::find(mCalls.begin(), mCalls.end(), call) != mCalls.end(); }
    // Index of the first call that begins with the text; -1 without one.
    int IndexOf(const std::string& prefix) const
    {
        // rfind with position 0 tests only the start of the text. The prefix "library unit 1" also
        // finds "library unit 12", and "library" alone finds popup calls too. Comparing two
        // indexes tells which call came first.
        for (size_t i = 0; i < mCalls.size(); ++i)
            if (mCalls[i].rfind(prefix, 0) == 0)
                return int(i);
        return -1;
    }

    std::array<int, 16> mTypes{};
    bool mPEQSwitch = false;
    // In the order of the calls, over all pages of a test, since they share one recorder.
    std::vector<std::string> mCalls;

private:
    // The page becomes the Qt parent and so deletes the form; the recorder keeps no pointer to it.
    cFormBase* Made(const std::string& call, cFormBase* page)
    {
        mCalls.push_back(call);
        auto* form = new cFormBase(page);
        // The object name equals the recorded text, so a test can find the form by the same
        // string.
        form->setObjectName(QString::fromStdString(call));
        // Drawn as a block of its own colour.
        form->setAttribute(Qt::WA_StyledBackground);
        // The hue moves on by 47 degrees with each recorded call and wraps at 360: 47 after the
        // first, 8 * 47 - 360 = 16 after the eighth. The attribute set above is needed for a plain
        // QWidget subclass to paint a style sheet background.
        form->setStyleSheet(QStringLiteral("background-color: %1;")
                                .arg(QColor::fromHsv(int(mCalls.size() * 47 % 360), 120, 200).name()));
        return form;
    }
};
} // namespace InsertsWorld

class cInsertFormFixture : public cDelaysFixture
{
protected:
    void SetUp() override
    {
        cDelaysFixture::SetUp();
        mBeforeHolderGoes = [this] { mForms.clear(); };
    }
    // The returned pointer belongs to mForms and stays valid until that is cleared; making more
    // pages does not move it.
    cInsertForm* Make(cChannel::eInsertPoint point = cChannel::INSERT_POINT_A)
    {
        mForms.emplace_back(new cInsertForm(mServices, nullptr, point, &mUnits));
        BuildLinks();
        return mForms.back().get();
    }
    void Select(eChannelStripType type, UBYTE number)
    {
        cChannel* channel = Channel(type, number);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(channel, nullptr);
        mHolder->SetCurrentlySelectedChannel(channel);
        BuildLinks();
    }
    static void Choose(cListSelectionWidget* selector, int selection)
    {
        // Sets the choice on the page and lets it react; the patch itself waits for Apply.
        cInsertForm::SetSelection(selector, selection);
        Settle();
    }
    // The model's work reaches the engine and comes back.
    void Apply(cInsertForm* form)
    {
        // Emitting the signal goes around the button, which would work even when disabled, so its
        // state is checked first.
        ASSERT_TRUE(form->mApplyButton->isEnabled());
        emit form->mApplyButton->Released();
        BuildLinks();
    }
    cAudioSendReceivePointManager* Points() const { return mHolder->GetAudioSendReceivePointManager(); }

    // A complete insert made elsewhere: left send and return on the points.
    void Patch(cChannel* channel, cAudioReceivePoint* target, cAudioSendPoint* source,
               cAudioReceivePoint* rightTarget = nullptr, cAudioSendPoint* rightSource = nullptr)
    {
        sChannelInsertTargetAndSourcePoints p;
        p.mSendTargetLeft = target;
        // A side left out gets the invalid target and the muted source, not null. Given as the
        // left side, the same two points take an insert out.
        p.mSendTargetRight = rightTarget ? rightTarget : Points()->GetInvalidTargetPoint();
        p.mReturnSourceLeft = source;
        p.mReturnSourceRight = rightSource ? rightSource : Points()->GetMutedSourcePoint();
        channel->SetInserts(p, cChannel::INSERT_POINT_A);
        BuildLinks();
    }
    cAudioReceivePoint* SkarnIn(int unit) const
    {
        // The unit number is the point index itself, unlike the FX units, where the fourth unit
        // has the points 6 and 7.
        return Points()->GetReceivePoint(eAudioTargetDynamicsUnitInput, UWORD(unit));
    }
    cAudioSendPoint* SkarnOut(int unit) const
    {
        return Points()->GetSendPoint(eAudioSourceDynamicsUnitOutput, UWORD(unit));
    }
    // 1 means the child is registered once, 0 that it is gone, and 2 that it was added twice.
    static int ChildCount(cFormBase* page, cFormBase* child)
    {
        return int(std::count(page->GetChildForms().begin(), page->GetChildForms().end(), child));
    }
    // The holder again, now with the program's FX rack on its patching model.
    void InstallFXRack()
    {
        UIWorld::DropHolder();
        Pump();
        // The model is static and has to be set before MakeHolder, so that the new holder is made
        // with it.
        cUIManagerHolder::SetUIFXModel(&cFXModel::Instance());
        mHolder = UIWorld::MakeHolder();
        mHolder->InitialEnquiryComplete("", "");
        // The services have to be pointed at the new holder before a page is made from them.
        mServices.SetUIManagerHolder(mHolder);
        BuildLinks();
        ASSERT_NE(mHolder->GetFXRack(), nullptr);
        // Replaces the hook from SetUp, so it clears the pages as well. The model is reset last,
        // after the holder that uses it is gone, so it does not reach the next test.
        mBeforeHolderGoes = [this] {
            mForms.clear();
            UIWorld::DropHolder();
            Pump();
            cUIManagerHolder::SetUIFXModel(nullptr);
        };
    }

    // Declared before mForms: members are destroyed in reverse order, so the pages go before the
    // recorder they point to.
    InsertsWorld::cRecordingUnitForms mUnits;
    std::vector<std::unique_ptr<cInsertForm>> mForms;
};
