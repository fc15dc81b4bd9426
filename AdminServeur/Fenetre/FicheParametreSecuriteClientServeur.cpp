/*
 * Builds and runs the page on which an administrator sets a server's security level, its IP
 * address lists and its refusals per kind of application. ConstruireFrame creates the controls and
 * must come before Initialiser, which fills them from the cache and then arms the modification
 * event. Lire copies the server's values into FEditions and the controls, and Afficher redraws
 * from these. A user change goes through LancerModification to SurModificationDonnees, which sends
 * the whole screen back. Each grid's tag holds the index of its address list, and the column, the
 * editing, the hints and the deletion find their data through it.
 */
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeur.h"

#include <algorithm>

#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "AdminServeur/Fenetre/FrameCP_PanneauControleSecuriteClientServeur.h"
#include "AdminServeur/Serveurs/AdmissionAdresseSecuriteTCP.h"
#include "AdminServeur/Serveurs/I_ServiceSecuriteServeurTCP.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Journal/Operations/SourceJournalDistante.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// At 96 DPI.
constexpr int LargeurFrame = 900;
constexpr int HauteurFrame = 620;
// Must hold the four description lines that ConstruireNiveau stacks beside the bar, the last of
// which starts at 84.
constexpr int HauteurNiveau = 122;
constexpr int LargeurTrackBar = 232;
constexpr int HauteurChoixMode = 26;
constexpr int MargeInterne = 8;
constexpr int LargeurColonneBlocs = 100;
constexpr int LargeurInterdictions = 160;
constexpr int HauteurCaseSeule = 20;
// Ties the column that CreateCol makes to the one that ListeResize looks up by name; with two
// different names the column would no longer follow its list's width.
constexpr const char* NomColonneBlocs = "BlocIp";
// The application group box's height that its panels do not share: its caption and edges.
constexpr int HauteurHorsPanneaux = 20;
// The check box sits on the top edge of its group box, as its caption.
constexpr int DecalageCaseFiltrage = 6;

// Built once, on the first call, and shared by later ones. Every kind starts green so that the
// table has no unset entry; the privileged and forbidden kinds then get their own colour. A kind
// added to the enumeration would therefore show green until it is given another.
const TTableauEnum<TypeParametreSecuriteClientServeur, TColor>& CouleursListes()
{
  static const TTableauEnum<TypeParametreSecuriteClientServeur, TColor> L = [] {
    TTableauEnum<TypeParametreSecuriteClientServeur, TColor> T;
    for (TColor& c : T.Valeurs)
      c = clGreen;
    T[ParametreSecurite_AdressePrivilegiee] = clBlue;
    T[ParametreSecurite_AdresseInterdite] = clRed;
    return T;
  }();
  return L;
}

// Works on a copy of the control's font and adds bold to the styles already there, so an underline
// or the size is kept. The copy is then assigned as a whole through SetFont.
void MettreEnGras(TControl* AControle)
{
  TFont LPolice;
  LPolice.Assign(AControle->GetFont());
  LPolice.SetStyle(LPolice.GetStyle().Inclure(fsBold));
  AControle->SetFont(LPolice);
}

// The interlocutor of the managed server that the page shows; nil when it has none.
IPtr<IInterlocuteur> ServiceJournal(TGestionCacheParametresSecurite* ACache)
{
  // Asked of the cache at each call and not kept, so a journal read after a reconnection goes to
  // the interlocutor that the cache holds at that moment.
  IPtr<IInterlocuteur> LInterlocuteur;
  if (!ACache || !ACache->GetInterlocuteur(LInterlocuteur))
    return nullptr;
  return LInterlocuteur;
}
}  // namespace

// Gives the four texts of a level in the order title, identifiers, journalling, attempts. The
// number after the attempts text falls as the level rises: 200 at level 2, 100 at level 3, 50 at
// level 4. These texts are display only: what goes to the server is the bar's position, so
// changing a figure here changes no setting.
TypeTextesNiveauSecurite TextesNiveauSecurite(int32_t ANiveau)
{
  const std::string LProtection = FicheParametreSecurite_RS_ProtectionIdentifiants.Texte() + " ";
  const std::string LLimitation = FicheParametreSecurite_RS_LimitationTentatives.Texte();
  switch (ANiveau) {
    case 1:
      return {FicheParametreSecurite_RS_Desactive.Texte(), FicheParametreSecurite_RS_AucuneProtectionIdentifiants.Texte(),
              FicheParametreSecurite_RS_AucuneJournalisation.Texte(), FicheParametreSecurite_RS_AucuneProtectionSaturation.Texte()};
    case 2:
      return {FicheParametreSecurite_RS_NiveauFaible.Texte(), LProtection + FicheParametreSecurite_RS_Blocage1Minute5Essais.Texte(),
              FicheParametreSecurite_RS_Journalisation30Minutes.Texte(), LLimitation + " (200)"};
    case 3:
      return {FicheParametreSecurite_RS_NiveauMoyen.Texte(), LProtection + FicheParametreSecurite_RS_Blocage1Minute3Essais.Texte(),
              FicheParametreSecurite_RS_Journalisation30Minutes.Texte(), LLimitation + " (100)"};
    case 4:
      return {FicheParametreSecurite_RS_NiveauEleve.Texte(), LProtection + FicheParametreSecurite_RS_Blocage5Minutes3Essais.Texte(),
              FicheParametreSecurite_RS_Journalisation10Minutes.Texte(), LLimitation + " (50)"};
    // A level outside 1 to 4 gives empty texts, and AfficherNiveau then shows its three detail
    // lines as a bare dash.
    default: return {};
  }
}

// ---- The column ---------------------------------------------------------------------------------

void TInfoColonneListeCommune::CreateCol(TFicheParametreSecuriteClientServeur* AFiche, TVnSkinListe* AListe, int32_t ALargeur,
                                         const std::string& ADefaultHintCelluleTitre)
{
  // The column keeps a pointer to the page, through which its callbacks reach the address lists.
  // Without it EditionDeLaGrille returns null and EditerBloc does nothing.
  FFiche = AFiche;
  CreateNom(AListe, {}, NomColonneBlocs, ALargeur, ADefaultHintCelluleTitre);
}

const TypeEditionBlocsIp* TInfoColonneListeCommune::EditionDeLaGrille(TVarneListe* AGrille)
{
  // The grid's tag is the index of its list. It is read at each call because Afficher changes the
  // tag of the shared list when the mode changes, so a remembered index would show the wrong
  // addresses. The pointer returned refers to the page's own data, and the caller does not own it.
  const int LIndice = static_cast<int>(AGrille->GetTag());
  if (!FFiche || LIndice < 0 || LIndice >= TFicheParametreSecuriteClientServeur::NombreListes)
    return nullptr;
  return &FFiche->Edition(LIndice);
}

TColor TInfoColonneListeCommune::CouleurBlocs(TVarneListe* AGrille)
{
  // Follows the tag too, so the shared list turns from green to red when the mode makes it the
  // list of forbidden addresses.
  return TFicheParametreSecuriteClientServeur::CouleurListe(static_cast<int>(AGrille->GetTag()));
}

void TInfoColonneListeCommune::EditerBloc(TVarneListe* AGrille, int32_t ARow)
{
  if (FFiche)
    FFiche->EditerBloc(AGrille, ARow);
}

// ---- The frame ----------------------------------------------------------------------------------

