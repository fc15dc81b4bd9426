#include "AdminServeur/Fenetre/FrameAS_AdministrationADistance.h"

#include <algorithm>
#include <utility>

#include "AdminServeur/Fenetre/SaisiePort.h"
#include "AdminServeur/Serveurs/GestionASAdministrationADistance.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"

namespace
{
// At 96 DPI.
constexpr int LargeurFrame = 640;
constexpr int HauteurFrame = 480;
constexpr int Marge = 16;
constexpr int ColonneChamps = 210;
constexpr int LargeurPort = 80;
constexpr int LargeurBoutonDefaut = 140;
constexpr int LargeurTextes = 600;
constexpr int LargeurListe = 320;
constexpr int HauteurListe = 180;
constexpr int LargeurColonneBlocs = 300;

}  // namespace

// ---- The column ---------------------------------------------------------------------------------

void TInfoColonneVnSkinListe1::CreateCol(TFrameAdministrationADistance* AFrame, TVnSkinListe* AListe, int32_t ALargeur)
{
  FFrame = AFrame;
  CreateNom(AListe, {}, "BlocIp", ALargeur, EditionBlocsIp_RS_BlocsIp.Texte());
}

const TypeEditionBlocsIp* TInfoColonneVnSkinListe1::EditionDeLaGrille(TVarneListe*) { return FFrame ? &FFrame->Edition() : nullptr; }

void TInfoColonneVnSkinListe1::EditerBloc(TVarneListe*, int32_t ARow)
{
  if (FFrame)
    FFrame->EditerBloc(ARow);
}

// ---- The page -----------------------------------------------------------------------------------

TFrameAdministrationADistance::TFrameAdministrationADistance(TComponent* AOwner, TGestionServeurAdministre* AEntite)
    : TVnSkinFrame(AOwner), FEntite(AEntite), FAdaptateur(AEntite ? AEntite->Get_<TGestionASAdministrationADistance>() : nullptr)
{}

