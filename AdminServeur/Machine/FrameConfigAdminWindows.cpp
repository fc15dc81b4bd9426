/*
 * Runs an administration frame with three tabs: URL reservations, certificate bindings and
 * services. ConstruireFrame builds the controls, then Initialiser stores the request, loads the
 * lists and carries out what was asked, posting its message for later display. Actualiser refills
 * the cached vectors that the columns read by rank, counted from 1. User actions go through
 * FAdminConfigHttp or TServiceControlManager and then refresh those vectors, so code that needs an
 * element after a refresh works on a copy. VerifierFermeture uses the stored request again when
 * the window is about to close.
 */
#include "AdminServeur/Machine/FrameConfigAdminWindows.h"

#include "AdminServeur/Machine/FicheDroitsReservation.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnEditEntier.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "Plateforme/Systeme/Hexadecimal.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Chiffrement/HandlesAlgorithmes.h"
#include "Plateforme/Reseau/ErreursWindows.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Securite/TestCertificatServeur.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "Plateforme/Systeme/Unicode.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Services/ServicesMachine.h"

namespace
{
// The width at creation; half of it is the floor that AjusterColonnes applies.
constexpr int LargeurColonne = 100;
constexpr int Marge = 8;
constexpr uint8_t GenreMessageErreur = 0;
constexpr uint32_t CEtatServicePause = 7;
constexpr int LongueurMaxPrefixe = 10000;
// The width the groups are laid out at; their right-anchored controls follow them from there.
constexpr int LargeurReference = 800;
// The share of each column in its list's width, in percent.
constexpr std::pair<TypeColonneConfigAdminWindows, int> PartsColonnes[] = {
  {CCAW_PrefixeUrl, 40}, {CCAW_Sddl, 60},    {CCAW_Hote, 35}, {CCAW_PortTcp, 15},        {CCAW_Certificat, 50},
  {CCAW_Titre, 46},      {CCAW_Version, 14}, {CCAW_Etat, 20}, {CCAW_ModeDeDemarrage, 20}};
constexpr TColor FondFiltreReservation = static_cast<TColor>(0xC0DCC0);  // red 192, green 220, blue 192 as BGR
// Indexed by TypeColonneConfigAdminWindows, so the order must follow that enumeration. These names
// are also the keys by which AjusterColonnes and ListeServicesSurAccederHint find a column.
constexpr const char* NomsColonnes[] = {"PrefixeUrl", "Sddl",    "Hote", "PortTcp",        "Certificat",
                                        "Titre",      "Version", "Etat", "ModeDeDemarrage"};

std::string TitreColonne(TypeColonneConfigAdminWindows AGenre)
{
  switch (AGenre) {
    case CCAW_PrefixeUrl: return FrameConfigAdminWindows_RS_ColPrefixeUrl.Texte();
    case CCAW_Sddl: return FrameConfigAdminWindows_RS_ColAutorisations.Texte();
    case CCAW_Hote: return FrameConfigAdminWindows_RS_ColHote.Texte();
    case CCAW_PortTcp: return FrameConfigAdminWindows_RS_ColPortTcp.Texte();
    case CCAW_Certificat: return FrameConfigAdminWindows_RS_ColCertificat.Texte();
    case CCAW_Titre: return FrameConfigAdminWindows_RS_ColNom.Texte();
    case CCAW_Version: return FrameConfigAdminWindows_RS_ColVersion.Texte();
    case CCAW_Etat: return FrameConfigAdminWindows_RS_ColEtat.Texte();
    case CCAW_ModeDeDemarrage: return FrameConfigAdminWindows_RS_ColDemarrage.Texte();
  }
  return {};
}

std::string TexteVersion(const TypeVersion& AVersion)
{
  std::string LTexte;
  for (uint32_t n : AVersion.Numeros)
    LTexte += (LTexte.empty() ? "" : ".") + std::to_string(n);
  return LTexte;
}

// Counts line breaks plus one, so an empty text still takes one line; Actualiser multiplies the
// row height by this.
size_t NombreLignes(const std::string& ATexte) { return 1 + static_cast<size_t>(std::count(ATexte.begin(), ATexte.end(), '\n')); }

// What a state-changing action of the list needs, for one service or several.
struct TypeDescriptionActionServices
{
  // The captions and questions are pointers to resources, so their text is looked up at the time
  // of use.
  const TChaineRessource* CaptionUn;
  const TChaineRessource* CaptionPlusieurs;
  const TChaineRessource* QuestionUn;
  const TChaineRessource* QuestionPlusieurs;
  // What ExecuterActionServices passes to ChangerEtatService; the deletion entry carries 0.
  uint32_t EtatDemande;
};

const TypeDescriptionActionServices& DescriptionAction(TypeActionListeServices AAction)
{
  // Indexed directly by TypeActionListeServices: the rows must stay in the order launch, stop,
  // delete, and a new action needs its row here.
  static const TypeDescriptionActionServices GActions[] = {
    {&FrameConfigAdminWindows_RS_LancerService, &FrameConfigAdminWindows_RS_LancerServices, &FrameConfigAdminWindows_RS_QuestionLancer_S,
     &FrameConfigAdminWindows_RS_QuestionLancerPlusieurs, CEtatServiceDemarre},
    {&FrameConfigAdminWindows_RS_ArreterService, &FrameConfigAdminWindows_RS_ArreterServices, &FrameConfigAdminWindows_RS_QuestionArreter_S,
     &FrameConfigAdminWindows_RS_QuestionArreterPlusieurs, CEtatServiceArrete},
    {&FrameConfigAdminWindows_RS_SupprimerService, &FrameConfigAdminWindows_RS_SupprimerServices,
     &FrameConfigAdminWindows_RS_QuestionSupprimer_S, &FrameConfigAdminWindows_RS_QuestionSupprimerPlusieurs, 0},
  };
  return GActions[AAction];
}

// Tells whether a service in this state is concerned by the action. Stopping takes started
// services; launching and deleting take stopped or paused ones. A service in a transitional state
// is concerned by none of them.
bool ServiceCompte(TypeActionListeServices AAction, uint32_t AEtat)
{
  if (AAction == ALS_Arreter)
    return AEtat == CEtatServiceDemarre;
  return AEtat == CEtatServiceArrete || AEtat == CEtatServicePause;
}

// The Windows states of a service on its way to another one: starting, stopping, resuming and
// pausing.
bool EstEtatEnAttente(uint32_t AEtat) { return AEtat == 2 || AEtat == 3 || AEtat == 5 || AEtat == 6; }

// Every "GA" of the descriptor as the two rights the editor offers, and back.
std::string Remplacer(std::string ATexte, std::string_view ADe, std::string_view AVers, bool AUneFois)
{
  // The search resumes after the inserted text, so a replacement that contained the searched text
  // would not be replaced again without end. "(A;;GA;;;BU)" with "GA" to "GXGW" becomes
  // "(A;;GXGW;;;BU)".
  for (size_t p = ATexte.find(ADe); p != std::string::npos; p = ATexte.find(ADe, p + AVers.size())) {
    ATexte.replace(p, ADe.size(), AVers);
    if (AUneFois)
      break;
  }
  return ATexte;
}

// Gives one comparable spelling of a path: absolute, symbolic links resolved for the part that
// exists, dots removed. The folder need not exist yet. A failure gives an empty text, which
// DossierConfigAutorise and EstSousDossier both refuse.
std::string Canonique(const std::string& AChemin)
{
  std::error_code e;
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(AChemin, e), e);
  if (e)
    return {};
  std::string LTexte = p.lexically_normal().string();
  // Trailing slashes would defeat the text comparisons: "/srv/x/" becomes "/srv/x". The root "/"
  // keeps its only character.
  while (LTexte.size() > 1 && LTexte.back() == '/')
    LTexte.pop_back();
  return LTexte;
}

// Expects two paths from Canonique and accepts only what lies strictly beneath the root, not the
// root itself.
bool EstSousDossier(const std::string& AChemin, const std::string& ARacine)
{
  if (ARacine.empty() || AChemin.size() <= ARacine.size() || AChemin.compare(0, ARacine.size(), ARacine) != 0)
    return false;
  // A common beginning is not enough: "/srv/data2" starts with "/srv/data", but the next character
  // is "2" and not a slash. A root that ends with a slash already marks the boundary.
  return ARacine.back() == '/' || AChemin[ARacine.size()] == '/';
}
}  // namespace

// A registered verification service decides when there is one; otherwise the process must run with
// the effective user 0.
bool EstProcessusEleve()
{
  if (TServiceInscrit<IVerificationAdministrateur>::Courant())
    return EstAdministrateurLocal();
  return geteuid() == 0;
}

// Lets the group named in the registry read the certificate's file in the binding store. A missing
// registry value, group or store folder gives false. The group is changed before the mode, so the
// read permission of 0640 is not set for the former group if that change fails.
bool OuvrirCleAuxServeurs(ICertificat& ACertificat)
{
  TClefRegistre LClef;
  std::string LGroupe;
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, CClefServicesMachine, false, LClef) != ERROR_SUCCESS ||
      LClef.LireChaine(CValeurGroupeServeurs, LGroupe) != ERROR_SUCCESS || LGroupe.empty())
    return false;
  group LEntree;
  group* LTrouve = nullptr;
  char LTampon[4096];
  // getgrnam_r returns 0 for an unknown group too and only leaves the result pointer null, hence
  // both tests. The entry's strings live in LTampon.
  if (getgrnam_r(LGroupe.c_str(), &LEntree, LTampon, sizeof(LTampon), &LTrouve) != 0 || !LTrouve)
    return false;
  IPtr<IMagasinCertificats> LMagasin = OuvrirMagasinCertificats(CMagasinLiaisons, true);
  if (!LMagasin || LMagasin->Dossier().empty())
    return false;
  // The file is found by name alone: the certificate's SHA-1 fingerprint in hexadecimal, with the
  // extension ".pem".
  const std::string LFichier = LMagasin->Dossier() + "/" + EnHexadecimal(ACertificat.Empreinte(HandleAlgoSha1), true) + ".pem";
  // The owner keeps the file; the group reads it; others never.
  return chown(LFichier.c_str(), static_cast<uid_t>(-1), LTrouve->gr_gid) == 0 && chmod(LFichier.c_str(), 0640) == 0;
}

