import QtQuick 2.12

// The same key as FactoryButton2, under the name the surface's pages use.
FactoryButton2 {
}
