#pragma once

// The FX rack page on the FX panels' world (holder, rack, patching model,
// configuration, permissions), with stand-ins of the FX forms it shows that
// record what the page asks of them, and the patch changes the tests make.

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/FXForm/FXRackForms.h"
#include "TouchScreen/Forms/FXForm/cFXForm.h"

#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace FXFormTest
{
// One unit's inserted-FX form: a plain form that records the calls.
class cInsertFormStandIn : public iFXRackInsertForm
{
public:
    explicit cInsertFormStandIn(cFormBase* page, std::function<void()> peqPressed)
        : mForm(new cFormBase(page))
        , mPEQPressed(std::move(peqPressed))
    {
        QObject::connect(mForm, &cFormBase::AboutToShowFormSignal, &mListening, [this] { ++mShown; });
    }
    cFormBase* Form() override { return mForm; }
    void CreateComponents(const char* name) override
    {
        mName = name;
        mSwitch = "FX Insert Control " + mName + " In";
        mSecondSwitch = "FX Insert Control " + mName + " In 2";
    }
    void SetFXUnit(cFXUnit* unit) override { mUnit = unit; }
    void Reset(cFXUnit*) override { ++mResets; }
    void ResetSendPointMeters(bool) override {}
    void LinkSendPointMeters(cFXUnit*, bool) override {}
    void ResetReceivePointMeters(bool) override {}
    void LinkReceivePointMeters(cFXUnit*, bool) override {}
    void CreateStaticAssignments(const char* manager, const char* peq, UBYTE) override
    {
        mManager = manager;
        mPEQ = peq;
    }
    sParameterLinkingCommand CreateInsertLinkingCommand(const char* insert) override
    {
        return CreateLinkingCommand(insert, 4097, mSwitch.c_str(), 4096, true, 0, 1);
    }
    sParameterLinkingCommand CreateInsertSecondLinkingCommand(const char* insert) override
    {
        return CreateLinkingCommand(insert, 4097, mSecondSwitch.c_str(), 4096, true, 0, 1);
    }
    UBYTE GetPEQSwitchState() override { return mPEQState; }
    void SetPEQSwitchState(UBYTE state) override { mPEQState = state; }
    void PressPEQ(UBYTE state)
    {
        mPEQState = state;
        mPEQPressed();
    }

    cFormBase* mForm;
    std::function<void()> mPEQPressed;
    std::string mName, mSwitch, mSecondSwitch, mManager, mPEQ;
    cFXUnit* mUnit = nullptr;
    int mResets = 0;
    int mShown = 0;
    UBYTE mPEQState = 0;
    QObject mListening; // goes first, with the connection to the form its page owns
};

class cPEQPopupStandIn : public iFXRackPEQPopup
{
public:
    explicit cPEQPopupStandIn(cFormBase* page)
        : mWidget(new QWidget(page))
    {
    }
    QWidget* Widget() override { return mWidget; }
    void Show() override { mWidget->show(); }
    void Hide() override { mWidget->hide(); }
    QWidget* mWidget;
};

class cFormsStandIn : public iFXRackForms
{
public:
    cFormBase* CreateLibraryForm(const cTouchScreenServices&, const char*, int width, int height, cFormBase* page,
                                 std::function<void()> resized) override
    {
        mLibrary = new cFormBase(page);
        mLibrary->resize(width, height);
        mResized = std::move(resized);
        return mLibrary;
    }
    void SetLibraryUnit(cFormBase*, UBYTE unit) override { mLibraryUnits.push_back(unit); }
    void SetLibraryPopupState(cFormBase*, bool open) override { mPopupStates.push_back(open); }
    std::unique_ptr<iFXRackInsertForm> CreateInsertForm(const cTouchScreenServices&, cFormBase* page,
                                                        std::function<void()> peqPressed) override
    {
        auto form = std::make_unique<cInsertFormStandIn>(page, std::move(peqPressed));
        mInsertForms.push_back(form.get());
        return form;
    }
    std::unique_ptr<iFXRackPEQPopup> CreatePEQPopup(const cTouchScreenServices&, cFormBase* page, UBYTE) override
    {
        auto popup = std::make_unique<cPEQPopupStandIn>(page);
        mPopups.push_back(popup.get());
        return popup;
    }

    cFormBase* mLibrary = nullptr;
    std::function<void()> mResized;
    std::vector<int> mLibraryUnits;
    std::vector<bool> mPopupStates;
    std::vector<cInsertFormStandIn*> mInsertForms;
    std::vector<cPEQPopupStandIn*> mPopups;
};
} // namespace FXFormTest

class cFXFormFixture : public cFXPanelWorldFixture
{
protected:
    void TearDown() override
    {
        DeletePage();
        cFXPanelWorldFixture::TearDown();
    }
    // forms: the maker the page takes its FX forms from; null: the stand-ins.
    cFXForm* BuildPage(iFXRackForms* forms = nullptr)
    {
        DeletePage();
        mPage = new cFXForm(PageServices(), nullptr, forms ? forms : &mForms);
        cUIServices::Attach(mPage, &mServices);
        Settle();
        return mPage;
    }
    // What a page is made with: the world's holder.
    const cTouchScreenServices& PageServices()
    {
        mPageServices.SetUIManagerHolder(mHolder);
        return mPageServices;
    }
    void DeletePage()
    {
        delete mPage;
        mPage = nullptr;
        Settle();
    }
    // The page as the touch screen shows it: over the screen's background
    // picture, which the page's own transparent ground lets through.
    QImage OnScreen() const
    {
        QImage picture(mPage->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.drawPixmap(picture.rect(), QPixmap(BACKGROUND_IMAGE));
        mPage->render(&painter);
        return picture;
    }
    FXFormTest::cInsertFormStandIn* InsertForm(int unit) const
    {
        return static_cast<FXFormTest::cInsertFormStandIn*>(mPage->GetInsertForm(unit));
    }
    // The unit's first output to this target alone.
    void PatchOutput(cFXUnit* unit, cAudioReceivePoint* target)
    {
        Points()->PerformTasks({{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, target, unit->GetAudioSendPoint(0)}});
        for (int i = 0; i < 2; ++i)
        {
            Pump();
            Settle();
        }
    }
    // Both inputs and outputs free, an insert taken out as the patching model does it.
    void Unpatch(cFXUnit* unit)
    {
        Points()->PerformTasks(unit->CreateFullyUnassignTasks());
        for (int i = 0; i < 2; ++i)
        {
            Pump();
            Settle();
        }
    }
    cAudioReceivePoint* Target(eAudioTargetType type, UWORD number) const
    {
        return Points()->GetReceivePoint(type, number);
    }

    FXFormTest::cFormsStandIn mForms;
    cFXForm* mPage = nullptr;
    cTouchScreenServices mPageServices;
};
