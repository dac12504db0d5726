#pragma once

// A form's widgets against its designed layout: each named child's place
// (design pixels at the scale, within a pixel), its look and its text.
// A switch's look is the factory's images of that style at its size; a
// panel's is its base style; the text is a switch's label, a text
// display's text or a panel's title.

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "TestSupport/PopupTexts.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

struct sDesignedWidget
{
    const char* mName;
    int mX, mY, mWidth, mHeight;
    const char* mStyle; // null: not checked
    const char* mText;  // null: not checked
};

// Whether a switch paints the factory's images of a style at its size. A
// switch never shown still waits for its resize, and with it for its
// images at that size: it is given the resize that showing it would send.
inline bool HasSwitchLook(const cSwitchWidget* button, const QString& style)
{
    if (button->testAttribute(Qt::WA_PendingResizeEvent))
    {
        auto* waiting = const_cast<cSwitchWidget*>(button);
        QResizeEvent resize(waiting->size(), QSize());
        QCoreApplication::sendEvent(waiting, &resize);
        waiting->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    const cSwitchImages* images = button->GetSwitchImages();
    return images && images == cSwitchImageFactory::Instance()->GetSwitchImagesByKey(button->size(), style);
}

// How far a place may lie from its design: at scale 1 nowhere (a place is
// the designed one exactly); scaled places may round either way by a pixel.
inline int DesignedPlaceSlack(double scale)
{
    return scale == 1.0 ? 0 : 1;
}

// One widget against its designed entry (the entry's name only names it).
inline ::testing::AssertionResult WidgetMatchesDesign(const QWidget* widget, const sDesignedWidget& designed,
                                                      double scale)
{
    if (!widget)
        return ::testing::AssertionFailure() << designed.mName << " is missing";
    const auto at = [scale](int design) { return int(design * scale); };
    const QRect expected(at(designed.mX), at(designed.mY), at(designed.mWidth), at(designed.mHeight));
    const QRect actual = widget->geometry();
    const int slack = DesignedPlaceSlack(scale);
    const auto off = [slack](int a, int b) { return std::abs(a - b) > slack; };
    if (off(actual.x(), expected.x()) || off(actual.y(), expected.y()) || off(actual.width(), expected.width()) ||
        off(actual.height(), expected.height()))
        return ::testing::AssertionFailure() << designed.mName << " at " << actual.x() << "," << actual.y() << " "
                                             << actual.width() << "x" << actual.height();
    const auto* button = qobject_cast<const cSwitchWidget*>(widget);
    const auto* panel = qobject_cast<const cStyledPanel*>(widget);
    const auto* display = qobject_cast<const cTextDisplay*>(widget);
    // A labelled component reads as its label.
    if (!display && qobject_cast<const cLabeledComponent*>(widget))
        display = widget->findChild<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly);
    if (designed.mStyle)
    {
        const QString style = QLatin1String(designed.mStyle);
        const bool same = button ? HasSwitchLook(button, style) : panel ? panel->GetBaseStyle() == style : false;
        if (!same)
            return ::testing::AssertionFailure()
                   << designed.mName << " is not in " << designed.mStyle
                   << (panel ? " but " + panel->GetBaseStyle().toStdString() : std::string());
    }
    if (designed.mText)
    {
        const QString text = button    ? button->GetLabelText()
                             : display ? display->GetText()
                             : panel   ? panel->GetTitleText()
                                       : QString();
        if (text != QString::fromUtf8(designed.mText))
            return ::testing::AssertionFailure() << designed.mName << " reads \"" << text.toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}

// Widgets held by the test (their names may have changed since they were
// made), each against its designed entry.
struct sPlacedWidget
{
    const QWidget* mWidget;
    sDesignedWidget mDesign;
};
inline void ExpectPlacedAsDesigned(std::initializer_list<sPlacedWidget> widgets, double scale)
{
    for (const sPlacedWidget& placed : widgets)
        EXPECT_TRUE(WidgetMatchesDesign(placed.mWidget, placed.mDesign, scale));
}

// A popup form's own panel: named by its title, so found as its one
// direct panel.
inline const cStyledPanel* OwnPanel(const QWidget* form)
{
    return form->findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
}

// The child of root named in the entry, against the entry. Squishable
// widgets drop the member prefix of their names; a titled panel is named
// by its title, so it is checked through WidgetMatchesDesign.
inline ::testing::AssertionResult MatchesDesign(const QWidget* root, const sDesignedWidget& designed, double scale)
{
    const QWidget* widget = root->findChild<QWidget*>(QLatin1String(designed.mName));
    if (!widget && designed.mName[0] == 'm')
        widget = root->findChild<QWidget*>(QLatin1String(designed.mName + 1));
    return WidgetMatchesDesign(widget, designed, scale);
}

// A popup as it shows, its buttons at their size (a hidden switch keeps its
// images until it is shown).
inline cPopupMessage* Showing(cPopupMessage* popup)
{
    popup->Display();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return popup;
}

struct sDesignedButton
{
    const char* mText;
    const char* mStyle;
};

// A message popup's title, its text (lines joined by line breaks) and its
// buttons from left to right, each with its label and look.
inline ::testing::AssertionResult ReadsAsDesigned(const QWidget* popup, const char* title, const char* text,
                                                  std::initializer_list<sDesignedButton> buttons)
{
    if (!popup)
        return ::testing::AssertionFailure() << "no popup";
    if (PopupTexts::Title(popup) != QString::fromUtf8(title))
        return ::testing::AssertionFailure() << "title \"" << PopupTexts::Title(popup).toStdString() << "\"";
    const QStringList lines = PopupTexts::Lines(popup);
    if (lines.join(QLatin1Char('\n')) != QString::fromUtf8(text))
        return ::testing::AssertionFailure()
               << title << ": text \"" << lines.join(QLatin1Char('\n')).toStdString() << "\"";
    std::vector<const cSwitchWidget*> shown;
    for (const cSwitchWidget* button : popup->findChildren<cSwitchWidget*>(QString(), Qt::FindDirectChildrenOnly))
        shown.push_back(button);
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    if (shown.size() != buttons.size())
        return ::testing::AssertionFailure() << title << ": " << shown.size() << " buttons";
    size_t index = 0;
    for (const sDesignedButton& designed : buttons)
    {
        const cSwitchWidget* button = shown[index++];
        if (button->GetLabelText() != QLatin1String(designed.mText))
            return ::testing::AssertionFailure()
                   << title << ": button " << index << " reads \"" << button->GetLabelText().toStdString() << "\"";
        if (!HasSwitchLook(button, QLatin1String(designed.mStyle)))
            return ::testing::AssertionFailure()
                   << title << ": " << designed.mText << " is not " << designed.mStyle << " at " << button->width()
                   << "x" << button->height() << (popup->isVisible() ? "" : ", hidden");
    }
    return ::testing::AssertionSuccess();
}

// A form's popups, each found by its name, against their designed title,
// text and buttons, and whether each has a progress bar.
struct sDesignedPopup
{
    const char* mName;
    const char* mTitle;
    const char* mText;
    std::initializer_list<sDesignedButton> mButtons;
    bool mProgress;
};
inline void ExpectPopupsAsDesigned(const QWidget* form, std::initializer_list<sDesignedPopup> popups)
{
    for (const sDesignedPopup& designed : popups)
    {
        const auto* popup = form->findChild<cPopupMessage*>(QLatin1String(designed.mName));
        ASSERT_NE(nullptr, popup) << designed.mName;
        EXPECT_TRUE(ReadsAsDesigned(popup, designed.mTitle, designed.mText, designed.mButtons)) << designed.mName;
        EXPECT_EQ(designed.mProgress, popup->GetProgressBar() != nullptr) << designed.mName;
    }
}

// The texts of a list's items, in order.
inline QStringList ItemTexts(const cListboxWidget* list)
{
    QStringList texts;
    for (int index = 0; index < list->GetNumberOfItems(); ++index)
        texts << list->GetItemDescriptionAtIndex(index);
    return texts;
}
inline QStringList ItemTexts(const cListSelectionWidget* list)
{
    return ItemTexts(list->GetUserControl());
}

// The labels of the tabs a tab widget shows, in order.
inline QStringList ShownTabLabels(const cTabWidget* tabs)
{
    QStringList labels;
    if (tabs && tabs->GetShownTabGroup())
        for (const cTab* tab : tabs->GetShownTabGroup()->GetTabs())
            labels << tab->GetLabel();
    return labels;
}
