#pragma once

// The listen (PAFL) buses in the patching model: one object per bus side, 64
// in all, kept by the PAFL manager. Each owns its side's send point, which
// the user may patch to outputs; the first four also own an external input
// that feeds an outside source into the bus. The objects accept every patch
// of their points; their validity follows the mixer configuration's PAFL bus
// count (an invalid object keeps its points and its patch, the screens only
// hide it).
//
// Threads: built, configured and read on the GUI thread; the point manager
// reports changes on the GUI thread.

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class cAudioSendReceivePointManager;

class cPAFLObject : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(QString ShortName READ GetShortName CONSTANT)
    Q_PROPERTY(bool Stereo READ IsStereo CONSTANT)
    Q_PROPERTY(bool LeftHandSide READ IsLeftHandSide CONSTANT)
    Q_PROPERTY(QColor Colour READ GetColour CONSTANT)
    Q_PROPERTY(bool IsValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool HasExtInputAssigned READ HasExtInputAssigned NOTIFY HasExtInputAssignedChanged)
    Q_PROPERTY(bool IsAssignedToOutput READ IsAssignedToOutput NOTIFY IsAssignedToOutputChanged)

public:
    static constexpr int cNumberOfObjects = 64;
    // Objects below this own an external input.
    static constexpr int cNumberOfExternalInputs = 4;
    // The LCD colour the buses show in.
    static constexpr UBYTE cLCDColour = 1;

    cPAFLObject(QObject* parent, unsigned char index, cAudioSendReceivePointManager* manager,
                const sMixerConfigurationSettings& configuration);

    void ClaimParentage();
    // Recomputes validity from configuration and reports it, changed or not.
    void AssignIsValid(const sMixerConfigurationSettings& configuration);

    unsigned char GetIndex() const { return mIndex; }
    QString GetName() const { return mName; }
    QString GetShortName() const { return mShortName; }
    bool IsStereo() const { return true; }
    bool IsLeftHandSide() const { return mIndex % 2 == 0; }
    QColor GetColour() const { return mColour; }
    bool IsValid() const { return mValid; }

    // What feeds the external input; the muted source for an object without
    // one (traced).
    cAudioSendPoint* GetExtInputSendPoint() const;
    bool HasExtInputAssigned() const;
    // What the bus side feeds (the invalid target alone when nothing).
    QList<cAudioReceivePoint*> GetOutputReceivePoints() const;
    bool IsAssignedToOutput() const;

    // A PAFL bus takes every patch: no tasks on either side.
    QList<sASRPMTask> PAFLInputValidation() const { return {}; }
    QList<sASRPMTask> PAFLOutputValidation() const { return {}; }

    void ValidateReceivePointChanges() override;
    void ValidateSendPointChanges() override;
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;

signals:
    void ReceivePointUpdated(cPAFLObject* object);
    void SendPointUpdated(cPAFLObject* object);
    void IsValidChanged(bool valid);
    void HasExtInputAssignedChanged(bool assigned);
    void IsAssignedToOutputChanged(bool assigned);

private:
    void SetupAttributes(const sMixerConfigurationSettings& configuration);

    unsigned char mIndex;
    cAudioSendReceivePointManager* mManager;
    QString mName;
    QString mShortName;
    QColor mColour;
    bool mValid = false;
};

// The 64 PAFL objects, children of the manager.
class cPAFLManager : public QObject
{
    Q_OBJECT
public:
    cPAFLManager(cAudioSendReceivePointManager* manager, const sMixerConfigurationSettings& configuration);

    // Null for an index beyond the objects.
    cPAFLObject* GetPAFLObject(unsigned char index) const;
    int GetNumberOfPAFLObjects() const { return mObjects.size(); }
    // Every object's validity again, in index order.
    void NewMixerConfiguration(const sMixerConfigurationSettings& configuration);

private:
    QList<cPAFLObject*> mObjects;
};