TFicheParametreSecuriteClientServeur::TFicheParametreSecuriteClientServeur(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

TFicheParametreSecuriteClientServeur::~TFicheParametreSecuriteClientServeur() = default;

// Static, so the column can ask for a colour without a page. The bounds are tested before the cast
// because the index comes from a grid tag, which can hold any integer; outside the lists the
// answer is black.
TColor TFicheParametreSecuriteClientServeur::CouleurListe(int AIndice)
{
  if (AIndice < 0 || AIndice >= NombreListes)
    return clBlack;
  return CouleursListes()[static_cast<TypeParametreSecuriteClientServeur>(AIndice)];
}

void TFicheParametreSecuriteClientServeur::ConstruireFrame()
{
  // Sizes in this page are written for 96 DPI and pass through this conversion, so that the
  // constants can be compared with one another whatever the screen.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheParametreSecuriteClientServeur");
  SetBounds(0, 0, D(LargeurFrame), D(HauteurFrame));
  SetAlign(alClient);
  OnPostResize = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::VnSkinFramePostResize);

  KltPanelTitre = Creer<TVnPanelTitre>(this);
  KltPanelTitre->SetName("KltPanelTitre");
  KltPanelTitre->SetCaption(" " + FicheParametreSecurite_RS_Titre.Texte());
  KltPanelTitre->SetBouton(btAide, true);
  KltPanelTitre->SetAlign(alTop);
  KltPanelTitre->SetParent(this);

  KltPanelConteneur = Creer<TVnSkinPanel>(this);
  KltPanelConteneur->SetName("KltPanelConteneur");
  KltPanelConteneur->SetCaption("");
  KltPanelConteneur->SetBevelOuter(bvNone);
  KltPanelConteneur->SetAlign(alClient);
  KltPanelConteneur->SetParent(this);
  // Attached before the controls that the handler makes bold exist, which is why the handler tests
  // each of them for null.
  KltPanelConteneur->OnPostInitSkinData = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::PanelPrincipalPostInitSkinData);

  PageControlSecurite = Creer<TVnPageControl>(this);
  PageControlSecurite->SetName("PageControlSecurite");
  PageControlSecurite->SetAlignWithMargins(true);
  PageControlSecurite->Margins().Definir(D(MargeInterne), D(4), D(MargeInterne), D(MargeInterne));
  PageControlSecurite->SetAlign(alClient);
  PageControlSecurite->SetParent(KltPanelConteneur);
  PageControlSecurite->OnChange = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::PageControlSecuriteChange);
  const auto Onglet = [&](const char* ANom, const std::string& ACaption) {
    auto* t = Creer<TTabSheet>(this);
    t->SetName(ANom);
    t->SetCaption(ACaption);
    t->SetPageControl(PageControlSecurite);
    return t;
  };
  TabSheetTouteConnexion = Onglet("TabSheetTouteConnexion", FicheParametreSecurite_RS_OngletAdresses.Texte());
  TabSheetVoirLesConnexions = Onglet("TabSheetVoirLesConnexions", FicheParametreSecurite_RS_OngletConnexions.Texte());
  TabSheetJournalEvenements = Onglet("TabSheetJournalEvenements", FicheParametreSecurite_RS_OngletJournal.Texte());
  PanelVoirLesConnexions = CreerPanneauNu(this, TabSheetVoirLesConnexions, "PanelVoirLesConnexions", alClient);
  PanelJournalEvenements = CreerPanneauNu(this, TabSheetJournalEvenements, "PanelJournalEvenements", alClient);

  // The contents of the first tab come before its activation, because PageControlSecuriteChange
  // uses GroupBoxNiveauSecurite without testing it.
  ConstruireOngletAdresses();
  PageControlSecurite->SetActivePage(TabSheetTouteConnexion);
}

