#pragma once

// The program's one external controller manager: it lends the surface's
// TFT rotary (the encoder beside the touch screen) to one on-screen control
// at a time. Which encoder depends on the application's type: the
// processing screen's for a processing screen, the settings screen's for the
// settings, unified and desktop applications; an external screen has none
// and never attaches a control. The UI manager holder makes it first and
// hands it out; controls see it as a cExternalControllerManagerBase.
//
// GUI thread only; the links go through the system builder.

#include "Common/Qt/eAppType.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"

#include <string>

class iUIStyles;

class cExternalControllerManager : public cExternalControllerManagerBase
{
    Q_OBJECT

public:
    // The surface's object-name prefix as the surface discovery object of
    // the styles given has it ("" when there is none yet, or for this
    // program's own surface).
    cExternalControllerManager(eAppType appType, const iUIStyles& styles);
    // With the prefix given: a host name and "/" of a real surface, or "".
    // A prefix refused by the unit name rules leaves the name empty (traced).
    cExternalControllerManager(eAppType appType, const std::string& surfacePrefix);
    ~cExternalControllerManager() override;

    // Empty for an external screen or an unknown application type.
    const char* GetExternalControlNetObjectName() override { return mEncoderName.c_str(); }
    eAppType GetAppType() const { return mAppType; }

public slots:
    // Nothing while the encoder has no name (an external screen, an unknown
    // type, a prefix refused); otherwise as the base.
    void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                       cExternalControllerManagerInterface::eControlType ControlType) override;
    void DisconnectWidget(QObject* Object) override;

private:
    eAppType mAppType;
    std::string mEncoderName;
};
