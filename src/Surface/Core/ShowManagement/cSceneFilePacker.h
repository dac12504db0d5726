#pragma once

// Packs one scene file as a show holds it: "<name>.tar.gz", a gzip-compressed
// ustar archive whose single entry is the scene file under its bare name.
//
// The archive is written as two gzip members, one after the other (a gzip
// file may hold several; every reader unpacks them as one stream): the
// entry's header, then its data with the archive's end. A show's slots are
// mostly empty, and every empty slot of a side holds the same bytes: the data
// member of the last file packed is kept, and a file of the same bytes takes
// it again instead of compressing its data anew (one for each of the last
// few distinct files: the two sides' requests come in turn).
//
// Threads: used on one thread at a time (the compressor's).

#include <QByteArray>
#include <QString>

#include <deque>

class cSceneFilePacker
{
public:
    cSceneFilePacker();
    ~cSceneFilePacker();
    cSceneFilePacker(const cSceneFilePacker&) = delete;
    cSceneFilePacker& operator=(const cSceneFilePacker&) = delete;

    // The archive holding entryName with bytes, as its two members: head and
    // data (the data shared with every other archive of the same bytes);
    // false, traced, when it could not be made.
    bool Pack(const QString& entryName, const QByteArray& bytes, QByteArray& head, QByteArray& data);

private:
    // The ustar header of the entry, 512 bytes; empty when the name does not
    // fit.
    QByteArray Header(const QByteArray& name, qint64 size) const;
    bool Compress(const QByteArray& plain, QByteArray& packed);

    struct sStream;
    sStream* mStream;
    QByteArray mOwner;
    QByteArray mGroup;
    struct sPackedData
    {
        QByteArray mData;
        QByteArray mPacked;
    };
    // The most recently used first.
    std::deque<sPackedData> mRecent;
};
