import QtQuick 2.12

// The matrix overview: a vertical level bar per source of the matrix, no
// numbers, with the frame of the panels the detail shows.
SendLevelRow {
    objectName: "matrixInputsRow"
    numbers: false
}
