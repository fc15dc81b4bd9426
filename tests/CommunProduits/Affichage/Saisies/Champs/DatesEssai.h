#pragma once
// The dates of the calendar's and the date edit's tests, and the clock they play: Thursday
// 14 March 2024, 10:30, so that "today" and the references hold.
#include <gtest/gtest.h>

#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"

inline TDateTime D(int a, int m, int j)
{
  TDateTime r = 0;
  EXPECT_TRUE(TryEncodeDate(a, m, j, r)) << a << "-" << m << "-" << j;
  return r;
}

inline TDateTime MaintenantEssai() { return D(2024, 3, 14) + 10.5 / 24; }
