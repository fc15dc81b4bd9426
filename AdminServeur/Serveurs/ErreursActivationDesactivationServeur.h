#pragma once
// The refusals a managed server sends back when it is asked to put its database into service or
// to stop doing so. They are raised on the server and rebuilt here from the wire; each knows how
// to handle itself in the console: show its message and tell the put-into-service or stop loop
// whether to call again with an adjusted context, and which page to show once the loop ends.
//
//   TypeContextePublication LContexte(true);
//   std::string LPage;
//   for (;;) {
//     try { LService->MettreEnService(LContexte); break; }
//     catch (EErreurActivationServeur& E) { if (!E.GererErreur(LContexte, LPage)) break; }
//   }

#include <cstdint>
#include <string>

#include "AdminServeur/Serveurs/Const_PagesServeurAdministre.h"
#include "CommunProduits/Parametres/Types_PublicationServeur.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "Plateforme/Rtti/Rtti.h"

// Messages of a service process close by themselves after this delay: nobody answers them.
inline constexpr int32_t DelaiMessageErreurServiceNTMs = 10000;

// The clients connected to a data server, by kind.
struct TypeDecompteSessions
{
  int32_t NbClientsLourd = 0;
  int32_t NbServeursHttp = 0;
  int32_t NbServicesWeb = 0;
  int32_t NbClientsEchangeData = 0;
  int32_t NbRelais = 0;
  int32_t NbServeurs = 0;
};
VN_RECORD(TypeDecompteSessions, VN_CHAMP(NbClientsLourd), VN_CHAMP(NbServeursHttp), VN_CHAMP(NbServicesWeb), VN_CHAMP(NbClientsEchangeData),
          VN_CHAMP(NbRelais), VN_CHAMP(NbServeurs));

class EErreurActivationDesactivationServeur : public EExceptionSerialisable
{
  VN_EXCEPTION_SERIALISABLE(EErreurActivationDesactivationServeur, EExceptionSerialisable)
public:
  EErreurActivationDesactivationServeur(std::string AMessage, std::string ATitre, bool ARecuperable)
      : EExceptionSerialisable(std::move(AMessage)), FTitre(std::move(ATitre)), FRecuperable(ARecuperable)
  {}

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // A warning titled FTitre; one that closes itself in a service process.
  void AfficherMessageDErreur() const;

  const std::string& GetTitre() const { return FTitre; }
  bool GetRecuperable() const { return FRecuperable; }

protected:
  std::string FTitre;
  bool FRecuperable = false;
};

class EErreurActivationServeur : public EErreurActivationDesactivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurActivationServeur, EErreurActivationDesactivationServeur)
public:
  // True: call the server again with the adjusted context. AIDAffichage: the page to show when
  // the loop ends.
  virtual bool GererErreur(TypeContextePublication& AContexte, std::string& AIDAffichage);
};

class EErreurDesactivationServeur : public EErreurActivationDesactivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurDesactivationServeur, EErreurActivationDesactivationServeur)
public:
  virtual bool GererErreur(TypeContexteDepublication& AContexte, std::string& AIDAffichage);
};

class EErreurRecuperableActivationServeur : public EErreurActivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurRecuperableActivationServeur, EErreurActivationServeur)
public:
  EErreurRecuperableActivationServeur(std::string AMessage, std::string ATitre)
      : EErreurActivationServeur(std::move(AMessage), std::move(ATitre), true)
  {}
};

class EErreurRecuperableDesactivationServeur : public EErreurDesactivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurRecuperableDesactivationServeur, EErreurDesactivationServeur)
public:
  EErreurRecuperableDesactivationServeur(std::string AMessage, std::string ATitre)
      : EErreurDesactivationServeur(std::move(AMessage), std::move(ATitre), true)
  {}
};

class EErreurNonRecuperableActivationServeur : public EErreurActivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurNonRecuperableActivationServeur, EErreurActivationServeur)
public:
  EErreurNonRecuperableActivationServeur(std::string AMessage, std::string ATitre)
      : EErreurActivationServeur(std::move(AMessage), std::move(ATitre), false)
  {}
};

class EErreurNonRecuperableDesactivationServeur : public EErreurDesactivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurNonRecuperableDesactivationServeur, EErreurDesactivationServeur)
public:
  EErreurNonRecuperableDesactivationServeur(std::string AMessage, std::string ATitre)
      : EErreurDesactivationServeur(std::move(AMessage), std::move(ATitre), false)
  {}
};