void TFrameAdministrationADistance::ConstruireFrame()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FrameAdministrationADistance");
  SetBounds(0, 0, D(LargeurFrame), D(HauteurFrame));
  SetAlign(alClient);

  VnPanelTitre = Creer<TVnPanelTitre>(this);
  VnPanelTitre->SetName("VnPanelTitre");
  VnPanelTitre->SetCaption("");
  VnPanelTitre->SetAlign(alTop);
  VnPanelTitre->SetParent(this);

  // On the title, in its font: the switch is the page's title.
  chkAutoriser = Creer<TVnCheckBox>(this);
  chkAutoriser->SetName("chkAutoriser");
  chkAutoriser->SetCaption(FrameAS_AdministrationADistance_RS_Titre.Texte());
  chkAutoriser->SetParent(VnPanelTitre);
  (void)VnPanelTitre->AjouterControle(chkAutoriser, 0, D(5));
  chkAutoriser->OnClick = TNotifyEvent(this, &TFrameAdministrationADistance::chkActiverClick);

  VnPanelContenu = CreerPanneauNu(this, this, "VnPanelContenu", alClient);

  const auto Libelle = [&](const char* ANom, const std::string& ACaption, int X, int Y, int ALargeur, int AHauteur) {
    TVnLabel* l = Creer<TVnLabelPoliceLibre>(this);
    l->SetName(ANom);
    l->SetCaption(ACaption);
    if (ALargeur > 0) {
      l->SetAutoSize(false);
      l->SetWordWrap(true);
      l->SetBounds(D(X), D(Y), D(ALargeur), D(AHauteur));
    } else {
      l->SetAutoSize(true);
      l->SetLeft(D(X));
      l->SetTop(D(Y));
    }
    l->SetParent(VnPanelContenu);
    return l;
  };

  LabelErreurActivation = Libelle("LabelErreurActivation", "", Marge, 8, LargeurTextes, 32);
  DefinirStylePolice(LabelErreurActivation, {}, clRed);

  lblPort = Libelle("lblPort", FrameAS_AdministrationADistance_RS_PortTCP.Texte(), Marge, 50, 0, 0);
  VnPanelEditPort = Creer<TVnPanelEdit>(this);
  VnPanelEditPort->SetName("VnPanelEditPort");
  VnPanelEditPort->SetCaption("");
  VnPanelEditPort->SetBounds(D(ColonneChamps), D(47), D(LargeurPort), 0);
  VnPanelEditPort->SetHint(FrameAS_AdministrationADistance_RS_HintModification.Texte());
  VnPanelEditPort->SetParent(VnPanelContenu);
  VnPanelEditPort->OnClick = TNotifyEvent(this, &TFrameAdministrationADistance::VnPanelEditPortClick);
  VnPanelEditPort->OnMouseDown = TMouseEvent(this, &TFrameAdministrationADistance::SortieSiEnSaisie);

  lblPolitique = Libelle("lblPolitique", FrameAS_AdministrationADistance_RS_Politique.Texte(), Marge, 92, 0, 0);
  DefinirStylePolice(lblPolitique, {fsBold}, clBlack);
  btnDefaut = Creer<TVnButton>(this);
  btnDefaut->SetName("btnDefaut");
  btnDefaut->SetCaption(FrameAS_AdministrationADistance_RS_ValeursParDefaut.Texte());
  btnDefaut->SetBounds(D(ColonneChamps), D(86), D(LargeurBoutonDefaut), D(25));
  btnDefaut->SetParent(VnPanelContenu);
  btnDefaut->OnClick = TNotifyEvent(this, &TFrameAdministrationADistance::btnDefautClick);

  lblInfoSecurite = Libelle("lblInfoSecurite", FrameAS_AdministrationADistance_RS_InformationSecurite.Texte(), Marge, 124, 0, 0);

  VnSkinListe1 = Creer<TVnSkinListe>(this);
  VnSkinListe1->SetName("VnSkinListe1");
  VnSkinListe1->SetBounds(D(Marge), D(146), D(LargeurListe), D(HauteurListe));
  VnSkinListe1->SetParent(VnPanelContenu);
  VnSkinListe1->SetLibelleCreationCourt(EditionBlocsIp_RS_AjouterBlocIp.Texte());
  VnSkinListe1->SetLibelleCreationLong(EditionBlocsIp_RS_AjouterBlocIp.Texte());
  VnSkinListe1->SupprimerColonnes();
  VnSkinListe1->SetKltOptions(TKltOptions{AvecCreation, AvecSuppression, AvecModification});
  // The title row, then the creation row.
  VnSkinListe1->SetFixedRows(2);
  VnSkinListe1->SetScrollBars(ssVertical);
  VnSkinListe1->SetAvecBoutonExportCSV(false);
  VnSkinListe1->SetShowHintTitre(true);
  Creer<TInfoColonneVnSkinListe1>()->CreateCol(this, VnSkinListe1, LargeurColonneBlocs);
  VnSkinListe1->SurSuppression = TNotifyEvent(this, &TFrameAdministrationADistance::ListesSurSuppression);
  VnSkinListe1->SurAccederHint = TEvenementAccederHint(this, &TFrameAdministrationADistance::VnSkinListe1SurAccederHint);
  VnSkinListe1->SurForcerHint = TEvenementForcerHint(this, &TFrameAdministrationADistance::VnSkinListe1SurForcerHint);
  VnSkinListe1->OnDragTitle = TEvenementTitreDrag(this, &TFrameAdministrationADistance::VnSkinListe1SurAccederInfoFantome);
  VnSkinListe1->OnResize = TNotifyEvent(this, &TFrameAdministrationADistance::ListeResize);
  ListeResize(VnSkinListe1);

  LabelAucuneAdresseDefinie = Libelle("LabelAucuneAdresseDefinie", FrameAS_AdministrationADistance_RS_AvertissementAucunBlocDefini.Texte(),
                                      Marge, 146 + HauteurListe + 8, LargeurTextes, 32);
  DefinirStylePolice(LabelAucuneAdresseDefinie, {}, clRed);
  LabelAucuneAdresseDefinie->SetVisible(false);

  LabelExplication = Libelle("LabelExplication", "", Marge, 0, 0, 0);
  LabelExplication->SetAlignWithMargins(true);
  LabelExplication->Margins().Definir(D(Marge), D(4), D(Marge), D(8));
  LabelExplication->SetAlign(alBottom);

  if (FEntite) {
    FEntite->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
    FInscrit = true;
  }
  Afficher();
}

