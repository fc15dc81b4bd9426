/*
 * Ties the security settings frame to one managed server. CreerInstanciateurParametresSecurite
 * gathers the server, sessions, wait service, kinds and help form in a maker, whose CreerFrame
 * hands them to a new page. The page keeps them until ConstruireFrame, which passes them to the
 * settings frame with the server's cache and identity, then puts the page on the entity's refresh
 * list. BeforeDestruction takes it off that list, so the entity must outlive the page.
 */
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeurAS.h"

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"

TFicheParametreSecuriteClientServeurAS::TFicheParametreSecuriteClientServeurAS(TComponent* AOwner, TEntiteAdministrable* AEntite,
                                                                               const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                                                               const IPtr<IAttente>& AAttente, TypeGenresServis AGenres,
                                                                               const std::string& AIdentifiantAide)
    : TFicheParametreSecuriteClientServeur(AOwner),
      FEntite(AEntite),
      FSessionsHttpInitiales(ASessionsHttp),
      FAttenteInitiale(AAttente),
      FGenresInitiaux(AGenres),
      FIdentifiantAide(AIdentifiantAide)
{}

void TFicheParametreSecuriteClientServeurAS::ConstruireFrame()
{
  TFicheParametreSecuriteClientServeur::ConstruireFrame();
  // Without an entity, cache and identity are both null and the page joins no refresh list.
  TGestionCacheParametresSecurite* LCache = FEntite ? FEntite->Get_<TGestionCacheParametresSecurite>() : nullptr;
  Initialiser(LCache, FEntite ? FEntite->GetInformationApplication() : nullptr, FSessionsHttpInitiales, FAttenteInitiale, FGenresInitiaux,
              FIdentifiantAide);
  if (FEntite) {
    FEntite->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
    FInscrit = true;
  }
}

bool TFicheParametreSecuriteClientServeurAS::AdresseDeCetteConsole(std::vector<uint8_t>& AAdresse)
{
  // Cleared before the casts, so that no earlier address remains when the entity is not reached
  // through a socket connector.
  AAdresse.clear();
  // A server of this machine is reached over its local socket, which no TCP setting filters.
  auto* LServeur = dynamic_cast<TGestionServeurAdministreSignale*>(FEntite);
  auto* LSockets = LServeur ? dynamic_cast<TFabriqueConnecteursClientsSockets*>(LServeur->GetFabrique().get()) : nullptr;
  return LSockets && LSockets->AdresseLocaleVersServeur(AAdresse);
}

void TFicheParametreSecuriteClientServeurAS::BeforeDestruction()
{
  // Comes before the base class tears the page down, or the entity would go on refreshing an
  // object that is gone. FInscrit leaves out a page whose frame was never built.
  if (FInscrit && FEntite)
    FEntite->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = false;
  TFicheParametreSecuriteClientServeur::BeforeDestruction();
}

TControl* TInstanciateurFrameParametreSecuriteClientServeurAS::CreerFrame(TComponent* AOwner)
{
  return Creer<TFicheParametreSecuriteClientServeurAS>(AOwner, FEntite, FSessionsHttp, FAttente, FGenres, FIdentifiantAide);
}

TypeGenresServis GenresServisDOptions(int32_t AOptions)
{
  TypeGenresServis LGenres;
  // The unsigned cast makes bit 31 an ordinary bit, and n stays below 32 because a wider shift is
  // undefined. Options 5 (binary 101) give the kinds of ordinals 0 and 2, if they lie between Min
  // and Max.
  for (int n = TypeGenresServis::Min; n <= TypeGenresServis::Max && n < 32; ++n)
    if ((static_cast<uint32_t>(AOptions) >> n) & 1u)
      LGenres.Inclure(static_cast<TypeGenreApplicationVarne>(n));
  return LGenres;
}

IPtr<IInstanciateurFrameAS> CreerInstanciateurParametresSecurite(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                 const TypeInstanciateurPageServeurAdministre& AArguments)
{
  IPtr<ISessionsClientsHttp> LSessions = TSingletonDictionnaireExtensions::Get<ISessionsClientsHttp>(true);
  return IPtr<IInstanciateurFrameAS>(
    Creer<TInstanciateurFrameParametreSecuriteClientServeurAS>(AServeur, LSessions, AServeur ? AServeur->GetAttente() : nullptr,
                                                               GenresServisDOptions(AArguments.Options), AArguments.IdentifiantFiche));
}