// Accepts the data folder itself or a folder strictly beneath the machine folder. Both sides are
// resolved first, so a symbolic link is judged by the place it leads to and ".." cannot climb out
// unnoticed.
bool DossierConfigAutorise(const std::string& ADossier, const std::string& ADossierDonnees)
{
  const std::string LChemin = Canonique(ADossier);
  // Without this test, an unresolvable folder would equal a data folder that could not be resolved
  // either, both being empty texts.
  if (LChemin.empty())
    return false;
  if (!ADossierDonnees.empty() && LChemin == Canonique(ADossierDonnees))
    return true;
  return EstSousDossier(LChemin, Canonique(DossierMachine()));
}

// Colours are in BGR: 255 is red for stopped and paused, 32768 is green for starting and started,
// 33023 is orange for the other transitions. An unknown state gives clNone.
TColor CouleurEtatServiceNT(uint32_t AEtat)
{
  switch (AEtat) {
    case 1:
    case 7: return static_cast<TColor>(255);
    case 2:
    case 4: return static_cast<TColor>(32768);
    case 3:
    case 5:
    case 6: return static_cast<TColor>(33023);
    default: return clNone;
  }
}

// An empty filter matches nothing, although each text begins with it; otherwise the whole list
// would be coloured. The comparison is case-sensitive and looks at the beginning only: "abc"
// matches "abcdef" but not "xabc".
bool ReservationFiltree(const TypeReservationUrl& AReservation, const std::string& AFiltre)
{
  return !AFiltre.empty() && AReservation.PrefixeUrlDecompose.ParamUrl.compare(0, AFiltre.size(), AFiltre) == 0;
}

// ---- Columns ---------------------------------------------------------------------------------------

void TInfoColonneConfigAdminWindows::CreateCol(TVnSkinListe* AListe, TFrameConfigAdminWindows* AFrame, TypeColonneConfigAdminWindows AGenre)
{
  // The kind and the frame are what the handlers below work from: the first selects the data, the
  // second holds it.
  FGenre = AGenre;
  FFrame = AFrame;
  const std::string LTitre = TitreColonne(AGenre);
  CreateTitre(AListe, {}, NomsColonnes[AGenre], LTitre, LTitre, LargeurColonne, "", true, nullptr);
}

// Gets the text and colours from the frame at each drawing, so a refresh of the frame's vectors
// followed by Invalidate is enough to update the screen.
void TInfoColonneConfigAdminWindows::DessinerCellule(int32_t, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  if (!LGrille || !FFrame)
    return;
  // Converts a grid row to a rank counted from 1: with one fixed row, row 1 is rank 1 and the
  // title row is rank 0.
  const int32_t LRang = ARow - LGrille->FixedRows() + 1;
  const std::string LTexte = FFrame->TexteCellule(FGenre, LRang);
  TColor LPolice = clNone;
  TAlignment LAlign = taLeftJustify;
  if (FGenre == CCAW_Etat || FGenre == CCAW_ModeDeDemarrage)
    LAlign = taCenter;
  // The rank is checked against the current list before indexing, since a row can be drawn that
  // has no service behind it.
  if (FGenre == CCAW_Etat && LRang >= 1 && static_cast<size_t>(LRang) <= FFrame->Services().size())
    LPolice = CouleurEtatServiceNT(FFrame->Services()[static_cast<size_t>(LRang - 1)].Etat);
  const TColor LFond = (FGenre == CCAW_PrefixeUrl || FGenre == CCAW_Sddl) ? FFrame->FondReservation(LRang) : clNone;
  // The coloured background is painted first and the text is then drawn with a clear brush, which
  // leaves it visible. A selected cell skips this and keeps its selection colours.
  if (LFond != clNone && !AState.Contient(gdSelected) && !LGrille->CanvasSansHandle()) {
    LGrille->GetCanvas().Brush().SetStyle(bsSolid);
    LGrille->GetCanvas().Brush().SetColor(LFond);
    LGrille->GetCanvas().FillRect(ARect);
    (void)LGrille->DrawStdCell(ARect, LTexte, AState, LAlign, {}, LPolice, bsClear, taAlignTop);
    return;
  }
  (void)LGrille->DrawStdCell(ARect, LTexte, AState, LAlign, {}, LPolice, bsSolid, FGenre == CCAW_Sddl ? taAlignTop : taVerticalCenter);
}

void TInfoColonneConfigAdminWindows::DessinerCelluleTitre(int32_t, int32_t, TRect& ARect, TListKltDrawState AState)
{
  if (TVarneListe* LGrille = GetKltStringList())
    (void)LGrille->DrawFixedCell(ARect, TitreColonne(FGenre), AState, taCenter, {fsBold});
}

// The certificate column stays open to everybody because its "edition" only displays the
// certificate. The prefix and rights columns lead to changes and need an administrator.
bool TInfoColonneConfigAdminWindows::EditableAvecProcedureEdition()
{
  if (!FFrame || !FFrame->EstAdministrateur())
    return FGenre == CCAW_Certificat;
  return FGenre == CCAW_PrefixeUrl || FGenre == CCAW_Sddl || FGenre == CCAW_Certificat;
}

void TInfoColonneConfigAdminWindows::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation&, bool& AContinuerEdition)
{
  // The whole edition is done within this call, by a dialog or by the in-place editor, so the list
  // must not carry on with its own.
  AContinuerEdition = false;
  TVarneListe* LGrille = GetKltStringList();
  if (!LGrille || !FFrame)
    return;
  const int32_t LRang = ARow - LGrille->FixedRows() + 1;
  switch (FGenre) {
    case CCAW_PrefixeUrl:
      // Only the creation row accepts a prefix; the prefix of an existing reservation cannot be
      // changed here.
      if (LGrille->EstLigneCreation({0, ARow}) && FFrame->EstAdministrateur()) {
        std::string LPrefixe = CPrefixeNouvelleReservation;
        TypeToucheDeValidation LTouche = tvAucune;
        // SaisiePrefixe, when set, replaces the in-place editor. With the editor, only leaving by
        // the Return key creates the reservation; another way out drops the text.
        const bool LSaisi = FFrame->SaisiePrefixe
          ? FFrame->SaisiePrefixe(LPrefixe)
          : EditerTexteCelluleSurPlace(LGrille, LGrille->CellRect(ACol, ARow), LongueurMaxPrefixe, 0, nullptr, LTouche, LPrefixe) &&
            LTouche == tvRetour;
        if (LSaisi)
          FFrame->CreerReservation(LPrefixe);
      }
      break;
    case CCAW_Sddl: FFrame->EditerDroitsReservation(LRang); break;
    case CCAW_Certificat: FFrame->AfficherCertificatLiaison(LRang); break;
    default: break;
  }
}

// ---- Frame -----------------------------------------------------------------------------------------

