/*
 * Pins the two scene object names and checks each scene select parameter against its literal
 * method number, 4096 for the plain go up to 4105 for inserting a scene, so reordering the
 * enumerators fails here.
 */
#include "Surface/Protocol/SurfaceScenesProtocol.h"

#include <gtest/gtest.h>

// The scene keys as the panel, the scene soft keys and the scene controller
// link them.
TEST(SurfaceScenesProtocol, NamesAndSceneSelectMethods)
{
    namespace SSP = SurfaceScenesProtocol;
    EXPECT_STREQ(SSP::cSceneManagerName, "Surface Scene Manager");
    EXPECT_STREQ(SSP::cSceneSelectName, "Surface Scene Select");
    struct sCase
    {
        SSP::SceneSelect::eParameter mParameter;
        UWORD mLiteral;
    };
    const sCase cases[] = {
        {SSP::SceneSelect::P_GO, 4096},          {SSP::SceneSelect::P_GO_AND_ADVANCE, 4097},
        {SSP::SceneSelect::P_GO_AND_STAY, 4098}, {SSP::SceneSelect::P_NEXT, 4099},
        {SSP::SceneSelect::P_PREVIOUS, 4100},    {SSP::SceneSelect::P_RESET_HELD, 4101},
        {SSP::SceneSelect::P_STORE, 4102},       {SSP::SceneSelect::P_AUTO_LED, 4103},
        {SSP::SceneSelect::P_UPDATE, 4104},      {SSP::SceneSelect::P_INSERT_NEW, 4105},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(SSP::Method(c.mParameter), c.mLiteral) << int(c.mParameter);
    // Guards the table above: a parameter added without a row leaves the loop passing and fails
    // only here.
    EXPECT_EQ(SSP::SceneSelect::cNumberOfParameters, 10);
}
