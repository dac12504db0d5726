#pragma once

// The forms that choose the unit the system connects to: the Tarvex (the
// engine rack the surface uses) and the surface (the one this program
// connects to). Each lists the units found, lets the user pick one or type
// an IPv4 address, and applies the choice after a question; the choice is
// refused, traced, unless it is a host name the system accepts (1 to 16
// printable characters, no "/"). Each lives in a parent form that the
// screens embed; the parent's layers carry the keyboard and the question.
//
// GUI thread only (the unit finder reports on it too).

#include "KVNet/QT/sUnit.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QHostAddress>
#include <QList>
#include <QString>

class cIPKeyboardForm;
class cMultiUnitFinder;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cTextDisplay;
class cZEMListboxWidget;

class cSelectTargetFormBase : public cSquishableWidget
{
    Q_OBJECT

public:
    ~cSelectTargetFormBase() override;

    // Whether the shown target differs from the stored one; Apply and
    // Cancel are enabled exactly then.
    bool CheckForDirtyState();
    // Closes and deletes the question; its owner form calls it before its
    // layers go.
    void DismissQuestion();
    // Answers of the form's question; true when it was the form's.
    bool PopupAnswered(cPopupMessage* popup, eMessageResult result);

    QString GetShownTarget() const;
    const QHostAddress& GetTargetAddress() const { return mTargetAddress; }
    cSwitchWidget* GetAddressButton() const { return mAddressButton; }
    cZEMListboxWidget* GetUnitList() const { return mUnitList; }
    cIPKeyboardForm* GetKeyboard() const { return mIPKeyboard; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cPopupMessage* GetSetTargetPopup() const { return mSetTargetPopup; }
    const QList<sUnit>& GetFoundUnits() const { return mFoundUnits; }

    // A target the system accepts as a host name.
    static bool IsValidTarget(const QByteArray& name);

signals:
    void CallSetHostName();

public slots:
    void PopulateUnitsList();
    void KeyboardResult(cIPKeyboardForm* keyboard, eMessageResult result);
    void ShowIPAddressKeyboard();
    void ApplyPressed();
    void CancelPressed();
    void SetHostName();
    void UnitListItemClicked();

protected:
    struct sLayout
    {
        QRect mTitle;
        QRect mAddress;
        QRect mList;
        QRect mApply;
        QRect mCancel;
    };

    // The form on owner (also its Qt parent); inside, the widgets' parent.
    // The units listed are those of the services' finder; services outlive
    // the form.
    cSelectTargetFormBase(cTouchScreenServices& services, cFormBase* owner, const char* findString);
    void Build(QWidget* inside, const sLayout& layout, const QString& title, const QString& popupTitle,
               const QString& popupMessage);

    // The stored target's text, as the stored bytes in Latin-1.
    virtual QString StoredTarget() const = 0;
    // Whether a found unit is the one shown.
    virtual bool Matches(const sUnit& unit) const = 0;
    virtual void UnitPicked(const sUnit& unit);
    virtual void AddressTyped(const QHostAddress& address);
    virtual void Stored();
    // Applies name (at most 16 bytes).
    virtual void Apply(const QByteArray& name) = 0;
    // The keyboard's address when the target has none.
    virtual QHostAddress AddressForKeyboard() const { return mTargetAddress; }
    void SetShownTarget(const QString& text);
    cMultiUnitFinder* Finder() const;

    cTouchScreenServices& mServices;
    cFormBase* mOwnerForm;
    const char* mFindString;
    QList<sUnit> mFoundUnits;
    QHostAddress mTargetAddress;
    cSwitchWidget* mAddressButton = nullptr;
    cZEMListboxWidget* mUnitList = nullptr;
    cIPKeyboardForm* mIPKeyboard = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cPopupMessage* mSetTargetPopup = nullptr;
};

class cSelectTargetTarvexForm : public cSelectTargetFormBase
{
    Q_OBJECT

public:
    cSelectTargetTarvexForm(cTouchScreenServices& services, bool withBackground, cFormBase* owner);

    const QString& GetTargetHostText() const { return mTargetHostText; }
    cStyledPanel* GetPanel() const { return mPanel; }

public slots:
    // The Tarvex's network settings report a new address text.
    void TarvexIPSettingsChanged(QString text);

protected:
    QString StoredTarget() const override;
    bool Matches(const sUnit& unit) const override;
    void UnitPicked(const sUnit& unit) override;
    void AddressTyped(const QHostAddress& address) override;
    void Stored() override;
    void Apply(const QByteArray& name) override;
    QHostAddress AddressForKeyboard() const override;

private:
    cStyledPanel* mPanel = nullptr;
    QString mTargetHostText;
};

class cSelectTargetSurfaceForm : public cSelectTargetFormBase
{
    Q_OBJECT

public:
    cSelectTargetSurfaceForm(cTouchScreenServices& services, cFormBase* owner);

protected:
    QString StoredTarget() const override;
    bool Matches(const sUnit& unit) const override;
    void Apply(const QByteArray& name) override;
};

class cSelectTargetTarvexFormParent : public cFormBase
{
    Q_OBJECT

public:
    // services outlive the form.
    cSelectTargetTarvexFormParent(cTouchScreenServices& services, bool withBackground, QWidget* parent);
    ~cSelectTargetTarvexFormParent() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    cSelectTargetTarvexForm* GetSelectForm() const { return mSelectForm; }

private:
    cSelectTargetTarvexForm* mSelectForm = nullptr;
};

class cSelectTargetSurfaceFormParent : public cFormBase
{
    Q_OBJECT

public:
    // services outlive the form.
    cSelectTargetSurfaceFormParent(cTouchScreenServices& services, QWidget* parent);
    ~cSelectTargetSurfaceFormParent() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    cSelectTargetSurfaceForm* GetSelectForm() const { return mSelectForm; }

private:
    cSelectTargetSurfaceForm* mSelectForm = nullptr;
};
