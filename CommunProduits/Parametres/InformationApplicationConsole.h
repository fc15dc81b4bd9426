#pragma once
// The identity of the console: the product, the genre of a data-server administration console,
// the distribution country read from the program's ".distrib" file. The program entry asks for
// it first, before it reads the command line, and hands it to the application object it creates.

#include "CommunProduits/Parametres/InformationApplication.h"

IPtr<IInformationApplication> InformationApplicationConsole();
