#include "CommunProduits/Affichage/Selections/FicheChoixADistance.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/DonneesListe/ProgressionCurseurVcl.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Selections/ControleCheminADistance.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 760;
constexpr int HauteurClient = 460;
constexpr int HauteurPanelBoutons = 40;
constexpr int EcartBouton = 5;

enum TypeGenreChoix : uint8_t { gcRepertoire, gcFichier, gcExplorateur };

struct TParametresChoix
{
  TypeGenreChoix Genre = gcFichier;
  std::string Caption;
  std::string LibelleBouton;
};

bool Executer(const TParametresChoix& AParametres, const IPtr<IServiceSystemeFichiersADistance>& AService,
              const std::set<std::string>& AExempts, const TypeDefinitionsFiltre& AFiltres, std::string& APath,
              const std::string& AExtensionDefaut, const std::string& ACible, const IPtr<IAttente>& AAttente, bool AEnregistrement,
              bool AFichiersCaches)
{
  TObjetPossede<TFicheChoixRepertoireOuFichierADistance> LFiche =
    CreerPossede<TFicheChoixRepertoireOuFichierADistance>(Application ? Application->GetMainForm() : nullptr);
  LFiche->SetCaption(AParametres.Caption);
  LFiche->SetShowCaption(AParametres.Caption);
  if (!AParametres.LibelleBouton.empty())
    LFiche->BtnValider()->SetCaption(AParametres.LibelleBouton);
  if (AParametres.Genre == gcExplorateur) {
    LFiche->BtnValider()->SetVisible(false);
    LFiche->BtnAnnuler()->SetCaption(FicheChoixADistance_RS_Fermer.Texte());
  }
  LFiche->Configurer(AService, AExempts, APath, AExtensionDefaut, AFiltres, ACible, AAttente, AEnregistrement, AFichiersCaches);
  if (LFiche->ShowModal() != mrOk)
    return false;
  APath = LFiche->Chemin();
  return true;
}

class TDialoguesChoixADistance : public TObjetInterfacable, public IDialoguesChoixADistance
{
  VN_CLASSE(TDialoguesChoixADistance, TObjetInterfacable, IDialoguesChoixADistance)
public:
  bool ChoisirRepertoireADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ATitre,
                                  const std::string& ALibelleBouton, std::string& APath, const std::string& ACible,
                                  const IPtr<IAttente>& AAttente) override
  {
    return ::ChoisirRepertoireADistance(AService, ATitre, ALibelleBouton, APath, ACible, AAttente);
  }
  bool ChoisirFichierADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::set<std::string>& AExempts,
                               const std::string& ATitre, const std::string& ALibelleBouton, const TypeDefinitionsFiltre& AFiltres,
                               std::string& APath, const std::string& AExtensionDefaut, const std::string& ACible,
                               const IPtr<IAttente>& AAttente, bool AEnregistrement, bool AFichiersCaches) override
  {
    return ::ChoisirFichierADistance(AService, AExempts, ATitre, ALibelleBouton, AFiltres, APath, AExtensionDefaut, ACible, AAttente,
                                     AEnregistrement, AFichiersCaches);
  }
  void OuvrirExplorateurADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ACheminInitial,
                                  const std::string& ACible, const IPtr<IAttente>& AAttente) override
  {
    ::OuvrirExplorateurADistance(AService, ACheminInitial, ACible, AAttente);
  }
};
}  // namespace

TFicheChoixRepertoireOuFichierADistance::TFicheChoixRepertoireOuFichierADistance(TComponent* AOwner)
    : TVnSkinForm(AOwner, 1), FCreerProgression(&CreerProgressionCurseur)
{}

TFicheChoixRepertoireOuFichierADistance::~TFicheChoixRepertoireOuFichierADistance() = default;

