#include "CommunProduits/Fondation/OptionsDynamiques.h"