TFrameConfigAdminWindows::TFrameConfigAdminWindows(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

TFrameConfigAdminWindows::~TFrameConfigAdminWindows() = default;

void TFrameConfigAdminWindows::BeforeDestruction()
{
  // The window's callback holds a pointer to this frame, so the window goes first: no message can
  // reach the frame once its destruction goes on.
  if (FFenetreMessages)
    DestroyWindow(FFenetreMessages);
  FFenetreMessages = 0;
  // Detaches the popup menu from the list before the components are destroyed.
  if (FListeServices)
    FListeServices->SetPopupListe(nullptr);
  TVnSkinFrame::BeforeDestruction();
}

// Builds the frame in an order that matters: administrator status and HTTP configuration first,
// then the tabs, then the enabled states that depend on both, and last the columns and the resize
// handler.
void TFrameConfigAdminWindows::ConstruireFrame()
{
  FEstAdministrateur = EstProcessusEleve();
  // The editor is held in a function object, so it can be replaced. The leading "::" is needed:
  // the frame's own method of that name would otherwise hide the free function.
  EditeurDroits = [this](const std::string& APrefixe, std::string& ASddl) { return ::EditerDroitsReservation(this, APrefixe, ASddl); };
  // The controls share their form's window: the frame's own message needs a window of its own.
  FFenetreMessages = AllouerFenetreMessages(
    [this](HWND, UINT AMessage, WPARAM, LPARAM) -> LRESULT {
      if (AMessage == MessageConfigAdminWindowsEnAttente)
        AfficherMessageEnAttente();
      return 0;
    },
    "TFrameConfigAdminWindows");
  FAdminConfigHttp.reset(Creer<TAdminConfigHttp>());
  // Without IPv4 and IPv6 there is nothing to bind or reserve, so the construction stops here with
  // a message.
  if (!FAdminConfigHttp->IpV4Actif() && !FAdminConfigHttp->IpV6Actif())
    throw Exception(FrameConfigAdminWindows_RS_AucunProtocoleIp.Texte());

  auto* LBas = Creer<TVnSkinPanel>(this);
  LBas->SetName("PanelBoutons");
  LBas->SetCaption("");
  LBas->SetBevelOuter(bvNone);
  LBas->SetHeight(26);
  LBas->SetAlign(alBottom);
  LBas->SetAlignWithMargins(true);
  LBas->Margins().Definir(Marge, Marge / 2, Marge, Marge);
  LBas->SetParent(this);
  FBtnFermer = Creer<TVnButton>(this);
  FBtnFermer->SetName("BtnFermer");
  FBtnFermer->SetCaption(FrameConfigAdminWindows_RS_Fermer.Texte());
  FBtnFermer->SetWidth(100);
  FBtnFermer->SetAlign(alRight);
  FBtnFermer->SetParent(LBas);
  FBtnFermer->OnClick = TNotifyEvent(this, &TFrameConfigAdminWindows::BtnFermerClick);

  FOnglets = Creer<TVnPageControl>(this);
  FOnglets->SetName("Onglets");
  FOnglets->SetAlign(alClient);
  FOnglets->SetParent(this);
  const auto LOnglet = [this](const char* ANom, const std::string& ACaption) {
    auto* t = Creer<TTabSheet>(this);
    t->SetName(ANom);
    t->SetCaption(ACaption);
    t->SetPageControl(FOnglets);
    return t;
  };
  FOngletReservations = LOnglet("OngletReservations", FrameConfigAdminWindows_RS_OngletReservations.Texte());
  FOngletLiaisons = LOnglet("OngletLiaisons", FrameConfigAdminWindows_RS_OngletLiaisons.Texte());
  FOngletServices = LOnglet("OngletServices", FrameConfigAdminWindows_RS_OngletServices.Texte());
  // The three builders parent their controls to the pages created just above, so the pages must
  // exist first.
  ConstruireOngletReservations();
  ConstruireOngletLiaisons();
  ConstruireOngletServices();

  // The boxes are set silently: their handler would run before the screen has a request.
  const bool LSni = FAdminConfigHttp->SupporteSni() && FEstAdministrateur;
  // Binding by host name needs SNI support; without it, or without administrator rights, the box
  // and its field are disabled.
  FCbHote->SetEnabled(LSni);
  FEdHote->SetEnabled(LSni);
  // Each default binding is proposed for the protocols that are active, so the boxes reflect the
  // machine's configuration at the start.
  CocherSansEvenement(FCbDefautIpV4, FAdminConfigHttp->IpV4Actif());
  FCbDefautIpV4->SetEnabled(FAdminConfigHttp->IpV4Actif() && FEstAdministrateur);
  CocherSansEvenement(FCbDefautIpV6, FAdminConfigHttp->IpV6Actif());
  FCbDefautIpV6->SetEnabled(FAdminConfigHttp->IpV6Actif() && FEstAdministrateur);
  FBtnCreerLiaisons->SetEnabled(FEstAdministrateur &&
                                (FAdminConfigHttp->SupporteSni() || FAdminConfigHttp->IpV4Actif() || FAdminConfigHttp->IpV6Actif()));
  // Comes after the controls are built and enabled, because it takes back part of what was set on
  // them.
  if (!FEstAdministrateur)
    RetirerDroitsEdition();
  CreerColonnes();
  // Connected last, since the handler sizes columns in the three lists and needs both to exist.
  OnPostResize = TNotifyEvent(this, &TFrameConfigAdminWindows::FramePostResize);
}

void TFrameConfigAdminWindows::FramePostResize(TObject*) { AjusterColonnes(); }

// Shares the free width of each list by the percentages of PartsColonnes. With 700 free, the
// reservations get 280 and 420. Each column keeps at least 50, so in a narrow list the total may
// exceed the width: with 300 free, the version's 42 is raised to 50.
void TFrameConfigAdminWindows::AjusterColonnes()
{
  const auto LAjuster = [](TVnSkinListe* AListe, std::initializer_list<TypeColonneConfigAdminWindows> AGenres) {
    // The width not taken by columns is deducted first. A list with no room yet, as before it is
    // laid out, keeps its present widths.
    const int32_t LLibre = AListe->GetWidth() - AListe->LargeurHorsColonnes();
    if (LLibre <= 0)
      return;
    for (TypeColonneConfigAdminWindows G : AGenres)
      for (const auto& [LGenre, LPart] : PartsColonnes)
        if (LGenre == G)
          AListe->SetLargeurColonneParNom(NomsColonnes[G], std::max(LargeurColonne / 2, LLibre * LPart / 100));
  };
  LAjuster(FListeReservations, {CCAW_PrefixeUrl, CCAW_Sddl});
  LAjuster(FListeLiaisons, {CCAW_Hote, CCAW_PortTcp, CCAW_Certificat});
  LAjuster(FListeServices, {CCAW_Titre, CCAW_Version, CCAW_Etat, CCAW_ModeDeDemarrage});
}

// Builds the explanation and the list. The label has no caption yet: InitialiserEtapes writes it,
// because it mentions the filter of the request.
void TFrameConfigAdminWindows::ConstruireOngletReservations()
{
  FLabelExplicationReservations = Creer<TVnLabel>(this);
  FLabelExplicationReservations->SetName("LabelExplicationReservations");
  FLabelExplicationReservations->SetAutoSize(false);
  FLabelExplicationReservations->SetWordWrap(true);
  FLabelExplicationReservations->SetHeight(64);
  FLabelExplicationReservations->SetAlign(alTop);
  FLabelExplicationReservations->SetAlignWithMargins(true);
  FLabelExplicationReservations->Margins().Definir(Marge, Marge, Marge, Marge / 2);
  FLabelExplicationReservations->SetParent(FOngletReservations);

  FListeReservations = Creer<TVnSkinListe>(this);
  FListeReservations->SetName("ListeReservations");
  FListeReservations->SetAlign(alClient);
  FListeReservations->SetAlignWithMargins(true);
  FListeReservations->Margins().Definir(Marge, 0, Marge, Marge);
  FListeReservations->SetParent(FOngletReservations);
  // Creation by the last row goes through the prefix column's edition procedure.
  // RetirerDroitsEdition removes these options for a reader.
  FListeReservations->SetKltOptions(TKltOptions{AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification});
  FListeReservations->SetLibelleCreationCourt(FrameConfigAdminWindows_RS_NouvelleReservation.Texte());
  FListeReservations->SetLibelleCreationLong(FrameConfigAdminWindows_RS_NouvelleReservation.Texte());
  FListeReservations->SurSuppression = TNotifyEvent(this, &TFrameConfigAdminWindows::ListeReservationsSurSuppression);
  FListeReservations->OnDragTitle = TEvenementTitreDrag(this, &TFrameConfigAdminWindows::ListeReservationsInfoFantome);
}

// Stacks the explanation, the creation group, the import group and the list of bindings. Creation
// has its own group, so the list itself only offers deletion and the opening of a certificate.
void TFrameConfigAdminWindows::ConstruireOngletLiaisons()
{
  FLabelExplicationLiaisons = Creer<TVnLabel>(this);
  FLabelExplicationLiaisons->SetName("LabelExplicationLiaisons");
  FLabelExplicationLiaisons->SetAutoSize(false);
  FLabelExplicationLiaisons->SetWordWrap(true);
  FLabelExplicationLiaisons->SetHeight(64);
  FLabelExplicationLiaisons->SetTop(0);
  FLabelExplicationLiaisons->SetAlign(alTop);
  FLabelExplicationLiaisons->SetAlignWithMargins(true);
  FLabelExplicationLiaisons->Margins().Definir(Marge, Marge, Marge, Marge / 2);
  FLabelExplicationLiaisons->SetCaption(FrameConfigAdminWindows_RS_ExplicationLiaisons.Texte() + "\n" +
                                        FrameConfigAdminWindows_RS_AttentionAutresProgrammes.Texte());
  FLabelExplicationLiaisons->SetParent(FOngletLiaisons);

  FGroupBoxCreation = Creer<TVnGroupBox>(this);
  FGroupBoxCreation->SetName("GroupBoxCreation");
  FGroupBoxCreation->SetCaption(FrameConfigAdminWindows_RS_GroupBoxCreation.Texte());
  FGroupBoxCreation->SetBounds(0, 100, LargeurReference, 138);
  FGroupBoxCreation->SetAlign(alTop);
  // Given its parent once its controls are placed: the right-anchored ones keep their distance
  // to the width they were placed at.
  FGroupBoxCreation->SetAlignWithMargins(true);
  FGroupBoxCreation->Margins().Definir(Marge, 0, Marge, Marge / 2);
  const auto LLabel = [this](TWinControl* AParent, const char* ANom, const std::string& ACaption, int X, int Y) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetCaption(ACaption);
    l->SetLeft(X);
    l->SetTop(Y);
    l->SetParent(AParent);
    return l;
  };
  // Each box made here reports its clicks to SurChangementTypesLiaisons, which is why
  // ConstruireFrame sets the initial ticks without events.
  const auto LCase = [this](const char* ANom, const std::string& ACaption, int X, int Y, int W) {
    auto* c = Creer<TVnCheckBox>(this);
    c->SetName(ANom);
    c->SetCaption(ACaption);
    c->SetBounds(X, Y, W, 20);
    c->SetParent(FGroupBoxCreation);
    c->OnClick = TNotifyEvent(this, &TFrameConfigAdminWindows::SurChangementTypesLiaisons);
    return c;
  };
  FLabelPortTcp = LLabel(FGroupBoxCreation, "LabelPortTcp", FrameConfigAdminWindows_RS_PortTcp.Texte(), 12, 26);
  FEdPortTcp = Creer<TVnEditEntier>(this);
  FEdPortTcp->SetName("EdPortTcp");
  FEdPortTcp->SetBounds(130, 22, 70, 22);
  // The standard HTTPS port is proposed; ReserverUrlDemandee and VerifierFermeture replace it with
  // the port of the requested prefix.
  FEdPortTcp->SetValeur(443);
  FEdPortTcp->SetParent(FGroupBoxCreation);
  FLbTypeLiaison = LLabel(FGroupBoxCreation, "lbTypeLiaison", FrameConfigAdminWindows_RS_TypeLiaison.Texte(), 12, 52);
  FCbHote = LCase("cbHote", FrameConfigAdminWindows_RS_LiaisonHote.Texte(), 130, 50, 230);
  FEdHote = Creer<TVnEdit>(this);
  FEdHote->SetName("edHote");
  FEdHote->SetBounds(366, 48, 220, 22);
  FEdHote->SetParent(FGroupBoxCreation);
  FCbDefautIpV4 = LCase("cbDefautIpV4", FrameConfigAdminWindows_RS_LiaisonIpV4.Texte(), 130, 74, 330);
  FCbDefautIpV6 = LCase("cbDefautIpV6", FrameConfigAdminWindows_RS_LiaisonIpV6.Texte(), 130, 96, 330);
  FBtnCreerLiaisons = Creer<TVnButton>(this);
  FBtnCreerLiaisons->SetName("BtnCreerLiaisons");
  FBtnCreerLiaisons->SetCaption(FrameConfigAdminWindows_RS_CreerLiaisons.Texte());
  // Starts at 800 - 172 = 628 and ends at 788, which leaves 12 to the right edge. The right anchor
  // keeps that distance when the group is resized.
  FBtnCreerLiaisons->SetBounds(LargeurReference - 172, 100, 160, 26);
  FBtnCreerLiaisons->SetAnchors({akRight, akTop});
  FBtnCreerLiaisons->SetParent(FGroupBoxCreation);
  FBtnCreerLiaisons->OnClick = TNotifyEvent(this, &TFrameConfigAdminWindows::BtnCreerLiaisonsClick);
  FGroupBoxCreation->SetParent(FOngletLiaisons);

  FGroupBoxImport = Creer<TVnGroupBox>(this);
  FGroupBoxImport->SetName("GroupBoxImport");
  FGroupBoxImport->SetCaption(FrameConfigAdminWindows_RS_GroupBoxImport.Texte());
  FGroupBoxImport->SetBounds(0, 300, LargeurReference, 62);
  FGroupBoxImport->SetAlign(alTop);
  FGroupBoxImport->SetAlignWithMargins(true);
  FGroupBoxImport->Margins().Definir(Marge, 0, Marge, Marge / 2);
  FLabelImportCertificats =
    LLabel(FGroupBoxImport, "LabelImportCertificats", FrameConfigAdminWindows_RS_LabelImportCertificats.Texte(), 12, 28);
  FBtnAssistantImportCertificats = Creer<TVnButton>(this);
  FBtnAssistantImportCertificats->SetName("BtnAssistantImportCertificats");
  FBtnAssistantImportCertificats->SetCaption(FrameConfigAdminWindows_RS_LancerAssistant.Texte());
  FBtnAssistantImportCertificats->SetBounds(LargeurReference - 172, 22, 160, 26);
  FBtnAssistantImportCertificats->SetAnchors({akRight, akTop});
  FBtnAssistantImportCertificats->SetParent(FGroupBoxImport);
  FBtnAssistantImportCertificats->OnClick = TNotifyEvent(this, &TFrameConfigAdminWindows::BtnAssistantImportCertificatsClick);
  // Given its parent last for the same reason as the creation group: its button is anchored to the
  // right.
  FGroupBoxImport->SetParent(FOngletLiaisons);

  FListeLiaisons = Creer<TVnSkinListe>(this);
  FListeLiaisons->SetName("ListeLiaisons");
  FListeLiaisons->SetAlign(alClient);
  FListeLiaisons->SetAlignWithMargins(true);
  FListeLiaisons->Margins().Definir(Marge, 0, Marge, Marge);
  FListeLiaisons->SetParent(FOngletLiaisons);
  FListeLiaisons->SetKltOptions(TKltOptions{AvecSuppression, AvecModification});
  FListeLiaisons->SurSuppression = TNotifyEvent(this, &TFrameConfigAdminWindows::ListeLiaisonsSurSuppression);
  FListeLiaisons->OnDragTitle = TEvenementTitreDrag(this, &TFrameConfigAdminWindows::ListeLiaisonsInfoFantome);
}

