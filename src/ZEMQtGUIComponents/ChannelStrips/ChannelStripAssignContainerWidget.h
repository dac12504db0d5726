#pragma once

// A panel of channel assignment tiles in a grid: one tile per visible
// mix-output channel of a list of strip types, each switching parameter
// base + (the channel's mix number) of one engine object, such as the
// channel mapper's talkback or signal-generator assignments. The grid is
// laid out again, with new tiles and links, whenever a setting changes and
// on every mixer configuration change. GUI thread.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class cChannel;
class cChannelStripAssignWidget;
class cStyledPanel;
class iUIChannels;
class QVBoxLayout;

class cChannelStripAssignContainerWidget : public QWidget
{
    Q_OBJECT

public:
    // The longest switch-name prefix and target name kept, without their end.
    static constexpr int cMaximumPrefixLength = 63;
    static constexpr int cMaximumTargetLength = 127;

    // A prefix or target longer than kept is traced and the tiles are not
    // linked; tile sizes above 255 pixels are clamped with a trace.
    // Channels: the channels shown and the configuration changes followed
    // (null: no tiles).
    cChannelStripAssignContainerWidget(QRect Geometry, const char* SwitchNamePrefix, const char* TargetObjectName,
                                       UWORD BaseParameter, iUIChannels* Channels, QWidget* Parent,
                                       QList<eChannelStripType> Types, UBYTE StripsPerRow, int StripWidth,
                                       int StripHeight, Qt::Orientation NameTextOrientation);
    ~cChannelStripAssignContainerWidget() override;

    void SetChannelStripTypes(QList<eChannelStripType> Types);
    void SetNumberOfStripsPerRow(UBYTE StripsPerRow);
    void UseNewRowForEachChannelType(bool NewRow);
    void SetHorizontalSpacing(UBYTE Spacing);
    void SetVerticalSpacing(UBYTE Spacing);
    void UseAutomaticSpacing(bool Horizontal, bool Vertical);
    void SetNameTextOrientation(Qt::Orientation Orientation);
    // Taken at the next layout.
    void SetStripWidth(int Width);
    void SetStripHeight(int Height);

    void UpdateChannelList();
    void UpdateLayout();

    const QList<cChannel*>& GetChannels() const { return mChannels; }
    // The tiles of the present layout, in placing order.
    QList<cChannelStripAssignWidget*> GetTiles() const;
    cStyledPanel* GetPanel() const { return mPanel; }
    UBYTE GetStripWidth() const { return mStripWidth; }
    UBYTE GetStripHeight() const { return mStripHeight; }
    UBYTE GetHorizontalSpacing() const { return mHorizontalSpacing; }
    UBYTE GetVerticalSpacing() const { return mVerticalSpacing; }

signals:
    void MainsChannelSelectedSignal();
    void MainsChannelSelectConfirmSignal(UBYTE State);

public slots:
    void MixerConfigurationChanged();
    void ExternalCloseRequest(QPoint) {}

private:
    static UBYTE ClampedSize(int pixels, const char* what);
    // Whether the tiles may be linked: the prefix and the target fit.
    bool NamesFit() const;

    char mSwitchNamePrefix[cMaximumPrefixLength + 1] = {};
    char mTargetObjectName[cMaximumTargetLength + 1] = {};
    iUIChannels* mChannelModel;
    bool mPrefixTooLong = false;
    bool mTargetTooLong = false;
    UWORD mBaseParameter;
    QVBoxLayout* mLayout = nullptr;
    cStyledPanel* mPanel = nullptr;
    UBYTE mStripsPerRow;
    bool mNewRowForEachChannelType = false;
    bool mAutomaticHorizontalSpacing = false;
    bool mAutomaticVerticalSpacing = false;
    QList<eChannelStripType> mChannelStripTypes;
    QList<cChannel*> mChannels;
    UBYTE mStripWidth;
    UBYTE mStripHeight;
    UBYTE mHorizontalSpacing;
    UBYTE mVerticalSpacing;
    Qt::Orientation mNameTextOrientation;
};
