/*
 * Declares the state holder behind one copy/paste/reset highlight, with properties for QML to bind
 * to and slots for reports of targets and tasks. QML writes the channel and the target, then calls
 * connectToUICopyPasteResetManager() so that reports can arrive. Three colours work together: the
 * one shown, the base for the normal state and the highlight for the matching state. The pressed
 * flag and the pending task together decide whether a touched item stays highlighted when a report
 * names something else.
 */
#pragma once

// The logic of a QML copy/paste/reset highlight ("TargetHighlightBackEnd"
// in "KVQml" 1.0): it connects itself to the copy/paste/reset manager when
// its item asks, decides visibility and colour from the manager's reports
// and reports a touch back.

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

// Not copyable, being a QObject. It keeps the global enum values inside and converts to the QML
// copies just in the getters.
class cTargetHighlightBackEnd : public QObject
{
    Q_OBJECT
public:
    // The targets and tasks as QML names them.
    enum eCopyPasteResetTargetCopy : qint32
    {
        // Each value equals the global one of the same name, so casts in both directions keep the
        // target. Members must write ::NO_TARGET to reach the global enum, as the bare name means
        // this copy.
        NO_TARGET = ::NO_TARGET,
        CHANNEL_TARGET = ::CHANNEL_TARGET,
        MIX_ASSIGNMENTS_TARGET = ::MIX_ASSIGNMENTS_TARGET,
        INPUT_DIRECT_OUT_TARGET = ::INPUT_DIRECT_OUT_TARGET,
        PREAMP_AND_DIGITAL_ATTENUATOR_TARGET = ::PREAMP_AND_DIGITAL_ATTENUATOR_TARGET,
        PREAMP_TARGET = ::PREAMP_TARGET,
        DIGITAL_ATTENUATOR_TARGET = ::DIGITAL_ATTENUATOR_TARGET,
        STEREO_IMAGE_TARGET = ::STEREO_IMAGE_TARGET,
        PREAMP_MODEL_TARGET = ::PREAMP_MODEL_TARGET,
        HPF_LPF_TARGET = ::HPF_LPF_TARGET,
        HPF_TARGET = ::HPF_TARGET,
        LPF_TARGET = ::LPF_TARGET,
        GATE_TARGET = ::GATE_TARGET,
        GATE_SC_TARGET = ::GATE_SC_TARGET,
        CHANNEL_PEQ_TARGET = ::CHANNEL_PEQ_TARGET,
        CHANNEL_PEQ_LF_GAIN_TARGET = ::CHANNEL_PEQ_LF_GAIN_TARGET,
        CHANNEL_PEQ_LM_GAIN_TARGET = ::CHANNEL_PEQ_LM_GAIN_TARGET,
        CHANNEL_PEQ_HM_GAIN_TARGET = ::CHANNEL_PEQ_HM_GAIN_TARGET,
        CHANNEL_PEQ_HF_GAIN_TARGET = ::CHANNEL_PEQ_HF_GAIN_TARGET,
        GEQ_TARGET = ::GEQ_TARGET,
        COMPRESSOR_TARGET = ::COMPRESSOR_TARGET,
        FX_UNIT_PEQ_TARGET = ::FX_UNIT_PEQ_TARGET,
        FX_UNIT_PEQ_LF_GAIN_TARGET = ::FX_UNIT_PEQ_LF_GAIN_TARGET,
        FX_UNIT_PEQ_LM_GAIN_TARGET = ::FX_UNIT_PEQ_LM_GAIN_TARGET,
        FX_UNIT_PEQ_HM_GAIN_TARGET = ::FX_UNIT_PEQ_HM_GAIN_TARGET,
        FX_UNIT_PEQ_HF_GAIN_TARGET = ::FX_UNIT_PEQ_HF_GAIN_TARGET,
        METERING_BALLISTICS_TARGET = ::METERING_BALLISTICS_TARGET,
        DYNAMICS_INSERT_A_TARGET = ::DYNAMICS_INSERT_A_TARGET,
        DYNAMICS_INSERT_B_TARGET = ::DYNAMICS_INSERT_B_TARGET,
        // Mirrors the global count and is not itself a target. The LOCAL_ prefix makes the name
        // differ from the global one.
        LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS = ::NUMBER_OF_COPY_PASTE_RESET_TARGETS
    };
    // Makes the names known to QML and to the property system.
    Q_ENUM(eCopyPasteResetTargetCopy)

    enum eCopyPasteResetTaskCopy : qint32
    {
        // As with the targets, the values are tied to the global enum, which lets GetPendingTask()
        // convert with a plain cast.
        NO_TASK = ::NO_TASK,
        COPY_TASK = ::COPY_TASK,
        PASTE_TASK = ::PASTE_TASK,
        RESET_TASK = ::RESET_TASK,
        LOCAL_NUMBER_OF_TASKS = ::NUMBER_OF_COPY_PASTE_RESET_TASKS
    };
    Q_ENUM(eCopyPasteResetTaskCopy)

