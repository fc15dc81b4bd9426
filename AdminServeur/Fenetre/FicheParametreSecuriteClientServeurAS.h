#pragma once
// The security settings page of a managed server as the page engine makes it: the settings frame
// over the server's security cache (the adapter registered under TGestionCacheParametresSecurite)
// and its identity, refreshed with the server every 10 seconds.
//
//   LConstructeur->DefinirCreateur(psaParametresSecurite, CreerInstanciateurParametresSecurite);
//   ...
//   TControl* LPage = LOnglet->Instanciateur->CreerFrame(LFenetre);   // a TFicheParametreSecuriteClientServeurAS
//
// Without the server's cache or interlocutor the lists stay empty and nothing is sent.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeur.h"
#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"

class TEntiteAdministrable;
class TGestionServeurAdministreServeurHalvec;

class TFicheParametreSecuriteClientServeurAS : public TFicheParametreSecuriteClientServeur
{
  VN_CLASSE(TFicheParametreSecuriteClientServeurAS, TFicheParametreSecuriteClientServeur)
public:
  TFicheParametreSecuriteClientServeurAS(TComponent* AOwner, TEntiteAdministrable* AEntite, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                         const IPtr<IAttente>& AAttente, TypeGenresServis AGenres, const std::string& AIdentifiantAide);
  void BeforeDestruction() override;

  TEntiteAdministrable* GetEntite() const { return FEntite; }

protected:
  void ConstruireFrame() override;
  // The address from which the managed server sees this console, when it is reached over TCP.
  bool AdresseDeCetteConsole(std::vector<uint8_t>& AAdresse) override;

private:
  TEntiteAdministrable* FEntite;  // weak: the entity outlives its pages
  IPtr<ISessionsClientsHttp> FSessionsHttpInitiales;
  IPtr<IAttente> FAttenteInitiale;
  TypeGenresServis FGenresInitiaux;
  std::string FIdentifiantAide;
  bool FInscrit = false;  // in the entity's refresh list
};

class TInstanciateurFrameParametreSecuriteClientServeurAS : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurFrameParametreSecuriteClientServeurAS, TInstanciateurFrameAS)
public:
  TInstanciateurFrameParametreSecuriteClientServeurAS(TEntiteAdministrable* AServeur, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                                      const IPtr<IAttente>& AAttente, TypeGenresServis AGenres,
                                                      const std::string& AIdentifiantAide)
      : TInstanciateurFrameAS(AServeur),
        FSessionsHttp(ASessionsHttp),
        FAttente(AAttente),
        FGenres(AGenres),
        FIdentifiantAide(AIdentifiantAide)
  {}
  // A new TFicheParametreSecuriteClientServeurAS; the caller owns it.
  TControl* CreerFrame(TComponent* AOwner) override;

  TypeGenresServis GetGenres() const { return FGenres; }
  const std::string& GetIdentifiantAide() const { return FIdentifiantAide; }

private:
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
  TypeGenresServis FGenres;
  std::string FIdentifiantAide;
};

// The kinds of application of an option word of the page table: bit n for the kind of ordinal n.
TypeGenresServis GenresServisDOptions(int32_t AOptions);

// The maker the page engine gets for psaParametresSecurite: the server, the console's HTTP
// sessions, the server's wait service, the kinds of the page's option word and its help form.
IPtr<IInstanciateurFrameAS> CreerInstanciateurParametresSecurite(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                 const TypeInstanciateurPageServeurAdministre& AArguments);