void TFicheParametreSecuriteClientServeur::ConstruireOngletAdresses()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  const auto Panneau = [this](TWinControl* AParent, const char* ANom, TAlign AAlign) {
    return CreerPanneauNu(this, AParent, ANom, AAlign);
  };
  const auto Libelle = [&](TWinControl* AParent, const char* ANom, const std::string& ACaption, TAlign AAlign) {
    TVnLabel* l = Creer<TVnLabelPoliceLibre>(this);
    l->SetName(ANom);
    l->SetCaption(ACaption);
    l->SetWordWrap(true);
    l->SetAlignWithMargins(true);
    l->Margins().Definir(D(4), D(2), D(4), D(2));
    l->SetAlign(AAlign);
    l->SetParent(AParent);
    return l;
  };

  // The level box is aligned to the bottom of the tab first; the panel created next then fills
  // what remains above it.
  ConstruireNiveau(TabSheetTouteConnexion);

  VnSkinPanelTop = Panneau(TabSheetTouteConnexion, "VnSkinPanelTop", alClient);
  VnSkinPanelTop->OnResize = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::VnSkinPanelTopResize);

  // The applications on the right, aligned first so that the general lists take what is left.
  GroupBoxAdresseApplications = Creer<TVnGroupBox>(this);
  GroupBoxAdresseApplications->SetName("GroupBoxAdresseApplications");
  GroupBoxAdresseApplications->SetCaption("");
  // Starting width of 900 * 8 / 25 = 288 at 96 DPI. VnSkinPanelTopResize applies the same 8/25
  // share to the real width afterwards, so the two ratios should change together.
  GroupBoxAdresseApplications->SetWidth(D(LargeurFrame * 8 / 25));
  GroupBoxAdresseApplications->SetAlignWithMargins(true);
  GroupBoxAdresseApplications->Margins().Definir(D(4), D(8), D(4), D(4));
  // Room at the top for the filtering check box on its edge.
  GroupBoxAdresseApplications->Padding().Definir(0, D(10), 0, 0);
  GroupBoxAdresseApplications->SetAlign(alRight);
  GroupBoxAdresseApplications->SetParent(VnSkinPanelTop);
  GroupBoxAdresseApplications->OnResize = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::GroupBoxAdresseApplicationsResize);

  VnSkinGroupBoxAdressesIP = Creer<TVnGroupBox>(this);
  VnSkinGroupBoxAdressesIP->SetName("VnSkinGroupBoxAdressesIP");
  VnSkinGroupBoxAdressesIP->SetCaption("");
  VnSkinGroupBoxAdressesIP->SetAlignWithMargins(true);
  VnSkinGroupBoxAdressesIP->Margins().Definir(D(4), D(8), D(4), D(4));
  VnSkinGroupBoxAdressesIP->SetAlign(alClient);
  VnSkinGroupBoxAdressesIP->SetParent(VnSkinPanelTop);

  CheckBoxAdresseApplication = Creer<TVnCheckBox>(this);
  CheckBoxAdresseApplication->SetName("CheckBoxAdresseApplication");
  CheckBoxAdresseApplication->SetCaption(FicheParametreSecurite_RS_FiltrageApplications.Texte());
  // The box belongs to the panel and not to the group box whose edge it covers. The two are thus
  // siblings with the same coordinate origin, which VnSkinPanelTopResize relies on to place one
  // from the other.
  CheckBoxAdresseApplication->SetParent(VnSkinPanelTop);
  CheckBoxAdresseApplication->OnClick = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::CheckBoxAdresseApplicationClick);

  // Left: the mode, then the privileged list beside the controlled or forbidden one.
  VnSkinPanelChoixMode = Panneau(VnSkinGroupBoxAdressesIP, "VnSkinPanelChoixMode", alTop);
  VnSkinPanelChoixMode->SetHeight(D(HauteurChoixMode));
  const auto Radio = [&](const char* ANom, const std::string& ACaption, int X) {
    auto* r = Creer<TVnRadioButton>(this);
    r->SetName(ANom);
    r->SetCaption(ACaption);
    r->SetLeft(D(X));
    r->SetTop(D(4));
    r->SetParent(VnSkinPanelChoixMode);
    // The mode buttons share the click handler of the filtering box: any of these clicks sends the
    // whole screen, so the handler need not know which control was used.
    r->OnClick = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::CheckBoxAdresseApplicationClick);
    return r;
  };
  RadioButtonInterdireParDefaut = Radio("RadioButtonInterdireParDefaut", FicheParametreSecurite_RS_InterdireToutes.Texte(), MargeInterne);
  RadioButtonControlerParDefaut = Radio("RadioButtonControlerParDefaut", FicheParametreSecurite_RS_ControlerToutes.Texte(), 0);
  // Placed after the first button's real width, which depends on the translated caption. With a
  // first button at 8 and 150 wide, the second starts at 8 + 150 + 16 = 174.
  RadioButtonControlerParDefaut->SetLeft(RadioButtonInterdireParDefaut->GetLeft() + RadioButtonInterdireParDefaut->GetWidth() + D(16));
  // One of the two modes must be ticked from the start, since the rest of the page tests one
  // button and takes the other mode when it is not ticked.
  CocherSansEvenement(RadioButtonInterdireParDefaut, true);

  LabelAvertissementParametresIncoherents = Libelle(VnSkinGroupBoxAdressesIP, "LabelAvertissementParametresIncoherents",
                                                    FicheParametreSecurite_RS_ParametresIncoherents.Texte(), alTop);
  DefinirStylePolice(LabelAvertissementParametresIncoherents, {fsBold}, clRed);
  LabelAvertissementParametresIncoherents->SetVisible(false);
  LabelInfoFonctionnementMode = Libelle(VnSkinGroupBoxAdressesIP, "LabelInfoFonctionnementMode", "", alTop);
  // Under the mode, whatever the order they were aligned in.
  LabelInfoFonctionnementMode->SetTop(VnSkinPanelChoixMode->GetTop() + VnSkinPanelChoixMode->GetHeight() + 1);
  LabelAvertissementParametresIncoherents->SetTop(LabelInfoFonctionnementMode->GetTop() + LabelInfoFonctionnementMode->GetHeight() + 1);

  VnSkinPanelListes = Panneau(VnSkinGroupBoxAdressesIP, "VnSkinPanelListes", alClient);
  VnSkinPanelPriviligies = Panneau(VnSkinPanelListes, "VnSkinPanelPriviligies", alLeft);
  VnSkinPanelPriviligies->SetWidth(D(LargeurFrame / 3));
  VnSkinPanelControles = Panneau(VnSkinPanelListes, "VnSkinPanelControles", alClient);
  // The resize of the right-hand panel drives the width of the left-hand one, which keeps the two
  // lists equal.
  VnSkinPanelControles->OnResize = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::VnSkinPanelPriviligiesResize);
  LabelAdressesPrivilegiees =
    Libelle(VnSkinPanelPriviligies, "LabelAdressesPrivilegiees", FicheParametreSecurite_RS_AdressesPrivilegiees.Texte(), alTop);
  MettreEnGras(LabelAdressesPrivilegiees);
  LabelInfoPrivilegiees =
    Libelle(VnSkinPanelPriviligies, "LabelInfoPrivilegiees", FicheParametreSecurite_RS_InfoPrivilegiees.Texte(), alTop);
  LabelInfoPrivilegiees->SetTop(LabelAdressesPrivilegiees->GetTop() + LabelAdressesPrivilegiees->GetHeight() + 1);
  ListeAdressesPrivilegieesClient =
    CreerListe(VnSkinPanelPriviligies, "ListeAdressesPrivilegieesClient", ParametreSecurite_AdressePrivilegiee);
  LabelAdressesControlees = Libelle(VnSkinPanelControles, "LabelAdressesControlees", "", alTop);
  MettreEnGras(LabelAdressesControlees);
  LabelInfoControlees = Libelle(VnSkinPanelControles, "LabelInfoControlees", "", alTop);
  LabelInfoControlees->SetTop(LabelAdressesControlees->GetTop() + LabelAdressesControlees->GetHeight() + 1);
  // The index given here is a starting value. This list serves two sets of addresses, controlled
  // or forbidden, and Afficher points its tag to the one that the mode calls for.
  ListeAdressesControleesOuInterditesClient =
    CreerListe(VnSkinPanelControles, "ListeAdressesControleesOuInterditesClient", ParametreSecurite_AdresseControlee);

  // Right: one panel per application kind, in this order.
  ConstruirePanneauApplication(ParametreSecurite_AdresseServeur, "PanelServeur", "ListeIPServeurAutorisees");
  ConstruirePanneauApplication(ParametreSecurite_AdresseServeurHttp, "PanelServeurHttp", "ListeIPPointNetAutorisees");
  ConstruirePanneauApplication(ParametreSecurite_AdresseRelais, "PanelRelais", "ListeIPRelaisAutorisees");
  ConstruirePanneauApplication(ParametreSecurite_AdresseServiceWeb, "PanelServiceWeb", "ListeIPServiceWebAutorisees");
  ConstruirePanneauApplication(ParametreSecurite_AdresseClientEchangeData, "PanelEchangeData", "ListeIPEchangeDataAutorisees");
}

void TFicheParametreSecuriteClientServeur::ConstruireNiveau(TWinControl* AParent)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  GroupBoxNiveauSecurite = Creer<TVnGroupBox>(this);
  GroupBoxNiveauSecurite->SetName("GroupBoxNiveauSecurite");
  GroupBoxNiveauSecurite->SetCaption(FicheParametreSecurite_RS_NiveauControle.Texte());
  GroupBoxNiveauSecurite->SetHeight(D(HauteurNiveau));
  GroupBoxNiveauSecurite->SetAlignWithMargins(true);
  GroupBoxNiveauSecurite->Margins().Definir(D(4), D(4), D(4), D(4));
  GroupBoxNiveauSecurite->SetAlign(alBottom);
  GroupBoxNiveauSecurite->SetParent(AParent);

  TrackBarNiveauSecurite = Creer<TVnTrackBar>(this);
  TrackBarNiveauSecurite->SetName("TrackBarNiveauSecurite");
  // Position 1, range 1 to 4: the same levels as the cases of TextesNiveauSecurite. The change
  // event is attached further down, so this setup raises nothing.
  TrackBarNiveauSecurite->SetParams(1, 1, 4);
  TrackBarNiveauSecurite->SetPageSize(1);
  TrackBarNiveauSecurite->SetBounds(D(16), D(28), D(LargeurTrackBar), D(32));
  TrackBarNiveauSecurite->SetParent(GroupBoxNiveauSecurite);
  TrackBarNiveauSecurite->OnChange = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::ChangerLeNiveauDeSecurite);

  // In order of level: entry 0 is level 1, entry 3 is level 4. The loop places each label by its
  // rank, so a change of order would put a name under the wrong tick.
  const std::pair<const char*, const TChaineRessource*> LNiveaux[] = {
    {"LabelTexteNiveauDesactive", &FicheParametreSecurite_RS_Desactive},
    {"LabelTexteNiveauFaible", &FicheParametreSecurite_RS_Faible},
    {"LabelTexteNiveauMoyen", &FicheParametreSecurite_RS_Moyen},
    {"LabelTexteNiveauEleve", &FicheParametreSecurite_RS_Eleve},
  };
  // Each label centred under its tick: the ticks share the bar's width less its thumb.
  const int LPas = (D(LargeurTrackBar) - D(20)) / 3;
  for (int i = 0; i < 4; ++i) {
    TVnLabel* l = Creer<TVnLabelPoliceLibre>(this);
    l->SetName(LNiveaux[i].first);
    l->SetCaption(LNiveaux[i].second->Texte());
    l->SetAutoSize(true);
    l->SetParent(GroupBoxNiveauSecurite);
    l->SetTop(D(64));
    // The width is read after the caption, the automatic size and the parent are set, since it
    // depends on them. A long translation under the first tick stops at the left margin instead of
    // leaving the box.
    l->SetLeft(std::max(D(4), D(16) + D(10) + i * LPas - l->GetWidth() / 2));
    FLabelsNiveaux.push_back(l);
  }

  // The descriptions start to the right of the bar: 16 + 232 + 32 = 280 at 96 DPI.
  const int LGauche = D(16 + LargeurTrackBar + 32);
  const auto Description = [&](const char* ANom, int ATop) {
    TVnLabel* l = Creer<TVnLabelPoliceLibre>(this);
    l->SetName(ANom);
    l->SetCaption("");
    l->SetAutoSize(true);
    l->SetLeft(LGauche);
    l->SetTop(D(ATop));
    l->SetParent(GroupBoxNiveauSecurite);
    return l;
  };
  LabelTitreTexteNiveauSecurite = Description("LabelTitreTexteNiveauSecurite", 22);
  LabelProtectionDesIdentifiants = Description("LabelProtectionDesIdentifiants", 44);
  LabeljournalisationSaturation = Description("LabeljournalisationSaturation", 64);
  LabelLimitationDuNombreDeTentative = Description("LabelLimitationDuNombreDeTentative", 84);
}

