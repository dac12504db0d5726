#pragma once

// The touch screen's modal message: a skinned panel with a title, lines of
// text, an optional icon, up to four buttons and an optional progress bar,
// shown on layer 13 of a form's local or global layer. A button press emits
// the popup's result and, unless told otherwise, takes the popup off its
// layer.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"

#include <QPixmap>
#include <QRect>
#include <QString>

class cLayeredParent;
class cProgressBar;
class cSwitchWidget;

enum eMessageIcon : qint32
{
    WARNING_ICON = 0,
    INFORMATION_ICON = 1,
    QUESTION_ICON = 2,
    ERROR_ICON = 3,
    POWER_ICON = 4
};

// The popup's standard buttons and button sets: the project's shared
// constants. PM_NO_BUTTONS is recognised by identity.
inline const sButtonDetail& NULL_BUTTON = BUTTON_NONE;
inline const sButtonDetail& CANCEL_BUTTON = BUTTON_CANCEL_RED;
inline const sButtonDetail& CANCEL_DEFAULT_BUTTON = BUTTON_CANCEL;
inline const sButtonDetail& RETURN_BUTTON = BUTTON_RETURN;
inline const sButtonDetail& OK_BUTTON = BUTTON_OK;
inline const sButtonDetail& CLOSE_BUTTON = BUTTON_CLOSE;
inline const sButtonDetail& APPLY_BUTTON = BUTTON_APPLY;
inline const sButtonDetail& DISCARD_BUTTON = BUTTON_DISCARD;
inline const sButtonDetail& ENTER_BUTTON = BUTTON_ENTER;
inline const sButtonDetail& YES_BUTTON = BUTTON_YES;
inline const sButtonDetail& NO_BUTTON = BUTTON_NO;

inline const sButtonDetail* const PM_NO_BUTTONS = BUTTONS_NONE;
inline const sButtonDetail* const PM_OK_ONLY = BUTTONS_OK;
inline const sButtonDetail* const PM_OK_CANCEL = BUTTONS_OK_CANCEL;
inline const sButtonDetail* const PM_YES_NO = BUTTONS_YES_NO;
inline const sButtonDetail* const PM_APPLY_DISCARD_CANCEL = BUTTONS_APPLY_DISCARD_CANCEL;
inline const sButtonDetail* const PM_DISCARD_CANCEL = BUTTONS_DISCARD_CANCEL;
inline const sButtonDetail* const PM_DISCARD_RETURN = BUTTONS_DISCARD_RETURN;

class cPopupMessage : public cSquishableWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    // Without a receiver the result goes to the widget behind parent.
    cPopupMessage(cLayeredParent* parent, QString title, QString message, const sButtonDetail* buttons,
                  eMessageIcon icon, bool local, bool blocking, QWidget* receiver, bool progressBar);

    void Close();
    bool IsDisplaying() const { return mDisplaying; }
    QRect Location() const { return mLocation; }
    void SetSelfClosing(bool selfClosing) { mSelfClosing = selfClosing; }
    void SetExternalCloseAllowed(bool allowed) { mExternalCloseAllowed = allowed; }
    // Centres the popup in another area before Display.
    void SetScreenDimensions(int width, int height);
    // Owners hand it to the archive writer as its progress listener.
    cProgressBar* GetProgressBar() const { return mProgressBar; }
    // The popup's own picture: null while it is not shown.
    QPixmap GetBackground() const { return mBackground; }

    QPixmap GetIconPixmap(eMessageIcon icon);
    QSize GetButtonSize(int requestedWidth) const;
    void ConnectSwitchWidget(cSwitchWidget* button, eMessageResult result);
    void CreateBackgroundPixmap(QPixmap icon);
    void Init(QString title, QString message, const sButtonDetail* buttons, eMessageIcon icon, bool progressBar);

signals:
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

public slots:
    void Display();
    // A press on the blocking layer outside the popup answers "no action"
    // when external close is allowed.
    void ExternalCloseRequest(QPoint Pos);
    void UpdateProgress(UBYTE Progress);

private slots:
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Report(eMessageResult result);
    void PaintBackgroundPixmap();

    cLayeredParent* mParent;
    bool mLocal;
    bool mBlocking;
    bool mSelfClosing = true;
    bool mExternalCloseAllowed = false;
    bool mDisplaying = false;
    int mScreenHeight = 0;
    int mScreenWidth = 0;
    int mPopupWidth = 0;
    int mPopupHeight = 0;
    QRect mLocation;
    QPixmap mIcon;
    QPixmap mBackground;
    cProgressBar* mProgressBar = nullptr;
};
