/*
 * Pins the names and methods of the copy, paste and reset objects and the byte layout of their
 * commands. The layout test writes a finished task into a buffer, reads it back from the same
 * bytes, and then reads a request from too few.
 */
#include "Surface/Protocol/CopyPasteResetProtocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace CPR = CopyPasteResetProtocol;

TEST(CopyPasteResetProtocol, NamesAndMethods)
{
    EXPECT_STREQ(CPR::cManagerName, "Copy Paste Reset Manager");
    EXPECT_STREQ(CPR::cSwitchInterpreterName, "Copy Paste Reset Switch Interpreter");
    EXPECT_STREQ(CPR::cMixAssignmentsManagerName, "Mix Assignments Copy Paste Reset Manager");

    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        UWORD mLiteral;
    };
    // The manager and the switch interpreter each number from 4096, so 4099 is "complete" on one
    // and the copy key on the other. RequestMethod counts tasks from 1: task 3 gives 4096 + 3 - 1
    // = 4098.
    const sCase cases[] = {
        {"copy", CPR::Method(CPR::Manager::P_COPY), 4096},
        {"paste", CPR::Method(CPR::Manager::P_PASTE), 4097},
        {"reset", CPR::Method(CPR::Manager::P_RESET), 4098},
        {"complete", CPR::Method(CPR::Manager::P_COMPLETE), 4099},
        {"refused", CPR::Method(CPR::Manager::P_REFUSED), 4100},
        {"copy by task", CPR::RequestMethod(1), 4096},
        {"reset by task", CPR::RequestMethod(3), 4098},
        {"copy key", CPR::Method(CPR::SwitchInterpreter::P_COPY_KEY), 4099},
        {"select key", CPR::Method(CPR::SwitchInterpreter::P_SELECT_KEY), 4117},
        {"pending task", CPR::Method(CPR::SwitchInterpreter::P_PENDING_TASK), 4120},
        {"target request", CPR::Method(CPR::SwitchInterpreter::P_TARGET_REQUEST), 4122},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mMethod, c.mLiteral) << c.mWhat;
    EXPECT_EQ(CPR::Manager::cNumberOfParameters, 11);
    EXPECT_EQ(CPR::SwitchInterpreter::cNumberOfParameters, 27);
}

// A task's end as the touch screen reads it, and a request short of a byte.
TEST(CopyPasteResetProtocol, CommandLayouts)
{
    std::vector<UBYTE> bytes(CPR::sComplete::cLength);
    cKVNetWriter out(bytes.data(), int(bytes.size()));
    // Four different values, so two fields swapped in the layout can't go unnoticed.
    CPR::sComplete{2, {7, 4, 11}}.Write(out);
    EXPECT_FALSE(out.Failed());
    // The task comes first, then target, channel type and channel number, one byte each. Comparing
    // whole vectors also fixes cLength at 4.
    EXPECT_EQ(bytes, (std::vector<UBYTE>{2, 7, 4, 11}));

    cKVNetReader in(bytes.data(), int(bytes.size()));
    CPR::sComplete complete;
    complete.Read(in);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(complete.mTask, 2);
    EXPECT_EQ(complete.mRequest.mTarget, 7);
    EXPECT_EQ(complete.mRequest.mChannelType, 4);
    EXPECT_EQ(complete.mRequest.mChannelNumber, 11);

    // The buffer itself is long enough; only the length given to the reader is one short, and that
    // length has to make it fail.
    cKVNetReader shortIn(bytes.data(), CPR::sRequest::cLength - 1);
    CPR::sRequest request;
    request.Read(shortIn);
    EXPECT_TRUE(shortIn.Failed());
}
