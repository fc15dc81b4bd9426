#pragma once
// Delphi's TDateTime: days since 1899-12-30 in a double, the fraction being the time of day.

using TDateTime = double;
