#pragma once

// The main window's scene's way to the program (QML "ProgramWindow", KVQml
// 1.0): the scale it is shown at goes to the program, and the help and about
// keys open the program's manual and about box, and the windowed touch
// screen's settings are read and applied. It finds the program through
// the services object attached to its view's context; without one (a page
// shown on its own) it does nothing. GUI thread only.

#include <QObject>
#include <QQmlParserStatus>

class cProgramWindowBackEnd : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // The on-screen surface's back end, made before the scene is loaded;
    // null without a program.
    Q_PROPERTY(QObject* surfaceQmlBackEnd READ surfaceQmlBackEnd CONSTANT)
    Q_PROPERTY(qreal maxButtonSizeMM READ maxButtonSizeMM CONSTANT)
    Q_PROPERTY(
        qreal widthScalingFactor READ widthScalingFactor WRITE setWidthScalingFactor NOTIFY widthScalingFactorChanged)
    Q_PROPERTY(qreal heightScalingFactor READ heightScalingFactor WRITE setHeightScalingFactor NOTIFY
                   heightScalingFactorChanged)
    Q_PROPERTY(bool windowedTouchScreen READ windowedTouchScreen NOTIFY touchscreenSettingsChanged)
    Q_PROPERTY(qreal windowedTouchScreenSize READ windowedTouchScreenSize NOTIFY touchscreenSettingsChanged)

public:
    using QObject::QObject;

    QObject* surfaceQmlBackEnd() const;
    qreal maxButtonSizeMM() const;

    qreal widthScalingFactor() const { return mWidthScalingFactor; }
    qreal heightScalingFactor() const { return mHeightScalingFactor; }
    // A value given goes to the program as it changes and once the object
    // is complete; one never given (a page that only uses the keys) does
    // not.
    void setWidthScalingFactor(qreal factor);
    void setHeightScalingFactor(qreal factor);

    Q_INVOKABLE void openHelpManual();
    Q_INVOKABLE void openAboutDialog();
    // The windowed touch screen as the program has it (off without a program).
    bool windowedTouchScreen() const;
    qreal windowedTouchScreenSize() const;
    Q_INVOKABLE void setTouchscreenSettings(bool windowed, qreal size);
    // Traces the desktop's available size ("Desktop 1920x1040"); nothing
    // without a screen.
    Q_INVOKABLE void traceDesktopSize() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void widthScalingFactorChanged();
    void heightScalingFactorChanged();
    void touchscreenSettingsChanged();

private:
    void Send() const;

    qreal mWidthScalingFactor = 1.0;
    qreal mHeightScalingFactor = 1.0;
    bool mWidthGiven = false;
    bool mHeightGiven = false;
    bool mComplete = false;
};
