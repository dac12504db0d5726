#pragma once

// Asks for one name on the owner form's local layer: the name editor with
// Apply and Cancel. The applied name, cut to 8 characters, goes to the owner
// as NameApplied; the popup stores nothing itself. GUI thread only.

#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"

#include <QRect>
#include <QWidget>

class cFormBase;
class cNameEditWidget;
class cStyledPanel;

class cNamePopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    static constexpr int cWidth = 744;
    static constexpr int cHeight = 450;
    // The room around the name editor, before scaling.
    static constexpr int cEditorMargin = 10;
    // The local area the popup is centred in, before scaling.
    static constexpr int cAreaWidth = 790;
    static constexpr int cAreaHeight = 637;

    cNamePopup(const sNameEditorServices& services, QWidget* parent);

    void SetFormBase(cFormBase* form);
    void SetText(QString text);
    void Display();

    QRect GetLayerRect() const { return mRect; }
    // Shown, it lies over its owner's controls, its keyboard over most of
    // them: their bubbles leave it clear.
    bool CoversItsOwner() const override { return true; }
    // The name editor, made at its first use.
    cNameEditWidget* GetNameEditWidget();

signals:
    void NameApplied(QString Name);

public slots:
    void ApplyButtonPressed(QString Name);
    void ExternalCloseRequest(QPoint Point);
    void Close();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateUI();
    void CreateEditor();
    void UpdateRect();

    const sNameEditorServices mServices;
    QRect mRect;
    cStyledPanel* mPanel = nullptr;
    cNameEditWidget* mNameEditWidget = nullptr;
    cFormBase* mFormBase = nullptr;
    bool mUICreated = false;
};