void TFrameAdministrationADistance::BeforeDestruction()
{
  if (FInscrit && FEntite)
    FEntite->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = false;
  TVnSkinFrame::BeforeDestruction();
}

IPtr<IServiceASAdministrationDistance> TFrameAdministrationADistance::Service() const
{
  IPtr<IServiceASAdministrationDistance> LService;
  if (!FEntite || !FEntite->TryGetServiceType(LService))
    return nullptr;
  return LService;
}

// ---- Display ------------------------------------------------------------------------------------

void TFrameAdministrationADistance::Actualiser()
{
  // Not under an open entry nor under the block dialog: the list it edits must stay the one it
  // was opened on (its row is an index into it).
  if (FEnModification || TSingletonGestionSaisies::EstEnSaisie())
    return;
  Afficher();
}

void TFrameAdministrationADistance::Afficher()
{
  TypeParametresAdministrationDistance LParametres;
  std::string LMessage;
  FEdition.BlocsIp.clear();
  if (FAdaptateur) {
    LParametres = FAdaptateur->GetParametres();
    FEdition.BlocsIp = FAdaptateur->GetBlocsIpAutorisees();
    LMessage = FAdaptateur->GetMessage();
  }
  FEdition.ConstruireDonneesAffichage();

  LabelErreurActivation->SetCaption(LMessage);
  LabelErreurActivation->SetVisible(!LMessage.empty());
  VnPanelEditPort->SetCaption(LParametres.PortTCP == 0 ? std::string() : std::to_string(LParametres.PortTCP));
  SetCocheSansClic(chkAutoriser, LParametres.Activer);

  const bool LAutorise = chkAutoriser->GetChecked();
  VnPanelEditPort->SetEnabled(LAutorise);
  VnSkinListe1->SetEnabled(LAutorise);
  btnDefaut->SetEnabled(LAutorise);
  VnPanelEditPort->SetShowHint(!LAutorise);
  // The list's own hint asks for the box too; once ticked its rows give theirs.
  VnSkinListe1->SetHint(LAutorise ? std::string() : FrameAS_AdministrationADistance_RS_HintModification.Texte());

  RecompterLignes();
  LabelAucuneAdresseDefinie->SetVisible(LAutorise && FEdition.NombreBlocsIp == 0);
}

void TFrameAdministrationADistance::RecompterLignes()
{
  VnSkinListe1->SetRowCount(FEdition.NombreBlocsIp + VnSkinListe1->FixedRows());
  VnSkinListe1->Invalidate();
}

void TFrameAdministrationADistance::ListeResize(TObject* ASender)
{
  if (!VnSkinListe1 || VnSkinListe1->Grille()->ColCount() < 1)
    return;
  VnSkinListe1->SetLargeurColonne(0, std::max(0, VnSkinListe1->GetWidth() - VnSkinListe1->LargeurHorsColonnes()));
}

// ---- Changes ------------------------------------------------------------------------------------

void TFrameAdministrationADistance::RelireAdaptateur()
{
  if (FAdaptateur)
    FAdaptateur->Actualiser();
}

void TFrameAdministrationADistance::SetParametresAdministration(bool AActiver, uint16_t APortTCP)
{
  IPtr<IServiceASAdministrationDistance> LService = Service();
  if (!LService)
    return;
  try {
    LService->SetParametresAdministration(AActiver, APortTCP);
  } catch (const Exception& E) {
    (void)AfficherInformation(E.Message,
                              chkAutoriser->GetChecked() ? FrameAS_AdministrationADistance_RS_ActivationImpossible.Texte()
                                                         : FrameAS_AdministrationADistance_RS_DesactivationImpossible.Texte());
  }
  RelireAdaptateur();
}

void TFrameAdministrationADistance::AffecterBlocsIpAutorisees()
{
  IPtr<IServiceASAdministrationDistance> LService = Service();
  if (!LService)
    return;
  try {
    LService->AffecterBlocsIpAutorisees(FEdition.BlocsIp);
  } catch (...) {
    // The refusal goes on to the application; the screen goes back to the server's blocks
    // rather than show a list it did not take.
    try {
      RelireAdaptateur();
    } catch (const Exception&) {}
    Afficher();
    throw;
  }
  RelireAdaptateur();
}