// Builds a title bar with the refresh button, a details group at the bottom and the list between
// them. SurSelectionServices fills the details.
void TFrameConfigAdminWindows::ConstruireOngletServices()
{
  auto* LHaut = Creer<TVnSkinPanel>(this);
  LHaut->SetName("PanelTitreServices");
  LHaut->SetCaption("");
  LHaut->SetBevelOuter(bvNone);
  LHaut->SetHeight(34);
  LHaut->SetAlign(alTop);
  LHaut->SetParent(FOngletServices);
  FLabelTitreListeServices = Creer<TVnLabel>(this);
  FLabelTitreListeServices->SetName("LabelTitreListeServices");
  FLabelTitreListeServices->SetCaption(FrameConfigAdminWindows_RS_TitreListeServices.Texte());
  FLabelTitreListeServices->SetLeft(Marge);
  FLabelTitreListeServices->SetTop(12);
  FLabelTitreListeServices->SetParent(LHaut);
  FBtnRefresh = Creer<TVnButton>(this);
  FBtnRefresh->SetName("VnbsSkinButtonRefresh");
  FBtnRefresh->SetCaption(FrameConfigAdminWindows_RS_Actualiser.Texte());
  FBtnRefresh->SetHint(FrameConfigAdminWindows_RS_ActualiserHint.Texte());
  FBtnRefresh->SetShowHint(true);
  FBtnRefresh->SetAlign(alRight);
  FBtnRefresh->SetWidth(100);
  FBtnRefresh->SetAlignWithMargins(true);
  FBtnRefresh->Margins().Definir(0, 4, Marge, 4);
  FBtnRefresh->SetParent(LHaut);
  FBtnRefresh->OnClick = TNotifyEvent(this, &TFrameConfigAdminWindows::BtnActualiserClick);

  FGroupBoxInfoService = Creer<TVnGroupBox>(this);
  FGroupBoxInfoService->SetName("VnSkinGroupBoxInfoService");
  FGroupBoxInfoService->SetCaption("  " + FrameConfigAdminWindows_RS_ProprietesService.Texte() + "  ");
  FGroupBoxInfoService->SetBounds(0, 0, LargeurReference, 96);
  FGroupBoxInfoService->SetAlign(alBottom);
  FGroupBoxInfoService->SetAlignWithMargins(true);
  FGroupBoxInfoService->Margins().Definir(Marge, 0, Marge, Marge);
  FLabelDescription = Creer<TVnLabel>(this);
  FLabelDescription->SetName("LabelDescription");
  FLabelDescription->SetCaption(FrameConfigAdminWindows_RS_Description.Texte());
  FLabelDescription->SetLeft(12);
  FLabelDescription->SetTop(28);
  FLabelDescription->SetParent(FGroupBoxInfoService);
  FLabelContenuDescription = Creer<TVnLabel>(this);
  FLabelContenuDescription->SetName("LabelContenuDescription");
  FLabelContenuDescription->SetCaption("");
  FLabelContenuDescription->SetLeft(110);
  FLabelContenuDescription->SetTop(28);
  FLabelContenuDescription->SetParent(FGroupBoxInfoService);
  FLabelExecutable = Creer<TVnLabel>(this);
  FLabelExecutable->SetName("LabelExecutable");
  FLabelExecutable->SetCaption(FrameConfigAdminWindows_RS_Executable.Texte());
  FLabelExecutable->SetLeft(12);
  FLabelExecutable->SetTop(60);
  FLabelExecutable->SetParent(FGroupBoxInfoService);
  FEditExecutable = Creer<TVnEdit>(this);
  FEditExecutable->SetName("EditExecutable");
  // The width is 800 - 110 - 24 = 666, so the field ends 24 before the group's right edge and then
  // stretches with it through its anchors.
  FEditExecutable->SetBounds(110, 56, LargeurReference - 110 - 24, 22);
  FEditExecutable->SetAnchors({akLeft, akTop, akRight});
  // The path is for reading only; SurSelectionServices enables the field for an administrator with
  // a single service selected, and it stays read-only then.
  FEditExecutable->SetReadOnly(true);
  FEditExecutable->SetEnabled(false);
  FEditExecutable->SetParent(FGroupBoxInfoService);
  FGroupBoxInfoService->SetParent(FOngletServices);

  FListeServices = Creer<TVnSkinListe>(this);
  FListeServices->SetName("ListeServices");
  FListeServices->SetAlign(alClient);
  FListeServices->SetAlignWithMargins(true);
  FListeServices->Margins().Definir(Marge, 0, Marge, Marge);
  FListeServices->SetParent(FOngletServices);
  // Neither creation nor deletion from the list: the services are acted on through the popup menu,
  // on several lines at once.
  FListeServices->SetKltOptions(TKltOptions{AvecMultiSelec});
  FListeServices->SurSelection = TNotifyEvent(this, &TFrameConfigAdminWindows::SurSelectionServices);
  FListeServices->SurAccederHint = TEvenementAccederHint(this, &TFrameConfigAdminWindows::ListeServicesSurAccederHint);
}

// Reduces the screen to reading for a user who is not an administrator. The methods that change
// something test FEstAdministrateur again, so they do not depend on these options alone.
void TFrameConfigAdminWindows::RetirerDroitsEdition()
{
  FListeReservations->SetKltOptions(TKltOptions{});
  FListeReservations->SurSuppression = {};
  FBtnAssistantImportCertificats->SetEnabled(false);
  FEdPortTcp->SetEnabled(false);
  // AvecModification stays because displaying a certificate goes through the cell's edition
  // procedure.
  FListeLiaisons->SetKltOptions(TKltOptions{AvecModification});
}

// Gives each list its columns and an empty content of one title row.
void TFrameConfigAdminWindows::CreerColonnes()
{
  // The last parameter is a null pointer that only carries the column class to create; it is never
  // dereferenced.
  const auto LCreer = [this](TVnSkinListe* AListe, std::initializer_list<TypeColonneConfigAdminWindows> AGenres, auto* AModele) {
    using TColonne = std::remove_pointer_t<decltype(AModele)>;
    // Former columns are removed first, so a second call does not double them.
    AListe->SupprimerColonnes();
    AListe->SetFixedRows(1);
    for (TypeColonneConfigAdminWindows G : AGenres)
      Creer<TColonne>()->CreateCol(AListe, this, G);
    AListe->DefinirNombreLignesEtLigneCourante(0, 1, 0);
  };
  LCreer(FListeReservations, {CCAW_PrefixeUrl, CCAW_Sddl}, static_cast<TInfoColonneReservation*>(nullptr));
  LCreer(FListeLiaisons, {CCAW_Hote, CCAW_PortTcp, CCAW_Certificat}, static_cast<TInfoColonneLiaison*>(nullptr));
  LCreer(FListeServices, {CCAW_Titre, CCAW_Version, CCAW_Etat, CCAW_ModeDeDemarrage}, static_cast<TInfoColonneService*>(nullptr));
}

// ---- Initialisation ----------------------------------------------------------------------------------

bool TFrameConfigAdminWindows::Initialiser(const TypeParamConfigAdminWindows& AParam, const IPtr<ISessionsClientsHttp>& ASessions,
                                           const IPtr<IAttente>& AAttente)
{
  // The three are kept beyond this call: the request serves again for the row colours and the
  // close check, the wait object for each change of a service's state.
  FParam = AParam;
  FSessions = ASessions;
  FAttente = AAttente;
  try {
    // A failure in a step ends the sequence but not the frame: its message is posted and the tabs
    // already visible remain usable. The result tells whether there is a tab to show.
    InitialiserEtapes();
  } catch (const std::exception& e) {
    // The remaining steps are skipped: the failure is what the user must read.
    PosterMessage(e.what(), GenreMessageErreur);
    return UnOngletVisible();
  }
  // The HTTP tabs have nothing to display when the API is missing or refuses access, so they are
  // hidden and the reason is posted. The services tab is not affected.
  if (OngletsHttpVisibles() && (FAdminConfigHttp->SansSupportHttpApi() || FAdminConfigHttp->AccesRefuse())) {
    PosterMessage(FAdminConfigHttp->SansSupportHttpApi() ? FrameConfigAdminWindows_RS_SansApiHttp.Texte()
                                                         : FrameConfigAdminWindows_RS_AdministrateurReservations.Texte());
    AfficherOngletsHttp(false);
  }
  // PosterMessage keeps the first message only, so this notice appears only if no step has already
  // posted one.
  if (!FEstAdministrateur && UnOngletVisible())
    PosterMessage(FrameConfigAdminWindows_RS_LectureSeule.Texte());
  return UnOngletVisible();
}

