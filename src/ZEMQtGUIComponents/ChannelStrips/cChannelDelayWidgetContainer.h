#pragma once

// The delays of every channel of some strip types at once: a vertically
// flickable grid of delay tiles, the body of the delay tabs. It follows the
// selected channel (scrolls its tile into view and hands its value box to
// the surface's rotary), keeps the display unit and air temperature across
// rebuilds, and is covered by a permission overlay for a user without the
// delay permission of its first type. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

class cChannel;
class cChannelDelayWidget;
class cFlickableScrollArea;
class cExternalControllerManager;
class cFormBase;
class cPermissionBlockingWidget;
class cUIUserProfileManager;
class iUIChannels;
class iUIUserProfiles;
enum eUserPermissions : int;

// What the list uses of the user interface, each read when it is used: the
// channels listed and the selection followed, the profiles whose delay
// permission it asks, and the surface's controls the tiles are lent to.
// Any may be missing or give null: then no tiles, no permission, no
// surface control.
struct sChannelDelayListServices
{
    iUIChannels* mChannels = nullptr;
    iUIUserProfiles* mProfiles = nullptr;
    std::function<cExternalControllerManager*()> mControllers;
};

class cChannelDelayWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    // Columns 0 is refused with a trace: the grid stays empty.
    cChannelDelayWidgetContainer(QRect Geometry, QList<eChannelStripType> Types, QSize EditorSize, UBYTE Columns,
                                 sChannelDelayListServices Services, cFormBase* Form);
    ~cChannelDelayWidgetContainer() override;

    void CurrentlyShowing(bool Showing);
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);
    // By the first type: inputs and groups 14, auxes, mains and matrices 21,
    // any other (or none) one past the last permission, which nobody holds.
    eUserPermissions GetUserPermission() const;
    bool SelectedChannelIsValid(cChannel* Channel) const;

    void CreateUI();
    void ScrollToChannel();
    void ConnectUnitField();

    cFlickableScrollArea* GetScrollArea() const { return mScrollArea; }
    const QList<cChannelDelayWidget*>& GetDelayWidgets() const { return mDelayWidgets; }
    cChannel* GetSelectedChannel() const { return mSelectedChannel; }
    cPermissionBlockingWidget* GetPermissionOverlay() const { return mPermissionOverlay; }
    int GetHorizontalSpacing() const;
    UBYTE GetDelayUnits() const { return mDelayUnits; }
    float GetTemperature() const { return mTemperature; }

public slots:
    void ConfigurationChanged();
    void ChangeChannel(cChannel* Channel);
    void PermissionChanged();
    void PermissionBlocked();

private:
    cChannelDelayWidget* SelectedTile() const;

    cUIUserProfileManager* Profiles() const;
    cChannel* CurrentChannel() const;

    sChannelDelayListServices mServices;
    cFormBase* mParentForm;
    cFlickableScrollArea* mScrollArea = nullptr;
    QList<cChannelDelayWidget*> mDelayWidgets;
    QList<cChannel*> mChannels;
    UBYTE mColumns;
    QSize mWidgetSize;
    QList<eChannelStripType> mChannelStripTypes;
    QWidget* mContentWidget = nullptr;
    cChannel* mSelectedChannel = nullptr;
    bool mCurrentlyShowing = true;
    UBYTE mHorizontalSpacing;
    UBYTE mVerticalSpacing;
    UBYTE mDelayUnits = 0;
    float mTemperature = 0.0f;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
};
