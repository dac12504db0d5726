#pragma once

// Chooses the interface language: the locale stored in the firmware
// language file, offered from the list of available locales (English only
// for now). A choice asks for confirmation, stores the locale (whole or not
// at all) and restarts the application; a store that fails is reported and
// does not restart. No screen makes the form yet. GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>
#include <QLocale>

class QHBoxLayout;
class cLabeledComponent;
class cListSelectionWidget;
class cStyledPanel;

class Ui_cLanguageSetupForm
{
public:
    void setupUi(QWidget* form);

    QHBoxLayout* horizontalLayout = nullptr;
    cStyledPanel* widget = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    cLabeledComponent* mLanguageSelect = nullptr;
};

class cLanguageSetupForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cLanguageSetupForm(QWidget* parent);
    ~cLanguageSetupForm() override;

    void CreateUI();
    static bool AlternateUILanguagesAreAvailable() { return false; }
    // The C locale when the file cannot be read.
    static QLocale ReadFirmwareLanguageFile();
    // False, traced, when the file could not be written; what it held stays.
    static bool WriteFirmwareLanguageFile(const QLocale& locale);
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // For the tests.
    cListSelectionWidget* GetSelector() const { return mSelector; }
    cPopupMessage* GetConfirmationPopup() const { return mConfirmation; }
    cPopupMessage* GetWriteFailedPopup() const { return mWriteFailed; }
    int GetCurrentIndex() const { return mCurrentIndex; }
    int GetPendingIndex() const { return mPendingIndex; }

public slots:
    void LanguageSelectIndexChanged(int Index);

private:
    Ui_cLanguageSetupForm* mUI;
    QList<QLocale> mAvailableLocales;
    QList<QLocale::Language> mAvailableLanguages;
    cListSelectionWidget* mSelector = nullptr;
    cPopupMessage* mConfirmation = nullptr;
    cPopupMessage* mWriteFailed = nullptr;
    int mCurrentIndex = 0;
    int mPendingIndex = -1;
};
