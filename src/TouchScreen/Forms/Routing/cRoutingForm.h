#pragma once

// The touch screen's "Routing" screen (790 x 600): the routing view of the
// selected channel and its "Routing Options" panel, which shows the direct
// outputs' settings for an input, the DCA settings for a DCA, and nothing
// (its tab hidden) for any other channel.
//
// GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <string>

class cChannel;
class cDCASettingsMenu;
class cDirectOutSourceSelectMenu;
class cFormContextMenu;
class cRoutingQuickWidget;
class cTouchScreenServices;
class cUIServices;
class QHBoxLayout;

class cRoutingForm : public cFormBase
{
    Q_OBJECT

public:
    // services: what the form and its options panel reach (the setup switch
    // among them), attached before the panel is made; without them the
    // panel's tab never shows.
    explicit cRoutingForm(cTouchScreenServices& services);
    ~cRoutingForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    cHelpLinkedObject* GetLinkedChild() const override;
    QRect GetContextMenuSetupGeometry() override;

    cRoutingQuickWidget* GetQuickWidget() const { return mQuickWidget; }
    cDirectOutSourceSelectMenu* GetDirectOutMenu() const { return mDirectOutMenu; }
    cDCASettingsMenu* GetDCAMenu() const { return mDCAMenu; }
    cFormContextMenu* GetOptionsMenu() const { return mMenu; }

public slots:
    void ChangeChannel(cChannel* Channel);

private:
    void CreateSetupMenuPopup(const cTouchScreenServices& services, const std::string& enginePrefix);

    QHBoxLayout* mLayout;
    cRoutingQuickWidget* mQuickWidget;
    cFormContextMenu* mMenu = nullptr;
    cDirectOutSourceSelectMenu* mDirectOutMenu = nullptr;
    cDCASettingsMenu* mDCAMenu = nullptr;
    cChannel* mPreviousChannel = nullptr;
};
