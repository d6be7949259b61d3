/*
 * One shared loop state; ResetLoopState restores each field's default value.
 */
#include "app/loop_state.h"

LoopState loopState;

void ResetLoopState() { loopState = LoopState{}; }