// The database lies where a database should not (a network drive): the user may go on anyway.
class EErreurMiseEnServiceEmplacementBaseInaproprie : public EErreurRecuperableActivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurMiseEnServiceEmplacementBaseInaproprie, EErreurRecuperableActivationServeur)
public:
  EErreurMiseEnServiceEmplacementBaseInaproprie(std::string AMessage, std::string ATitre, std::string ANomBase, bool ADisqueReseau)
      : EErreurRecuperableActivationServeur(std::move(AMessage), std::move(ATitre)),
        FNomBase(std::move(ANomBase)),
        FDisqueReseau(ADisqueReseau)
  {}

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Shows the message and calls again without the location check.
  bool GererErreur(TypeContextePublication& AContexte, std::string& AIDAffichage) override;

  const std::string& GetNomBase() const { return FNomBase; }
  bool GetDisqueReseau() const { return FDisqueReseau; }

private:
  std::string FNomBase;
  bool FDisqueReseau = false;
};

class EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage : public EErreurNonRecuperableActivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage, EErreurNonRecuperableActivationServeur)
public:
  // Then the backup and archive page.
  bool GererErreur(TypeContextePublication& AContexte, std::string& AIDAffichage) override;
};

class EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule : public EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage
{
  VN_EXCEPTION_SERIALISABLE(EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule,
                            EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage)
};

class EErreurMiseEnServiceEmplacementArchivageEnLectureSeule : public EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage
{
  VN_EXCEPTION_SERIALISABLE(EErreurMiseEnServiceEmplacementArchivageEnLectureSeule,
                            EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage)
};

#define VN_ERREUR_MISE_EN_SERVICE(Classe)                                     \
  class Classe : public EErreurNonRecuperableActivationServeur                \
  {                                                                           \
    VN_EXCEPTION_SERIALISABLE(Classe, EErreurNonRecuperableActivationServeur) \
  }

VN_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceBaseNonChargee);
VN_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceFichierInaccessible);
VN_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceBaseNonSauvee);
VN_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceFichiersBaseInvalides);
VN_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceFormatFichierInconnu);
VN_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceArchiveOuverte);
VN_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceServiceNTPresent);
VN_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceServeurDonneesSansNomPublie);
VN_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceParametresSecuriteIncorrects);

#undef VN_ERREUR_MISE_EN_SERVICE

class EErreurMiseEnServiceParametresDelegationsIncorrects : public EErreurNonRecuperableActivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurMiseEnServiceParametresDelegationsIncorrects, EErreurNonRecuperableActivationServeur)
public:
  // Then the delegated-authentication page.
  bool GererErreur(TypeContextePublication& AContexte, std::string& AIDAffichage) override;
};

class EErreurArretMiseEnServiceClientEnModeExclusif : public EErreurNonRecuperableDesactivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurArretMiseEnServiceClientEnModeExclusif, EErreurNonRecuperableDesactivationServeur)
};

// Clients are connected: the user is asked whether to stop anyway.
class EErreurArretMiseEnServiceClientsConnectes : public EErreurRecuperableDesactivationServeur
{
  VN_EXCEPTION_SERIALISABLE(EErreurArretMiseEnServiceClientsConnectes, EErreurRecuperableDesactivationServeur)
public:
  EErreurArretMiseEnServiceClientsConnectes(std::string AMessage, std::string ATitre, std::string ANomServeurDonnees,
                                            const TypeDecompteSessions& ADecompteSessions)
      : EErreurRecuperableDesactivationServeur(std::move(AMessage), std::move(ATitre)),
        FNomServeurDonnees(std::move(ANomServeurDonnees)),
        FDecompteSessions(ADecompteSessions)
  {}

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  bool GererErreur(TypeContexteDepublication& AContexte, std::string& AIDAffichage) override;

  // For the side that raises it: the title and the question composed from the counts. Empty
  // here (the family's class composes them); not pure, because the console rebuilds objects of
  // this very class from the wire.
  virtual std::string ConstruireTitre() const { return {}; }
  virtual std::string ConstruireMessage() const { return {}; }

  const std::string& GetNomServeurDonnees() const { return FNomServeurDonnees; }
  const TypeDecompteSessions& GetDecompteSessions() const { return FDecompteSessions; }

protected:
  std::string FNomServeurDonnees;
  TypeDecompteSessions FDecompteSessions;
};

// Declares the refusals that the console rebuilds from the wire, in the order the servers expect
// them to be known (the family's own class is declared by the family's servers).
void DeclarerErreursActivationDesactivationServeur();
