#pragma once

// The strip screen of an IP remote controller as a network object and the
// driver that shows what it receives. cLCDScreenNetObject decodes the screen
// messages of IPCtlrLCDScreenProtocol and calls its driver, one operation per
// value in the order the message carries them; it keeps no value of its own.
// A message shorter than its record is dropped with a trace; a text ends at
// its NUL or at the payload's end, so nothing beyond the payload is read.
//
// Threads: the driver operations are called on the message-pump thread,
// under the dispatch lock, one message at a time. A driver that feeds a user
// interface hands the values over itself. The object is created and deleted
// under the message-pump lock when that happens on another thread.

#include "DedodUri/Protocol/IPCtlrLCDScreenProtocol.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetObject.h"

class cLCDScreenDriverBase;

class cLCDScreenNetObject : public cNetObject
{
public:
    // driver is borrowed and outlives the object (it owns it).
    cLCDScreenNetObject(const char* name, UWORD numberOfParameters, cLCDScreenDriverBase* driver);
    ~cLCDScreenNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    // A north (true) or south widget record.
    void WidgetMessage(const cKVNetMessage& message, bool north);

    cLCDScreenDriverBase* mDriver;
};

class cLCDScreenDriverBase : public cAudioDriver
{
public:
    // With a name and create set, the driver makes its screen object at once.
    cLCDScreenDriverBase(const char* name, bool create);
    ~cLCDScreenDriverBase() override;

    virtual void SetBorderColour(eIPCtlrLCDBacklightColours colour) = 0;
    virtual void SetMixSendColour(eIPCtlrLCDBacklightColours colour) = 0;
    virtual void SetNorthWidgetType(eLCDNorthWidgetType type) = 0;
    virtual void SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on) = 0;
    virtual void SetNorthButtonText(const char* text) = 0;
    virtual void SetNorthButtonWidgetState(bool on) = 0;
    virtual void SetNorthTextWidgetText(const char* text) = 0;
    virtual void SetMidAreaText1(const char* text) = 0;
    virtual void SetMidAreaText2(const char* text) = 0;
    virtual void SetEastWidgetType(eLCDEastWidgetType type) = 0;
    virtual void SetEastFaderWidgetValue(UBYTE value) = 0;
    virtual void SetEastMeterWidgetValue(UBYTE value) = 0;
    virtual void SetSouthWidgetType(eLCDSouthWidgetType type) = 0;
    virtual void SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on) = 0;
    virtual void SetSouthButtonText(const char* text) = 0;
    virtual void SetSouthButtonWidgetState(bool on) = 0;
    virtual void SetSouthGainWidgetValue(UBYTE value) = 0;
    virtual void SetSouthPanWidgetValue(SBYTE value) = 0;
    virtual void SetSouthTextWidgetText(const char* text) = 0;

protected:
    // Makes the screen object under name unless the driver has one already
    // (traced "Driver already has a net object"; the first one stays) or the
    // name is empty. True when an object was made.
    bool CreateNetObject(const char* name);
};
