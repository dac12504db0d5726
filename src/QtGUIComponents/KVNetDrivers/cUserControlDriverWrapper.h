#pragma once

// The one handle a form keeps of a bound value control (fader, rotary,
// value box): creates the driver of the control's kind, whose network
// object is registered under the form's name, forwards links, posts and
// range queries to it, hands out its value interpreter to text displays,
// and deletes it under the dispatch lock when the control announces its
// end. Without a driver every operation does nothing and answers null or 0.
//
// GUI thread.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"

#include <QObject>

class cContinuousControllerDriver;
class cExternalControllerManagerBase;
class cKVCCFormat;
class cKVCCValueInterpreterQObject;
class cNetObject;
class cNonLinearContCntrDriver;
class cNonLinearLookup;

class cUserControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    // DELTA and ABSOLUTE.
    cUserControlDriverWrapper(const cKVCCFormat* format, cUserControl* control, const char* netObjectName, UWORD lower,
                              UWORD upper, bool levelType, cExternalControllerManagerBase* manager,
                              cUserControl::eContinuousControllerType kind);
    // NON_LINEAR over the lookup's table.
    cUserControlDriverWrapper(const cKVCCFormat* format, cUserControl* control, const char* netObjectName,
                              const cNonLinearLookup* lookup, cExternalControllerManagerBase* manager);
    ~cUserControlDriverWrapper() override;

    void Link(const ParameterLink::sAddress& remote, UBYTE remove, bool bidirectional);
    void ReverseLink(const ParameterLink::sAddress& remote, UBYTE remove, bool bidirectional);
    void LinkRange(const ParameterLink::sAddress& remote, UBYTE remove);
    void ReverseLinkRange(const ParameterLink::sAddress& remote, UBYTE remove);

    // As if the value (and range) had come from the network: the control
    // moves and every subscriber hears it.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value);

    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;
    cNetObject* GetAudioObject() const;
    cKVCCValueInterpreterQObject* GetValueInterpreter() const { return mValueInterpreter; }
    cUserControl::eContinuousControllerType GetKind() const { return mKind; }

protected:
    // For derived wrappers, which call Init themselves.
    cUserControlDriverWrapper(cUserControl* control, cUserControl::eContinuousControllerType kind);

    void Init(const cKVCCFormat* format, cUserControl* control, const char* netObjectName, UWORD lower, UWORD upper,
              bool levelType, const cNonLinearLookup* lookup, cExternalControllerManagerBase* manager);
    cContinuousControllerDriver* GetContinuousControllerDriver() const { return mContinuousControllerDriver; }

protected slots:
    virtual void ValueChanged() {}

private slots:
    void UserControlAboutToBeDeleted();

private:
    // Both views of the one driver object.
    template<typename tDriver>
    void AdoptContinuousDriver(tDriver* driver);
    // True (after the trace) for NON_LINEAR, which has no range to link or post.
    bool RefusedForNonLinear(const char* what) const;

    cUserControl::eContinuousControllerType mKind;
    cContinuousControllerDriver* mContinuousControllerDriver = nullptr;
    cNonLinearContCntrDriver* mNonLinearDriver = nullptr;
    // The driver object itself, owned; the two pointers above name parts of it.
    cKVCCValueInterpreterQObject* mValueInterpreter = nullptr;
};
