#pragma once
// For tests only: the installation of the collections' order, which the module's start-up makes.
#include "CommunProduits/Fondation/Type_IntervalDateTime.h"

// Makes the comparison that of the own sorted collections (sets and lists) of interval arrays;
// once per run (a second call raises ENotSupportedException "Réaffectation double non
// autorisée" and keeps the first).
void InstallerComparateurIntervallesDateTime(TComparaison<TIntervalDatetimeDynArray> AComparaison);