// Creates what one kind of application needs: its panel, its caption, its address list and its
// refusal boxes. AIndice serves at once as the slot in the three arrays, the tag of the list and
// the list side of each refusal, so one value links the screen to the server's data. The name must
// begin with a prefix of five characters, as "Panel": the rest names the child controls,
// "PanelServeur" giving "PanelListeServeur" and "LabelServeur".
void TFicheParametreSecuriteClientServeur::ConstruirePanneauApplication(int AIndice, const std::string& ANom, const std::string& ANomListe)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  TVnSkinPanel* p = CreerPanneauNu(this, nullptr, ANom, alTop);
  p->SetTop(100000);  // after the panels placed before it
  p->SetParent(GroupBoxAdresseApplications);
  FPanelsApplications[static_cast<size_t>(AIndice)] = p;

  // The refusal boxes take the panel's whole height on the right; the label and the list share the rest.
  const bool LServeur = AIndice == ParametreSecurite_AdresseServeur;
  TVnSkinPanel* LCases = CreerPanneauNu(this, nullptr, "PanelInterdictions" + ANom.substr(5), LServeur ? alRight : alBottom);
  if (LServeur)
    LCases->SetWidth(D(LargeurInterdictions));
  else
    LCases->SetHeight(D(HauteurCaseSeule));
  LCases->SetParent(p);
  TVnSkinPanel* LGauche = CreerPanneauNu(this, p, "PanelListe" + ANom.substr(5), alClient);
  TVnLabel* l = Creer<TVnLabelPoliceLibre>(this);
  l->SetName("Label" + ANom.substr(5));
  l->SetCaption("");
  l->SetWordWrap(true);
  l->SetAlignWithMargins(true);
  l->Margins().Definir(D(4), D(2), D(4), D(2));
  l->SetAlign(alTop);
  l->SetParent(LGauche);
  MettreEnGras(l);
  FLabelsApplications[static_cast<size_t>(AIndice)] = l;

  FListesApplications[static_cast<size_t>(AIndice)] = CreerListe(LGauche, ANomListe, AIndice);

  // Adds one refusal box and records what it means: the addresses of list AIndice are refused to
  // applications of kind ARefuse. Lire and MotInterdiction both go through this table, so a box
  // created here is loaded, sent and greyed with no other change.
  const auto Case = [&](const char* ANomCase, const std::string& ACaption, TypeParametreSecuriteClientServeur ARefuse, int ATop) {
    auto* c = Creer<TVnCheckBox>(this);
    c->SetName(ANomCase);
    c->SetCaption(ACaption);
    c->SetLeft(D(4));
    c->SetTop(D(ATop));
    c->SetParent(LCases);
    // The caption gives the box its natural width, which is then limited to the panel. In the
    // server's column of 160 a box is at most 160 - 6 = 154 wide.
    c->SetWidth(std::min(c->GetWidth(), LCases->GetWidth() - D(6)));
    c->OnClick = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::CheckBoxAdresseApplicationClick);
    FTableInterdictions.push_back({c, ARefuse, static_cast<TypeParametreSecuriteClientServeur>(AIndice)});
    FCasesInterdiction.push_back(c);
  };
  switch (AIndice) {
    case ParametreSecurite_AdresseServeur: {
      // Created for the server kind alone, yet Afficher uses it without a test: the server's panel
      // must be built even when the server does not serve that kind, and Initialiser then hides
      // it.
      LabelInterdireCesAdressesPour = Creer<TVnLabel>(this);
      LabelInterdireCesAdressesPour->SetName("LabelInterdireCesAdressesPour");
      LabelInterdireCesAdressesPour->SetCaption(FicheParametreSecurite_RS_InterdireCesAdressesPour.Texte() + " :");
      LabelInterdireCesAdressesPour->SetLeft(D(4));
      LabelInterdireCesAdressesPour->SetTop(D(2));
      LabelInterdireCesAdressesPour->SetParent(LCases);
      Case("CheckBoxServeurInterdireClient", FicheParametreSecurite_RS_InterdireClient.Texte(), ParametreSecurite_AdresseClient, 18);
      Case("CheckBoxServeurInterdireServeurhttp", FicheParametreSecurite_RS_InterdireServeurHttp.Texte(),
           ParametreSecurite_AdresseServeurHttp, 34);
      Case("CheckBoxServeurInterdireServiceWeb", FicheParametreSecurite_RS_InterdireServiceWeb.Texte(), ParametreSecurite_AdresseServiceWeb,
           50);
      Case("CheckBoxServeurInterdireEchangeData", FicheParametreSecurite_RS_InterdireEchangeData.Texte(),
           ParametreSecurite_AdresseClientEchangeData, 66);
      break;
    }
    case ParametreSecurite_AdresseServeurHttp:
      Case("CheckBoxPointNetInterdireClient", FicheParametreSecurite_RS_InterdirePourLeClient.Texte(), ParametreSecurite_AdresseClient, 2);
      break;
    case ParametreSecurite_AdresseRelais:
      Case("CheckBoxRelaisInterdireClient", FicheParametreSecurite_RS_InterdirePourLeClient.Texte(), ParametreSecurite_AdresseClient, 2);
      break;
    case ParametreSecurite_AdresseServiceWeb:
      Case("CheckBoxServiceWebInterdireClient", FicheParametreSecurite_RS_InterdirePourLeClient.Texte(), ParametreSecurite_AdresseClient,
           2);
      break;
    case ParametreSecurite_AdresseClientEchangeData:
      Case("CheckBoxEchangeDataInterdireClient", FicheParametreSecurite_RS_InterdirePourLeClient.Texte(), ParametreSecurite_AdresseClient,
           2);
      break;
    default: break;
  }
}

TVnSkinListe* TFicheParametreSecuriteClientServeur::CreerListe(TWinControl* AParent, const std::string& ANom, int AIndice)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  auto* l = Creer<TVnSkinListe>(this);
  l->SetName(ANom);
  l->SetAlignWithMargins(true);
  l->Margins().Definir(D(4), D(2), D(4), D(4));
  l->SetAlign(alClient);
  l->SetParent(AParent);
  // The tag is what links a list to its addresses. IndiceDeGrille reads it back for drawing,
  // editing, deletion and hints.
  l->Grille()->SetTag(AIndice);
  return l;
}

