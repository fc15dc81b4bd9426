#pragma once
// The product servers this console administers at a distance (over TCP), and whether remote
// administration is on at all, kept in the section LISTESERVEURSADMINADISTANCE of the console's
// own settings file. Every change rewrites the section and is told to the subscribers, by the
// identifier the entry has for this run.
//
//   IPtr<IListeServeursAdministresADistance> LListe(Creer<TListeServeursAdministresADistance>(
//     LParametres, LTraitementsDifferes, std::vector<uint16_t>{49300, 49400, 49500, 49600}));
//   LListe->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(LEcran), false);
//   std::string LId = LListe->AjouterServeur(LServeur);   // SurAjoutServeurAdministreADistance(LId)
//
// An entry the file holds but that cannot be read (a port or family that is not a number, an
// address that does not convert) is left out and the section rewritten without it; the file as
// it was is first copied beside itself and the entry is written to the event log, so that
// nothing the user typed disappears without a trace.

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "CommunProduits/Parametres/I_PersistanceParametresApplicatif.h"
#include "CommunProduits/Serialisation/InvocateurMultiple.h"

VN_RESOURCESTRING(ListeServeursAdministresADistance_RS_ServeurIntrouvable, "Serveur administre à distance introuvable");
VN_RESOURCESTRING(ListeServeursAdministresADistance_RS_TitreEntreeIllisible, "Liste des serveurs administrés à distance");
VN_RESOURCESTRING(ListeServeursAdministresADistance_RS_EntreeIllisible_SSSS,
                  "Le serveur administré à distance n° %0:s (« %1:s », port « %2:s ») ne peut pas être lu et a été "
                  "retiré de la liste : %3:s");
VN_RESOURCESTRING(ListeServeursAdministresADistance_RS_CopieFichier_S, "Le fichier de paramètres a été copié dans « %s ».");
VN_RESOURCESTRING(ListeServeursAdministresADistance_RS_PortInvalide_S, "« %s » n'est pas un numéro de port valide.");
VN_RESOURCESTRING(ListeServeursAdministresADistance_RS_FamilleInvalide_S, "« %s » n'est pas une famille d'adresses connue.");

VN_RESOURCESTRING(ListeServeursAdministresADistance_RS_EnregistrementRefuse,
                  "La liste des serveurs administrés à distance n'a pas pu être enregistrée : le fichier de paramètres "
                  "est modifié par une autre application.");

inline constexpr const char* NomSectionListeServeursAdminADistance = "LISTESERVEURSADMINADISTANCE";
inline constexpr int32_t VersionSectionListeServeursAdminADistance = 1;

// The address families as the file writes them (those of the system the file was first written
// on); the sockets of this platform number IPv6 otherwise.
inline constexpr int32_t FamilleFichierAucune = 0;
inline constexpr int32_t FamilleFichierIPv4 = 2;
inline constexpr int32_t FamilleFichierIPv6 = 23;

struct TypeServeurAdministreADistance
{
  // Key of the entry for this run only: never written.
  std::string Identifiant;
  std::string AdresseServeur;
  uint16_t PortServeur = 0;
  std::string Nom;
  std::string Description;
  // The address kept when the server was found (UDP discovery); family 0 when none.
  sockaddr_storage AdresseIPRetenue{};
};

struct IListeServeursAdministresADistance : IInterface
{
  VN_IID(IListeServeursAdministresADistance, "{375DB9FC-994A-450B-ABFD-84B831EA04AC}");
  virtual std::vector<TypeServeurAdministreADistance> GetServeurs() = 0;
  // Raises "Serveur administre à distance introuvable" for an unknown identifier.
  virtual TypeServeurAdministreADistance GetServeur(const std::string& AIdentifiant) = 0;
  // The new entry's identifier.
  virtual std::string AjouterServeur(const TypeServeurAdministreADistance& AServeur) = 0;
  // A new address or port removes the entry and adds it again (two deferred jobs, a new
  // identifier), so that its connection is rebuilt; a new name or description keeps it.
  virtual void ModifierServeur(const std::string& AIdentifiant, const TypeServeurAdministreADistance& AServeur) = 0;
  virtual void SupprimerServeur(const std::string& AIdentifiant) = 0;
  virtual bool EstActive() = 0;
  virtual void SetActive(bool AActive) = 0;
  // The entry screens refuse them; the list itself does not check.
  virtual std::vector<uint16_t> GetPortsInterdits() = 0;
  // IAbonneListeServeursAdministresADistance.
  virtual IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() = 0;
};

class TListeServeursAdministresADistance : public TObjetInterfacable, public IListeServeursAdministresADistance
{
  VN_CLASSE(TListeServeursAdministresADistance, TObjetInterfacable, IListeServeursAdministresADistance)
public:
  TListeServeursAdministresADistance(const IPtr<IPersistanceParametresApplicatif>& AParametres,
                                     const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes, std::vector<uint16_t> APortsInterdits);

  std::vector<TypeServeurAdministreADistance> GetServeurs() override { return FServeurs; }
  TypeServeurAdministreADistance GetServeur(const std::string& AIdentifiant) override;
  std::string AjouterServeur(const TypeServeurAdministreADistance& AServeur) override;
  void ModifierServeur(const std::string& AIdentifiant, const TypeServeurAdministreADistance& AServeur) override;
  void SupprimerServeur(const std::string& AIdentifiant) override;
  bool EstActive() override { return FActive; }
  void SetActive(bool AActive) override;
  std::vector<uint16_t> GetPortsInterdits() override { return FPortsInterdits; }
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() override { return FAbonnes; }

private:
  void Charger();
  void Enregistrer();
  void EcrireSection();
  IAbonneListeServeursAdministresADistance* Abonnes();
  // Copies the settings file beside itself before the unreadable entries leave it; the copy's
  // name, empty when the file could not be copied.
  std::string CopierFichierAvantReecriture();

  IPtr<IPersistanceParametresApplicatif> FParametres;
  std::vector<TypeServeurAdministreADistance> FServeurs;
  bool FActive = false;
  std::vector<uint16_t> FPortsInterdits;
  IPtr<TObjInvocateurMultipleInterface> FAbonnes;
  IPtr<IGestionTraitementDiffere> FTraitementsDifferes;
};

class TTraitementDiffereSuppressionServeur : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereSuppressionServeur, TTraitementDiffere)
public:
  TTraitementDiffereSuppressionServeur(IListeServeursAdministresADistance* AListe, std::string AIdentifiant)
      : FListe(AListe), FIdentifiant(std::move(AIdentifiant))
  {}
  [[nodiscard]] bool Executer() override;

private:
  IListeServeursAdministresADistance* FListe;  // weak: the list lives as long as the application's registry
  std::string FIdentifiant;
};

class TTraitementDiffereAjoutServeur : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereAjoutServeur, TTraitementDiffere)
public:
  TTraitementDiffereAjoutServeur(IListeServeursAdministresADistance* AListe, const TypeServeurAdministreADistance& AServeur)
      : FListe(AListe), FServeur(AServeur)
  {}
  [[nodiscard]] bool Executer() override;

private:
  IListeServeursAdministresADistance* FListe;  // weak, as above
  TypeServeurAdministreADistance FServeur;
};

// The texts of the file for a retained address: its family number and its text ("" for none).
int32_t FamilleFichierDeAdresse(const sockaddr_storage& AAdresse);
std::string TexteAdresseRetenue(const sockaddr_storage& AAdresse);
// The address of the file's family number and text; raises for an unknown family or a text that
// does not convert.
sockaddr_storage AdresseRetenueDeTexte(int32_t AFamilleFichier, const std::string& ATexte);
