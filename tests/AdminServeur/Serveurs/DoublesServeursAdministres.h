#pragma once
// Test doubles of the services that the managed servers use from the application frame and
// the page engine: a deferred-jobs queue run by hand, the console lock, a page collection and
// its tab strip, a clock moved by hand, and a remote-servers list held in memory.

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "AdminServeur/Serveurs/I_CollectionAffichage.h"
#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "AdminServeur/Serveurs/I_VerrouillageAdministrationAuthentification.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "CommunProduits/Serialisation/Resultat.h"

class THorlogeEssai
{
public:
  THorlogeEssai()
  {
    InstallerHorlogeTickCount([this] { return FTick; });
    InstallerHorlogeDateHeure([this] { return FDate + static_cast<double>(FTick) / 86400000.0; });
  }
  ~THorlogeEssai()
  {
    InstallerHorlogeTickCount({});
    InstallerHorlogeDateHeure({});
  }
  void Avancer(int64_t AMs) { FTick += AMs; }
  int64_t FTick = 1000000;
  TDateTime FDate = 46000.0;
};

class TTraitementsDifferesEssai : public TObjetInterfacable, public IGestionTraitementDiffere
{
  VN_CLASSE(TTraitementsDifferesEssai, TObjetInterfacable, IGestionTraitementDiffere)
public:
  void EnregistrerMenus(TMenu*) override {}
  void EnregistrerMenu(TMenuItem*) override {}
  bool AjouterNotifyEvent(TNotifyEvent, TObject*, bool, bool) override { return false; }
  bool ExecuterMenu(const std::string&, TObject*, bool, bool) override { return false; }
  bool AjouterTraitement(const IPtr<TTraitementDiffere>& ATraitement, bool ABouclePrincipale) override
  {
    (ABouclePrincipale ? FBouclePrincipale : FIdle).push_back(ATraitement);
    return true;
  }
  bool AjouterCallback(const std::function<void()>& AMethode, bool) override
  {
    FMethodes.push_back(AMethode);
    return true;
  }
  bool ContientTraitements() override { return !FBouclePrincipale.empty() || !FIdle.empty() || !FMethodes.empty(); }
  bool ContientTraitement(const std::string&) override { return false; }
  void Arreter() override { Vider(); }

  // One pass over what is queued now (jobs queued meanwhile wait for the next pass), as the
  // queue does: ask each job its state, run, keep for later or drop. Returns how many ran.
  int Traiter(bool AAbandon = false)
  {
    int LExecutes = 0;
    std::deque<IPtr<TTraitementDiffere>> LFile;
    LFile.swap(FBouclePrincipale);
    for (IPtr<TTraitementDiffere>& T : LFile) {
      switch (T->GetEtat(AAbandon)) {
        case etdExecuter:
          ++LExecutes;
          if (!T->Executer())
            FBouclePrincipale.push_back(T);
          break;
        case etdPlusTard: FBouclePrincipale.push_back(T); break;
        case etdAbandonner: break;
      }
    }
    std::vector<std::function<void()>> LMethodes;
    LMethodes.swap(FMethodes);
    for (auto& M : LMethodes)
      M();
    return LExecutes;
  }
  void Vider()
  {
    FBouclePrincipale.clear();
    FIdle.clear();
    FMethodes.clear();
  }

  std::deque<IPtr<TTraitementDiffere>> FBouclePrincipale;
  std::deque<IPtr<TTraitementDiffere>> FIdle;
  std::vector<std::function<void()>> FMethodes;
};

class TVerrouillageEssai : public TObjetInterfacable, public IVerrouillageAdministrationAuthentification, public IVerrouillageAdminAS
{
  VN_CLASSE(TVerrouillageEssai, TObjetInterfacable, IVerrouillageAdministrationAuthentification, IVerrouillageAdminAS)
public:
  bool GetVerrouille() override { return FVerrouille; }
  void SetVerrouille(bool AVerrouille) override
  {
    ++FNombreChangements;
    FVerrouille = AVerrouille;
  }
  void Verrouiller() override { FVerrouille = true; }
  void ChangerVerrouillage(bool AVerrouille) override { FVerrouille = AVerrouille; }
  int32_t GetDelaiVerrouillage() override { return 180; }
  void SetDelaiVerrouillage(int32_t) override {}
  void ActiverSurveillance(bool) override {}
  TDateTime GetMomentVerrouillage() override { return 0; }
  void InitialiserBouton(TVnFlatBoutonImage*) override {}
  void ActualiserBouton(TVnFlatBoutonImage*) override {}
  TAbonnesChangementVerrouillage& GetAbonnes() override { return FAbonnes; }
  void VerrouillerServeur(TEntiteAdministrable* AServeur, bool AVerrouille) override;

  bool FVerrouille = false;
  int FNombreChangements = 0;
  TAbonnesChangementVerrouillage FAbonnes;
  std::vector<bool> FServeursVerrouilles;
};

class TPageEssai : public TObjetInterfacable, public IObjetAffichage
{
  VN_CLASSE(TPageEssai, TObjetInterfacable, IObjetAffichage)
public:
  TPageEssai(std::string AId, bool ASelectionnable) : FId(std::move(AId)), FSelectionnable(ASelectionnable) {}
  std::string GetIdentifiant() override { return FId; }
  bool EstSelectionnable() override { return FSelectionnable; }
  std::string GetAdresse() override { return "adresse:" + FId; }
  std::string FId;
  bool FSelectionnable;
};

