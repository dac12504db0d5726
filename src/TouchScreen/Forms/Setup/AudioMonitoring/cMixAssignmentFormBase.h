#pragma once

// What the talkback and signal generator assignment forms share: one grid of
// assignment tiles, a tile per mix of the current configuration of the aux,
// matrix, group and main kinds, each switching the engine's "Channel Mapper"
// parameter base + (the mix number); a main that is off asks for
// confirmation first. The form covers itself while the user lacks the
// "Audio Settings" right and during scene preview. GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QList>
#include <QString>

class cChannelStripAssignContainerWidget;
class cPermissionBlockingWidget;
class cScenePreviewBlockingWidget;
class iUIChannels;

class cMixAssignmentFormBase : public cFormBase
{
    Q_OBJECT

public:
    // The design size of the form.
    static constexpr int cDesignWidth = 770;
    static constexpr int cDesignHeight = 500;

    ~cMixAssignmentFormBase() override;

    // Aux, matrix and group kinds, mono then stereo, then the mains.
    static QList<eChannelStripType> ShownStripTypes();

    cChannelStripAssignContainerWidget* GetAssignContainer() const { return mAssignContainer; }
    cPermissionBlockingWidget* GetPermissionOverlay() const { return mPermissionBlockingWidget; }
    cScenePreviewBlockingWidget* GetScenePreviewOverlay() const { return mScenePreviewBlockingWidget; }
    cPopupMessage* GetMainsWarningPopup() const { return mMainsWarningPopup; }
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

signals:
    void MainsChannelSelectConfirmSignal(UBYTE State);

public slots:
    virtual void MainsChannelSelectedSlot();

protected:
    // channels: the channels the grid shows (null: none).
    cMixAssignmentFormBase(iUIChannels* channels, QWidget* parent, const char* objectName, const char* helpTag);
    // Builds the grid with the switch name prefix and the parameter base of
    // "Channel Mapper" behind the engine's prefix, and the two overlays,
    // which show their own popups when overlaysShowPopups.
    void CreateUI(const QString& switchNamePrefix, UWORD parameterBase, bool overlaysShowPopups);
    // The Yes/No question of the mains; local: on the form's own layer.
    void CreatePopupWarning(const QString& text, bool local);
    void paintEvent(QPaintEvent* event) override;

    iUIChannels* mChannels;
    cChannelStripAssignContainerWidget* mAssignContainer = nullptr;
    cPopupMessage* mMainsWarningPopup = nullptr;
    cPermissionBlockingWidget* mPermissionBlockingWidget = nullptr;
    cScenePreviewBlockingWidget* mScenePreviewBlockingWidget = nullptr;
};
