/*
 * Stands in for the service side of the update clients: a test sets the public fields, gives the
 * object to the client under test, then compares the text gathered in Appels with the sequence it
 * expects. A recorded call appends its name, its arguments if it notes them and a trailing space,
 * so order and repetition show in one comparison. Failure fields throw after the call is recorded,
 * so a failed request still appears. Installing raises Arret, which later questions about a
 * requested stop report.
 */
#pragma once
// A low-level update client that answers from its fields and writes down, in order, what the
// update clients above it ask of the service.

#include <functional>
#include <string>

#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/Exception.h"

class TBasNiveauEssai : public TObjetInterfacable, public IClientBasNiveauSvcMaj
{
  VN_CLASSE(TBasNiveauEssai, TObjetInterfacable, IClientBasNiveauSvcMaj)
public:
  // ACourante is the version the double claims to be running; a test picks it to make the
  // requested version newer, equal or older.
  explicit TBasNiveauEssai(const TypeVersion& ACourante)
      : FInformation(Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, ACourante, win64, FRANCE, seAucune))
  {}
  IPtr<IInformationApplication> GetInformationApplication() override { return FInformation; }
  TypeParamClientSvcMaj GetParam() override { return Param; }
  void SetParam(const TypeParamClientSvcMaj& AParam) override { Param = AParam; }
  bool GetConnecte() override { return true; }
  bool GetModeMaj() override { return ModeMaj; }
  TypeVersion GetMeilleureVersion() override { return Meilleure; }
  void SetMeilleureVersion(const TypeVersion& AVersion) override { Meilleure = AVersion; }
  bool GetNotificationMajProgrammee() override { return Notification; }
  void SetNotificationMajProgrammee(bool AActive) override { Notification = AActive; }
  bool GetArretPourMajDemande() override { return Arret; }
  TypeVersion ChercherDerniereVersion(bool AForcer) override
  {
    // The forced form has its own text, so an expected string tells a search by hand from an
    // automatic one.
    Appels += AForcer ? "derniere(forcee) " : "derniere ";
    if (Injoignable)
      throw EAbort("La connexion avec le service de mise à jour n'est pas établie.");
    return Derniere;
  }
  // Answers the same for any version and leaves no trace in Appels, so expected strings do not
  // mention this question.
  bool VersionDisponible(const TypeVersion&) override { return Disponible; }
  void TelechargerVersion(const TypeVersion& AVersion) override
  {
    Appels += "telecharger " + AVersion.EnChaine() + " ";
    // The hook runs first and may throw an exception type of its own; when it returns, the flag
    // below still decides.
    if (EchecTelechargement)
      EchecTelechargement();
    if (TelechargementEchoue)
      throw Exception("Le téléchargement a échoué.");
  }
  int32_t NombreAutresClientsDeMemeExecutable() override { return AutresProcessus; }
  void InstallerVersion(const TypeVersion& AVersion) override
  {
    Appels += "installer " + AVersion.EnChaine() + " ";
    Arret = true;
  }
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const std::string&) override { return true; }
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndice) override
  {
    // Only the first category is written. With none, two spaces remain between the word and the
    // index: index 3 gives "journal  3 ".
    Appels += "journal " + (ACategories.empty() ? std::string() : ACategories[0]) + " " + std::to_string(AIndice) + " ";
    return Journal;
  }
  bool InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle) override
  {
    Appels += "echoue? " + AVersion.EnChaine() + "/" + std::to_string(AIntervalle) + " ";
    return EchecRecent;
  }
  std::string LaVersionEstInstallee(const TypeVersion&) override { return CheminInstalle; }
  std::string InstallerVersionMajeure(const TypeVersion& AVersion) override
  {
    Appels += "installer majeure " + AVersion.EnChaine() + " ";
    if (MajeureObsolete)
      throw EAbort("Le service de mise à jour est obsolète et ne permet pas des mises à jour majeures.");
    return CheminMajeur;
  }
  bool ArretPossiblePourDemandeMaj(std::string& ARaison) override
  {
    ARaison = RaisonRefus;
    // One field carries both answers: an empty reason allows the stop, any other text refuses it
    // and explains why.
    return RaisonRefus.empty();
  }
  void Demarrer() override { Appels += "demarrer "; }
  void Arreter() override { Appels += "arreter "; }
  void AttendreConnexionServiceMaj() override {}
  bool MajProgrammee(TypeProduitVarneth&, TypeGenreApplicationVarne&, TypeVersion&, int32_t&, TypeNatureDelaiAvantMaj&) override
  {
    return false;
  }
  void AjouterAbonne(const IPtr<IAbonneClientSvcMaj>&) override {}
  void RetirerAbonne(const IPtr<IAbonneClientSvcMaj>&) override {}

  TypeParamClientSvcMaj Param;
  TypeVersion Derniere, Meilleure;
  // The defaults give a service that answers, with nothing downloaded, no other process and no
  // failure; a test changes just what its case is about.
  bool ModeMaj = false, Notification = false, Arret = false, Disponible = false, EchecRecent = false;
  bool Injoignable = false, TelechargementEchoue = false, MajeureObsolete = false;
  int32_t AutresProcessus = 0;
  std::function<void()> EchecTelechargement;
  std::string RaisonRefus, Journal, Appels, CheminInstalle, CheminMajeur;

private:
  IPtr<IInformationApplication> FInformation;
};
