// The walk is generic over the interlocutor and its itinerary steps: everything is in the header.
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"
