#pragma once

// What most menu handlers are: one screen's top form, made by its name,
// in a holder of the screen's design size (scaled) named after the screen,
// built with the handler or on first demand and kept for the handler's
// life. A handler passes its form the sub-screens the window routes to it.
// GUI thread.

#include "TouchScreen/Core/Dialog/MenuHandlerKinds.h"
#include "TouchScreen/Core/TouchScreenStates.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include <QSize>
#include <QVariantHash>

#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QQmlComponent;
QT_END_NAMESPACE

class cTouchScreenForms;

class cScreenMenuHandler : public cMenuHandlerBase, public iDialogMenuHandler
{
public:
    // The screen a handler shows.
    struct sScreen
    {
        const char* mForm;
        QVariantHash mArguments;
        QSize mDesignSize;
        const char* mHolder;
    };
    enum eBuild
    {
        BUILD_WITH_HANDLER,
        BUILD_ON_DEMAND
    };

    ~cScreenMenuHandler() override;

    // Builds form and holder on the first call (the holder alone when the
    // form was built ahead).
    cFormHolder* GetCurrentForm() override;
    // Built ahead, the QML pages the form's area names for it are compiled
    // first, off the GUI thread (the steps build nothing until they are),
    // then the form is made as always.
    bool BuildAheadStep() override;
    void ResetStateToDefault() override {}

    // Null before the form is built, or when no area gave it.
    cFormBase* GetForm() const { return mForm; }

protected:
    // forms: borrowed, may be null (no form is made).
    cScreenMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms,
                       sScreen screen, eBuild build);

    // Builds the form first when there is none, then passes the state on.
    void SetScreenState(eScreenState state) override;
    // Whether a holder was built, whatever the form.
    bool IsBuilt() const { return mCurrentFormHolder != nullptr; }
    void Build();
    // Called once the holder is the current one, its form in it at the
    // holder's size (not for a build in the handler's construction, which
    // runs before the derived handler exists).
    virtual void Built() {}

private:
    const cTouchScreenForms* mForms;
    sScreen mScreen;
    // The screen's design size, scaled.
    QSize HolderSize() const;
    // A holder of that size with the form made in it.
    cFormHolder* MakeHolderWithForm(bool adopt = true);
    // Whether the form's pages are still compiling; the first call sets
    // them compiling.
    bool PagesCompiling();

    // Owned by the holder.
    cFormBase* mForm = nullptr;
    // Built ahead, owned by the handler until the last step makes it the
    // current holder.
    cFormHolder* mHolderAhead = nullptr;
    // The pages compiling ahead: kept until the form is made, so that the
    // engine keeps what was compiled for the form's views to take.
    std::vector<std::unique_ptr<QQmlComponent>> mPagesAhead;
    bool mPagesAsked = false;
};
