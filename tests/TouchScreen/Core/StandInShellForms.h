#pragma once

// Coloured stand-ins of the screens' top forms, registered under the names
// the menu handlers and the window make them by: each is a plain form of
// one colour, named after its registration name, that keeps the arguments
// it was made with and notes every call a handler makes of it in a shared
// log.

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QVariantHash>

#include <string>
#include <vector>

class cStandInShellForm : public cFormBase,
                          public iScreenStateForm,
                          public iActiveTabForm,
                          public iTFTBrightnessForm,
                          public iFullScreenForm,
                          public iInitialisedForm,
                          public iPictureForm,
                          public iHomeScreenForm,
                          public iSystemInfoPanel,
                          public iProcessingTabsForm,
                          public iFXUnitForm
{
public:
    cStandInShellForm(const QString& name, const QVariantHash& arguments, std::vector<std::string>& log,
                      QWidget* parent = nullptr)
        : cFormBase(parent)
        , mArguments(arguments)
        , mLog(log)
    {
        setObjectName(name);
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor::fromHsv(int(qHash(name) % 360), 160, 200));
        setPalette(palette);
    }

    void SetScreenState(eScreenState state) override { Note("SetScreenState " + std::to_string(state)); }
    void ShowActiveTab() override { Note("ShowActiveTab"); }
    void ConnectTFTBrightnessControl() override { Note("ConnectTFTBrightnessControl"); }
    void InitFullScreen() override { Note("InitFullScreen"); }
    void Init() override { Note("Init"); }
    void SetPixmap(const QPixmap& pixmap) override
    {
        Note("SetPixmap " + std::to_string(pixmap.width()) + "x" + std::to_string(pixmap.height()));
    }
    iSystemInfoPanel* GetSystemInfoPanel() override { return this; }
    void ChangeProccessingTab(int processingState) override
    {
        Note("ChangeProccessingTab " + std::to_string(processingState));
    }
    void TryToTFTConnectFilter(bool lowPass) override { Note(lowPass ? "TFTFilter low" : "TFTFilter high"); }
    void FXUnitSelected(int unit, bool inMainSlot) override
    {
        Note("FXUnitSelected " + std::to_string(unit) + (inMainSlot ? " main" : " aside"));
    }
    void ErrorReported(eEventLogSources source) override { Note("ErrorReported " + std::to_string(source)); }
    void NotificationReported(eEventLogSources source, const QString& text, eScreenState state) override
    {
        Note("NotificationReported " + std::to_string(source) + " " + text.toStdString() + " " + std::to_string(state));
    }
    void ClearErrorNotifications() override { Note("ClearErrorNotifications"); }

    const QVariantHash mArguments;

private:
    void Note(const std::string& call) { mLog.push_back(objectName().toStdString() + " " + call); }

    std::vector<std::string>& mLog;
};

// Registers a stand-in under every name the menu handlers and the window
// make forms by; each making is noted in the log as "made <name>".
inline void RegisterStandInShellForms(cTouchScreenForms& forms, std::vector<std::string>& log)
{
    using namespace ShellForms;
    const auto add = [&forms, &log](const char* name) {
        const QString formName = QString::fromLatin1(name);
        forms.Add(formName, [formName, &log](const cTouchScreenForms::sRequest& request) -> cFormBase* {
            log.push_back("made " + formName.toStdString());
            return new cStandInShellForm(formName, request.mArguments, log, request.mParent);
        });
    };
    for (const char* name :
         {cEastComponentForm, cFXForm, cGangingForm, cNoSelectionSplash, cHomeScreen, cImageForm, cLoginForm,
          cParentMeteringForm, cTarvexSetupForm, cIOForm, cProcessingForm, cRoutingForm, cScenesTabForm, cSouthForm,
          cSurfaceLockForm, cSurfaceSetupForm, cUtilitySetupForm, cEastWestSettingsSceneList, cWestProcessingForm})
        add(name);
    // The window's own.
    for (const char* name : {cNorthWestCornerForm, cNorthEastCornerForm, cTalkbackAssignmentForm,
                             cSceneConfirmationPopupsForm, cEventLogForm})
        add(name);
}