std::vector<TVnSkinListe*> TFicheParametreSecuriteClientServeur::Listes() const
{
  // The two general lists come first, then the application lists that exist. Hidden lists are
  // included, so they are prepared and refreshed like the others.
  std::vector<TVnSkinListe*> L = {ListeAdressesPrivilegieesClient, ListeAdressesControleesOuInterditesClient};
  for (TVnSkinListe* a : FListesApplications)
    if (a)
      L.push_back(a);
  return L;
}

TVnSkinListe* TFicheParametreSecuriteClientServeur::ListeApplication(int AIndice) const
{
  // Null for an index outside the range, and also for a kind that has no application panel, such
  // as the privileged addresses. Callers must allow for both.
  return AIndice >= 0 && AIndice < NombreListes ? FListesApplications[static_cast<size_t>(AIndice)] : nullptr;
}

TVnSkinPanel* TFicheParametreSecuriteClientServeur::PanelApplication(int AIndice) const
{
  return AIndice >= 0 && AIndice < NombreListes ? FPanelsApplications[static_cast<size_t>(AIndice)] : nullptr;
}

TVnLabel* TFicheParametreSecuriteClientServeur::LabelApplication(int AIndice) const
{
  return AIndice >= 0 && AIndice < NombreListes ? FLabelsApplications[static_cast<size_t>(AIndice)] : nullptr;
}

void TFicheParametreSecuriteClientServeur::PreparerListe(TVnSkinListe* AListe)
{
  AListe->SetLibelleCreationCourt(EditionBlocsIp_RS_AjouterBlocIp.Texte());
  AListe->SetLibelleCreationLong(EditionBlocsIp_RS_AjouterBlocIp.Texte());
  // The columns are cleared before the single column of blocks is added, so that preparing a list
  // again does not give it two.
  AListe->SupprimerColonnes();
  AListe->SetKltOptions(TKltOptions{AvecCreation, AvecSuppression, AvecModification});
  // The title row, then the creation row.
  AListe->SetFixedRows(2);
  AListe->SetAvecBoutonExportCSV(false);
  AListe->LibelleExtraction()->SetVisible(false);
  AListe->LibelleSelection()->SetVisible(false);
  AListe->SetScrollBars(ssVertical);
  AListe->SetShowHintTitre(true);
  Creer<TInfoColonneListeCommune>()->CreateCol(this, AListe, LargeurColonneBlocs, EditionBlocsIp_RS_BlocsIp.Texte());
  AListe->SurCreation = TEvenementBooleenListe(this, &TFicheParametreSecuriteClientServeur::ListesSurCreation);
  AListe->SurSuppression = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::ListesSurSuppression);
  AListe->SurAccederHint = TEvenementAccederHint(this, &TFicheParametreSecuriteClientServeur::ListesSurAccederHint);
  AListe->SurForcerHint = TEvenementForcerHint(this, &TFicheParametreSecuriteClientServeur::ListesSurForcerHint);
  AListe->OnDragTitle = TEvenementTitreDrag(this, &TFicheParametreSecuriteClientServeur::ListesSurAccederInfoFantome);
  AListe->OnResize = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::ListeResize);
  // The column has just been created with a nominal width of 100; this first call stretches it to
  // the list without waiting for a resize.
  ListeResize(AListe);
}

// Links the built page to a server. The order counts: the lists are prepared first, because
// Afficher adds their fixed rows to the number of blocks, then the values are read and shown, and
// FModification is set last. Until then LancerModification does nothing, so filling the controls
// sends nothing to the server.
void TFicheParametreSecuriteClientServeur::Initialiser(TGestionCacheParametresSecurite* ACache,
                                                       const IPtr<IInformationApplication>& AInformationApplication,
                                                       const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
                                                       TypeGenresServis AGenres, const std::string& AIdentifiantAide)
{
  FCache = ACache;
  FInformationApplication = AInformationApplication;
  FSessionsHttp = ASessionsHttp;
  FAttente = AAttente;
  FGenres = AGenres;

  // The connected workstations, shown from the cache.
  FPanneauConnexions = Creer<TFrameCP_PanneauControleSecuriteClientServeur>(this);
  FPanneauConnexions->SetParent(PanelVoirLesConnexions);
  FPanneauConnexions->SetAlign(alClient);
  FPanneauConnexions->SurRafraichir = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::PanneauRafraichir);
  FPanneauConnexions->SurViderListeIPSuspendues = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::PanneauViderListeIPSuspendues);

  // The server's security events, read through this page's journal source when their tab is
  // first shown: reading them here would wait on the server while the page is being built.
  FFrameJournal = Creer<TFrameJournalDesEvenements>(this);
  FFrameJournal->SetParent(PanelJournalEvenements);
  FFrameJournal->SetAlign(alClient);
  // The page itself is the journal's source: the frame gets its events back through
  // GetDocumentJournal and GetDocumentExtraction, further down.
  FFrameJournal->Initialiser(IPtr<ISourceJournalEvenements>(static_cast<ISourceJournalEvenements*>(this)), {"SECURITE"},
                             TypeDescripteurArticle{}, FInformationApplication, FSessionsHttp, FAttente, false);

  // The labels of the application lists, which name the server's edition and product.
  const bool LSorvel = FInformationApplication && FInformationApplication->GetProduit() == PVN_QX;
  const std::string LProduit = FInformationApplication ? FInformationApplication->GetNomProduit() : std::string();
  FLabelsApplications[ParametreSecurite_AdresseServeur]->SetCaption(FicheParametreSecurite_RS_ConnecterServeur.Texte());
  FLabelsApplications[ParametreSecurite_AdresseServeurHttp]->SetCaption(LSorvel ? FicheParametreSecurite_RS_ConnecterPointNetSorvel.Texte()
                                                                                : FicheParametreSecurite_RS_ConnecterPointNet.Texte());
  FLabelsApplications[ParametreSecurite_AdresseRelais]->SetCaption(Format(FicheParametreSecurite_RS_ConnecterRelais_S.Texte(), {LProduit}));
  FLabelsApplications[ParametreSecurite_AdresseServiceWeb]->SetCaption(FicheParametreSecurite_RS_ConnecterServiceWeb.Texte());
  FLabelsApplications[ParametreSecurite_AdresseClientEchangeData]->SetCaption(FicheParametreSecurite_RS_ConnecterEchangeData.Texte());

  // Only the panels of the kinds the server serves.
  const std::pair<TypeParametreSecuriteClientServeur, TypeGenreApplicationVarne> LGenres[] = {
    {ParametreSecurite_AdresseRelais, GAI_Relais},           {ParametreSecurite_AdresseServeur, GAI_ServeurDonnees},
    {ParametreSecurite_AdresseServiceWeb, GAI_ServiceWeb},   {ParametreSecurite_AdresseClientEchangeData, GAI_ClientEchangeData},
    {ParametreSecurite_AdresseServeurHttp, GAI_ServeurHttp},
  };
  // Becomes true as soon as one kind is served. With none, the group box and its filtering check
  // box disappear together, since the box is not a child of the group and would otherwise stay on
  // screen alone.
  bool LUnPanneau = false;
  for (const auto& [LIndice, LGenre] : LGenres) {
    const bool LServi = FGenres.Contient(LGenre);
    FPanelsApplications[LIndice]->SetVisible(LServi);
    LUnPanneau = LUnPanneau || LServi;
  }
  GroupBoxAdresseApplications->SetVisible(LUnPanneau);
  CheckBoxAdresseApplication->SetVisible(LUnPanneau);
  // Gives the level texts a content before the first read; Lire then replaces them with those of
  // the bar's position.
  AfficherNiveau(3);

  for (TVnSkinListe* l : Listes())
    PreparerListe(l);
  FListesApplications[ParametreSecurite_AdresseServeurHttp]->SetVisible(FGenres.Contient(GAI_ServeurHttp));
  FListesApplications[ParametreSecurite_AdresseRelais]->SetVisible(FGenres.Contient(GAI_Relais));

  Lire();
  Afficher();
  FModification = TNotifyEvent(this, &TFicheParametreSecuriteClientServeur::SurModificationDonnees);

  PageControlSecurite->SetActivePage(TabSheetTouteConnexion);
  // Called directly so that the buttons and boxes are set for this tab even if activating the page
  // raises no change event.
  PageControlSecuriteChange(PageControlSecurite);
  VnSkinPanelTopResize(VnSkinPanelTop);
  // The panels share the height according to how many are visible, which has just been decided
  // above, so the sharing must be done again here.
  GroupBoxAdresseApplicationsResize(GroupBoxAdresseApplications);
  KltPanelTitre->SetIdentifiantAide(AIdentifiantAide);
}

