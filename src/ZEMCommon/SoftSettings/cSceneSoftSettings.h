#pragma once

// The settings of the scene keys: recall one scene, go (and step on), and
// the scene controls (store, new, update, next, previous).

#include "ZEMCommon/SoftSettings/cSoftSetting.h"

// What a scene-control key does.
enum eSceneControlMode : int
{
    eSceneControlStore = 0,
    eSceneControlNew = 1,
    eSceneControlUpdate = 2,
    eSceneControlNext = 3,
    eSceneControlPrevious = 4,
};

// Function 13: scenes 0 to 499.
class cSceneRecallSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE cVersion = 1;
    static constexpr UWORD cNumberOfScenes = 500;

    cSceneRecallSoftSetting(UWORD scene, eRGBLEDColours colour);
    cSceneRecallSoftSetting(const cSceneRecallSoftSetting& other);

    cSoftSetting* CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

    UWORD GetSceneNumber() const { return mSceneNumber; }

protected:
    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    void CheckScene() const;

    UWORD mSceneNumber;
};

// Function 16.
class cSceneGoSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE cVersion = 1;

    // autoIncrement: go, then step to the next scene.
    cSceneGoSoftSetting(bool autoIncrement, eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

    bool GetAutoIncrement() const { return mAutoIncrement; }

protected:
    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    bool mAutoIncrement;
};

// Function 17. Version 1 of the message form numbered only next (0) and
// previous (1).
class cSceneControlSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE cVersion = 2;

    cSceneControlSoftSetting(eSceneControlMode mode, eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

    eSceneControlMode GetMode() const { return mMode; }

protected:
    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    eSceneControlMode mMode;
};
