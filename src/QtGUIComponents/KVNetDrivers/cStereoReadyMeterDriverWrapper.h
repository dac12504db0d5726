#pragma once

// The driver wrapper of a meter that may be mono or stereo: one display
// driver per meter of the container, named after the given name with
// "L-M Ch" and "R Ch". A change between mono and stereo removes both links
// unless the last Link asked to keep them; the owner links again. GUI
// thread.

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDisplayDriver.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"

#include <QObject>

class cStereoReadyMeterContainer;

class cStereoReadyMeterDriverWrapper : public QObject, public iStereoReadyMeterDriverWrapper
{
    Q_OBJECT

public:
    cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer* container, const char* name);
    ~cStereoReadyMeterDriverWrapper() override;

    bool IsStereo() const override { return mStereo; }
    // Links the left meter, and the right one when rightMethod is not 0;
    // linking (remove 0) first removes both meters' links.
    void Link(const char* name, UWORD leftMethod, UWORD rightMethod, UBYTE remove, bool keepLinks) override;
    void LinkLeft(const char* name, UWORD method, UBYTE remove);
    void LinkRight(const char* name, UWORD method, UBYTE remove);
    void UnlinkMeters();
    void SetStereo(bool stereo);
    const char* GetLeftAudioObjectName() const;

    bool IsLeftLinked() const { return mLeft.mLinked; }
    bool IsRightLinked() const { return mRight.mLinked; }
    cMeterWidgetDisplayDriver* GetLeftDriver() const { return mLeft.mDriver; }
    cMeterWidgetDisplayDriver* GetRightDriver() const { return mRight.mDriver; }

private slots:
    void MeterWidgetAboutToBeDeleted();

private:
    void LinkOne(sMeterLink& link, const char* name, UWORD method, UBYTE remove);

    cStereoReadyMeterContainer* mContainer;
    sMeterLink mLeft;
    sMeterLink mRight;
    bool mStereo;
    bool mKeepLinks = false;
};
