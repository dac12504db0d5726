/*
 * Ties an LED driver to its network object from construction to destruction.
 */
#include "KVNet/Controls/cLEDBaseDriver.h"

#include "KVNet/Controls/cLEDObject.h"

cLEDBaseDriver::cLEDBaseDriver(const char* name)
{
    SetAudioObject(new cLEDObject(name ? name : "", this));
}

cLEDBaseDriver::~cLEDBaseDriver()
{
    DestroyAudioObject();
}
