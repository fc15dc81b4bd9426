#pragma once
// The console's main window over a set of managed servers of the tests: servers whose state the
// test sets, each with two pages (one made by a page instanciator, one without), a banner
// instanciator that records what it is asked, and the deferred-job queues run by hand.

#include <algorithm>
#include <string>
#include <vector>

#include "AdminServeur/Application/CollectionAffichage.h"
#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/AdminServeur/Application/ServeursAdministresEssai.h"
#include "tests/Commun/FicheEssai.h"

// A page frame of a known natural size; it counts the frames alive.
class TFramePageEssai : public TFrame
{
  VN_CLASSE(TFramePageEssai, TFrame)
public:
  explicit TFramePageEssai(TComponent* AOwner) : TFrame(AOwner)
  {
    SetBounds(0, 0, 700, 520);
    ++Vivantes;
  }
  ~TFramePageEssai() override { --Vivantes; }
  static inline int Vivantes = 0;
};

class TInstanciateurPageFenetreEssai : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurPageFenetreEssai, TInstanciateurFrameAS)
public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  TControl* CreerFrame(TComponent* AOwner) override
  {
    ++Creations;
    if (Echec)
      throw Exception("page impossible");
    return Creer<TFramePageEssai>(AOwner);
  }
  int Creations = 0;
  bool Echec = false;
};

// A signalled server whose connection the test sets, with two pages.
class TServeurFenetreEssai : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurFenetreEssai, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override
  {
    IPtr<TCollectionAffichage> L(Creer<TCollectionAffichage>(nullptr));
    // The strip starts on the last visible page: the one with a frame.
    PageSansFrame = Creer<TOngletAS>(L.get(), "Resume", this);
    PageSansFrame->Libelle = "Résumé";
    PageAvecFrame = Creer<TOngletAS>(L.get(), "Accueil", this);
    PageAvecFrame->Libelle = "Accueil";
    Instanciateur = Creer<TInstanciateurPageFenetreEssai>(this);
    PageAvecFrame->Instanciateur = IPtr<IInstanciateurFrameAS>(Instanciateur);
    return IPtr<ICollectionAffichage>(L.get());
  }
  TypeEtatServeurAdministre GetEtat() override
  {
    TypeEtatServeurAdministre L;
    L.Connecte = Connecte;
    L.CommunicationActive = Connecte;
    L.BaseChargee = Connecte;
    MemoriserEtat(L);
    return L;
  }
  // The entity's locked flag alone, as the console lock leaves it.
  void DefinirVerrouille(bool A) { SetVerrouilleChamp(A); }
  std::string GetMessageHTML() override
  {
    ++DemandesHtml;
    return "<p>Le serveur " + GetNom() + " est injoignable</p>";
  }

  bool Connecte = true;
  int DemandesHtml = 0;
  TOngletAS* PageAvecFrame = nullptr;  // weak: the collection owns its pages
  TOngletAS* PageSansFrame = nullptr;
  TInstanciateurPageFenetreEssai* Instanciateur = nullptr;  // weak: the page holds it
};

// What the banner instanciator is asked, and the frame and menus it answers.
class TInstanciateurBandeauEssai : public TObjetInterfacable, public IInstanciateurFrameAdminServeur
{
  VN_CLASSE(TInstanciateurBandeauEssai, TObjetInterfacable, IInstanciateurFrameAdminServeur)
public:
  struct TDemande
  {
    TComponent* Owner;
    TMainMenu* Menu;
    TEntiteAdministrable* Entite;
    TVnSkinData* SkinData;
    TColor CouleurFond;
    std::string Logo;
    TGestionMenuConfigurationAdminServeur* MenuConfiguration;
  };
  TFrame* CreerFrameBandeau(TComponent* AOwner, TMainMenu* AMenuPrincipal, TEntiteAdministrable* AEntite, TVnSkinData* ASkinData,
                            TColor ACouleurFond, const std::string& ALogo, TGestionMenuConfigurationAdminServeur* AMenuConfiguration,
                            std::vector<TypeInfosMenus>& AMenus, IPtr<IFournisseurActionsAssistance>& AFournisseurAssistance) override
  {
    Demandes.push_back({AOwner, AMenuPrincipal, AEntite, ASkinData, ACouleurFond, ALogo, AMenuConfiguration});
    AMenus = Menus;
    AFournisseurAssistance = Fournisseur;
    auto* LFrame = Creer<TFrame>(AOwner);
    LFrame->SetBounds(0, 0, 600, HauteurFrame);
    Frames.push_back(LFrame);
    return LFrame;
  }
  std::vector<TDemande> Demandes;
  std::vector<TypeInfosMenus> Menus;
  std::vector<TFrame*> Frames;  // weak
  // Given with every banner; nil gives none.
  IPtr<IFournisseurActionsAssistance> Fournisseur;
  int HauteurFrame = 96;
};

