#pragma once

// The processing ordering selects' wire contract: the name of each input
// channel's select (whether its dynamics run before or after its equaliser).

namespace ProcessingOrderingProtocol
{
// The select of input channel n (1 on).
constexpr char cInputChannelNamePattern[] = "Processing Ordering Select, Input Channel %02d";
}