void TFicheChoixRepertoireOuFichierADistance::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheChoixRepertoireOuFichierADistance");
  SetCaption(FicheChoixADistance_RS_Caption.Texte());
  SetShowCaption(FicheChoixADistance_RS_Caption.Texte());
  SetPosition(poMainFormCenter);
  SetClientSize(D(LargeurClient), D(HauteurClient));

  FPanelBoutons = Creer<TPanel>(this);
  FPanelBoutons->SetName("PanelBoutons");
  FPanelBoutons->SetCaption("");
  FPanelBoutons->SetBevelOuter(bvNone);
  FPanelBoutons->SetAlign(alBottom);
  FPanelBoutons->SetHeight(D(HauteurPanelBoutons));
  FPanelBoutons->SetParent(this);

  FBtnAnnuler = Creer<TVnButton>(this);
  FBtnAnnuler->SetName("BtnAnnuler");
  FBtnAnnuler->SetParent(FPanelBoutons);
  FBtnAnnuler->SetCaption(FicheChoixADistance_RS_Annuler.Texte());
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->SetCancel(true);
  FBtnValider = Creer<TVnButton>(this);
  FBtnValider->SetName("BtnValider");
  FBtnValider->SetParent(FPanelBoutons);
  FBtnValider->SetCaption(FicheChoixADistance_RS_Selectionner.Texte());
  FBtnValider->SetDefault(true);
  FBtnValider->SetEnabled(false);
  FBtnValider->OnClick = TNotifyEvent(this, &TFicheChoixRepertoireOuFichierADistance::BtnValiderClick);
  for (TVnButton* b : {FBtnAnnuler, FBtnValider}) {
    b->SetTop((D(HauteurPanelBoutons) - b->GetHeight()) / 2);
    b->SetAnchors({akTop, akRight});
  }

  if (IPtr<IFabriqueExplorateurADistance> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueExplorateurADistance>(true))
    FExplorateur = LFabrique->CreerExplorateur(this);
  int LLargeurMin = ClientWidth();
  int LHauteurMin = ClientHeight();
  if (FExplorateur && FExplorateur->Controle()) {
    TControl* LControle = FExplorateur->Controle();
    LControle->SetParent(this);
    LControle->SetAlign(alClient);
    LLargeurMin = std::max(LLargeurMin, LControle->GetWidth());
    LHauteurMin = std::max(LHauteurMin, LControle->GetHeight() + FPanelBoutons->GetHeight());
  }
  SetConstraints({LLargeurMin, LHauteurMin, 0, 0});
  PlacerBoutons();
}

void TFicheChoixRepertoireOuFichierADistance::Configurer(const IPtr<IServiceSystemeFichiersADistance>& AService,
                                                         const std::set<std::string>& AExempts, const std::string& AChemin,
                                                         const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres,
                                                         const std::string& ACible, const IPtr<IAttente>& AAttente, bool AEnregistrement,
                                                         bool AFichiersCaches)
{
  FService = AService;
  FExempts = AExempts;
  FChemin = AChemin;
  FExtensionDefaut = AExtensionDefaut;
  FFiltres = AFiltres;
  FCible = ACible;
  FAttente = AAttente;
  FEnregistrement = AEnregistrement;
  FOptions = {};
  if (AEnregistrement)
    FOptions.Inclure(oeNomFichierModifiable);
  if (AFichiersCaches)
    FOptions.Inclure(oeFichiersCaches);
}

void TFicheChoixRepertoireOuFichierADistance::DoShow()
{
  if (FPremierAffichage) {
    FPremierAffichage = false;
    if (FFiltres.NombreFiltres() > 0)
      FOptions.Inclure(oeAvecFichiers);
    if (FExplorateur) {
      FExplorateur->DefinirService(FService, FCible);
      FExplorateur->Init(
        FChemin, FOptions, FFiltres, [this](const std::string& AChemin, bool ADoubleClic) { SurSelection(AChemin, ADoubleClic); },
        FAttente);
    }
    PlacerBoutons();
  }
  TVnSkinForm::DoShow();
}

