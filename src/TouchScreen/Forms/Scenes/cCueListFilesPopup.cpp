/*
 * Builds the popup once from a sLook table of names and labels, then drives it by signals. A
 * change in the client's file list refills the list box, a change of selection switches the action
 * button, and a press of that button reaches the derived form through ActionPressed. The derived
 * forms read the chosen name through SelectedName and pass it to the client. Display and Close put
 * the popup on the owner's local layer and take it off. The owner and the client are held in
 * QPointers and tested before use, since either may be gone.
 */
#include "TouchScreen/Forms/Scenes/cCueListFilesPopup.h"

#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace CueListFilesPopupDetail
{
// Translation context of the closing button's label; the action button and the title bring their
// own contexts in sLook.
constexpr char cButtons[] = "cUICommonTr";
constexpr int cTitleFont = 1;
constexpr int cTitleSize = 36;
constexpr int cTitleBar = 50;
constexpr int cButtonMargin = 6;
constexpr int cButtonWidth = 100;
constexpr int cButtonHeight = 30;

cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* style, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(label);
    // A size before scaling: the constructor scales the whole tree after its buttons are made.
    button->setMinimumSize(cButtonWidth, cButtonHeight);
    return button;
}
} // namespace CueListFilesPopupDetail

cCueListFilesPopup::cCueListFilesPopup(const cTouchScreenServices& services, cFormBase* owner, const sLook& look,
                                       cSceneManagerIntermediateClient* client)
    : cSquishableWidget(owner, false, false)
    , mOwner(owner)
    , mClient(ScenesScreen::SceneClient(services, client))
{
    using namespace CueListFilesPopupDetail;
    setObjectName(QString::fromLatin1(look.mObjectName));
    hide();
    resize(cWidth, cHeight);
    mPanel = ScenesPopups::AddTitledPanel(this);

    auto* column = new QVBoxLayout(mPanel);
    // The top margin keeps the list clear of the panel's title, which is drawn by the panel and is
    // not part of the layout.
    column->setContentsMargins(0, cTitleBar, 0, 0);
    mList = new cZEMListboxWidget(mPanel);
    mList->setObjectName(QString::fromLatin1(look.mListName));
    column->addWidget(mList, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(cButtonMargin, 0, cButtonMargin, 0);
    mAction = MakeButton(mPanel, look.mActionName, look.mActionStyle,
                         QCoreApplication::translate(look.mActionContext, look.mActionLabel, look.mActionComment));
    // Nothing can be selected yet. SelectedItemChanged decides from here on.
    mAction->setEnabled(false);
    mClose = MakeButton(mPanel, look.mCloseName, "MOMENTARY_DEFAULT",
                        QCoreApplication::translate(cButtons, look.mCloseLabel, "Button label"));
    buttons->addWidget(mAction);
    buttons->addStretch(1);
    buttons->addWidget(mClose);
    column->addLayout(buttons);

    // Scaling comes after the layout is filled, so that the list and both buttons exist when the
    // children are scaled.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    const cTouchScreenFontManager* fonts = services.GetStyles().TouchScreenFonts();
    if (fonts)
        mPanel->SetFont(fonts->Style(cTitleFont), false);
    // The title size is scaled by hand and loses its fraction before it is narrowed to a byte: at
    // a factor of 1.5, 36 becomes 54. The result has to stay within 255.
    mPanel->SetTitle(QCoreApplication::translate(look.mTitleContext, look.mTitle, look.mTitleComment),
                     static_cast<unsigned char>(static_cast<unsigned>(cTitleSize * cScreenScaling::GetScalingFactor())),
                     Qt::Horizontal, Qt::AlignHCenter);

    if (cExternalControllerManager* controller = services.GetControllers())
    {
        // The driver is made under the same lock as the destructor deletes it under. Without a
        // controller manager mListDriver stays null and the list works by touch alone.
        cSyscallPollLocker lock;
        mListDriver = new cListboxControlDriverWrapper(mList, look.mDriverName, controller,
                                                       cListboxControlDriverWrapper::DELTA_DRIVER);
    }
    if (mClient)
        connect(mClient, &cSceneManagerIntermediateClient::CueFileListChanged, this,
                &cCueListFilesPopup::SetPlaylistFilenames);
    connect(mList, &cZEMListboxWidget::SelectedItemChanged, this, &cCueListFilesPopup::SelectedItemChanged);
    // ActionPressed is pure virtual here. It is looked up when the button is released, by which
    // time the derived form is complete.
    connect(mAction, &cSwitchWidget::Released, this, [this] { ActionPressed(); });
    connect(mClose, &cSwitchWidget::Released, this, &cCueListFilesPopup::Close);
    // First fill, since the signal reports only later changes. It needs mList and mAction, so it
    // comes last.
    SetPlaylistFilenames();
}

cCueListFilesPopup::~cCueListFilesPopup()
{
    // The driver leaves the network under the dispatch lock.
    cSyscallPollLocker lock;
    // The driver was given mList, so it goes here, before the base class destructor deletes the
    // child widgets. Deleting null is harmless when no driver was made.
    delete mListDriver;
    mListDriver = nullptr;
}

// Rebuilds the rows from the client's current names instead of merging changes. Without a client
// the list ends up empty.
void cCueListFilesPopup::SetPlaylistFilenames()
{
    mList->RemoveAndDeleteAllItems();
    if (mClient)
        for (const QString& name : mClient->GetCueFileNames())
            mList->AddItemLater(name);
    mList->UpdateList();
    mList->update();
    // Called directly, so that the button matches the rebuilt list even if clearing it raised no
    // selection signal.
    SelectedItemChanged();
}

void cCueListFilesPopup::SelectedItemChanged()
{
    // Row 0 is a valid choice; a negative index means no selection.
    mAction->setEnabled(mList->GetSelectedIndex() >= 0);
}

QString cCueListFilesPopup::SelectedName() const
{
    const int index = mList->GetSelectedIndex();
    return index >= 0 ? mList->GetItemDescriptionAtIndex(index) : QString();
}

void cCueListFilesPopup::Display()
{
    if (ReleasesControllerOnDisplay())
        cFormServices::ReleaseExternalController(this);
    // Computed at each showing from the scaled size, and kept because ExternalCloseRequest tests
    // presses against it.
    mPopupRect = ScenesPopups::CentredInFormArea(size());
    if (mOwner)
        mOwner->AddToLocalLayer(this, mPopupRect, eUILayer(cLocalLayer), true);
}

void cCueListFilesPopup::Close()
{
    // The rotary is released at every close, whichever popup it is, and before the popup leaves
    // the layer.
    cFormServices::ReleaseExternalController(this);
    if (mOwner)
        mOwner->RemoveFromLocalLayer(this);
}

void cCueListFilesPopup::ExternalCloseRequest(QPoint Point)
{
    // Point has to be in the same coordinates as mPopupRect. Before the first Display the
    // rectangle is empty, so every point counts as outside.
    if (!mPopupRect.contains(Point))
        Close();
}

// The load popup.

cLoadPlaylistForm::cLoadPlaylistForm(const cTouchScreenServices& services, cFormBase* owner,
                                     cSceneManagerIntermediateClient* client)
    : cCueListFilesPopup(services, owner,
                         {"LoadPlaylistForm", "cScenePlaylistForm", "Load Cue Lists", nullptr, "mCuelistsListbox",
                          "Scenes Play List Load List", "mOkButton", "MOMENTARY_GREEN", "cUICommonTr", "Load",
                          "Button label", "mCancelButton", "Cancel"},
                         client)
{
}

void cLoadPlaylistForm::OkButtonPressed()
{
    // A copy of the text, so a refill of the list during the client call cannot change it.
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    if (Client())
        Client()->OpenCuelist(name);
    // Closes even when the client is gone; only an empty selection keeps the popup open.
    Close();
}

// The manage popup.

cManagePlaylistForm::cManagePlaylistForm(const cTouchScreenServices& services, cFormBase* owner,
                                         cSceneManagerIntermediateClient* client)
    : cCueListFilesPopup(services, owner,
                         {"ManagePlaylistForm", "cScenePlaylistForm", "Manage Cue Lists", "Panel title font",
                          "mPlaylistList", "Scenes Play List Delete List", "mDeleteButton",
                          "MOMENTARY_RED_ICON_DELETE_BUTTON", "cUICommonTr", "Delete", "Button label", "mCloseButton",
                          "Close"},
                         client)
{
}

void cManagePlaylistForm::DeleteButtonPressed()
{
    // Taken before the list is disconnected and before the deletion can refill the rows.
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    GetList()->PublicRequestDisconnection();
    // No row is removed here: the list follows when the client signals CueFileListChanged.
    if (Client())
        Client()->DeleteCuelist(name);
}
