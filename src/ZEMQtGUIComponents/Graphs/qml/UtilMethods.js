.pragma library

// A gain word (0x8000 is 0 dB, 256 a dB) as a gain in 1/256 dB; word 0 is off.
function uwordToGain(word) {
    return word === 0 ? -0x7FFF : word - 0x8000
}