    Q_PROPERTY(iUIChannel* channel READ GetChannel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(bool visible READ GetVisible NOTIFY visibleChanged)
    Q_PROPERTY(eCopyPasteResetTargetCopy target READ GetTarget WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QColor colour READ GetColour NOTIFY colourChanged)
    Q_PROPERTY(QString text READ GetText NOTIFY textChanged)
    Q_PROPERTY(QColor borderColour READ GetBorderColour NOTIFY borderColourChanged)
    Q_PROPERTY(double borderWidth READ GetBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int cornerRadius READ GetCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(QString iconStyle READ GetIconStyle NOTIFY iconStyleChanged)
    Q_PROPERTY(eCopyPasteResetTaskCopy pendingTask READ GetPendingTask NOTIFY pendingTaskChanged)

    explicit cTargetHighlightBackEnd(QObject* parent = nullptr);

    // Null if no channel was set or if it has since been destroyed.
    iUIChannel* GetChannel() const { return mChannel; }
    bool GetVisible() const { return mVisible; }
    eCopyPasteResetTargetCopy GetTarget() const { return eCopyPasteResetTargetCopy(mTarget); }
    QColor GetColour() const { return mColour; }
    // Not a property: QML can't bind to it, and no signal of its own tells of a change.
    QColor GetHighlightColour() const { return mHighlightColour; }
    QColor GetBaseColour() const { return mBaseColour; }
    QString GetText() const { return mText; }
    QColor GetBorderColour() const { return mBorderColour; }
    double GetBorderWidth() const { return mBorderWidth; }
    int GetCornerRadius() const { return mCornerRadius; }
    QString GetIconStyle() const { return mIconStyle; }
    eCopyPasteResetTaskCopy GetPendingTask() const { return eCopyPasteResetTaskCopy(mPendingTask); }
    // True from a touch until the pending task changes to NO_TASK.
    bool IsPressed() const { return mPressed; }

    void setChannel(iUIChannel* channel);
    // A value outside the targets is traced and ignored.
    void setTarget(eCopyPasteResetTargetCopy target);
    // Lasts only until SetColour() is next given a different colour, which derives the highlight
    // anew. It sends no signal and doesn't repaint by itself.
    void SetHighlightColour(QColor colour) { mHighlightColour = colour; }
    void SetBorderColour(QColor colour);
    void SetBorderWidth(double width);
    void SetCornerRadius(int radius);
    void Highlight(bool highlight);

    Q_INVOKABLE void connectToUICopyPasteResetManager();
    // The incoming touch; the signal MousePressed, with a capital letter, is the outgoing report.
    Q_INVOKABLE void mousePressed();

signals:
    void channelChanged();
    void visibleChanged();
    void targetChanged();
    void colourChanged();
    void textChanged();
    void borderColourChanged();
    void borderWidthChanged();
    void cornerRadiusChanged();
    void iconStyleChanged();
    void pendingTaskChanged();
    // Sent only when a channel is set, since the key is read from it.
    void MousePressed(eCopyPasteResetTarget Target, sChannelStripKey Channel);

public slots:
    // May leave the highlight hidden: showing is subject to permission, hiding is not.
    void SetVisible(bool Visible);
    void SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target);
    void HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel);
    void TaskPendingChanged(eCopyPasteResetTask Task);
    // Also replaces the base, highlight and border colours, so call SetHighlightColour() or
    // SetBorderColour() after it, not before, to keep a special one.
    void SetColour(QColor Colour);
    void SetIconStyle(QString GraphicsFactoryIconString);
    void SetText(QString Text);

private:
    bool Permitted() const;
    void SetVisibleProperty(bool visible);

    // Not owned; turns null by itself when the channel goes.
    QPointer<iUIChannel> mChannel;
    bool mVisible = false;
    eCopyPasteResetTarget mTarget = ::NO_TARGET;
    QColor mColour;
    // Invalid, like the other colours, until the first SetColour().
    QColor mHighlightColour;
    QColor mBaseColour;
    QString mText;
    QColor mBorderColour;
    // Neither this nor mCornerRadius has an initialiser; the constructor sets both from the screen
    // scaling.
    double mBorderWidth;
    int mCornerRadius;
    QString mIconStyle;
    // Starting at NO_TASK means that a first report of NO_TASK counts as no change and sends no
    // signal.
    eCopyPasteResetTask mPendingTask = ::NO_TASK;
    bool mPressed = false;
};