class TCollectionEssai : public TObjetInterfacable, public ICollectionAffichage
{
  VN_CLASSE(TCollectionEssai, TObjetInterfacable, ICollectionAffichage)
public:
  IPtr<IObjetAffichage> GetObjetAffichageCourant() override { return FCourant; }
  void SetObjetAffichageCourant(const IPtr<IObjetAffichage>& AObjet) override { FCourant = AObjet; }
  IPtr<IObjetAffichage> GetItemFromID(const std::string& AId) override;
  IPtr<IObjetAffichage> GetItemFromIndex(int32_t AIndex) override
  {
    return IPtr<IObjetAffichage>(FPages.at(static_cast<size_t>(AIndex)).get());
  }
  int32_t Nombre() override { return static_cast<int32_t>(FPages.size()); }
  void Update(bool& AChangements) override
  {
    ++FNombreUpdates;
    AChangements = FChangementAuProchainUpdate;
    FChangementAuProchainUpdate = false;
  }

  std::vector<IPtr<TPageEssai>> FPages;
  IPtr<IObjetAffichage> FCourant;
  int FNombreUpdates = 0;
  bool FChangementAuProchainUpdate = false;
};

class THotePagesEssai : public TObjetInterfacable, public IControleCollectionAffichage
{
  VN_CLASSE(THotePagesEssai, TObjetInterfacable, IControleCollectionAffichage)
public:
  void OngletDeAdresse(const std::string& AAdresse) override { FAdresses.push_back(AAdresse); }
  void SetEnabled(bool AEnabled) override { FEnabled = AEnabled; }
  void Invalidate() override {}
  void ReconstruireOnglets() override { ++FReconstructions; }
  std::vector<std::string> FAdresses;
  bool FEnabled = true;
  int FReconstructions = 0;
};

// An object that counts its refreshes (owned by its entity when registered owned).
class TActualisableEssai : public TObjetInterfacable, public IActualisable
{
  VN_CLASSE(TActualisableEssai, TObjetInterfacable, IActualisable)
public:
  explicit TActualisableEssai(int* ACompteur, bool AEchoue = false) : TObjetInterfacable(false), FCompteur(ACompteur), FEchoue(AEchoue) {}
  void Actualiser() override
  {
    ++*FCompteur;
    if (FEchoue)
      throw Exception("échec de l'actualisation");
  }
  int* FCompteur;
  bool FEchoue;
};

// A blocking wait that runs FPas until the condition ends it.
class TAttenteEssai : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteEssai, TObjetInterfacable, IAttente)
public:
  void Reveiller(TObject*) override {}
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t) override
  {
    FEnCours = true;
    while (!ACondition->EstFinie(false, true))
      if (FPas)
        FPas();
    FEnCours = false;
  }
  bool AttenteEnCours() override { return FEnCours; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
  bool FEnCours = false;
  std::function<void()> FPas;
};

// A remote-servers list held in memory: the servers given, each change recorded and applied.
// With Refuser, adding and changing raise EResultatAnnulation, as a refusal of the list does.
class TListeServeursADistanceEssai : public TObjetInterfacable, public IListeServeursAdministresADistance
{
  VN_CLASSE(TListeServeursADistanceEssai, TObjetInterfacable, IListeServeursAdministresADistance)
public:
  explicit TListeServeursADistanceEssai(std::vector<TypeServeurAdministreADistance> AServeurs = {},
                                        std::vector<uint16_t> APortsInterdits = {})
      : Serveurs(std::move(AServeurs)), PortsInterdits(std::move(APortsInterdits))
  {}
  std::vector<TypeServeurAdministreADistance> GetServeurs() override { return Serveurs; }
  TypeServeurAdministreADistance GetServeur(const std::string& AIdentifiant) override
  {
    for (const TypeServeurAdministreADistance& s : Serveurs)
      if (s.Identifiant == AIdentifiant)
        return s;
    throw Exception("Serveur administré à distance introuvable");
  }
  std::string AjouterServeur(const TypeServeurAdministreADistance& AServeur) override
  {
    if (Refuser)
      throw EResultatAnnulation();
    Serveurs.push_back(AServeur);
    Serveurs.back().Identifiant = "essai-" + std::to_string(Serveurs.size());
    return Serveurs.back().Identifiant;
  }
  void ModifierServeur(const std::string& AIdentifiant, const TypeServeurAdministreADistance& AServeur) override
  {
    if (Refuser)
      throw EResultatAnnulation();
    Modifications.emplace_back(AIdentifiant, AServeur);
    for (TypeServeurAdministreADistance& s : Serveurs)
      if (s.Identifiant == AIdentifiant)
        s = AServeur;
  }
  void SupprimerServeur(const std::string& AIdentifiant) override
  {
    std::erase_if(Serveurs, [&](const TypeServeurAdministreADistance& s) { return s.Identifiant == AIdentifiant; });
  }
  bool EstActive() override { return true; }
  void SetActive(bool) override {}
  std::vector<uint16_t> GetPortsInterdits() override { return PortsInterdits; }
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() override { return nullptr; }

  std::vector<TypeServeurAdministreADistance> Serveurs;
  std::vector<uint16_t> PortsInterdits;
  bool Refuser = false;
  std::vector<std::pair<std::string, TypeServeurAdministreADistance>> Modifications;
};
