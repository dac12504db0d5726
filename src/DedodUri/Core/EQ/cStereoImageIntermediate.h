#pragma once

// Front end of a stereo input pair's stereo image ("Stereo Image Input
// Channel %02d - Intermediate", numbered by the pair's left channel): one
// width and one mode for clients, kept in step on both channels' audio
// objects with the left one leading. A right object that drifts from the
// front end's values is put back at once.
//
// Its parameters: 4097 width and 4098 mode (clients), 4099 width and 4100
// mode (the left object's), 4101 width and 4102 mode (the right object's).

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"
#include "KVNet/Core/cNetObject.h"

class cStereoImageIntermediate : public cNetObject, public iAudioCorePart
{
public:
    enum eParameter : UWORD
    {
        P_WIDTH = ParameterFamily::Base(StereoImageProtocol::Intermediate::eWidth),
        P_MODE = ParameterFamily::Base(StereoImageProtocol::Intermediate::eMode),
        P_LEFT_WIDTH = ParameterFamily::Base(StereoImageProtocol::Intermediate::eLeftWidth),
        P_LEFT_MODE = ParameterFamily::Base(StereoImageProtocol::Intermediate::eLeftMode),
        P_RIGHT_WIDTH = ParameterFamily::Base(StereoImageProtocol::Intermediate::eRightWidth),
        P_RIGHT_MODE = ParameterFamily::Base(StereoImageProtocol::Intermediate::eRightMode),
    };
    static constexpr UWORD cNumberOfParameters = StereoImageProtocol::Intermediate::cNumberOfParameters;

    // leftInput: the 0-based number of the pair's left channel.
    cStereoImageIntermediate(const char* name, UBYTE leftInput);
    ~cStereoImageIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetLeftInput() const { return mLeftInput; }
    UWORD GetWidth() const { return mWidth; }
    UBYTE GetMode() const { return mMode; }

private:
    // Informs every subscriber of a parameter of a value, or of the stored width or mode.
    void Inform(UWORD method, UWORD value, UWORD length);
    void InformWidth(UWORD method);
    void InformMode(UWORD method);

    UBYTE mLeftInput;
    UWORD mWidth = 100;
    UBYTE mMode = 0;
};
