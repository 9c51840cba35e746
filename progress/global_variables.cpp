/*
 * Defines the shared bonus flag, false until other code sets it.
 */
#include "progress/global_variables.h"

bool GlobalVariables::isDailyBonusAvaliable = false;