// Carries out the request step by step and lets exceptions out to Initialiser, which posts them.
// Later steps rely on the earlier ones, so the order counts.
bool TFrameConfigAdminWindows::InitialiserEtapes()
{
  FOnglets->SetActivePage(FOngletReservations);
  // The visibility is set before Actualiser, which loads the HTTP lists only when their tabs are
  // visible.
  AfficherOngletsHttp(FParam.Affichages.Contient(cawServeurHttp));
  FOngletServices->SetTabVisible(FParam.Affichages.Contient(cawServices));
  FOnglets->SetActivePageIndex(0);
  Actualiser();
  // Only an administrator gets the menu, so a reader has no way to launch, stop or delete from the
  // list.
  if (FEstAdministrateur && FOngletServices->GetTabVisible())
    ConstruireMenuServices();

  std::string LExplication = FrameConfigAdminWindows_RS_ExplicationReservations.Texte();
  if (!FParam.FiltreReservations.empty())
    LExplication += " " + Format(FrameConfigAdminWindows_RS_FiltreReservations_S.Texte(), {FParam.FiltreReservations});
  FLabelExplicationReservations->SetCaption(LExplication + "\n" + FrameConfigAdminWindows_RS_AttentionAutresProgrammes.Texte());

  if (FEstAdministrateur && !FParam.DossierConfig.empty())
    ModifierDroitsDossier();
  // The session object is asked whether it offers the configuration interface; when it does not,
  // this step is skipped without an error.
  if (FParam.ChangerConfigHttpSysteme)
    if (IPtr<IConfigClientsHttp> LConfig; Supports(FSessions, LConfig))
      LConfig->CopierConfigVarneVersConfigSysteme();
  if (!FParam.UrlAReserver.empty())
    ReserverUrlDemandee();
  if (FEstAdministrateur && FAdminConfigHttp->SupporteSni()) {
    const std::string LHote(Trim(FParam.HotePourLiaisonSni));
    if (!LHote.empty()) {
      FEdHote->SetText(MinusculesInvariantes(LHote));
      // The handler may run here, unlike in ConstruireFrame: the request is loaded, and ticking
      // the box must enable the host field and update the button.
      FCbHote->SetChecked(true);
    }
  }
  // The result is ignored because ExecuterDemandeService tells the user itself.
  if (FEstAdministrateur && FParam.ServiceWindows.Action != GASW_Aucune)
    (void)ExecuterDemandeService();
  return true;
}

// Creates the configuration folder if needed and gives local users full control of it, after
// checking that the folder is one of those accepted by DossierConfigAutorise.
void TFrameConfigAdminWindows::ModifierDroitsDossier()
{
  const std::string& LDossier = FParam.DossierConfig;
  IPtr<IDossierSpecial> LDossiers = TSingletonDictionnaireExtensions::Get<IDossierSpecial>(true);
  // Without the folder service the data folder is empty, and only folders beneath the machine
  // folder are accepted.
  const std::string LDonnees = LDossiers ? LDossiers->Dossier(bdsDonneesCommunes, NDS_Application, 0, "") : std::string();
  // The text comes from another process's command line: only the folders the console owns are
  // ever opened to every local user.
  if (!DossierConfigAutorise(LDossier, LDonnees))
    throw Exception(Format(FrameConfigAdminWindows_RS_DossierRefuse_S.Texte(), {LDossier}));
  std::error_code e;
  // An already existing folder is not an error, so the request can be repeated.
  std::filesystem::create_directories(LDossier, e);
  // A creation failure is converted from errno to a Windows code so that both steps report through
  // the same message. The rights are granted only if the folder could be created or was there; 0
  // means success.
  uint32_t LCode = e ? CodeWindowsDeErrno(e.value(), false) : AccorderControleTotalUtilisateurs(LDossier, true);
  if (LCode != 0)
    throw Exception(Format(FrameConfigAdminWindows_RS_EchecDroitsDossier_SXS.Texte(), {LDossier, LCode, MessageErreurWindows(LCode)}));
  PosterMessage(Format(FrameConfigAdminWindows_RS_DroitsDossierModifies_S.Texte(), {LDossier}));
}

// Reserves the requested prefix or, when it is already reserved, only selects it. Failures are
// raised and reach the user through Initialiser.
void TFrameConfigAdminWindows::ReserverUrlDemandee()
{
  if (FAdminConfigHttp->SansSupportHttpApi())
    throw Exception(FrameConfigAdminWindows_RS_SansApiHttp.Texte());
  if (FAdminConfigHttp->AccesRefuse())
    throw Exception(FrameConfigAdminWindows_RS_AdministrateurRequis.Texte());
  // The search goes by prefix, so the rights are left empty here.
  TypeReservationUrl LReservation(FParam.UrlAReserver, "");
  if (FAdminConfigHttp->ChercherReservationParPrefixe(LReservation)) {
    SelectionnerReservation(LReservation.PrefixeUrl);
    // An HTTPS prefix needs a certificate on its port, so the binding form is prepared with that
    // port.
    if (LReservation.PrefixeUrlDecompose.Https)
      FEdPortTcp->SetValeur(LReservation.PrefixeUrlDecompose.PortTcp);
    // For a reader nothing is posted here, as this message would take the place of the read-only
    // notice that Initialiser posts afterwards.
    if (FEstAdministrateur)
      PosterMessage(Format(FrameConfigAdminWindows_RS_PrefixeDejaReserve_S.Texte(), {FParam.UrlAReserver}));
    return;
  }
  if (!FEstAdministrateur)
    throw Exception(FrameConfigAdminWindows_RS_LectureSeule.Texte());
  try {
    FAdminConfigHttp->CreerReservation(TypeReservationUrl(FParam.UrlAReserver, CSddlReservationParDefaut));
  } catch (...) {
    // The tabs are made visible before the refresh, because Actualiser leaves the HTTP lists empty
    // while they are hidden. The error then goes on to Initialiser.
    if (!OngletsHttpVisibles())
      AfficherOngletsHttp(true);
    Actualiser();
    throw;
  }
  // The refresh comes before the selection, which looks the prefix up in the refreshed list.
  Actualiser();
  SelectionnerReservation(FParam.UrlAReserver);
  PosterMessage(Format(FrameConfigAdminWindows_RS_PrefixeReserve_S.Texte(), {FParam.UrlAReserver}));
}

// Carries out the one service action of the request and reports the result. LTexte is prepared
// whatever the outcome but shown only on success; actions that leave it empty show nothing when
// they succeed.
bool TFrameConfigAdminWindows::ExecuterDemandeService()
{
  const TypeParamGestionServiceWindows& S = FParam.ServiceWindows;
  bool LSucces = false;
  std::string LTexte;
  switch (S.Action) {
    case GASW_Creation:
    case GASW_CreationDemarrage:
      LSucces = TServiceControlManager::InstallerServiceNT(S.Identifiant, S.Titre, S.Description, S.Executable, S.LigneDeCommande, "", "",
                                                           S.Dependances, true, true);
      LTexte = Format(FrameConfigAdminWindows_RS_ServiceInstalle_S.Texte(), {S.NomApplication});
      // The start is attempted only after a successful installation, and the result is then that
      // of the start. The service's data are read back from the system to get the title used in
      // messages.
      if (LSucces && S.Action == GASW_CreationDemarrage) {
        TypeInfosServiceNT LInfos;
        LSucces = TServiceControlManager::GetInfosServiceNT(S.Identifiant, LInfos) &&
          ChangerEtatService(S.Identifiant, LInfos.Titre, CEtatServiceDemarre);
      }
      break;
    case GASW_Suppression:
      LSucces = TServiceControlManager::DesinstallerServiceNT(S.Identifiant);
      LTexte = Format(FrameConfigAdminWindows_RS_ServiceDesinstalle_S.Texte(), {S.NomApplication});
      break;
    case GASW_SuppressionServicesWindowsVarne:
      // The text to show comes back through LTexte.
      TServiceControlManager::DesinstallerServicesVarne(S.CritereTitre, LTexte);
      LSucces = true;
      break;
    case GASW_Demarrage:
    case GASW_Arret: {
      TypeInfosServiceNT LInfos;
      // An unknown service has no title to read, so its identifier is shown instead.
      const std::string LTitre = TServiceControlManager::GetInfosServiceNT(S.Identifiant, LInfos) ? LInfos.Titre : S.Identifiant;
      LSucces = ChangerEtatService(S.Identifiant, LTitre, S.Action == GASW_Demarrage ? CEtatServiceDemarre : CEtatServiceArrete);
      break;
    }
    case GASW_Aucune: break;
  }
  Actualiser();
  // Silent mode leaves before the closing message; the refresh has been done by then.
  if (FParam.ModeSilencieux)
    return LSucces;
  if (!LSucces)
    (void)AfficherAvertissement(FrameConfigAdminWindows_RS_RenouvelerPlusTard.Texte());
  else if (!FParam.SansMessageReussite && !LTexte.empty())
    (void)AfficherAvertissement(LTexte);
  return LSucces;
}

// ---- Posted message ------------------------------------------------------------------------------

void TFrameConfigAdminWindows::PosterMessage(const std::string& ATexte, uint8_t AGenre)
{
  // The first message wins until it has been displayed: a later and more general notice must not
  // replace the cause of a failure.
  if (FMessagePoste)
    return;
  FMessagePoste = true;
  FMessageEnAttente = ATexte;
  FGenreMessageEnAttente = AGenre;
  // Posting instead of displaying lets the initialisation finish first; the message window then
  // calls AfficherMessageEnAttente from the message loop.
  PostMessage(FFenetreMessages, MessageConfigAdminWindowsEnAttente, 0, 0);
}

void TFrameConfigAdminWindows::AfficherMessageEnAttente()
{
  if (!FMessagePoste)
    return;
  // The text and kind are copied and the slot is released before the dialog opens. A modal dialog
  // runs its own message loop, and a message posted meanwhile must find the slot free and must not
  // alter the text being shown.
  const std::string LTexte = FMessageEnAttente;
  const uint8_t LGenre = FGenreMessageEnAttente;
  FMessagePoste = false;
  FMessageEnAttente.clear();
  (void)AfficherMessageSimple(true, LTexte, "", static_cast<TypeGenreMessage>(LGenre), {bmValider}, nullptr, true, true, emDefaut,
                              {omHtml});
}

