#pragma once

// Base of every driver: something with a value of its own (a widget, a
// fader, an encoder, a register) that one network object, the driver's audio
// object, carries onto the network. The driver owns that object and deletes
// it in its own destructor with DestroyAudioObject.

class cNetObject;

class cAudioDriver
{
public:
    cAudioDriver() = default;
    virtual ~cAudioDriver();
    cAudioDriver(const cAudioDriver&) = delete;
    cAudioDriver& operator=(const cAudioDriver&) = delete;

    cNetObject* GetAudioObject() const { return mAudioObject; }
    // True while the driver's reads must not stop, for what a read does
    // besides reading (a signal someone listens to): an object that rests
    // between changes keeps reading then. Asked on the message pump's thread.
    virtual bool WantsEveryRead() const { return false; }
    // Wakes the object of a driver whose object rests between changes.
    void WakeAudioObject();

protected:
    // Takes ownership of the driver's object.
    void SetAudioObject(cNetObject* object) { mAudioObject = object; }
    void DestroyAudioObject();
    // The object's registered name, or null (with an error trace) when there is no object.
    const char* AudioObjectNameForLink() const;

private:
    cNetObject* mAudioObject = nullptr;
};
