#pragma once
// Calendar arithmetic for the score boards' date filter.

// 1 when year is a leap year of the Gregorian calendar (divisible by 4 and not by 100, or
// divisible by 400), else 0: February then has 29 days.
int isLeapYear(int year);