// ---- Tabs and refresh ----------------------------------------------------------------------------

void TFrameConfigAdminWindows::AfficherOngletsHttp(bool AVisibles)
{
  // The two tabs are shown and hidden together, which is why OngletsHttpVisibles looks at the
  // first one only.
  FOngletReservations->SetTabVisible(AVisibles);
  FOngletLiaisons->SetTabVisible(AVisibles);
}

bool TFrameConfigAdminWindows::OngletsHttpVisibles() const { return FOngletReservations->GetTabVisible(); }

bool TFrameConfigAdminWindows::UnOngletVisible() const { return OngletsHttpVisibles() || FOngletServices->GetTabVisible(); }

// Reloads the three lists and the sizes that depend on them. Pointers and references into the
// cached vectors are invalid after it, so callers keep copies.
void TFrameConfigAdminWindows::Actualiser()
{
  FReservations.clear();
  FDroitsEnClair.clear();
  FLiaisons.clear();
  // With the HTTP tabs hidden the API is not queried, and the vectors stay empty as cleared above.
  if (OngletsHttpVisibles()) {
    FReservations = FAdminConfigHttp->ListerReservationsUrl();
    // Sorting comes before DroitsEnClair: the readable rights are matched to the reservations by
    // index, and sorting afterwards would put them beside the wrong prefixes.
    TAdminConfigHttp::TrierListeReservationsUrl(FReservations);
    FDroitsEnClair = TAdminConfigHttp::DroitsEnClair(FReservations, GOptionsCommunProduits.serveurhttp.SddlListeReservationsUrl);
    FLiaisons = FAdminConfigHttp->ListerLiaisonsCertificats();
  }
  // The rows must exist before their heights are set.
  FListeReservations->DefinirNombreLignesEtLigneCourante(static_cast<int32_t>(FReservations.size()), 1, 0);
  const int32_t LHauteur = FListeReservations->DefaultRowHeight();
  // Each row is as high as its rights have lines: a text with two line breaks gets three times the
  // default height.
  for (size_t i = 0; i < FDroitsEnClair.size(); ++i)
    FListeReservations->SetRowHeights(FListeReservations->FixedRows() + static_cast<int32_t>(i),
                                      LHauteur * static_cast<int32_t>(NombreLignes(FDroitsEnClair[i])));
  FListeLiaisons->DefinirNombreLignesEtLigneCourante(static_cast<int32_t>(FLiaisons.size()), 1, 0);
  ActualiserServices();
  AjusterColonnes();
  for (TVnSkinListe* L : {FListeReservations, FListeLiaisons, FListeServices})
    L->Invalidate();
}

// Reloads the services and selects the same ones again, wherever they now stand.
void TFrameConfigAdminWindows::ActualiserServices()
{
  // The selection is saved by identifier. Ranks may shift with a service added or removed, and the
  // pointers from ServicesSelectionnes lead into the vector that is about to be replaced.
  std::set<std::string> LSelection;
  for (const TypeInfosServiceNT* S : ServicesSelectionnes())
    LSelection.insert(S->Ident);
  FServices = TServiceControlManager::ListerServicesVarne("", "", true);
  FListeServices->DefinirNombreLignesEtLigneCourante(static_cast<int32_t>(FServices.size()), 1, 0);
  FListeServices->ViderSelection();
  for (size_t i = 0; i < FServices.size(); ++i)
    if (LSelection.count(FServices[i].Ident))
      (void)FListeServices->SelectionnerLigne(static_cast<uint32_t>(i + 1));
  // Called explicitly so that the details follow the new data, even if the selection itself has
  // not changed.
  SurSelectionServices(nullptr);
}

// Rank 1 is the first element. A rank outside the list gives an empty text, which covers the title
// row, the creation row and drawing during a refresh.
std::string TFrameConfigAdminWindows::TexteCellule(TypeColonneConfigAdminWindows AGenre, int32_t ARang) const
{
  if (ARang < 1)
    return {};
  const size_t i = static_cast<size_t>(ARang - 1);
  switch (AGenre) {
    case CCAW_PrefixeUrl: return i < FReservations.size() ? FReservations[i].PrefixeUrl : std::string();
    case CCAW_Sddl: return i < FDroitsEnClair.size() ? FDroitsEnClair[i] : std::string();
    case CCAW_Hote: return i < FLiaisons.size() ? FLiaisons[i].StrHote : std::string();
    case CCAW_PortTcp: return i < FLiaisons.size() ? FLiaisons[i].StrPortTcp : std::string();
    case CCAW_Certificat: return i < FLiaisons.size() ? FLiaisons[i].ObjetCertificat : std::string();
    case CCAW_Titre: return i < FServices.size() ? FServices[i].Titre : std::string();
    case CCAW_Version: return i < FServices.size() ? TexteVersion(FServices[i].Version) : std::string();
    case CCAW_Etat: return i < FServices.size() ? LibelleEtatServiceNT(FServices[i].Etat) : std::string();
    case CCAW_ModeDeDemarrage: return i < FServices.size() ? LibelleModeDemarrageServiceNT(FServices[i].ModeDemarrage) : std::string();
  }
  return {};
}

// Gives the highlight colour to a reservation matching the request's filter and clNone to the
// others, which DessinerCellule takes as no background of its own.
TColor TFrameConfigAdminWindows::FondReservation(int32_t ARang) const
{
  if (ARang < 1 || static_cast<size_t>(ARang) > FReservations.size())
    return clNone;
  return ReservationFiltree(FReservations[static_cast<size_t>(ARang - 1)], FParam.FiltreReservations) ? FondFiltreReservation : clNone;
}

std::string TFrameConfigAdminWindows::InfoFantomeReservation(int32_t ARang) const { return TexteCellule(CCAW_PrefixeUrl, ARang); }

std::string TFrameConfigAdminWindows::InfoFantomeLiaison(int32_t ARang) const
{
  if (ARang < 1 || static_cast<size_t>(ARang) > FLiaisons.size())
    return {};
  const TypeLiaisonCertificat& L = FLiaisons[static_cast<size_t>(ARang - 1)];
  // Shows the binding on one line, for example "host:443 ↔ subject".
  return L.StrHote + ":" + L.StrPortTcp + " ↔ " + L.ObjetCertificat;
}

std::string TFrameConfigAdminWindows::ListeReservationsInfoFantome(TObject*, int32_t, int32_t ARow)
{
  // The event gives a grid row, converted here to the rank the texts are looked up by.
  return InfoFantomeReservation(ARow - FListeReservations->FixedRows() + 1);
}

std::string TFrameConfigAdminWindows::ListeLiaisonsInfoFantome(TObject*, int32_t, int32_t ARow)
{
  return InfoFantomeLiaison(ARow - FListeLiaisons->FixedRows() + 1);
}

std::string TFrameConfigAdminWindows::ListeServicesSurAccederHint(TObject*, int32_t, int32_t ALigne, const std::string& ANomColonne,
                                                                  int32_t&)
{
  // The column arrives by name and is matched against NomsColonnes; ALigne is used as a rank
  // without conversion.
  for (TypeColonneConfigAdminWindows G : {CCAW_Titre, CCAW_Version, CCAW_Etat, CCAW_ModeDeDemarrage})
    if (ANomColonne == NomsColonnes[G])
      return TexteCellule(G, ALigne);
  return {};
}

// ---- Reservations --------------------------------------------------------------------------------

void TFrameConfigAdminWindows::SelectionnerReservation(const std::string& APrefixe)
{
  // The former selection goes even when the prefix is not found. The match is exact, so a prefix
  // spelled otherwise in the list selects nothing.
  FListeReservations->ViderSelection();
  for (size_t i = 0; i < FReservations.size(); ++i)
    if (FReservations[i].PrefixeUrl == APrefixe)
      (void)FListeReservations->SelectionnerLigne(static_cast<uint32_t>(i + 1));
}

// Creates a reservation with the default rights. The inner block refreshes the list and rethrows,
// the outer one displays the error, so the list behind the dialog is already up to date.
void TFrameConfigAdminWindows::CreerReservation(const std::string& APrefixe)
{
  try {
    try {
      FAdminConfigHttp->CreerReservation(TypeReservationUrl(APrefixe, CSddlReservationParDefaut));
    } catch (...) {
      Actualiser();
      throw;
    }
    Actualiser();
    SelectionnerReservation(APrefixe);
    (void)AfficherAvertissement(Format(FrameConfigAdminWindows_RS_PrefixeReserve_S.Texte(), {APrefixe}));
  } catch (const std::exception& e) {
    (void)AfficherInformation(e.what(), "");
  }
}

// Changes the rights by deleting the reservation and creating it again with the new descriptor, as
// the two calls below show. It does nothing for a reader, a rank outside the list or a missing
// editor.
void TFrameConfigAdminWindows::EditerDroitsReservation(int32_t ARang)
{
  if (!FEstAdministrateur || ARang < 1 || static_cast<size_t>(ARang) > FReservations.size() || !EditeurDroits)
    return;
  // A copy, because the refresh replaces the list and the former reservation may have to be put
  // back.
  const TypeReservationUrl LAncienne = FReservations[static_cast<size_t>(ARang - 1)];
  // The editor only takes entries made of its two rights, and would keep a "GA" entry aside as
  // text. Written "GXGW", "(A;;GA;;;BU)" shows as two ticked boxes.
  std::string LSddl = Remplacer(LAncienne.Sddl, "GA", "GXGW", false);
  try {
    if (!EditeurDroits(LAncienne.PrefixeUrl, LSddl))
      return;
  } catch (const std::exception& e) {
    // A descriptor the editor cannot read: the reservation stays as it is.
    (void)AfficherInformation(e.what(), "");
    return;
  }
  // Undoes the expansion, so both rights together become "GA" again, and removes the "AR" flag
  // right after "D:": "D:AR(A;;GXGW;;;BU)" becomes "D:(A;;GA;;;BU)".
  LSddl = Remplacer(Remplacer(LSddl, "GXGW", "GA", false), "D:AR", "D:", true);
  try {
    FAdminConfigHttp->SupprimerReservation(LAncienne);
    try {
      FAdminConfigHttp->CreerReservation(TypeReservationUrl(LAncienne.PrefixeUrl, LSddl));
    } catch (...) {
      // The prefix must not stay without reservation: the former rights come back first.
      try {
        // A failure of this restoration is swallowed so that the user reads the first error,
        // rethrown just below, which is the cause.
        FAdminConfigHttp->CreerReservation(LAncienne);
      } catch (...) {}
      throw;
    }
    Actualiser();
  } catch (const std::exception& e) {
    // Refreshed on failure too, since the deletion may have taken effect before the error.
    Actualiser();
    (void)AfficherInformation(e.what(), "");
  }
}

