#pragma once
// Whether a support request offers the customer's database: not at all (no consent step), a file
// the user chooses, or the database in use, taken from memory.

#include "Plateforme/Rtti/Rtti.h"

VN_ENUMERATION(TypeOptionBaseJointe, objSansBaseJointe, objBaseJointeAChoisir, objBaseJointeEnMemoire);