void TFicheChoixRepertoireOuFichierADistance::PlacerBoutons()
{
  if (!FPanelBoutons)
    return;
  const int LEcart = ::AdapterAuDPI(EcartBouton, GetCurrentPPI());
  for (TVnButton* b : {FBtnAnnuler, FBtnValider}) {
    b->SetAutoSize(true);
    b->AjusterTaille();
  }
  int LDroite = FPanelBoutons->ClientWidth() - LEcart;
  if (FBtnValider->GetVisible()) {
    FBtnValider->SetLeft(LDroite - FBtnValider->GetWidth());
    LDroite = FBtnValider->GetLeft() - LEcart;
  }
  FBtnAnnuler->SetLeft(LDroite - FBtnAnnuler->GetWidth());
}

void TFicheChoixRepertoireOuFichierADistance::SurSelection(const std::string& AChemin, bool ADoubleClic)
{
  FChemin = AChemin;
  FBtnValider->SetEnabled(!FChemin.empty());
  if (ADoubleClic)
    BtnValiderClick(nullptr);
}

void TFicheChoixRepertoireOuFichierADistance::BtnValiderClick(TObject*)
{
  std::string LChemin = FChemin;
  const auto LTesteur = [this](const std::string& AChemin, bool AEstUnFichier, bool AVerifierEcriture, bool AAvecProgression) {
    return TesterAccesCheminADistance(FAttente, FService, AAvecProgression ? FCreerProgression() : nullptr, FCible, AChemin, AEstUnFichier,
                                      AVerifierEcriture);
  };
  if (!ValiderCheminChoisi(LChemin, GetCaption(), FExtensionDefaut, FOptions.Contient(oeAvecFichiers), FEnregistrement, FExempts, LTesteur))
    return;
  FChemin = LChemin;
  SetModalResult(mrOk);
}

bool ChoisirRepertoireADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ATitre,
                                const std::string& ALibelleBouton, std::string& APath, const std::string& ACible,
                                const IPtr<IAttente>& AAttente)
{
  TParametresChoix LParametres{gcRepertoire, ATitre.empty() ? FicheChoixADistance_RS_SelectionnerRepertoire.Texte() : ATitre,
                               ALibelleBouton};
  return Executer(LParametres, AService, {}, {}, APath, "", ACible, AAttente, false, false);
}

bool ChoisirFichierADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::set<std::string>& AExempts,
                             const std::string& ATitre, const std::string& ALibelleBouton, const TypeDefinitionsFiltre& AFiltres,
                             std::string& APath, const std::string& AExtensionDefaut, const std::string& ACible,
                             const IPtr<IAttente>& AAttente, bool AEnregistrement, bool AFichiersCaches)
{
  TParametresChoix LParametres{gcFichier, ATitre.empty() ? FicheChoixADistance_RS_SelectionnerFichier.Texte() : ATitre, ALibelleBouton};
  return Executer(LParametres, AService, AExempts, AFiltres, APath, AExtensionDefaut, ACible, AAttente, AEnregistrement, AFichiersCaches);
}

void OuvrirExplorateurADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ACheminInitial,
                                const std::string& ACible, const IPtr<IAttente>& AAttente)
{
  TParametresChoix LParametres{gcExplorateur, FicheChoixADistance_RS_Explorateur.Texte(), ""};
  std::string LChemin = ACheminInitial;
  TypeDefinitionsFiltre LTous({TypeDefinitionFiltre("", ".*")}, false);
  (void)Executer(LParametres, AService, {}, LTous, LChemin, "", ACible, AAttente, false, false);
}

void InscrireDialoguesChoixADistance()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IDialoguesChoixADistance::IID}, IPtr<IInterface>(static_cast<IDialoguesChoixADistance*>(Creer<TDialoguesChoixADistance>())));
}

void DesinscrireDialoguesChoixADistance() { TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesChoixADistance::IID); }
