#include "platform/sdk/HapticFeedback.h"

#include "platform/sdk/StandIn.h"

void HapticFeedback::Perform(int feedbackConstant) {
    StandIn::Record("Haptics", "performHapticFeedback", feedbackConstant);
}
