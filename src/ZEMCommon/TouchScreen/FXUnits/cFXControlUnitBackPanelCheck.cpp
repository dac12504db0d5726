// The back panel's change check: the proposal against the present patch,
// the crosses, Apply and Cancel, the descriptions and the name-change
// registrations.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBackPanelBase.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXBackPanelSupport.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitRouting.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace FXBackPanelCheck
{
// The text is looked up on each call under the panel's class name as translation context, so
// changing that string would lose the existing translations.
QString Unavailable()
{
    return QCoreApplication::translate("cFXControlUnitBackPanelBase", "Unavailable");
}

sChannelStripKey Key(sAudioSource source)
{
    return cProjectUIUtility::GetChannelStripKeyForAudioSource(source);
}

// The distinct keys of channels among these: an unpatched side's key names
// no channel, so there are no names to listen to.
QList<sChannelStripKey> Distinct(std::initializer_list<sChannelStripKey> keys)
{
    // The linear search is enough because UpdateChannelStripKeys passes just three keys. Dropping
    // repeats matters when a mono source gives the left and right side the same key: the panel
    // then registers once for it and later stops once.
    QList<sChannelStripKey> distinct;
    for (const sChannelStripKey& key : keys)
        if (key.mType != eChannelStripNone && !distinct.contains(key))
            distinct.append(key);
    return distinct;
}
} // namespace FXBackPanelCheck

// The patch is judged by how the two inputs fit together, not by what the controls propose. The
// check methods use the result to show the cross on Cancel and, where the proposal differs from
// the patch, to keep Cancel disabled.
bool cFXControlUnitBackPanelBase::IsPresentPatchFaulty() const
{
    const sAudioSource p1 = PresentSource(0);
    const sAudioSource p2 = PresentSource(1);
    const bool a1 = cFXUnit::TreatSourceAsStereo(p1);
    const bool a2 = cFXUnit::TreatSourceAsStereo(p2);
    // One input treated as stereo beside one treated as mono can't form a pair, whatever their
    // numbers are.
    if (a1 != a2)
        return true;
    // A stereo pair must start on an even source number and continue with the next one: 4 and 5
    // pass, while 5 and 6 or 4 and 6 are faulty. FX sends are exempt from this numbering rule, and
    // so are two mono sources, which may have any numbers.
    return p1.mSourceType != eAudioSourceFXSend && a1 &&
           (p1.mSourceNumber % 2 != 0 || p2.mSourceNumber != p1.mSourceNumber + 1);
}

void cFXControlUnitBackPanelBase::CheckDirtyStatus()
{
    // While a guarded body sets several controls, the proposal is half old and half new. Checking
    // it then would switch the buttons and name registrations for a state nobody picked, so the
    // check waits until the guard is released.
    if (mSyncing)
        return;
    if (mFXUnit->GetExpandedIOType() == 0)
    {
        switch (mPatchingTypeList->CurrentIndex())
        {
        case PATCHING_UNASSIGNED:
            CheckDirtyUnassigned();
            break;
        case PATCHING_INSERT:
            CheckDirtyInsert();
            break;
        case PATCHING_MIX_RETURN:
            CheckDirtySystemFX();
            break;
        default:
            break;
        }
    }
    // The repaint is requested even when the expanded type skips the comparison above.
    cDrawingUtility::Update(this);
}

void cFXControlUnitBackPanelBase::CheckDirtyUnassigned()
{
    const bool faulty = IsPresentPatchFaulty();
    mCancelCross->setVisible(faulty);
    // With the first input unpatched, only the second can still need unassigning. If both are
    // unpatched the proposal equals the patch and Apply is disabled; if just the second is
    // patched, Apply is enabled with its cross shown.
    if (PresentSource(0).mSourceType == eAudioSourceNone)
    {
        const bool bothUnpatched = PresentSource(1).mSourceType == eAudioSourceNone;
        mApplyCross->setVisible(!bothUnpatched);
        mApplyButton->setEnabled(!bothUnpatched);
        mCancelButton->setEnabled(false);
        return;
    }
    mApplyCross->hide();
    mApplyButton->setEnabled(true);
    mCancelButton->setEnabled(!faulty);
}

