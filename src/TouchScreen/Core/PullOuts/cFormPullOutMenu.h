#pragma once

// A pull-out menu of one form: it slides out of the form's edge on the
// form's local layer 3 and, when blocking, dims the rest of the form behind
// it and closes on a press there. The library popups derive from it.

#include "TouchScreen/Core/PullOuts/cPopupMenuBase.h"

#include <QPointer>

class cFormBase;

class cFormPullOutMenu : public cPopupMenuBase
{
    Q_OBJECT

public:
    cFormPullOutMenu(cFormBase* form, PulloutSide side, bool blocking);

    cFormBase* GetForm() const { return mForm; }

protected:
    void AddToLayer() override;
    void RemoveFromLayer() override;

private:
    QPointer<cFormBase> mForm;
    // The frame in the form, from SetMenuContainer: the layer moves the popup.
    QRect mFrameInForm;
    bool mOnLayer = false;
};