void TFicheParametreSecuriteClientServeur::Actualiser()
{
  // A refresh during an entry would replace what the user is typing with the server's values, so
  // it is skipped and nothing is queued for later.
  if (TSingletonGestionSaisies::EstEnSaisie())
    return;
  Lire();
  Afficher();
}

// Tells whether the values on screen come from the present connection. It compares the identity of
// the interlocutor noted by Lire with the one the cache gives now: a different object means a
// reconnection, and a null one means that no read succeeded. SurModificationDonnees depends on
// this before it sends anything.
bool TFicheParametreSecuriteClientServeur::LectureCourante()
{
  IPtr<IInterlocuteur> LInterlocuteur;
  return FInterlocuteurLu && FCache && FCache->GetInterlocuteur(LInterlocuteur) && LInterlocuteur.get() == FInterlocuteurLu.get();
}

void TFicheParametreSecuriteClientServeur::Lire()
{
  int32_t LNiveau = 0;
  bool LFiltrage = false, LParInterdiction = false, LConsistant = false;
  TypeParametreInterdictionApplication LMot;
  TypeBlocsIpBlacklistage LBlocs;
  IPtr<IInterlocuteur> LInterlocuteur;
  IPtr<IServiceSecuriteServeurTCP> LService;
  // Forgotten before the call, so that if GetParametres throws, the values still on screen do not
  // pass for those of this connection.
  FInterlocuteurLu = nullptr;
  if (FCache && FCache->GetInterlocuteur(LInterlocuteur) && FCache->TryGetService(LService)) {
    LService->GetParametres(LNiveau, LFiltrage, LParInterdiction, LMot, LBlocs, LConsistant);
    // Only a read that answered makes the screen the server's.
    FInterlocuteurLu = LInterlocuteur;
  }
  // Runs even without a connection: LBlocs is then empty and the lists are emptied with it. They
  // cannot be sent in that state, because LectureCourante answers false. The display data is
  // rebuilt from the new blocks here, as the grids take their row count from it.
  for (int i = 0; i < NombreListes; ++i) {
    TypeEditionBlocsIp& E = FEditions[static_cast<size_t>(i)];
    E.BlocsIp = LBlocs[static_cast<TypeParametreSecuriteClientServeur>(i)];
    E.ConstruireDonneesAffichage();
  }
  FConsistant = LConsistant;

  // Moving the bar raises the same event as a user's gesture. With the event still armed, it would
  // send a screen half old and half new, so it is set aside during the loading and put back on
  // both exits, the exception included.
  const TNotifyEvent LModification = std::exchange(FModification, TNotifyEvent());
  try {
    TrackBarNiveauSecurite->SetPosition(LNiveau);
    // Uses the position that the bar really took rather than the value received, so the texts
    // agree with the bar, whose range is 1 to 4.
    AfficherNiveau(TrackBarNiveauSecurite->GetPosition());
    for (const TypeCaseInterdiction& c : FTableInterdictions)
      CocherSansEvenement(c.Case, EstInterdit(LMot.FValeur, c.Refuse, c.Liste));
    CocherSansEvenement(CheckBoxAdresseApplication, LFiltrage);
    // The server's flag chooses the mode: true means that addresses are controlled by default and
    // the second list holds the forbidden ones; false means that they are forbidden by default.
    // Both buttons are set, so that the result does not depend on the state they had.
    CocherSansEvenement(RadioButtonControlerParDefaut, LParInterdiction);
    CocherSansEvenement(RadioButtonInterdireParDefaut, !LParInterdiction);
  } catch (...) {
    FModification = LModification;
    throw;
  }
  FModification = LModification;
}

void TFicheParametreSecuriteClientServeur::AfficherNiveau(int32_t ANiveau)
{
  // All the labels go back to plain black first; otherwise the previous level would stay bold
  // beside the new one.
  for (TVnLabel* l : FLabelsNiveaux)
    DefinirStylePolice(l, {}, clBlack);
  const TypeTextesNiveauSecurite LTextes = TextesNiveauSecurite(ANiveau);
  LabelTitreTexteNiveauSecurite->SetCaption(LTextes.Titre);
  LabelProtectionDesIdentifiants->SetCaption("- " + LTextes.Identifiants);
  LabeljournalisationSaturation->SetCaption("- " + LTextes.Journalisation);
  LabelLimitationDuNombreDeTentative->SetCaption("- " + LTextes.Tentatives);
  // The range is tested because LabelNiveau is asked for a label by level. The current level is
  // bold, and red for level 1, the one whose texts say that protection is off.
  if (ANiveau >= 1 && ANiveau <= 4)
    DefinirStylePolice(LabelNiveau(ANiveau), {fsBold}, ANiveau == 1 ? clRed : clBlack);
}

void TFicheParametreSecuriteClientServeur::ChangerLeNiveauDeSecurite(TObject* ASender)
{
  AfficherNiveau(TrackBarNiveauSecurite->GetPosition());
  LancerModification();
}

int TFicheParametreSecuriteClientServeur::IndiceListeControleesOuInterdites() const
{
  // The second list completes the mode: when everything is forbidden by default it holds the
  // controlled addresses, and when everything is controlled by default it holds the forbidden
  // ones.
  return RadioButtonInterdireParDefaut->GetChecked() ? ParametreSecurite_AdresseControlee : ParametreSecurite_AdresseInterdite;
}

void TFicheParametreSecuriteClientServeur::Afficher()
{
  // Without filtering, the application controls are greyed but keep their contents.
  // SurModificationDonnees still sends them, so unticking the box does not lose the lists.
  const bool LFiltrage = CheckBoxAdresseApplication->GetChecked();
  for (int i = 0; i < NombreListes; ++i) {
    if (FListesApplications[static_cast<size_t>(i)])
      FListesApplications[static_cast<size_t>(i)]->SetEnabled(LFiltrage);
    if (FLabelsApplications[static_cast<size_t>(i)])
      FLabelsApplications[static_cast<size_t>(i)]->SetEnabled(LFiltrage);
  }
  for (TVnCheckBox* c : FCasesInterdiction)
    c->SetEnabled(LFiltrage);
  LabelInterdireCesAdressesPour->SetEnabled(LFiltrage);

  if (RadioButtonInterdireParDefaut->GetChecked()) {
    LabelInfoFonctionnementMode->SetCaption(FicheParametreSecurite_RS_ModeInterdiction.Texte());
    LabelAdressesControlees->SetCaption(FicheParametreSecurite_RS_AdressesControlees.Texte());
    LabelInfoControlees->SetCaption(FicheParametreSecurite_RS_InfoControlees.Texte());
  } else {
    LabelInfoFonctionnementMode->SetCaption(FicheParametreSecurite_RS_ModeControle.Texte());
    LabelAdressesControlees->SetCaption(FicheParametreSecurite_RS_AdressesInterdites.Texte());
    LabelInfoControlees->SetCaption(FicheParametreSecurite_RS_InfoInterdites.Texte());
  }
  // Must come before the lists are redrawn: ReafficherListe takes its blocks from the tag, and
  // with the old one it would show the addresses of the other mode. The edition left aside stays
  // in FEditions and is still sent.
  ListeAdressesControleesOuInterditesClient->Grille()->SetTag(IndiceListeControleesOuInterdites());

  LabelAvertissementParametresIncoherents->SetVisible(!FConsistant);
  for (TVnSkinListe* l : Listes())
    ReafficherListe(l);
}

