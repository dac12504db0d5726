#pragma once

// What the surface's external screen shows: a mirror of a touch screen, or
// ("Other") an application page of its own. Both values live in the
// surface's "External Screen Settings"; the form edits them through its own
// "TouchScreen Screen Settings" object and sends them on Apply. Apply and
// Cancel are enabled only while a choice differs from what is stored.
//
// GUI thread; the object's signals arrive queued from the message pump.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QString>
#include <QVector>

#include <memory>

class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cUIExternalScreenNetObject;

class cExternalScreenForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT

public:
    struct sEntry
    {
        int mValue;
        QString mText;
    };

    cExternalScreenForm(cTouchScreenServices& services, eTouchScreenType type, QWidget* parent);
    ~cExternalScreenForm() override;

    cUIExternalScreenNetObject* GetNetObject() const { return mNetObject.get(); }
    cListSelectionWidget* GetViewTypeList() const { return mViewTypeList; }
    cListSelectionWidget* GetAppTypeList() const { return mAppTypeList; }
    cLabeledComponent* GetAppTypeComponent() const { return mVGAAppLabeledComponent; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    const QVector<sEntry>& GetViewTypes() const { return mViewTypes; }
    int GetStoredView() const { return mStoredView; }
    int GetStoredAppType() const { return mStoredAppType; }

private Q_SLOTS:
    void ViewportOffsetChanged();
    void ExternalAppTypeChanged();
    void ViewTypeComboSelectionChanged(int Index);
    void AppTypeComboSelectionChanged(int Index);
    void ApplyButtonPressed();
    void CancelButtonPressed();

private:
    void CreateMaps();
    void CreateUI(cTouchScreenServices& services);
    bool IsFormDirty() const;
    void UpdateFormDirtyState();
    static void Select(cListSelectionWidget* list, const QVector<sEntry>& entries, int value);

    QVector<sEntry> mViewTypes;
    QVector<sEntry> mAppTypes;
    std::unique_ptr<cUIExternalScreenNetObject> mNetObject;
    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mVGAViewLabeledComponent = nullptr;
    cLabeledComponent* mVGAAppLabeledComponent = nullptr;
    cListSelectionWidget* mViewTypeList = nullptr;
    cListSelectionWidget* mAppTypeList = nullptr;
    cListboxControlDriverWrapper* mViewTypeDriver = nullptr;
    cListboxControlDriverWrapper* mAppTypeDriver = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    int mStoredView = 0;
    int mStoredAppType = 0;
    int mSelectedView = 0;
    int mSelectedAppType = 0;
};
