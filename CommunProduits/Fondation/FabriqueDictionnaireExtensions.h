#pragma once
// What the process-wide extension registry is made of when it is next created: a recording
// registry lets a test see every registration and removal of a whole start-up, in order.
//
//   DefinirFabriqueDictionnaireExtensions([]() -> TDictionnaireExtensions* { return new TRegistreEspion; });
//   TSingletonDictionnaireExtensions::Finaliser();   // the next access creates the recording one

#include "CommunProduits/Fondation/DictionnaireExtensions.h"

using TFabriqueDictionnaireExtensions = TDictionnaireExtensions* (*)();

// nil: the plain registry. Answers the factory it replaces.
TFabriqueDictionnaireExtensions DefinirFabriqueDictionnaireExtensions(TFabriqueDictionnaireExtensions AFabrique);
