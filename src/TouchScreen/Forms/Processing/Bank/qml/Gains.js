.pragma library
// Gains in 1/256 dB; the OFFSET_B forms are the value plus 32768, as
// preamp gains travel.
var ZERO_DB = 0
var PLUS_18_DB = 4608
var MINUS_20_DB = -5120
var MINUS_25_DB = -6400
var MINUS_30_DB = -7680
var MINUS_INFINITY = -32767
var PLUS_5_DB_OFFSET_B = 34048
var PLUS_60_DB_OFFSET_B = 48128