void TFrameAdministrationADistance::chkActiverClick(TObject* ASender)
{
  const uint16_t LPort = FAdaptateur ? FAdaptateur->GetParametres().PortTCP : 0;
  SetParametresAdministration(chkAutoriser->GetChecked(), LPort);
  Afficher();
}

void TFrameAdministrationADistance::VnPanelEditPortClick(TObject* ASender)
{
  if (!VnPanelEditPort->EnabledEffectif())
    return;
  TypeParametresAdministrationDistance LParametres;
  if (FAdaptateur)
    LParametres = FAdaptateur->GetParametres();
  uint16_t LPort = LParametres.PortTCP;
  TypeToucheDeValidation LTouche = tvAucune;
  bool LSaisi = false;
  FEnModification = true;
  try {
    LSaisi = SaisirPort(LPort, VnPanelEditPort, VnPanelEditPort->RectTexte(), LTouche, true, false, {}, true, {});
  } catch (...) {
    FEnModification = false;
    throw;
  }
  FEnModification = false;
  if (LSaisi)
    SetParametresAdministration(LParametres.Activer, LPort);
  Afficher();
}

void TFrameAdministrationADistance::SortieSiEnSaisie(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  (void)TSingletonGestionSaisies::SortirSiEnSaisie(true);
}

void TFrameAdministrationADistance::btnDefautClick(TObject* ASender)
{
  IPtr<IServiceASAdministrationDistance> LService = Service();
  if (LService) {
    try {
      LService->InitialiserParametres();
      RelireAdaptateur();
    } catch (const Exception& E) {
      (void)AfficherInformation(E.Message, "");
    }
  }
  Afficher();
}

// ---- Blocks -------------------------------------------------------------------------------------

void TFrameAdministrationADistance::EditerBloc(int32_t ARow)
{
  if (!VnSkinListe1->EnabledEffectif())
    return;
  TCustomForm* LFiche = ParentForm();
  bool LModifie = false;
  FEnModification = true;
  try {
    LModifie = FEdition.EditerBlocIp(LFiche ? static_cast<TComponent*>(LFiche) : this, ARow - VnSkinListe1->FixedRows());
  } catch (...) {
    FEnModification = false;
    throw;
  }
  FEnModification = false;
  if (!LModifie)
    return;
  RecompterLignes();
  AffecterBlocsIpAutorisees();
  Afficher();
}

void TFrameAdministrationADistance::ListesSurSuppression(TObject* ASender)
{
  const TypeEnsemble<uint32_t> LSelection = VnSkinListe1->GetSelection();
  if (LSelection.begin() == LSelection.end())
    return;
  // The selection holds data rows, from 1.
  const int LBloc = static_cast<int>(*LSelection.begin()) - 1;
  if (LBloc < 0 || LBloc >= FEdition.NombreBlocsIp)
    return;
  FEdition.SupprimerBlocIp(LBloc);
  VnSkinListe1->ViderSelection();
  RecompterLignes();
  AffecterBlocsIpAutorisees();
  Afficher();
}

std::string TFrameAdministrationADistance::VnSkinListe1SurAccederHint(TObject* ASender, int32_t ACol, int32_t ARow,
                                                                      const std::string& ANomColonne, int32_t& ALargeurSup)
{
  return VnSkinListe1 ? FEdition.HintDeLigne(ARow, VnSkinListe1->FixedRows()) : std::string();
}

std::string TFrameAdministrationADistance::VnSkinListe1SurAccederInfoFantome(TObject* ASender, int32_t ACol, int32_t ARow)
{
  return VnSkinListe1 ? FEdition.NomDeLigne(ARow, VnSkinListe1->FixedRows()) : std::string();
}

// ---- The instanciator ---------------------------------------------------------------------------

TControl* TInstanciateurFrameAdministrationADistance::CreerFrame(TComponent* AOwner)
{
  return Creer<TFrameAdministrationADistance>(AOwner, dynamic_cast<TGestionServeurAdministre*>(FEntite));
}

IPtr<IInstanciateurFrameAS> CreerInstanciateurAdministrationADistance(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                      const TypeInstanciateurPageServeurAdministre&)
{
  return IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameAdministrationADistance>(AServeur));
}