void TFicheParametreSecuriteClientServeur::ReafficherListe(TVnSkinListe* AListe)
{
  const int LIndice = IndiceDeGrille(AListe->Grille());
  if (LIndice < 0)
    return;
  // The fixed rows are part of the grid's count: three blocks and two fixed rows give five rows.
  // An empty list thus keeps its title and its creation row.
  AListe->SetRowCount(FEditions[static_cast<size_t>(LIndice)].NombreBlocsIp + AListe->FixedRows());
  AListe->ViderSelection();
  ListeResize(AListe);
  AListe->Invalidate();
}

int TFicheParametreSecuriteClientServeur::IndiceDeGrille(const TVarneListe* AGrille) const
{
  if (!AGrille)
    return -1;
  const intptr_t LIndice = AGrille->GetTag();
  // Minus one stands for a missing grid or a tag outside the lists, and callers test for a
  // negative value before they index FEditions.
  return LIndice >= 0 && LIndice < NombreListes ? static_cast<int>(LIndice) : -1;
}

uint32_t TFicheParametreSecuriteClientServeur::MotInterdiction() const
{
  // The reverse of the loop in Lire: the word starts from zero and is built again from every box
  // in the table, with the same refused kind and list for each. Greyed boxes count as well.
  uint32_t LMot = 0;
  for (const TypeCaseInterdiction& c : FTableInterdictions)
    DefinirInterdiction(LMot, c.Refuse, c.Liste, c.Case->GetChecked());
  return LMot;
}

void TFicheParametreSecuriteClientServeur::LancerModification()
{
  if (FModification)
    FModification(this);
}

// Sends the whole screen after any change, even a single click, in this order: a service must be
// available, the values must be those of this connection, and the user must accept a setting that
// would shut out this console. Each exit clears FEnEnvoi, without which later changes would be
// ignored for good.
void TFicheParametreSecuriteClientServeur::SurModificationDonnees(TObject* ASender)
{
  // A change made while the previous one is being sent (a box clicked during the wait) waits for
  // the next: the re-read that ends the send shows what the server kept.
  if (FEnEnvoi)
    return;
  FEnEnvoi = true;
  try {
    IPtr<IServiceSecuriteServeurTCP> LService;
    if (!FCache || !FCache->TryGetService(LService)) {
      FEnEnvoi = false;
      return;
    }
    // The screen holds no values of this connection (read without one, or before a
    // reconnection): sending it would replace the server's lists and level by empty ones or
    // by another connection's. The server's values come back on screen instead.
    if (!LectureCourante()) {
      Lire();
      Afficher();
      FEnEnvoi = false;
      return;
    }
    // All the lists are gathered, including the one that the present mode does not show, because
    // the call replaces the server's lists as a whole.
    TypeBlocsIpBlacklistage LBlocs;
    for (int i = 0; i < NombreListes; ++i)
      LBlocs[static_cast<TypeParametreSecuriteClientServeur>(i)] = FEditions[static_cast<size_t>(i)].BlocsIp;
    // Refused, the server's values come back on screen: the change was not made.
    if (!ConfirmerAccesConsole(LBlocs)) {
      Lire();
      Afficher();
      FEnEnvoi = false;
      return;
    }
    TypeParametreInterdictionApplication LMot;
    LMot.FValeur = MotInterdiction();
    LService->SetBlocsIpBlacklistage(LBlocs);
    LService->SetNiveauSecurite(TrackBarNiveauSecurite->GetPosition());
    LService->SetOptionsSecurite(CheckBoxAdresseApplication->GetChecked(), RadioButtonControlerParDefaut->GetChecked());
    LService->SetInterdictionApplication(LMot);
    // The cache is refreshed after the four calls, so that the consistency read from it takes them
    // all into account. FConsistant must then be set before Afficher, which decides from it
    // whether to show the warning.
    FCache->Actualiser();
    // The consistency the server now reports, so that the warning follows the change.
    FConsistant = FCache->GetConsistant();
    Afficher();
  } catch (const Exception& E) {
    FEnEnvoi = false;
    (void)AfficherInformation(E.Message, "");
    return;
  } catch (...) {
    FEnEnvoi = false;
    throw;
  }
  FEnEnvoi = false;
}

// Checks, before anything is sent, whether the settings on screen would still admit the address of
// this console. It answers true without a question when that address cannot be found or is
// admitted; otherwise the user decides, and any answer but yes cancels the change. The arguments
// must stay those that SurModificationDonnees sends, or the check would judge other settings.
bool TFicheParametreSecuriteClientServeur::ConfirmerAccesConsole(const TypeBlocsIpBlacklistage& ABlocs)
{
  std::vector<uint8_t> LAdresse;
  if (!AdresseDeCetteConsole(LAdresse) ||
      AdresseAdmiseParParametresSecurite(TrackBarNiveauSecurite->GetPosition(), CheckBoxAdresseApplication->GetChecked(),
                                         RadioButtonControlerParDefaut->GetChecked(), ABlocs, LAdresse))
    return true;
  return DemanderConfirmation(FicheParametreSecurite_RS_InterdictionConsole.Texte(), "") == mrYes;
}

void TFicheParametreSecuriteClientServeur::CheckBoxAdresseApplicationClick(TObject* ASender) { LancerModification(); }


// ---- Lists --------------------------------------------------------------------------------------

void TFicheParametreSecuriteClientServeur::EditerBloc(TVarneListe* AGrille, int32_t ARow)
{
  const int LIndice = IndiceDeGrille(AGrille);
  if (LIndice < 0)
    return;
  TCustomForm* LFiche = ParentForm();
  // A grid row becomes a block index once the fixed rows are taken off: with two of them, row 2 is
  // block 0 and row 4 is block 2. When the edition returns false, nothing is redrawn or sent.
  if (!FEditions[static_cast<size_t>(LIndice)].EditerBlocIp(LFiche ? static_cast<TComponent*>(LFiche) : this, ARow - AGrille->FixedRows()))
    return;
  // The event gives the inner grid, while the redraw needs the list around it, hence the search by
  // grid.
  for (TVnSkinListe* l : Listes())
    if (l->Grille() == AGrille)
      ReafficherListe(l);
  LancerModification();
}

bool TFicheParametreSecuriteClientServeur::ListesSurCreation(TObject* ASender)
{
  LancerModification();
  return false;
}

void TFicheParametreSecuriteClientServeur::ListesSurSuppression(TObject* ASender)
{
  auto* LListe = dynamic_cast<TVnSkinListe*>(ASender);
  if (!LListe)
    return;
  const int LIndice = IndiceDeGrille(LListe->Grille());
  const TypeEnsemble<uint32_t> LSelection = LListe->GetSelection();
  if (LIndice < 0 || LSelection.begin() == LSelection.end())
    return;
  // Data rows count from 1.
  FEditions[static_cast<size_t>(LIndice)].SupprimerBlocIp(static_cast<int>(*LSelection.begin()) - 1);
  // Emptied because the rows after the removed block have moved up, and an old number would now
  // point to another block.
  LListe->ViderSelection();
  ReafficherListe(LListe);
  LancerModification();
}

