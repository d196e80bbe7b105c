/*
 * Starts at 1; loadResources sets it to 0 as its last step.
 */
#include "app/precaching.h"

int precaching = 1;
