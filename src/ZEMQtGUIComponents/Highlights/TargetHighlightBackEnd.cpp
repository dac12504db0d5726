/*
 * Turns reports about copy, paste and reset into the look of one highlight, and a touch into a
 * signal. Reports are checked first; those accepted then change the visibility, the pending task
 * or the colour. Colour changes all run through SetColour(), which also derives the base,
 * highlight and border colours, so the order of calls decides which colour a later report falls
 * back to. mPressed links a touch with the reports after it, until the pending task changes to
 * NO_TASK.
 */
#include "ZEMQtGUIComponents/Highlights/TargetHighlightBackEnd.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

namespace TargetHighlightBackEndDetail
{
const char* const cTargetHighlightBackEndSource = "ZEMQtGUIComponents/TargetHighlightBackEnd";

// Works on its by-value copy, so the caller's colour keeps its alpha.
QColor TargetWithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}
} // namespace TargetHighlightBackEndDetail

using namespace TargetHighlightBackEndDetail;

// The scaling factor is read once, here. At 1.5 the border is 3.0 wide and the radius 4, as 4.5 is
// cut to an int.
cTargetHighlightBackEnd::cTargetHighlightBackEnd(QObject* parent)
    : QObject(parent)
    , mBorderWidth(2 * cScreenScaling::GetScalingFactor())
    , mCornerRadius(static_cast<int>(3 * cScreenScaling::GetScalingFactor()))
{
}

// Asked anew at each attempt to show, so a change of channel or target counts from the next
// attempt on.
bool cTargetHighlightBackEnd::Permitted() const
{
    return cCPRHighlightWidget::UserHasPermissionForTarget(this, mChannel, mTarget);
}

void cTargetHighlightBackEnd::SetVisibleProperty(bool visible)
{
    if (AssignChanged(mVisible, visible))
        emit visibleChanged();
}

void cTargetHighlightBackEnd::setChannel(iUIChannel* channel)
{
    if (AssignChanged(mChannel, channel))
        emit channelChanged();
}

void cTargetHighlightBackEnd::setTarget(eCopyPasteResetTargetCopy target)
{
    // Checked before the cast below, so mTarget holds no value that was refused.
    if (!AcceptReportedTarget(target, cTargetHighlightBackEndSource, __LINE__,
                              "void cTargetHighlightBackEnd::setTarget(eCopyPasteResetTargetCopy)"))
        return;
    if (eCopyPasteResetTarget(target) == mTarget)
        return;
    mTarget = eCopyPasteResetTarget(target);
    emit targetChanged();
}

void cTargetHighlightBackEnd::SetBorderColour(QColor colour)
{
    if (AssignChanged(mBorderColour, colour))
        emit borderColourChanged();
}

void cTargetHighlightBackEnd::SetBorderWidth(double width)
{
    if (AssignChanged(mBorderWidth, width))
        emit borderWidthChanged();
}

void cTargetHighlightBackEnd::SetCornerRadius(int radius)
{
    if (AssignChanged(mCornerRadius, radius))
        emit cornerRadiusChanged();
}

// Makes the colour the new base and derives the rest from it: a colour with alpha 200 gives a
// highlight with alpha 240 and a border with alpha 255.
void cTargetHighlightBackEnd::SetColour(QColor Colour)
{
    if (Colour == mColour)
        return;
    mColour = Colour;
    // Sent before the base, highlight and border colours are updated, so a directly connected
    // receiver still reads the old ones.
    emit colourChanged();
    mBaseColour = Colour;
    mHighlightColour = TargetWithAlpha(Colour, 240);
    SetBorderColour(TargetWithAlpha(Colour, 255));
}

void cTargetHighlightBackEnd::SetIconStyle(QString GraphicsFactoryIconString)
{
    if (AssignChanged(mIconStyle, GraphicsFactoryIconString))
        emit iconStyleChanged();
}

void cTargetHighlightBackEnd::SetText(QString Text)
{
    if (AssignChanged(mText, Text))
        emit textChanged();
}

// The new base colour is what is set: a highlighted back end keeps the
// highlight colour after Highlight(false) until the manager sends another.
void cTargetHighlightBackEnd::Highlight(bool highlight)
{
    SetColour(highlight ? mHighlightColour : mBaseColour);
}

void cTargetHighlightBackEnd::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target,
                                                                  sChannelStripKey Channel)
{
    if (!AcceptReportedTarget(
            Target, cTargetHighlightBackEndSource, __LINE__,
            "void cTargetHighlightBackEnd::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget, "
            "sChannelStripKey)"))
        return;
    // Without a channel nothing matches, and the null pointer isn't followed.
    const bool current = Target == mTarget && mChannel && Channel == mChannel->GetStripKey();
    // With PASTE_TASK pending, a pressed item stays highlighted even when the report names another
    // target; with COPY_TASK only the match counts.
    const bool pressedForTask = mPendingTask != ::COPY_TASK && mPressed;
    SetColour(current || pressedForTask ? mHighlightColour : mBaseColour);
}

void cTargetHighlightBackEnd::SetVisible(bool Visible)
{
    // A refused request leaves the present state as it is. Hiding needs no permission.
    if (Visible && !Permitted())
        return;
    SetVisibleProperty(Visible);
}

// Unlike the widgets, the two dynamics inserts do not match each other.
void cTargetHighlightBackEnd::SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target)
{
    if (!AcceptReportedTarget(Target, cTargetHighlightBackEndSource, __LINE__,
                              "void cTargetHighlightBackEnd::SetVisibleIfMatchingTarget(eCopyPasteResetTarget)"))
        return;
    // Another target hides; the same target shows if permitted, and otherwise changes nothing.
    if (Target != mTarget)
        SetVisibleProperty(false);
    else if (Permitted())
        SetVisibleProperty(true);
}

void cTargetHighlightBackEnd::TaskPendingChanged(eCopyPasteResetTask Task)
{
    if (!AcceptReportedTask(Task, cTargetHighlightBackEndSource, __LINE__,
                            "void cTargetHighlightBackEnd::TaskPendingChanged(eCopyPasteResetTask)"))
        return;
    if (Task == mPendingTask)
        return;
    mPendingTask = Task;
    // Cleared before the signal, so its receivers already see IsPressed() as false.
    if (Task == ::NO_TASK)
        mPressed = false;
    emit pendingTaskChanged();
}

void cTargetHighlightBackEnd::connectToUICopyPasteResetManager()
{
    if (iUICopyPasteResetManager* manager = cUIServices::CopyPasteResetManagerFor(this))
        manager->ConnectTargetHighlightBackEnd(this);
    else
        DebugErrTrace(cTargetHighlightBackEndSource, __LINE__,
                      "void cTargetHighlightBackEnd::connectToUICopyPasteResetManager()",
                      "Could not get Copy Paste Reset Manager");
}

void cTargetHighlightBackEnd::mousePressed()
{
    // SetColour() also makes this faint colour the base that later reports return to.
    SetColour(TargetWithAlpha(mColour, 65));
    // Still has an effect when the colour already had alpha 65: SetColour() then returns early and
    // leaves the border alone.
    SetBorderColour(TargetWithAlpha(mColour, 255));
    mPressed = true;
    // Without a channel the press is remembered and shown, but not reported.
    if (mChannel)
        emit MousePressed(mTarget, mChannel->GetStripKey());
}