std::string TFicheParametreSecuriteClientServeur::ListesSurAccederHint(TObject* ASender, int32_t ACol, int32_t ARow,
                                                                       const std::string& ANomColonne, int32_t& ALargeurSup)
{
  auto* LListe = dynamic_cast<TVnSkinListe*>(ASender);
  const int LIndice = LListe ? IndiceDeGrille(LListe->Grille()) : -1;
  if (LIndice < 0)
    return {};
  // The row is passed as the grid counts it, together with the number of fixed rows, and the
  // edition does the conversion. This differs from EditerBloc, where the subtraction is made by
  // the caller.
  return FEditions[static_cast<size_t>(LIndice)].HintDeLigne(ARow, LListe->FixedRows());
}

bool TFicheParametreSecuriteClientServeur::ListesSurForcerHint(TObject* ASender, int32_t ARow, const std::string& ANomColonne)
{
  return true;
}

std::string TFicheParametreSecuriteClientServeur::ListesSurAccederInfoFantome(TObject* ASender, int32_t ACol, int32_t ARow)
{
  auto* LListe = dynamic_cast<TVnSkinListe*>(ASender);
  const int LIndice = LListe ? IndiceDeGrille(LListe->Grille()) : -1;
  if (LIndice < 0)
    return {};
  return FEditions[static_cast<size_t>(LIndice)].NomDeLigne(ARow, LListe->FixedRows());
}

// ---- Tabs and layout ----------------------------------------------------------------------------

void TFicheParametreSecuriteClientServeur::PageControlSecuriteChange(TObject* ASender)
{
  TTabSheet* LOnglet = PageControlSecurite->GetActivePage();
  const bool LAdresses = LOnglet == TabSheetTouteConnexion;
  if (TVnBoutonTitre* LAide = KltPanelTitre->Bouton(btAide))
    LAide->SetVisible(LAdresses);
  GroupBoxNiveauSecurite->SetVisible(LAdresses);
  // The workstations panel gets the level from the bar before it is shown, and again each time its
  // tab is opened, so it follows a level changed meanwhile. The tests allow for a change of tab
  // before Initialiser has created the panel.
  if (LOnglet == TabSheetVoirLesConnexions && FPanneauConnexions && FCache) {
    FPanneauConnexions->FNiveau = TrackBarNiveauSecurite->GetPosition();
    FPanneauConnexions->Afficher(FCache);
  }
  if (LOnglet == TabSheetJournalEvenements && FFrameJournal)
    FFrameJournal->ChargerSiBesoin();
  KltPanelTitre->DemanderDisposition();
}

void TFicheParametreSecuriteClientServeur::PanelPrincipalPostInitSkinData(TObject* ASender)
{
  for (TControl* c : std::initializer_list<TControl*>{LabelTitreTexteNiveauSecurite, RadioButtonInterdireParDefaut,
                                                      RadioButtonControlerParDefaut, CheckBoxAdresseApplication})
    if (c)
      MettreEnGras(c);
}

void TFicheParametreSecuriteClientServeur::VnSkinPanelTopResize(TObject* ASender)
{
  if (!GroupBoxAdresseApplications || !VnSkinGroupBoxAdressesIP)
    return;
  // The group takes 8/25 of the two widths together: for 850 it gets 272 and the lists keep 578.
  // The sum stays the same when the border between them moves, so a second call triggered by this
  // one finds the same result.
  GroupBoxAdresseApplications->SetWidth((VnSkinGroupBoxAdressesIP->GetWidth() + GroupBoxAdresseApplications->GetWidth()) * 8 / 25);
  if (CheckBoxAdresseApplication) {
    // Placed after the width has changed, because the group is aligned to the right and its left
    // edge moves with it. Half the height of the box goes above the group's top edge: with a top
    // of 8 and a height of 14, it is placed at 1. It is brought to the front as the group box lies
    // under it.
    CheckBoxAdresseApplication->SetLeft(GroupBoxAdresseApplications->GetLeft() + DecalageCaseFiltrage);
    CheckBoxAdresseApplication->SetTop(GroupBoxAdresseApplications->GetTop() - CheckBoxAdresseApplication->GetHeight() / 2);
    CheckBoxAdresseApplication->BringToFront();
  }
}

void TFicheParametreSecuriteClientServeur::VnSkinPanelPriviligiesResize(TObject* ASender)
{
  // Half of the two widths together: 400 and 200 become 300 each. The new width resizes the other
  // panel, which calls this method again, but the sum has not changed and the result is the same.
  if (VnSkinPanelPriviligies && VnSkinPanelControles)
    VnSkinPanelPriviligies->SetWidth((VnSkinPanelPriviligies->GetWidth() + VnSkinPanelControles->GetWidth()) / 2);
}

void TFicheParametreSecuriteClientServeur::GroupBoxAdresseApplicationsResize(TObject* ASender)
{
  if (!GroupBoxAdresseApplications)
    return;
  int LVisibles = 0;
  for (TVnSkinPanel* p : FPanelsApplications)
    if (p && p->GetVisible())
      ++LVisibles;
  // With no visible panel there is nothing to share, and the division below would be by zero.
  if (LVisibles == 0)
    return;
  // For a client height of 420 and five visible panels, each gets (420 - 20) / 5 = 80; with three,
  // 133. Hidden panels get the same height but are not counted.
  const int LHauteur = (GroupBoxAdresseApplications->ClientHeight() - ::AdapterAuDPI(HauteurHorsPanneaux, GetCurrentPPI())) / LVisibles;
  for (TVnSkinPanel* p : FPanelsApplications)
    if (p)
      p->SetHeight(LHauteur);
}

void TFicheParametreSecuriteClientServeur::ListeResize(TObject* ASender)
{
  // A null or foreign sender is ignored, so VnSkinFramePostResize can pass every list without
  // testing it. A list whose column of blocks is not visible is left alone.
  auto* LListe = dynamic_cast<TVnSkinListe*>(ASender);
  if (!LListe || !LListe->EstColonneVisible(NomColonneBlocs))
    return;
  LListe->SetLargeurColonneParNom(NomColonneBlocs,
                                  std::max(LListe->GetWidth() - LListe->LargeurHorsColonnes(), LListe->GetDefaultMinColWidth()));
}

void TFicheParametreSecuriteClientServeur::VnSkinFramePostResize(TObject* ASender)
{
  // The shared widths and heights are settled first, since the lists take their size from these
  // panels; their columns are fitted last.
  VnSkinPanelTopResize(VnSkinPanelTop);
  GroupBoxAdresseApplicationsResize(GroupBoxAdresseApplications);
  for (TVnSkinListe* l : Listes())
    ListeResize(l);
}

// ---- The workstations tab -----------------------------------------------------------------------

void TFicheParametreSecuriteClientServeur::PanneauRafraichir(TObject* ASender)
{
  if (!FPanneauConnexions || !FCache)
    return;
  // The panel is given the cache's data first and rebuilt from it next.
  FPanneauConnexions->Afficher(FCache);
  FPanneauConnexions->Construire();
}

void TFicheParametreSecuriteClientServeur::PanneauViderListeIPSuspendues(TObject* ASender)
{
  if (FCache)
    (void)FCache->EffacerBlackList();
}

// ---- The journal source -------------------------------------------------------------------------

TDocumentXml TFicheParametreSecuriteClientServeur::GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal)
{
  // Answers the journal frame through the connection of the moment; the interlocutor passed on is
  // null when the cache is absent or has none.
  return DocumentJournalDistant(ServiceJournal(FCache), ACategories, AIndiceJournal);
}

TDocumentXml TFicheParametreSecuriteClientServeur::GetDocumentExtraction(const TypeDescripteurArticle& ADescripteur)
{
  return DocumentExtractionDistante(ServiceJournal(FCache), ADescripteur);
}