// Deletes the first selected reservation after confirmation.
void TFrameConfigAdminWindows::SupprimerReservationSelectionnee()
{
  if (!FEstAdministrateur || FListeReservations->NombreLignesSelectionnees() == 0)
    return;
  const uint32_t LRang = FListeReservations->LigneSelectionnee(1);
  // A rank beyond the list, such as that of the creation row, has no reservation to delete.
  if (LRang < 1 || LRang > FReservations.size())
    return;
  // A copy, as the success message still needs the prefix after Actualiser has replaced the list.
  const TypeReservationUrl LReservation = FReservations[LRang - 1];
  if (DemanderConfirmation(Format(FrameConfigAdminWindows_RS_ConfirmerSuppressionReservation_S.Texte(), {LReservation.PrefixeUrl}), "") !=
      mrYes)
    return;
  try {
    try {
      FAdminConfigHttp->SupprimerReservation(LReservation);
    } catch (...) {
      // Refreshing before the error is displayed shows the user what is really left.
      Actualiser();
      throw;
    }
    Actualiser();
    (void)AfficherAvertissement(Format(FrameConfigAdminWindows_RS_ReservationSupprimee_S.Texte(), {LReservation.PrefixeUrl}));
  } catch (const std::exception& e) {
    (void)AfficherInformation(e.what(), "");
  }
}

void TFrameConfigAdminWindows::ListeReservationsSurSuppression(TObject*) { SupprimerReservationSelectionnee(); }

// ---- Bindings ------------------------------------------------------------------------------------

void TFrameConfigAdminWindows::SurChangementTypesLiaisons(TObject*)
{
  // The host field follows its box, but a disabled box keeps the field closed even when ticked.
  FEdHote->SetEnabled(FCbHote->GetChecked() && FCbHote->GetEnabled());
  // The number of ticks decides both the caption, singular for exactly one, and whether there is
  // something to create.
  const int LCoches = (FCbHote->GetChecked() ? 1 : 0) + (FCbDefautIpV4->GetChecked() ? 1 : 0) + (FCbDefautIpV6->GetChecked() ? 1 : 0);
  FBtnCreerLiaisons->SetCaption(LCoches == 1 ? FrameConfigAdminWindows_RS_CreerLiaison.Texte()
                                             : FrameConfigAdminWindows_RS_CreerLiaisons.Texte());
  FBtnCreerLiaisons->SetEnabled(FEstAdministrateur && LCoches > 0);
}

// Checks the form's input, has the bindings created and reports how many there are. The count
// decides between silence, the singular and the plural.
void TFrameConfigAdminWindows::BtnCreerLiaisonsClick(TObject*)
{
  try {
    // A text that is not a number raises here, before a certificate is asked for.
    const int32_t LPort = StrToInt(FEdPortTcp->GetText());
    std::string LHote;
    if (FCbHote->GetChecked()) {
      LHote = std::string(Trim(FEdHote->GetText()));
      if (LHote.empty())
        throw Exception(FrameConfigAdminWindows_RS_HoteRequis.Texte());
    }
    int LNombre = 0;
    try {
      CreerLiaisonsAvecCertificat(static_cast<uint16_t>(LPort), LHote, LNombre);
    } catch (...) {
      // Several bindings are created in turn and one may fail after others succeeded, so the list
      // is refreshed before the error is shown.
      Actualiser();
      throw;
    }
    // No binding and no error means that no certificate was chosen; there is nothing to announce.
    if (LNombre == 0)
      return;
    Actualiser();
    (void)AfficherInformation(
      LNombre == 1 ? FrameConfigAdminWindows_RS_LiaisonCreee.Texte() : FrameConfigAdminWindows_RS_LiaisonsCreees.Texte(), "");
  } catch (const std::exception& e) {
    (void)AfficherInformation(e.what(), "");
  }
}

// Asks for one certificate and binds it to the port once per ticked box. ANombre grows with each
// success and stays meaningful when a later creation raises.
void TFrameConfigAdminWindows::CreerLiaisonsAvecCertificat(uint16_t APort, const std::string& AHote, int& ANombre)
{
  IPtr<IDialoguesCertificats> LDialogues = TSingletonDictionnaireExtensions::Get<IDialoguesCertificats>(true);
  IPtr<IMagasinCertificats> LMagasin = OuvrirMagasinCertificats(CMagasinLiaisons, true);
  IPtr<ICertificat> LCertificat = LDialogues ? LDialogues->SelectionnerCertificatDansMagasin(LMagasin, this) : nullptr;
  if (!LCertificat)
    return;
  // The certificate is checked before the first change, so one that is refused by an exception
  // leaves no binding behind.
  VerifierCertificatServeurTLS(LCertificat);
  // As the platform's key descriptor of a binding: a failure there does not stop the binding.
  (void)OuvrirCleAuxServeurs(*LCertificat);
  TypeLiaisonCertificat LLiaison;
  LLiaison.EmpreinteCertificat = LCertificat->Empreinte(HandleAlgoSha1);
  LLiaison.NomMagasin = CMagasinLiaisons;
  LLiaison.AppId = *TGUID::Lire(CAppIdLiaisonsVarne);
  // Completes the shared description for one binding and creates it. The fingerprint, store and
  // application identifier set above are common to them; the address and host are written anew
  // each time.
  const auto LCreer = [&](int AFamille, const std::string& AHoteLiaison) {
    // The address is zeroed at each call, which leaves the "any address" value and removes what
    // the previous family wrote. Only the family and the port, in network byte order, are then
    // filled in.
    LLiaison.MasqueReseau = sockaddr_storage{};
    LLiaison.MasqueReseau.ss_family = static_cast<sa_family_t>(AFamille);
    if (AFamille == AF_INET)
      reinterpret_cast<sockaddr_in&>(LLiaison.MasqueReseau).sin_port = htons(APort);
    else
      reinterpret_cast<sockaddr_in6&>(LLiaison.MasqueReseau).sin6_port = htons(APort);
    LLiaison.Hote = AHoteLiaison;
    FAdminConfigHttp->CreerLiaisonCertificat(LLiaison);
    // Counted after the creation, so a binding that raised is not included.
    ++ANombre;
  };
  if (FCbHote->GetChecked()) {
    try {
      // Tries a local TLS exchange with the host name and the certificate before binding them. A
      // failure is reported as a host the certificate does not identify, and the later bindings
      // are not attempted.
      TesterEchangesTLSLocaux(AHote, LCertificat);
    } catch (const std::exception&) {
      throw Exception(Format(FrameConfigAdminWindows_RS_HoteNonIdentifie_S.Texte(), {AHote}));
    }
    // A binding by name uses the IPv4 family with the host in lower case; the default bindings
    // below have an empty host.
    LCreer(AF_INET, MinusculesInvariantes(AHote));
  }
  if (FCbDefautIpV4->GetChecked())
    LCreer(AF_INET, "");
  if (FCbDefautIpV6->GetChecked())
    LCreer(AF_INET6, "");
}

void TFrameConfigAdminWindows::AfficherCertificatLiaison(int32_t ARang)
{
  if (ARang < 1 || static_cast<size_t>(ARang) > FLiaisons.size())
    return;
  const TypeLiaisonCertificat& L = FLiaisons[static_cast<size_t>(ARang - 1)];
  // A binding without a store name is reported under the default store; the name serves only in
  // the message.
  const std::string LMagasin = L.NomMagasin.empty() ? std::string(CMagasinLiaisons) : L.NomMagasin;
  IPtr<ICertificat> LCertificat = L.Certificat();
  IPtr<IDialoguesCertificats> LDialogues = TSingletonDictionnaireExtensions::Get<IDialoguesCertificats>(true);
  // A binding can outlive its certificate. The fingerprint is shown then, as the only thing left
  // to identify it by.
  if (!LCertificat) {
    (void)AfficherInformation(
      Format(FrameConfigAdminWindows_RS_CertificatIntrouvable_SS.Texte(), {EnHexadecimal(L.EmpreinteCertificat, true), LMagasin}), "");
    return;
  }
  if (LDialogues)
    LDialogues->AfficherCertificat(LCertificat, this);
}

// Deletes the first selected binding after confirmation and refreshes the list whether or not the
// deletion succeeds.
void TFrameConfigAdminWindows::SupprimerLiaisonSelectionnee()
{
  if (!FEstAdministrateur || FListeLiaisons->NombreLignesSelectionnees() == 0)
    return;
  const uint32_t LRang = FListeLiaisons->LigneSelectionnee(1);
  if (LRang < 1 || LRang > FLiaisons.size())
    return;
  // A copy, because the list is replaced before the success message names the certificate's
  // subject.
  const TypeLiaisonCertificat LLiaison = FLiaisons[LRang - 1];
  if (DemanderConfirmation(Format(FrameConfigAdminWindows_RS_ConfirmerSuppressionLiaison_S.Texte(), {LLiaison.ObjetCertificat}), "") !=
      mrYes)
    return;
  try {
    try {
      FAdminConfigHttp->SupprimerLiaisonCertificat(LLiaison);
    } catch (...) {
      Actualiser();
      throw;
    }
    Actualiser();
    (void)AfficherInformation(Format(FrameConfigAdminWindows_RS_LiaisonSupprimee_S.Texte(), {LLiaison.ObjetCertificat}), "");
  } catch (const std::exception& e) {
    (void)AfficherInformation(e.what(), "");
  }
}

void TFrameConfigAdminWindows::ListeLiaisonsSurSuppression(TObject*) { SupprimerLiaisonSelectionnee(); }