// The queues of the deferred jobs, which know their jobs by label.
class TTraitementsFenetreEssai : public TTraitementsDifferesEssai
{
  VN_CLASSE(TTraitementsFenetreEssai, TTraitementsDifferesEssai)
public:
  bool ContientTraitement(const std::string& ALibelle) override
  {
    auto LA = [&](const IPtr<TTraitementDiffere>& T) { return T->GetLibelle() == ALibelle; };
    return std::any_of(FBouclePrincipale.begin(), FBouclePrincipale.end(), LA) || std::any_of(FIdle.begin(), FIdle.end(), LA);
  }
  // One pass over the idle queue, as Traiter does over the main-loop one.
  int TraiterIdle()
  {
    int LExecutes = 0;
    std::deque<IPtr<TTraitementDiffere>> LFile;
    LFile.swap(FIdle);
    for (IPtr<TTraitementDiffere>& T : LFile)
      switch (T->GetEtat(false)) {
        case etdExecuter:
          ++LExecutes;
          if (!T->Executer())
            FIdle.push_back(T);
          break;
        case etdPlusTard: FIdle.push_back(T); break;
        case etdAbandonner: break;
      }
    return LExecutes;
  }
  template <class T>
  int Nombre(bool ABouclePrincipale) const
  {
    const auto& LFile = ABouclePrincipale ? FBouclePrincipale : FIdle;
    return static_cast<int>(
      std::count_if(LFile.begin(), LFile.end(), [](const IPtr<TTraitementDiffere>& J) { return dynamic_cast<T*>(J.get()) != nullptr; }));
  }
};

class FenetrePrincipaleEssai : public FicheEssai
{
protected:
  void TearDown() override
  {
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    if (FFenetre)
      FFenetre->Free();
    FFenetre = nullptr;
    FTraitements->Vider();
    FServeurs->FServeurs.clear();
    FServeursCrees.clear();
    FicheEssai::TearDown();
  }
  TServeurFenetreEssai* Serveur(const std::string& ANom, bool AConnecte = true)
  {
    IPtr<TServeurFenetreEssai> L(Creer<TServeurFenetreEssai>(
      nullptr, false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrou.get())),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), nullptr, false, "Icone", "Icone64",
      GAI_ServeurDonnees, nullptr, nullptr));
    L->SetNom(ANom);
    L->SetIdentifiantUnique("ID-" + ANom);
    L->Connecte = AConnecte;
    // Servers start locked until a login; the tests lock them when they mean to.
    L->DefinirVerrouille(false);
    FServeurs->FServeurs.push_back(L.get());
    FServeursCrees.push_back(L);
    return L.get();
  }
  TFormePrincipaleAdminServeur* Fenetre(bool AAfficher = true)
  {
    FFenetre = Creer<TFormePrincipaleAdminServeur>(Application);
    FFenetre->InitialiserServices(
      nullptr, nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), nullptr,
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrou.get())),
      IPtr<IGestionServeursAdministres>(FServeurs.get()), nullptr, ApplicationAdministrationEssai(), nullptr);
    FFenetre->InitialiserPersonnalisation(false, FPersonnalisation, IPtr<IInstanciateurFrameAdminServeur>(FBandeau.get()),
                                          IPtr<IInstanciateurFrameAdminServeur>(FBandeauListe.get()));
    if (AAfficher) {
      FFenetre->Show();
      // The bar may have made its first server current as it was filled: the tests start from
      // what the window asks and queues after that.
      Oublier();
    }
    return FFenetre;
  }
  void Oublier()
  {
    FTraitements->Vider();
    FBandeau->Demandes.clear();
    FBandeau->Frames.clear();
    FBandeauListe->Demandes.clear();
    FBandeauListe->Frames.clear();
  }
  // What a click in the server bar sends to every subscriber of the set.
  void Montrer(TEntiteAdministrable* AEntite)
  {
    FServeurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
      IPtr<IInterface>(FFenetre->EntiteCourante()), IPtr<IInterface>(AEntite), false);
  }

  THorlogeEssai FHorloge;
  IPtr<TVerrouillageServeursEssai> FVerrou{Creer<TVerrouillageServeursEssai>()};
  IPtr<TTraitementsFenetreEssai> FTraitements{Creer<TTraitementsFenetreEssai>()};
  IPtr<TServeursEssai> FServeurs{Creer<TServeursEssai>()};
  IPtr<TEntiteListeEssai> FListe{Creer<TEntiteListeEssai>("Serveurs distants")};
  IPtr<TInstanciateurBandeauEssai> FBandeau{Creer<TInstanciateurBandeauEssai>()};
  IPtr<TInstanciateurBandeauEssai> FBandeauListe{Creer<TInstanciateurBandeauEssai>()};
  std::vector<IPtr<TServeurFenetreEssai>> FServeursCrees;
  TypePersonnalisationAffichage FPersonnalisation;
  TFormePrincipaleAdminServeur* FFenetre = nullptr;
};
