#pragma once

// The system's one-way password scrambler: a password of exactly 16
// characters becomes one 32-bit value, which is what user profiles keep and
// what a login compares. The text is read as numbers, reduced in a residue
// number system over five moduli, the residues multiplied together, and the
// bits of the packed result shuffled. Pure functions, callable from any thread.
//
// Neither a password nor its scrambled value is ever traced.

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cEncryption
{
public:
    // A 48-bit number; the first word is the most significant.
    struct sSextet
    {
        UWORD mWords[3];
    };

    static constexpr std::size_t cPasswordLength = 16;

    cEncryption() = default;
    ~cEncryption() = default;

    // The value of the first 16 bytes of text; the caller guarantees 16 bytes.
    static ULONG EncryptPassword(const char* text);
    // The value of a password of at most 16 bytes, padded with blanks to 16.
    // A longer one is refused: false, with the trace "Password is too long!".
    static bool EncryptPaddedPassword(const char* text, std::size_t length, ULONG& value);

    static ULONG Entangle(ULONG packed);
    // Undoes Entangle and clears the parity bit.
    static ULONG Disentangle(ULONG entangled);
    // The packed residues of a 48-bit number.
    static ULONG Encryption(const sSextet& sextet);
    static unsigned int SingleEncryptionStage(const sSextet& sextet, unsigned int modulus);
    // The packed product: each field multiplied modulo its modulus.
    static ULONG Multiply(ULONG a, ULONG b);
};
