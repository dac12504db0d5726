#pragma once

// The world of the utility page's Memory forms: the holder's show client on
// a recording "Show File Manager", a USB watcher on a marker file in a temp
// folder, the touch screen's busy client and a window that records whether
// screen changes are held; each form in a 770 x 502 pane. The holder and the
// recording file manager are the world's, kept from case to case (a fixture
// on a file manager of its own makes both for each case).

#include "../cFormsWorldFixture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTouchScreenStatesStandIn.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

class cMemoryFormsWorld : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(770, 502); }
    static std::unique_ptr<cProbeObject> MakeFileManager()
    {
        return std::make_unique<cProbeObject>(cShowFileManager::cObjectName, cShowFileManager::cNumberOfParameters);
    }
    void MakeServers() override
    {
        mOwnFileManager = MakeFileManager();
        mFileManager = mOwnFileManager.get();
    }
    bool KeepsHolder() const override { return true; }
    // The recording file manager kept with the holder: what it was sent is
    // let go as a case leaves, and its values are as made.
    UIWorld::sServers Servers() const override
    {
        UIWorld::sServers servers;
        servers.mKind = "memory forms' show file manager";
        servers.mMake = [] { return std::shared_ptr<void>(MakeFileManager()); };
        servers.mPutBack = [](void* made) { static_cast<cProbeObject*>(made)->ClearReceived(); };
        servers.mState = [](const void* made, std::map<std::string, std::string>& entries) {
            const auto* manager = static_cast<const cProbeObject*>(made);
            std::string values;
            for (UWORD parameter = 0; parameter < manager->GetNumberOfParameters(); ++parameter)
                values += std::to_string(manager->Value(parameter)) + " ";
            entries["show file manager's values"] = values;
        };
        return servers;
    }
    void SetUp() override
    {
        ASSERT_TRUE(mDrive.isValid());
        cFormsWorldFixture::SetUp();
        if (mKeptHolder)
            mFileManager = UIWorld::KeptServers<cProbeObject>();
        mBusy = std::make_unique<cSystemBusyStatusClient>();
        mServices.SetBusyStatusClient(mBusy.get());
        mUSB = std::make_unique<cUSBHotPlugFileManager>();
        mUSB->SetUSBFileLocations(mDrive.filePath(QStringLiteral("marker")), mDrive.path());
        mServices.SetUSBHotPlugFileManager(mUSB.get());
        cTouchScreenStates::Set(&mWindow);
        for (int tick = 0; tick < 5; ++tick)
            Tick();
    }
    void TearDown() override
    {
        cTouchScreenStates::Set(nullptr);
        mServices.SetUSBHotPlugFileManager(nullptr);
        mServices.SetBusyStatusClient(nullptr);
        mUSB.reset();
        mBusy.reset();
        mFileManager = nullptr;
        mOwnFileManager.reset();
        cFormsWorldFixture::TearDown();
    }
    // A form of the tab in the pane, as the setup page hosts it.
    template<typename Form>
    Form* Host(Form* form)
    {
        form->setParent(mForm);
        mForm->AddChildForm(form);
        form->show();
        Settle();
        return form;
    }
    // Design geometry at the scale, within a pixel (edges scale rounded).
    ::testing::AssertionResult Near(QRect actual, int x, int y, int width, int height) const
    {
        const QRect expected(At(x), At(y), At(width), At(height));
        const auto off = [](int a, int b) { return std::abs(a - b) > 1; };
        if (off(actual.x(), expected.x()) || off(actual.y(), expected.y()) || off(actual.width(), expected.width()) ||
            off(actual.height(), expected.height()))
            return ::testing::AssertionFailure()
                   << "at " << actual.x() << "," << actual.y() << " " << actual.width() << "x" << actual.height();
        return ::testing::AssertionSuccess();
    }
    static void Click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
        const QPoint centre = widget->rect().center();
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
        Settle();
    }
    static void Select(cZEMListboxWidget* list, int row)
    {
        list->SetSelectedIndex(row);
        Settle();
    }
    // The object names of the form's popups on screen, sorted.
    static QStringList Displayed(const QWidget* form)
    {
        QStringList names;
        for (cPopupMessage* popup : form->findChildren<cPopupMessage*>())
            if (popup->IsDisplaying())
                names << popup->objectName();
        names.sort();
        return names;
    }
    // Presses the popup's button of that label.
    static void Press(cPopupMessage* popup, const char* label)
    {
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsDisplaying()) << popup->objectName().toStdString();
        for (cSwitchWidget* button : popup->findChildren<cSwitchWidget*>())
            if (button->GetLabelText() == QLatin1String(label))
            {
                Click(button);
                return;
            }
        FAIL() << popup->objectName().toStdString() << " has no button " << label;
    }
    // Types into the open keyboard and presses Apply.
    static void Type(cKeyboardForm* keyboard, const char* text)
    {
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(keyboard->IsOpen());
        keyboard->SetText(QLatin1String(text));
        emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
        Settle();
    }
    cShowManagerClient* Shows() const { return mHolder->GetShowManagerClient(); }
    void Plug(bool in)
    {
        QFile marker(mDrive.filePath(QStringLiteral("marker")));
        if (in)
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        else
            ASSERT_TRUE(marker.remove());
        marker.close();
        mUSB->PollMarker();
        Settle();
    }
    // The show file manager announces a show to the client.
    void Announce(const char* name, eShowLocation location, UWORD method = cShowFileManager::eShowAdded)
    {
        cKVNetMessage message;
        sShowKey(QString::fromLatin1(name), location, 12, QStringLiteral("today")).PutShowKeyInMessage(message, method);
        Post(Shows()->GetHandle(), method, message.Data(), message.mLength);
        Pump();
        Settle();
    }
    // What reached the show file manager, in order: "<command> <location>:<name>".
    QStringList Requests()
    {
        for (int tick = 0; tick < 3; ++tick)
            Tick();
        QStringList requests;
        for (const cKVNetMessage& message : mFileManager->Received())
        {
            const char* command = nullptr;
            switch (message.mMethod)
            {
            case cShowFileManager::eStore:
                command = "Store";
                break;
            case cShowFileManager::eRecall:
                command = "Recall";
                break;
            case cShowFileManager::eDelete:
                command = "Delete";
                break;
            case cShowFileManager::eRename:
                command = "Rename";
                break;
            case cShowFileManager::eCopy:
                command = "Copy";
                break;
            case cShowFileManager::eFreeSpace:
                requests << QStringLiteral("Space");
                continue;
            default:
                continue;
            }
            const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
            QString request =
                QStringLiteral("%1 %2:%3").arg(QLatin1String(command)).arg(int(key.mLocation)).arg(key.mName);
            const bool rename = message.mMethod == cShowFileManager::eRename;
            if (rename)
                request += QStringLiteral(">") + sShowKey::GetNewNameFromMessage(message);
            if (message.mMethod != cShowFileManager::eRecall && sShowKey::GetReplaceFromMessage(message, rename))
                request += QStringLiteral(" over");
            requests << request;
        }
        mFileManager->ClearReceived();
        return requests;
    }

    QTemporaryDir mDrive;
    // The world's kept one, or the fixture's own.
    cProbeObject* mFileManager = nullptr;
    std::unique_ptr<cProbeObject> mOwnFileManager;
    std::unique_ptr<cSystemBusyStatusClient> mBusy;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    // The touch-screen window: whether screen changes are held.
    cTouchScreenStatesStandIn mWindow;
};
