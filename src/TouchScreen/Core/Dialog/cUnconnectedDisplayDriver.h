#pragma once

// The touch screen's screens while no user interface is built: connecting to
// the surface, connecting to the Tarvex, the cancel-connection question, a
// failed connection and lost communications. The driver is the window's base
// widget (the background picture) and shows one screen at a time over it,
// made by name from the program's form makers; a screen nobody makes leaves
// the background alone. Each request replaces the screen shown.
//
// GUI thread only.

#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "TouchScreen/Core/Dialog/TouchScreenConnectionFailure.h"
#include "TouchScreen/Core/Dialog/UnconnectedScreens.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QPointer>
#include <QString>
#include <QVariantHash>

class cLayeredWidgetLayout;
class cTouchScreenForms;

class cUnconnectedDisplayDriver : public cImageWidget
{
    Q_OBJECT

public:
    // Puts itself on the layout as its base widget.
    cUnconnectedDisplayDriver(eTouchScreenType type, cLayeredWidgetLayout* layout, QWidget* parent);
    ~cUnconnectedDisplayDriver() override;

    // The makers the screens come from; the screen shown is made again.
    void SetForms(const cTouchScreenForms* forms);

    void ShowConnectingToSurfaceScreen();
    void ShowConnectingToTarvexScreen();
    void ShowCancelConnectionScreen();
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType);
    void ShowLostCommsScreen(bool surfaceReportsLostComms, bool lostToSurface, bool lostToTarvex);

    // The screen asked for last, and its form (null when nobody makes it).
    const QString& GetScreenName() const { return mScreenName; }
    cFormBase* GetScreenForm() const { return mForm; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(const char* name, QVariantHash arguments);
    void MakeScreen();

    eTouchScreenType mType;
    cLayeredWidgetLayout* mLayout;
    const cTouchScreenForms* mForms = nullptr;
    QString mScreenName;
    QVariantHash mArguments;
    QPointer<cFormBase> mForm;
};
