#pragma once

// The frame the recall-filter blocks of scene files share: a version byte,
// the data of that version and, after the last flag, a closing byte. kind
// names the block in traces ("DedodUri", "Surface").

#include "KVNet/Core/KVTypes.h"

class QByteArray;
class QIODevice;
class cKVNetReader;

namespace SceneSafeFileBlock
{
// Reads the version byte into version and the length of its data (closing
// byte included) from dataLength, which gives 0 for a version not read.
// False, traced, when the byte is missing or the version unknown.
bool ReadVersion(QIODevice& device, const char* kind, int (*dataLength)(int), int& version, int& length);
// Reads length bytes into data; false, traced, when fewer arrive.
bool ReadData(QIODevice& device, const char* kind, int version, int length, QByteArray& data);
// True when the parse read everything before the last byte of data (reader
// reads data without its last byte) and that byte is closing; traced otherwise.
bool CheckEnd(const cKVNetReader& reader, const QByteArray& data, UBYTE closing, const char* kind);
// False, traced, when the device took less than all of data.
bool Write(QIODevice& device, const char* kind, const char* data, int length);
}