// Works out the left and right sources that the controls propose, then compares the pair with the
// present patch. A plain mono source feeds both sides, so left and right start out equal and only
// the stereo, linked and dual mono cases change one of them.
void cFXControlUnitBackPanelBase::CheckDirtyInsert()
{
    const bool dualMono = mDualMonoSwitch->GetStateProperty() == 1;
    const sAudioSource l = GetSelectedInsertFXAudioSource(dualMono, true);
    sAudioSource left = l;
    sAudioSource right = l;
    const int type = l.mSourceType;
    const bool stereoMain = type == eAudioSourceMainInsertSend && cFXUnit::IsAudioSourceStereoMixSend(l);
    const bool linkedInput = FXBackPanel::IsLinkedInputInsert(l);
    if (stereoMain || linkedInput)
    {
        // Either half of a pair may be selected, and both give the same proposal: picking 5 moves
        // left to 4 and keeps right at 5, picking 4 keeps left and moves right to 5.
        if (l.mSourceNumber % 2 != 0)
            left = sAudioSource(l.mSourceType, UWORD(l.mSourceNumber - 1));
        else
            right = sAudioSource(l.mSourceType, UWORD(l.mSourceNumber + 1));
    }
    else if (cFXUnit::IsAudioSourceStereoMixSend(l))
        right = sAudioSource(l.mSourceType, UWORD(l.mSourceNumber + 1));
    else if (dualMono)
        right = GetSelectedInsertFXAudioSource(true, false);
    // The keys must be stored before the descriptions are set, because those methods read the key
    // members. The system key is passed back unchanged so that its registration is kept.
    UpdateChannelStripKeys(mSystemFXChannelKey, FXBackPanelCheck::Key(left), FXBackPanelCheck::Key(right));
    // Both descriptions are refreshed; the right one only counts when the
    // left one is available.
    const bool leftAvailable = SetInsertFXInputLeftDescription();
    const bool rightAvailable = SetInsertFXInputRightDescription();
    const bool ok = leftAvailable && rightAvailable;
    const bool faulty = IsPresentPatchFaulty();
    mApplyCross->setVisible(!ok);
    mCancelCross->setVisible(faulty);
    // Both sides must match for the proposal to count as already patched. The crosses set above
    // stay as they are, so a faulty patch still shows its cross here.
    if (FXBackPanel::SameSource(PresentSource(0), left) && FXBackPanel::SameSource(PresentSource(1), right))
    {
        mApplyButton->setEnabled(false);
        mCancelButton->setEnabled(false);
        return;
    }
    mCancelButton->setEnabled(!faulty);
    mApplyButton->setEnabled(ok);
}

void cFXControlUnitBackPanelBase::CheckDirtySystemFX()
{
    const sAudioSource s = GetSelectedSystemFXAudioSource();
    UpdateChannelStripKeys(FXBackPanelCheck::Key(s), mInsertFXLeftChannelKey, mInsertFXRightChannelKey);
    // The unit's own FX send bus counts as unavailable when the mixer
    // configuration has none for it.
    const bool busUnavailable = s.mSourceType == eAudioSourceFXSend && !IsFXSendBusAvailable();
    // The description call stands first on purpose: with the operands swapped, an unavailable bus
    // would short-circuit the expression and leave the old description on screen.
    const bool unavailable = SetSystemFXInputDescription(s) || busUnavailable;
    const bool faulty = IsPresentPatchFaulty();
    mCancelCross->setVisible(faulty);
    const sAudioSource p1 = PresentSource(0);
    const sAudioSource p2 = PresentSource(1);
    // A match on the first input is not enough, since the second may still carry something else.
    // This branch decides from the second input whether applying the same selection would change
    // the patch.
    if (FXBackPanel::SameSource(p1, s))
    {
        bool change = p2.mSourceType != s.mSourceType;
        if (!change)
        {
            switch (s.mSourceType)
            {
            case eAudioSourceDirectOutput:
                // For a mono input both sides must carry the same number: selecting 3 while the
                // inputs hold 3 and 4 is a change. For a stereo input a different second number is
                // not counted.
                change = !FXUnitRouting::IsInputStereo(p1.mSourceNumber) && p2.mSourceNumber != s.mSourceNumber;
                break;
            case eAudioSourceMonoGroupOutput:
            case eAudioSourceMonoAuxOutput:
            case eAudioSourceMonoMatrixOutput:
                change = p2.mSourceNumber != s.mSourceNumber;
                break;
            case eAudioSourceMainOutput:
                change = !cFXUnit::TreatSourceAsStereo(p1) && !cFXUnit::TreatSourceAsStereo(p2) &&
                         p2.mSourceNumber != s.mSourceNumber;
                break;
            default:
                break;
            }
        }
        mConfigurationChangedText->setVisible(change);
        mApplyCross->setVisible(change || faulty || busUnavailable);
        mApplyButton->setEnabled(change && !busUnavailable);
        mCancelButton->setEnabled(false);
        return;
    }
    mConfigurationChangedText->hide();
    mApplyCross->setVisible(unavailable || faulty);
    mApplyButton->setEnabled(!unavailable);
    mCancelButton->setEnabled(!faulty);
}

