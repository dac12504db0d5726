/*
 * Takes a language choice from the list through a confirmation to the stored file and a restart.
 * CreateUI fills the selector and puts it on the stored locale; a later change only parks the row
 * in mPendingIndex and opens the question. ActionPopupResult then either puts the selector back or
 * commits the row, writes the file and asks the shell to restart. The rows of the selector,
 * mAvailableLocales and mAvailableLanguages share one index, so they must be filled in the same
 * order.
 */
#include "TouchScreen/Forms/Home/cLanguageSetupForm.h"

#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSignalBlocker>

void Ui_cLanguageSetupForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cLanguageSetupForm"));
    form->resize(790, 510);
    form->setWindowTitle(QString());
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    widget = new cStyledPanel(form);
    widget->setObjectName(QStringLiteral("widget"));
    horizontalLayout->addWidget(widget);
    horizontalLayout_2 = new QHBoxLayout(widget);
    // Stays an empty frame until CreateUI gives it its label and the selector.
    mLanguageSelect = new cLabeledComponent(widget);
    mLanguageSelect->setObjectName(QStringLiteral("mLanguageSelect"));
    mLanguageSelect->setMinimumSize(200, 60);
    horizontalLayout_2->addWidget(mLanguageSelect);
}

cLanguageSetupForm::cLanguageSetupForm(QWidget* parent)
    : cFormBase(parent)
    , mUI(new Ui_cLanguageSetupForm)
{
    mHelpKey = QStringLiteral("Language");
    mUI->setupUi(this);
    CreateUI();
    // Made after the controls exist. The form keeps no pointer to it and does not address it
    // again.
    new cPermissionBlockingWidget(this, eUserPermissionLanguage);
}

cLanguageSetupForm::~cLanguageSetupForm()
{
    delete mUI;
}

// Runs once, from the constructor and after setupUi, whose mLanguageSelect it fills. A second call
// would make another selector and another pair of popups beside the first.
void cLanguageSetupForm::CreateUI()
{
    mAvailableLocales = {QLocale(QStringLiteral("en_GB"))};
    mAvailableLanguages.clear();
    for (const QLocale& locale : mAvailableLocales)
        mAvailableLanguages.append(locale.language());
    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    mSelector = new cListSelectionWidget(this);
    mSelector->Init(this, this, fonts->Style(1), fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                    fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                    fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                    fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    if (cListSelectionPopup* popup = mSelector->GetPopup())
        popup->mHelpKey = QStringLiteral("LanguageSelect");
    for (int i = 0; i < mAvailableLocales.size(); ++i)
    {
        const QLocale::Language language = mAvailableLanguages.at(i);
        const QString name = QLocale::languageToString(language);
        // The country is added only where the language alone would be ambiguous. With en_GB alone
        // the row reads "English"; with en_US in the list as well, both rows would carry their
        // country.
        const bool once = mAvailableLanguages.indexOf(language) == mAvailableLanguages.lastIndexOf(language);
        mSelector->AddItem(
            once ? QStringLiteral("%1").arg(name)
                 : QStringLiteral("%1 (%2)").arg(name, QLocale::countryToString(mAvailableLocales.at(i).country())),
            false);
    }
    // An unreadable file comes back as the C locale, which is not in the list, so indexOf gives -1
    // and row 0 is chosen. The file is then written with the locale of that row, so a new default
    // has to change in both places.
    const int stored = mAvailableLocales.indexOf(ReadFirmwareLanguageFile());
    mCurrentIndex = stored >= 0 ? stored : 0;
    mSelector->SetCurrentIndex(mCurrentIndex);
    if (stored < 0)
        WriteFirmwareLanguageFile(QLocale(QStringLiteral("en_GB")));
    // Connected after the stored row is set, or building the form would itself ask for
    // confirmation.
    connect(mSelector, &cListSelectionWidget::CurrentIndexChanged, this,
            &cLanguageSetupForm::LanguageSelectIndexChanged);
    mUI->mLanguageSelect->Init(tr("Language"), fonts->Style(1), mSelector, 2, LABEL_ABOVE);

    // The question is translated in the shared "Common Popup Messages" context, not in this
    // class's own, so its text must match the entry there.
    mConfirmation = new cPopupMessage(
        this, tr("Language Change"),
        QCoreApplication::translate("Common Popup Messages", "This will restart the desk.\nContinue?"), BUTTONS_YES_NO,
        POWER_ICON, true, true, nullptr, false);
    mWriteFailed = new cPopupMessage(this, tr("Language Change"), tr("The language could not be stored."), BUTTONS_OK,
                                     WARNING_ICON, true, true, nullptr, false);
}

QLocale cLanguageSetupForm::ReadFirmwareLanguageFile()
{
    QFile file(cFileLocations::FirmwareLanguageFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QLocale(QLocale::C, QLocale::AnyCountry);
    // Only the bytes before the first NUL count: "en_GB" followed by padding zeros reads as en_GB.
    // An empty file gives the C locale, the same result as an unreadable one.
    QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QLocale(QString::fromLatin1(bytes));
}

bool cLanguageSetupForm::WriteFirmwareLanguageFile(const QLocale& locale)
{
    const QString path = cFileLocations::FirmwareLanguageFilePath();
    // Makes any missing parent folders too, and changes nothing when the folder is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Whole or not at all: a cut write would leave no language at the next start.
    if (!StoredFileNames::SaveWhole(path, locale.name().toLocal8Bit()))
    {
        KV_ERR("Couldn't write firmware language file %s", qPrintable(path));
        return false;
    }
    return true;
}

void cLanguageSetupForm::LanguageSelectIndexChanged(int Index)
{
    // mCurrentIndex is left alone until the answer comes, because a refusal needs it to put the
    // selector back.
    mPendingIndex = Index;
    mConfirmation->Display();
}

void cLanguageSetupForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The write failure popup reports here too, but its OK decides nothing.
    if (popup != mConfirmation)
        return;
    if (result == MESSAGE_RESULT_NEGATIVE_ACTION)
    {
        mPendingIndex = -1;
        // Only the selector is put back: no second question.
        const QSignalBlocker blocker(mSelector);
        mSelector->SetCurrentIndex(mCurrentIndex);
        return;
    }
    // Any other result changes nothing. The range check also stops a second Yes, since the first
    // one has reset mPendingIndex to -1.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION || mPendingIndex < 0 || mPendingIndex >= mAvailableLocales.size())
        return;
    mCurrentIndex = mPendingIndex;
    mPendingIndex = -1;
    if (!WriteFirmwareLanguageFile(mAvailableLocales.at(mCurrentIndex)))
    {
        mWriteFailed->Display();
        return;
    }
    // qobject_cast turns a null or different services object into null, so missing services and a
    // missing shell end in the same trace. The locale is already stored by then.
    auto* services = qobject_cast<cTouchScreenServices*>(cUIServices::Of(this));
    if (iTouchScreenShell* shell = services ? services->GetShell() : nullptr)
        shell->RestartApplication();
    else
        KV_ERR("No touch-screen shell to restart the application");
}