void TFrameConfigAdminWindows::BtnAssistantImportCertificatsClick(TObject*)
{
  if (IPtr<IDialoguesCertificats> LDialogues = TSingletonDictionnaireExtensions::Get<IDialoguesCertificats>(true))
    LDialogues->AssistantImportCertificat(this, FrameConfigAdminWindows_RS_TitreImport.Texte(),
                                          OuvrirMagasinCertificats(CMagasinLiaisons, true), true);
}

// ---- Services ------------------------------------------------------------------------------------

std::vector<const TypeInfosServiceNT*> TFrameConfigAdminWindows::ServicesSelectionnes() const
{
  std::vector<const TypeInfosServiceNT*> LServices;
  // Lets the method be called before the services tab has been built.
  if (!FListeServices)
    return LServices;
  std::vector<uint32_t> LRangs;
  for (int32_t i = 1; i <= FListeServices->NombreLignesSelectionnees(); ++i)
    LRangs.push_back(FListeServices->LigneSelectionnee(i));
  // List order, whatever order the user picked them in.
  std::sort(LRangs.begin(), LRangs.end());
  // Ranks outside the current list are skipped, so a selection that is older than the data cannot
  // lead past the end.
  for (uint32_t r : LRangs)
    if (r >= 1 && r <= FServices.size())
      LServices.push_back(&FServices[r - 1]);
  return LServices;
}

// Shows the details of a single service. With several the field shows their number, with none it
// is empty, and the description is cleared in both cases.
void TFrameConfigAdminWindows::SurSelectionServices(TObject*)
{
  const std::vector<const TypeInfosServiceNT*> LSelection = ServicesSelectionnes();
  if (LSelection.size() == 1) {
    FEditExecutable->SetText(LSelection.front()->Executable);
    FEditExecutable->SetEnabled(FEstAdministrateur);
    FLabelContenuDescription->SetCaption(LSelection.front()->Description);
    return;
  }
  FEditExecutable->SetEnabled(false);
  FEditExecutable->SetText(
    LSelection.empty() ? std::string()
                       : Format(FrameConfigAdminWindows_RS_ServicesSelectionnes_D.Texte(), {static_cast<int32_t>(LSelection.size())}));
  FLabelContenuDescription->SetCaption("");
}

// Tells whether the action has a service to work on and chooses its caption. Only the services
// concerned are counted: with three selected and one of them stopped, launching is offered in the
// singular.
bool TFrameConfigAdminWindows::ActionServicesDisponible(TypeActionListeServices AAction, std::string& ACaption) const
{
  size_t LNombre = 0;
  for (const TypeInfosServiceNT* S : ServicesSelectionnes())
    if (ServiceCompte(AAction, S->Etat))
      ++LNombre;
  const TypeDescriptionActionServices& D = DescriptionAction(AAction);
  ACaption = (LNombre > 1 ? D.CaptionPlusieurs : D.CaptionUn)->Texte();
  return LNombre > 0;
}

// Applies the action to the selected services whose state allows it, after one question for them
// together.
void TFrameConfigAdminWindows::ExecuterActionServices(TypeActionListeServices AAction)
{
  // Copies, not pointers: ChangerEtatService refreshes the list after each service, which would
  // leave pointers into the former vector dangling.
  std::vector<TypeInfosServiceNT> LServices;
  for (const TypeInfosServiceNT* S : ServicesSelectionnes())
    if (ServiceCompte(AAction, S->Etat))
      LServices.push_back(*S);
  if (LServices.empty())
    return;
  const TypeDescriptionActionServices& D = DescriptionAction(AAction);
  const std::string LQuestion =
    LServices.size() == 1 ? Format(D.QuestionUn->Texte(), {LServices.front().Titre}) : D.QuestionPlusieurs->Texte();
  if (DemanderConfirmation(LQuestion, "") != mrYes)
    return;
  // The first failure ends the series, so the user does not meet one warning after another; the
  // services already treated stay as they are.
  for (const TypeInfosServiceNT& S : LServices)
    if (!ChangerEtatService(S.Ident, S.Titre, D.EtatDemande))
      break;
}

// Asks for a state, refreshes the screen and warns on failure. It does not raise for a standard
// exception but reports it as a failure, so ExecuterActionServices only has to test the result.
bool TFrameConfigAdminWindows::ChangerEtatService(const std::string& AIdent, const std::string& ATitre, uint32_t AEtatDemande)
{
  uint32_t LEtat = 0;
  int32_t LCode = 0;
  bool LSucces = false;
  std::string LMessage;
  try {
    LSucces = TServiceControlManager::ChangerEtatServiceNT(AIdent, AEtatDemande, FAttente, LEtat, LCode);
    if (!LSucces) {
      // The order of the tests below matters. A service still in transition is reported as slow
      // first. Then RaisonArretServiceNTDeCode fills LRaison from the code, and the following
      // branches read that same value. A reason that is not one of those tested ends in the
      // general message.
      TypeRaisonArretServiceNT LRaison = RA_NonSpecifiee;
      const bool LDemarrage = AEtatDemande == CEtatServiceDemarre;
      if (EstEtatEnAttente(LEtat))
        LMessage =
          Format(FrameConfigAdminWindows_RS_OperationTarde_S.Texte(), {ATitre}) + "\n" + FrameConfigAdminWindows_RS_MessageBloquant.Texte();
      else if (LDemarrage && RaisonArretServiceNTDeCode(LCode, LRaison) && LRaison == RA_MiseAJour)
        LMessage =
          Format(FrameConfigAdminWindows_RS_MiseAJour_S.Texte(), {ATitre}) + "\n\n" + FrameConfigAdminWindows_RS_VeuillezPatienter.Texte();
      else if (LDemarrage && LRaison == RA_TropInstancesLancees)
        LMessage = FrameConfigAdminWindows_RS_TropInstances.Texte();
      else if (LDemarrage && LRaison == RA_ServeurMemeContexteExecution)
        LMessage = FrameConfigAdminWindows_RS_MemeLigneDeCommande.Texte();
      else
        LMessage = Format(FrameConfigAdminWindows_RS_OperationImpossible_S.Texte(), {ATitre});
    }
  } catch (const std::exception& e) {
    LSucces = false;
    LMessage = Format(FrameConfigAdminWindows_RS_OperationImpossible_S.Texte(), {ATitre}) + "\n" + e.what();
  }
  // The list is refreshed before the warning, so the state shown behind the dialog is the current
  // one.
  Actualiser();
  if (!LSucces)
    (void)AfficherAvertissement(LMessage);
  return LSucces;
}

void TFrameConfigAdminWindows::ConstruireMenuServices()
{
  // The menu is created once and merely attached again on a later call. Its content is left empty
  // here, as MenuServicesAvantAffichage fills it.
  if (!FMenuServices) {
    FMenuServices = Creer<TVnPopupMenu>(this);
    FMenuServices->OnInitBeforePopup = TNotifyEvent(this, &TFrameConfigAdminWindows::MenuServicesAvantAffichage);
  }
  FListeServices->SetPopupListe(FMenuServices);
}

// Rebuilds the menu at each opening, because captions and availability depend on the selection and
// on the states of the services at that moment.
void TFrameConfigAdminWindows::MenuServicesAvantAffichage(TObject*)
{
  FMenuServices->Items()->Clear();
  const std::pair<TypeActionListeServices, void (TFrameConfigAdminWindows::*)(TObject*)> LActions[] = {
    {ALS_Lancer, nullptr}, {ALS_Arreter, nullptr}, {ALS_Supprimer, nullptr}};
  for (const auto& [LAction, LInutile] : LActions) {
    (void)LInutile;
    std::string LCaption;
    const bool LActif = ActionServicesDisponible(LAction, LCaption);
    TNotifyEvent LClic;
    switch (LAction) {
      case ALS_Lancer: LClic = TNotifyEvent(this, &TFrameConfigAdminWindows::ActionLancerServiceExecute); break;
      case ALS_Arreter: LClic = TNotifyEvent(this, &TFrameConfigAdminWindows::ActionArreterServiceExecute); break;
      case ALS_Supprimer: LClic = TNotifyEvent(this, &TFrameConfigAdminWindows::ActionSupprimerServiceExecute); break;
    }
    // An action with no service concerned stays in the menu but disabled.
    FMenuServices->AjouterElement(LCaption, LClic)->SetEnabled(LActif);
  }
}

void TFrameConfigAdminWindows::ActionLancerServiceExecute(TObject*) { ExecuterActionServices(ALS_Lancer); }
void TFrameConfigAdminWindows::ActionArreterServiceExecute(TObject*) { ExecuterActionServices(ALS_Arreter); }
void TFrameConfigAdminWindows::ActionSupprimerServiceExecute(TObject*) { ExecuterActionServices(ALS_Supprimer); }

// Reloads the services alone; the reservations and bindings keep their present content.
void TFrameConfigAdminWindows::BtnActualiserClick(TObject*) { ActualiserServices(); }

// The close request is posted, so this click handler has returned before the form, and the button
// with it, can be closed.
void TFrameConfigAdminWindows::BtnFermerClick(TObject*)
{
  if (TCustomForm* LFiche = ParentForm())
    PostMessage(LFiche->Handle(), WM_CLOSE, 0, 0);
}

// ---- Close check ---------------------------------------------------------------------------------

void TFrameConfigAdminWindows::VerifierFermeture(TObject*, bool& ACanClose)
{
  if (!FEstAdministrateur || FParam.UrlAReserver.empty())
    return;
  TypeReservationUrl LReservation(FParam.UrlAReserver, "");
  // A prefix that is not reserved, or not HTTPS, needs no certificate, so the window closes
  // without a question.
  if (!FAdminConfigHttp->ChercherReservationParPrefixe(LReservation) || !LReservation.PrefixeUrlDecompose.Https)
    return;
  const uint16_t LPort = LReservation.PrefixeUrlDecompose.PortTcp;
  try {
    // Reports a problem by raising; the exception's text becomes the first part of the question.
    FAdminConfigHttp->VerifierLiaisonsCertificatsAveclePort(LPort);
  } catch (const std::exception& e) {
    if (DemanderConfirmation(std::string(e.what()) + "\n" + FrameConfigAdminWindows_RS_FermerMalgreTout.Texte(), "") == mrNo) {
      ACanClose = false;
      // When the user chooses to stay, the binding form is made ready with the port in question
      // and its tab is brought to the front.
      FEdPortTcp->SetValeur(LPort);
      FOnglets->SetActivePage(FOngletLiaisons);
    }
  }
}
