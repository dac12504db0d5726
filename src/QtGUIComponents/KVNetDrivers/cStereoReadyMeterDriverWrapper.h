#pragma once

// The driver wrapper of a meter that may be mono or stereo: one display
// driver per meter of the container, named after the given name with
// "L-M Ch" and "R Ch", the right one made with the container's right meter,
// the first time the container goes stereo; a right link asked for before
// is made then. A change between mono and stereo removes both links
// unless the last Link asked to keep them; the owner links again. GUI
// thread.

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDisplayDriver.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"

#include <QObject>

#include <optional>
#include <string>

class cMeterWidget;
class cStereoReadyMeterContainer;

class cStereoReadyMeterDriverWrapper : public QObject, public iStereoReadyMeterDriverWrapper
{
    Q_OBJECT

public:
    cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer* container, const char* name);
    ~cStereoReadyMeterDriverWrapper() override;

    bool IsStereo() const override { return mStereo; }
    // Links the left meter, and the right one when right names an object;
    // linking (remove 0) first removes both meters' links.
    void Link(const ParameterLink::sAddress& left, const ParameterLink::sAddress& right, UBYTE remove,
              bool keepLinks) override;
    void LinkLeft(const ParameterLink::sAddress& source, UBYTE remove);
    void LinkRight(const ParameterLink::sAddress& source, UBYTE remove);
    void UnlinkMeters();
    void SetStereo(bool stereo);
    const char* GetLeftAudioObjectName() const;

    bool IsLeftLinked() const { return mLeft.mLinked; }
    bool IsRightLinked() const { return mRight.mLinked || mPendingRight.has_value(); }
    cMeterWidgetDisplayDriver* GetLeftDriver() const { return mLeft.mDriver; }
    cMeterWidgetDisplayDriver* GetRightDriver() const { return mRight.mDriver; }

private slots:
    void MeterWidgetAboutToBeDeleted();
    void MakeRightDriver();

private:
    void MakeDriver(sMeterLink& link, cMeterWidget* meter, const char* suffix);
    void LinkOne(sMeterLink& link, const ParameterLink::sAddress& source, UBYTE remove);

    cStereoReadyMeterContainer* mContainer;
    std::string mBaseName;
    sMeterLink mLeft;
    sMeterLink mRight;
    std::optional<ParameterLink::sAddress> mPendingRight;
    bool mStereo;
    bool mKeepLinks = false;
};
