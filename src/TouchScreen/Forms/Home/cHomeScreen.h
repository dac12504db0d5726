#pragma once

// The home forms of the touch screen: the home screen, which holds the
// system info panel and is what the rest of the interface reaches it by;
// the splash of a Processing screen with no channel selected; the form
// that shows one picture (the login screen of the types without users);
// and a home form with a real-time analyser that no screen makes.

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

class QVBoxLayout;
class cImageWidget;
class cRTAWidget;
class cSystemInfoPanel;
class cTextDisplay;
class cTouchScreenServices;

class cHomeScreen : public cFormBase, public iHomeScreenForm
{
    Q_OBJECT
public:
    // services outlive the form.
    cHomeScreen(const cTouchScreenServices& services, QWidget* Parent);
    // The holder's reference to it goes with it.
    ~cHomeScreen() override;

    iSystemInfoPanel* GetSystemInfoPanel() override;
    cSystemInfoPanel* GetPanel() const { return mInfoPanel; }
    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void SetFormHolder(cFormHolder* holder) override;

private:
    const cTouchScreenServices& mServices;

    cSystemInfoPanel* mInfoPanel = nullptr;
};

class Ui_cNoSelectionSplash
{
public:
    void setupUi(QWidget* form);

    QVBoxLayout* verticalLayout = nullptr;
    cImageWidget* mSplashImage = nullptr;
    cTextDisplay* mNoSelectionText = nullptr;
};

class cNoSelectionSplash : public cFormBase
{
    Q_OBJECT
public:
    explicit cNoSelectionSplash(QWidget* Parent);
    ~cNoSelectionSplash() override;
    const Ui_cNoSelectionSplash* GetUi() const { return mUI; }

private:
    Ui_cNoSelectionSplash* mUI;
};

class cImageForm : public cFormBase, public iPictureForm
{
    Q_OBJECT
public:
    explicit cImageForm(QWidget* Parent);
    void SetPixmap(const QPixmap& pixmap) override;
    cImageWidget* GetImage() const { return mImage; }

private:
    cImageWidget* mImage;
};

class cHomeRTA : public cFormBase
{
    Q_OBJECT
public:
    explicit cHomeRTA(QWidget* Parent);
    cRTAWidget* GetRTA() const { return mRTA; }

private:
    cRTAWidget* mRTA;
};
