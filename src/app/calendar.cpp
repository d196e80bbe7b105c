/*
 * Applies the Gregorian rule: 1900 gives 0 and 2000 gives 1.
 */
#include "app/calendar.h"

int isLeapYear(int year) { return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0; }
