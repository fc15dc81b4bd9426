/*
 * Registers two services that read GOptionsLibrairies, both held by one heap object, so that
 * creating it registers them and destroying it withdraws them.
 */
#include "CommunProduits/Parametres/LecteursOptionsLibrairies.h"

#include <memory>

#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"

namespace
{
class TLecteurDelaiAttenteMax : public TObjetInterfacable, public ILecteurDelaiAttenteMax
{
  VN_CLASSE(TLecteurDelaiAttenteMax, TObjetInterfacable, ILecteurDelaiAttenteMax)
public:
  // Reads the record at each call, so a later override is seen.
  int32_t DelaiAttenteMax() override { return GOptionsLibrairies.Interlocuteur.DelaiAttenteMax; }
};

struct TInscriptions
{
  TInscriptionService<ISourceOptionsDeveloppeur> FSource{
    Creer<TSourceOptionsDeveloppeur>(&GOptionsLibrairies.assertions, &GOptionsLibrairies.EspionStructureVarne)};
  TInscriptionService<ILecteurDelaiAttenteMax> FDelaiAttenteMax{Creer<TLecteurDelaiAttenteMax>()};
};
std::unique_ptr<TInscriptions> GInscriptions;
}  // namespace

void InitialiserLecteursOptionsLibrairies()
{
  // Drops the old registrations first: make_unique alone would build the second set while the
  // first was still registered.
  GInscriptions.reset();
  GInscriptions = std::make_unique<TInscriptions>();
}

void FinaliserLecteursOptionsLibrairies() { GInscriptions.reset(); }
