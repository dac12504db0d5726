#pragma once

// The pull-out popup in which the user keeps presets (libraries) of one kind
// of processing: it lists the factory, user and USB libraries of its type,
// recalls the selected one onto the channel selected on the surface, stores
// the channel's settings as a new user library under a name typed on the
// on-screen keyboard, and overwrites or deletes a user or USB library.
//
// It never reads or writes library data itself: the library manager client
// holds the libraries and does the stores and recalls, given the library's
// key and the names of the channel's processing blocks (from the channel
// model). The surface's library key opens and closes the popup of the form
// on screen, and its lamp follows the popup, through the library form
// intermediate.
//
// GUI thread only.

#include "TouchScreen/Forms/Library/cLibraryPopupBase.h"

class cChannel;
class cPermissionBlockingWidget;
class cSwitchWidget;

class cLibraryForm : public cLibraryPopupBase
{
    Q_OBJECT

public:
    // The help tag of every processing library popup, whatever its type.
    static constexpr char cHelpTag[] = "ProcessingLibrary";

    cLibraryForm(cFormBase* owner, const cTouchScreenServices& services, eLibraryType type);
    ~cLibraryForm() override;

    bool IsChannelValidForLibraryType(cChannel* channel) const;
    // Empty names leave their object out.
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const override;

    cSwitchWidget* GetPreampButton() const { return mPreampButton; }
    cPermissionBlockingWidget* GetRecallBlocker() const { return mRecallBlocker; }
    cChannel* GetFollowedChannel() const { return mChannel; }

public slots:
    void ChangeChannel(cChannel* Channel);

protected:
    bool MayAct() const override { return IsChannelValidForLibraryType(mChannel); }
    void ResetOwnButtons() override;

private:
    void SetRecallPermission();

    cChannel* mChannel = nullptr;
    cPermissionBlockingWidget* mRecallBlocker = nullptr;
    cSwitchWidget* mPreampButton = nullptr;
};
