#pragma once

// Other units of this system as fake units over loopback, for the loop
// search. Each unit is named by its own loopback address (the name that
// reaches it through the router) and listens on the one KVNet port they
// share. They live on a thread of their own, so that they answer while the
// asking thread blocks in the search. A unit's identification answers its
// version text, refuses or stays silent; its scene manager sends each scene
// it was given as a scene transfer (header, recall filter, data length and
// data) and refuses any other scene.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/sUnit.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QThread>

#include <map>
#include <memory>
#include <string>
#include <vector>

class cFakeSceneUnits
{
public:
    static constexpr UWORD cIdentificationHandle = 0x0301;
    static constexpr UWORD cSceneManagerHandle = 0x0302;
    static constexpr UWORD cVersionMethod = 258;

    enum class eIdentification
    {
        eVersion,
        eRefuse,
        eSilent,
    };
    using tStatus = std::vector<UBYTE>;
    struct sUnitSpec
    {
        const char* mAddress;
        eIdentification mIdentification = eIdentification::eVersion;
        // Scene number: the embedded recall statuses it holds.
        std::map<UWORD, std::vector<tStatus>> mScenes;
        std::string mVersion = "V1.6X - Rev. 12";
    };

    cFakeSceneUnits()
    {
        mThread.start();
        mContext.moveToThread(&mThread);
    }
    ~cFakeSceneUnits()
    {
        QMetaObject::invokeMethod(
            &mContext, [this] { mUnits.clear(); }, Qt::BlockingQueuedConnection);
        mThread.quit();
        mThread.wait();
    }

    // Makes the units on their thread: the port they share, 0 on failure.
    quint16 Make(const std::vector<sUnitSpec>& units)
    {
        quint16 port = 0;
        QMetaObject::invokeMethod(
            &mContext,
            [&] {
                for (const sUnitSpec& spec : units)
                {
                    auto unit = std::make_unique<cFakeUnit>(QString::fromLatin1(spec.mAddress));
                    unit->AddObject(QStringLiteral("YK Box Identification"), cIdentificationHandle);
                    unit->AddObject(QStringLiteral("DedodUri Scene Manager"), cSceneManagerHandle);
                    if (spec.mIdentification == eIdentification::eVersion)
                        unit->AddAnswer(cIdentificationHandle, cVersionMethod, M_REPLY_OK,
                                        QByteArray::fromStdString(spec.mVersion));
                    else if (spec.mIdentification == eIdentification::eRefuse)
                        unit->AddAnswer(cIdentificationHandle, cVersionMethod, M_REPLY_FAIL, QByteArray());
                    unit->AddAnswer(cSceneManagerHandle, cSceneManager::DOWNLOAD_COMMAND, M_REPLY_FAIL, QByteArray());
                    for (const auto& scene : spec.mScenes)
                        unit->AddAnswers(cSceneManagerHandle, cSceneManager::DOWNLOAD_COMMAND, M_REPLY_OK,
                                         SceneTransfer(scene.second), Word(scene.first));
                    const quint16 listening = unit->Listen(port, QHostAddress(QString::fromLatin1(spec.mAddress)));
                    if (listening == 0)
                    {
                        port = 0;
                        return;
                    }
                    port = listening;
                    mFound.push_back(Found(spec.mAddress));
                    mUnits.push_back(std::move(unit));
                }
            },
            Qt::BlockingQueuedConnection);
        return port;
    }

    // Every unit as the unit finders find it, a unit of this system.
    QList<sUnit> Found() const { return mFound; }

    static QByteArray Word(UWORD value)
    {
        QByteArray bytes(2, '\0');
        bytes[0] = char(value >> 8);
        bytes[1] = char(value & 0xFF);
        return bytes;
    }
    // A scene holding the recall records, as a scene manager sends it.
    static std::vector<QByteArray> SceneTransfer(const std::vector<tStatus>& recalls)
    {
        const auto bytes = [](const cKVNetMessage& message) {
            return QByteArray(reinterpret_cast<const char*>(message.Data()), message.mLength);
        };
        std::vector<QByteArray> replies;
        cKVNetMessage message;
        cSceneHeader header;
        header.SetName("Fake");
        header.mHasData = true;
        header.CreateKVNetMessage(message);
        replies.push_back(bytes(message));
        cDedodUriSceneSafesOrRecallFilter filter;
        for (int area = 0; area < cDedodUriSceneSafesOrRecallFilter::cNumberOfAreaMessages; ++area)
        {
            filter.AddAreaToKVNetMessage(area, message);
            replies.push_back(bytes(message));
        }
        cSceneData data;
        for (const tStatus& status : recalls)
            data.AddRecord(cEmbeddedSceneRecallObjectName, status.data(), ULONG(status.size()));
        data.CreateLengthKVNetMessage(message);
        replies.push_back(bytes(message));
        ULONG position = 0;
        while (position < data.mLength)
        {
            data.CreateKVNetMessage(message, position);
            replies.push_back(bytes(message));
        }
        return replies;
    }

private:
    static sUnit Found(const char* address)
    {
        sUnit unit;
        unit.mAddress = QHostAddress(QString::fromLatin1(address));
        unit.mUnitName = QString::fromLatin1(address);
        unit.mFindString = QString::fromLatin1(UnitFind::cDedodUri);
        return unit;
    }

    QThread mThread;
    QObject mContext;
    std::vector<std::unique_ptr<cFakeUnit>> mUnits;
    QList<sUnit> mFound;
};