void cFXControlUnitBackPanelBase::UpdateChannelStripKeys(sChannelStripKey system, sChannelStripKey left,
                                                         sChannelStripKey right)
{
    // The old set has to be collected before the members are overwritten, or the comparison below
    // would find no difference and no registration would change.
    const QList<sChannelStripKey> old =
        FXBackPanelCheck::Distinct({mSystemFXChannelKey, mInsertFXLeftChannelKey, mInsertFXRightChannelKey});
    mSystemFXChannelKey = system;
    mInsertFXLeftChannelKey = left;
    mInsertFXRightChannelKey = right;
    // Only the differences are registered: going from keys A and B to B and C stops A, starts C
    // and leaves B alone.
    const QList<sChannelStripKey> now = FXBackPanelCheck::Distinct({system, left, right});
    if (mNameColourManager == nullptr)
        return;
    for (const sChannelStripKey& key : old)
        if (!now.contains(key))
            mNameColourManager->StopListeningToNameChanges(this, key);
    for (const sChannelStripKey& key : now)
        if (!old.contains(key))
            mNameColourManager->ListenToNameChanges(this, key);
}

// Returns true when the channel is available, the opposite sense to SetSystemFXInputDescription.
// Without a name manager the side counts as unavailable, which keeps Apply disabled.
bool cFXControlUnitBackPanelBase::SetInsertFXInputLeftDescription()
{
    if (mNameColourManager != nullptr && cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mInsertFXLeftChannelKey))
    {
        mInsertFXInputLeftDescription->TextChanged(mNameColourManager->GetName(mInsertFXLeftChannelKey));
        return true;
    }
    mInsertFXInputLeftDescription->TextChanged(FXBackPanelCheck::Unavailable());
    return false;
}

bool cFXControlUnitBackPanelBase::SetInsertFXInputRightDescription()
{
    if (mNameColourManager != nullptr && cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mInsertFXRightChannelKey))
    {
        mInsertFXInputRightDescription->TextChanged(mNameColourManager->GetName(mInsertFXRightChannelKey));
        return true;
    }
    mInsertFXInputRightDescription->TextChanged(FXBackPanelCheck::Unavailable());
    return false;
}

bool cFXControlUnitBackPanelBase::SetSystemFXInputDescription(sAudioSource source)
{
    const int type = source.mSourceType;
    if (type >= 12 && type <= 18)
    {
        if (mNameColourManager != nullptr && cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mSystemFXChannelKey))
        {
            mSystemFXInputDescription->TextChanged(mNameColourManager->GetName(mSystemFXChannelKey));
            return false;
        }
        mSystemFXInputDescription->TextChanged(FXBackPanelCheck::Unavailable());
        return true;
    }
    if (type == eAudioSourceDirectOutput)
    {
        if (mNameColourManager != nullptr)
            mSystemFXInputDescription->TextChanged(mNameColourManager->GetName(mSystemFXChannelKey));
        return false;
    }
    // An unpatched source and an FX send leave the description text as it was. Whether the send's
    // bus exists is checked by CheckDirtySystemFX, so false is returned here for it.
    if (type != eAudioSourceNone && type != eAudioSourceFXSend)
        FX_BACK_PANEL_TRACE(__LINE__, "bool cFXControlUnitBackPanelBase::SetSystemFXInputDescription(sAudioSource)",
                            "Unhandled eAudioSourceType %d", type);
    return false;
}

void cFXControlUnitBackPanelBase::NameChanged(sChannelStripKey key, QString)
{
    // Told on the thread of the rename: the list widgets are read on the
    // GUI thread, and only while the panel lives.
    QPointer<cFXControlUnitBackPanelBase> panel(this);
    // Passing the panel as context runs the lambda on the panel's thread, at once if the caller is
    // already there and queued otherwise. The new name is not carried along; the refresh reads it
    // from the name manager.
    QMetaObject::invokeMethod(
        this,
        [panel, key] {
            if (panel)
                panel->RefreshDescriptionsFor(key);
        },
        Qt::AutoConnection);
}

// The tests are independent because one key can serve several descriptions, as with a mono insert
// whose left and right keys are equal. The buttons are not checked again, since a rename does not
// alter the proposal.
void cFXControlUnitBackPanelBase::RefreshDescriptionsFor(sChannelStripKey key)
{
    if (key == mSystemFXChannelKey)
        SetSystemFXInputDescription(GetSelectedSystemFXAudioSource());
    if (key == mInsertFXLeftChannelKey)
        SetInsertFXInputLeftDescription();
    if (key == mInsertFXRightChannelKey)
        SetInsertFXInputRightDescription();
}
