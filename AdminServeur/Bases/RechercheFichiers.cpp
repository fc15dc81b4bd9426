/*
 * Searches a folder tree for files with given extensions and lets the user open or delete one of
 * them. The walk runs on the main thread; found files go both into an indexed result table and
 * into the visible list, with FNumerosLignes linking rows to articles. The walk regularly calls
 * back so that messages are handled, which is how stopping, selecting a row or closing reach it,
 * through FArret. Folder history, filter and window bounds are read when the dialog is built and
 * written back, if changed, before a search and on closing.
 */
#include "AdminServeur/Bases/RechercheFichiers.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Selections/FrameExplorateurADistance.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Parametres/ListePersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace fs = std::filesystem;

namespace
{
constexpr char CSeparateur = '/';
// The extensions whose ".zip" is a backup's or an archive's.
constexpr const char* CArchZip = ".arch.zip";
constexpr const char* CSauvZip = ".sauv.zip";
// A long folder lets the main loop run every so many entries too.
constexpr int32_t CEntreesParEtape = 256;

bool Contient(const std::string& AMinuscules, const std::string& ACherche)
{
  return AMinuscules.find(MinusculesInvariantes(ACherche)) != std::string::npos;
}

// Expects both texts in lower case. The size test comes first because the subtraction is unsigned
// and would wrap on a name shorter than the ending.
bool FinitPar(const std::string& AMinuscules, const char* AFin)
{
  const size_t n = std::strlen(AFin);
  return AMinuscules.size() >= n && AMinuscules.compare(AMinuscules.size() - n, n, AFin) == 0;
}

// The extension from the last dot, empty when there is none.
std::string ExtensionDe(const std::string& ANom)
{
  // Searched from the end: "a.sauv.zip" gives ".zip", not ".sauv.zip", which is why the filter
  // rule and the glyphs treat the double extensions apart.
  const size_t LPoint = ANom.rfind('.');
  return LPoint == std::string::npos ? std::string() : ANom.substr(LPoint);
}

// Adapts comparers that give their order through a reference. The returned status is dropped; r
// starts at 0, so a comparer that sets nothing leaves the two texts equal.
int32_t Comparaison(bool (*AComparer)(std::string_view, std::string_view, int32_t&), std::string_view A, std::string_view B)
{
  int32_t r = 0;
  (void)AComparer(A, B, r);
  return r;
}

// Product files drawn by what they are, the others by the explorer's kinds.
TypeCodeChar GlypheFichier(const std::string& ANom)
{
  // Double extensions are tested on the whole name, before ExtensionDe cuts them down to ".zip". A
  // plain ".zip" passes none of these tests and takes the explorer's glyph.
  const std::string n = MinusculesInvariantes(ANom);
  if (FinitPar(n, ".bvn"))
    return C_icon_administrateur_base;
  if (FinitPar(n, CArchZip) || FinitPar(n, ".archs") || FinitPar(n, ".arch"))
    return C_icon_casier;
  if (FinitPar(n, CSauvZip) || FinitPar(n, ".sauvs") || FinitPar(n, ".sauv") || FinitPar(n, ".bak"))
    return C_icon_archive;
  return GlypheExtension(ExtensionDe(n));
}

TColor CouleurGlyphe(TypeCodeChar AGlyphe)
{
  // TColor holds blue in the high byte and red in the low one: 0x00A05828 is red 0x28, green 0x58,
  // blue 0xA0.
  switch (AGlyphe) {
    case C_icon_administrateur_base: return static_cast<TColor>(0x00A05828);  // blue
    case C_icon_casier:
    case C_icon_archive: return static_cast<TColor>(0x00387830);  // green
    default: return static_cast<TColor>(0x00706050);  // slate
  }
}

TDateTime DateModification(const struct stat& AInfo)
{
  // Seconds since 1970 to the UTC milliseconds since 1601, then local time.
  constexpr int64_t CEcartUnixMs = 11644473600000LL;
  // Both parts are brought to milliseconds before the offset is added: 2 s and 500000000 ns give
  // 2000 + 500 = 2500 ms after 1970. The cast comes first so that the multiplication is done on 64
  // bits.
  const int64_t LMs = static_cast<int64_t>(AInfo.st_mtim.tv_sec) * 1000 + AInfo.st_mtim.tv_nsec / 1000000 + CEcartUnixMs;
  return UtcMsEnDateTime(LMs, false);
}
}  // namespace

// ---- results -------------------------------------------------------------------------------

TXiLigne::TXiLigne()
{
  using TCmp = TXi<TypeLigne>::TComparaisonTypee;
  // One index per column, stored at the position of its enumeration value, so NumerosDansOrdre
  // picks an order from the column alone. Names and folders compare without case.
  FOrdres[crfNom] = CreerIndex(
    TCmp([](const TypeLigne& A, const TypeLigne& B, int32_t) { return Comparaison(&ComparerTexteSansCasse, A.Nom, B.Nom); }), false);
  FOrdres[crfDossier] = CreerIndex(
    TCmp([](const TypeLigne& A, const TypeLigne& B, int32_t) { return Comparaison(&ComparerTexteSansCasse, A.Dossier, B.Dossier); }),
    false);
  FOrdres[crfTaille] = CreerIndex(TCmp([](const TypeLigne& A, const TypeLigne& B, int32_t) {
                                    int32_t r = 0;
                                    (void)ComparerInt64(A.Taille, B.Taille, r);
                                    return r;
                                  }),
                                  false);
  FOrdres[crfModifie] = CreerIndex(TCmp([](const TypeLigne& A, const TypeLigne& B, int32_t) {
                                     int32_t r = 0;
                                     (void)ComparerDouble(A.DateModif, B.DateModif, r);
                                     return r;
                                   }),
                                   false);
}

std::vector<uint32_t> TXiLigne::NumerosDansOrdre(TypeColonneRechercheFichiers AColonne)
{
  TTableauCardinaux LNumeros = FOrdres[AColonne]->ListeNumeros();
  return {LNumeros.begin(), LNumeros.end()};
}

// ---- rules ---------------------------------------------------------------------------------

bool FichierCorrespondAuFiltre(const std::string& ANom, const std::string& AFiltre)
{
  // Both sides are lowered and the filter gets a closing ";", so a pattern is looked up with its
  // terminator: "*.arch;" is not found in "*.archs;". A name without a dot matches nothing.
  const std::string LNom = MinusculesInvariantes(ANom);
  const std::string LFiltre = MinusculesInvariantes(AFiltre) + ";";
  const std::string LExtension = ExtensionDe(LNom);
  if (LExtension.empty())
    return false;
  // Double extensions are tried first. With the filter "*.bvn;*.sauv.zip", "x.sauv.zip" is
  // accepted here, while "x.zip" reaches the last test, looks for "*.zip;" and is refused. A
  // filter holding "*.zip" accepts both.
  if (LExtension == ".zip") {
    if (FinitPar(LNom, CArchZip) && Contient(LFiltre, std::string("*") + CArchZip + ";"))
      return true;
    if (FinitPar(LNom, CSauvZip) && Contient(LFiltre, std::string("*") + CSauvZip + ";"))
      return true;
  }
  return Contient(LFiltre, "*" + LExtension + ";");
}

// Builds the entries of the filter box: one pattern per extension, then their combination when
// there are several. {".bvn", ".arch.zip"} gives "*.bvn", "*.arch.zip" and "*.bvn;*.arch.zip".
// ASelection ends on the remembered filter, else on the first entry, and stays -1 when there is no
// extension.
std::vector<std::string> RemplirExtensions(const std::vector<std::string>& AExtensions, const std::string& AFiltreMemorise, int& ASelection)
{
  std::vector<std::string> LEntrees;
  std::string LCombine;
  ASelection = -1;
  for (const std::string& E : AExtensions) {
    LEntrees.push_back("*" + E);
    // Leaves out of the combination what an earlier pattern covers: after ".zip", ".arch.zip"
    // looks for "*.zip;", finds it and is skipped. In the other order both go in, since
    // "*.arch.zip;" does not contain "*.zip;".
    if (!Contient(MinusculesInvariantes(LCombine + ";"), "*" + ExtensionDe(E) + ";"))
      LCombine += ";*" + E;
    if ("*" + E == AFiltreMemorise)
      ASelection = static_cast<int>(LEntrees.size()) - 1;
  }
  if (AExtensions.size() > 1) {
    // The combination starts with a ";", dropped here. The entry is appended before the comparison
    // because ASelection is computed from the size.
    LEntrees.push_back(LCombine.substr(1));
    if (LEntrees.back() == AFiltreMemorise)
      ASelection = static_cast<int>(LEntrees.size()) - 1;
  }
  if (ASelection < 0 && !LEntrees.empty())
    ASelection = 0;
  return LEntrees;
}

// Moves a stored window back onto the desktop, then shrinks it if it is still too large. On a 1920
// by 1080 desktop starting at 0, a window 600 wide stored at left 1800 goes to min(1800, 1320) =
// 1320; one 2500 wide goes to 0 and is cut to 1920.
TRect PlacerDansBureau(const TRect& AStocke, const TRect& ABureau)
{
  const int LLargeur = AStocke.Width(), LHauteur = AStocke.Height();
  const int LLeft = std::max(ABureau.Left, std::min(AStocke.Left, ABureau.Width() - LLargeur));
  const int LTop = std::max(ABureau.Top, std::min(AStocke.Top, ABureau.Height() - LHauteur));
  return Bounds(LLeft, LTop, std::min(LLargeur, ABureau.Width() - LLeft), std::min(LHauteur, ABureau.Height() - LTop));
}

// ---- walk ----------------------------------------------------------------------------------

TParcoursDossiers::TParcoursDossiers(std::string AFiltre, TFichierTrouve AFichierTrouve, TEtape AEtape)
    : FFiltre(std::move(AFiltre)), FFichierTrouve(std::move(AFichierTrouve)), FEtape(std::move(AEtape))
{}

// An excluded folder is passed over with its whole subtree. The case does not matter:
// "$Recycle.Bin" is lowered before the test. The starting folder of a search is not put to this
// test.
bool TParcoursDossiers::DossierExclu(const std::string& ANom)
{
  return ANom.empty() || ANom[0] == '.' || MinusculesInvariantes(ANom).starts_with("$recycle");
}

// ADossier must end with the separator, because names are appended to it as they are and the
// callback receives the same text. Since links are not entered, a link to a parent folder cannot
// make the recursion loop. A folder is counted before it is opened, so an unreadable one counts
// too.
void TParcoursDossiers::ParcourirDossier(const std::string& ADossier)
{
  ++FNbDossiers;
  std::error_code e;
  // Errors come back in e instead of being thrown. One on opening means the loop does not start;
  // one on advancing ends this folder, and the walk goes on in its parent. FArret is tested at
  // every level, so a stop unwinds the whole recursion.
  fs::directory_iterator it(ADossier, fs::directory_options::skip_permission_denied, e);
  int32_t LEntrees = 0;
  for (; !e && it != fs::directory_iterator() && !FArret; it.increment(e)) {
    const fs::directory_entry& LEntree = *it;
    std::error_code e2;
    // The entry's own type: a link is neither entered nor taken as a file.
    const fs::file_status LStatut = LEntree.symlink_status(e2);
    if (e2)
      continue;
    const std::string LNom = LEntree.path().filename().string();
    if (fs::is_directory(LStatut)) {
      if (!DossierExclu(LNom)) {
        ParcourirDossier(ADossier + LNom + CSeparateur);
        if (FEtape)
          FEtape();
      }
    } else if (fs::is_regular_file(LStatut) && FichierCorrespondAuFiltre(LNom, FFiltre)) {
      FFichierTrouve(ADossier, LNom);
    }
    if (++LEntrees % CEntreesParEtape == 0 && FEtape)
      FEtape();
  }
}

// ---- settings ------------------------------------------------------------------------------

TypeParametresRechercheFichiers LireSectionRechercheFichiers(const xmlNode* ASection,
                                                             const std::function<bool(const std::string&)>& AExiste)
{
  // A null section gives the defaults; values missing from a section read as empty texts and
  // zeros. AExiste decides which folders are kept, so the function does not touch the disk itself.
  TypeParametresRechercheFichiers P;
  if (!ASection)
    return P;
  const std::string LHisto = TXMLUtils::ValeurTexte(ASection, "HistoRepertoires", "");
  // Strict delimiter: only ";" cuts, blanks stay; empty pieces are no folders.
  size_t LDebut = 0;
  // When no ";" is left, LFin is brought down to the size, so the last piece is cut like the
  // others and LDebut then passes the end. "/a;;/b" gives [0, 2) and [4, 6); the empty piece at 3
  // is dropped.
  while (LDebut <= LHisto.size()) {
    const size_t LFin = std::min(LHisto.find(';', LDebut), LHisto.size());
    if (LFin > LDebut)
      P.HistoRepertoires.push_back(LHisto.substr(LDebut, LFin - LDebut));
    LDebut = LFin + 1;
  }
  // Goes backwards so that erasing does not shift the indexes still to be tested. The test
  // precedes the decrement, which lets an unsigned index reach 0 and stop.
  for (size_t i = P.HistoRepertoires.size(); i-- > 0;)
    if (!AExiste(P.HistoRepertoires[i]))
      P.HistoRepertoires.erase(P.HistoRepertoires.begin() + static_cast<std::ptrdiff_t>(i));
  P.Extensions = TXMLUtils::ValeurTexte(ASection, "extensions", "");
  if (const xmlNode* LDimensions = TXMLUtils::SelectionnerNoeud(ASection, "dimensions")) {
    P.Top = TXMLUtils::ValeurAttributInt(LDimensions, "top", 0);
    P.Left = TXMLUtils::ValeurAttributInt(LDimensions, "left", 0);
    P.Height = TXMLUtils::ValeurAttributInt(LDimensions, "height", 0);
    P.Width = TXMLUtils::ValeurAttributInt(LDimensions, "width", 0);
  }
  return P;
}

void EcrireSectionRechercheFichiers(xmlNode* ASection, const TypeParametresRechercheFichiers& AParametres)
{
  std::string LHisto;
  for (const std::string& D : AParametres.HistoRepertoires)
    LHisto += (LHisto.empty() ? "" : ";") + D;
  TXMLUtils::AjouterNoeudTexte(ASection, "HistoRepertoires", LHisto);
  TXMLUtils::AjouterNoeudTexte(ASection, "extensions", AParametres.Extensions);
  xmlNode* LDimensions = TXMLUtils::AjouterNoeudFils(ASection, "dimensions");
  const std::pair<const char*, int32_t> LValeurs[] = {
    {"top", AParametres.Top}, {"left", AParametres.Left}, {"height", AParametres.Height}, {"width", AParametres.Width}};
  // Zero and negative values are left out and read back as 0. For the top edge, 0 means that no
  // place is stored, and InitialiserDimensions then centres the window.
  for (const auto& [LNom, LValeur] : LValeurs)
    if (LValeur > 0)
      TXMLUtils::AffecterAttribut(LDimensions, LNom, std::to_string(LValeur));
}

TStockageParametresRechercherBases::TStockageParametresRechercherBases(const IPtr<IPersistanceParametresApplicatif>& APersistance)
    : FPersistance(APersistance)
{
  Charger();
}

TStockageParametresRechercherBases::~TStockageParametresRechercherBases() = default;

// Defaults are set and the flag cleared first, so a missing settings service or section leaves a
// usable, unmodified state. Dropping folders that no longer exist does not raise the flag: the
// file keeps them until another change is saved.
void TStockageParametresRechercherBases::Charger()
{
  FParametres = {};
  FModification = false;
  if (!FPersistance)
    return;
  TPtrDocumentXml LDocument = FPersistance->GetDocument();
  xmlNode* LSection = nullptr;
  bool LPartage = false;
  int32_t LVersion = 0;
  // A section of the shared document belongs to the other applications.
  if (FPersistance->AtteindreNoeud(CSectionRechercheFichiers, LSection, LPartage, LVersion) && LSection && !LPartage) {
    FParametres = LireSectionRechercheFichiers(LSection, [](const std::string& D) {
      std::error_code e;
      return fs::is_directory(D, e);
    });
  }
}

// The flag falls after the writing, so an exception on the way leaves the changes marked as
// unsaved.
void TStockageParametresRechercherBases::Sauver()
{
  if (FPersistance) {
    TPtrDocumentXml LDocument = FPersistance->GetDocument();
    EcrireSectionRechercheFichiers(FPersistance->AjouterNoeud(CSectionRechercheFichiers, 1, true), FParametres);
    // A file changed outside meanwhile is the settings file's business (its handler is told).
    (void)FPersistance->EcrireFichier();
  }
  FModification = false;
}

void TStockageParametresRechercherBases::SauverSiNecessaire()
{
  if (FModification)
    Sauver();
}

// Keeps the latest folder first, without duplicates, and answers true when the list changed. From
// [/a, /b, /c], adding /B gives [/B, /a, /c]: case is ignored and the new spelling replaces the
// old. With ASansSelectionner a folder already present keeps its place, but an absent one still
// goes in front.
bool TStockageParametresRechercherBases::AjouterRepertoire(const std::string& ARepertoire, bool ASansSelectionner)
{
  std::vector<std::string>& H = FParametres.HistoRepertoires;
  const std::string LCle = MinusculesInvariantes(ARepertoire);
  const auto LMeme = [&LCle](const std::string& D) { return MinusculesInvariantes(D) == LCle; };
  const auto LTrouve = std::find_if(H.begin(), H.end(), LMeme);
  // On an empty list begin and end are equal, so emptiness is tested too; otherwise the first
  // folder added would be taken for one already in front.
  if (LTrouve == H.begin() && !H.empty())
    return false;
  if (LTrouve != H.end()) {
    if (ASansSelectionner)
      return false;
    H.erase(LTrouve);
  }
  H.insert(H.begin(), ARepertoire);
  while (static_cast<int32_t>(H.size()) > CMaxHistoRepertoires)
    H.pop_back();
  FModification = true;
  return true;
}

void TStockageParametresRechercherBases::SetExtensions(const std::string& AExtensions)
{
  // An unchanged filter must not raise the flag, or the settings would be written for nothing.
  if (AExtensions == FParametres.Extensions)
    return;
  FParametres.Extensions = AExtensions;
  FModification = true;
}

void TStockageParametresRechercherBases::InitialiserDimensions(TCustomForm* AFenetre)
{
  const TypeParametresRechercheFichiers& P = FParametres;
  // A top of 0 stands for no stored place. Stored bounds need poDesigned, since a centred position
  // would override them when the window is shown.
  if (P.Top != 0) {
    AFenetre->SetPosition(poDesigned);
    AFenetre->SetBoundsRect(PlacerDansBureau(Bounds(P.Left, P.Top, P.Width, P.Height), Screen->DesktopRect()));
  } else {
    AFenetre->SetPosition(poMainFormCenter);
  }
}

// Raises the flag without comparing, so FormDestroy, which calls this just before saving, writes
// the settings even if nothing moved.
void TStockageParametresRechercherBases::MemoriserDimensions(TCustomForm* AFenetre)
{
  FParametres.Top = AFenetre->GetTop();
  FParametres.Left = AFenetre->GetLeft();
  FParametres.Height = AFenetre->GetHeight();
  FParametres.Width = AFenetre->GetWidth();
  FModification = true;
}

// ---- dialog --------------------------------------------------------------------------------

namespace
{
// Pixels at 100 %, scaled where they are used, except TailleImage, which stays at 16 for the image
// list.
constexpr int LargeurClient = 596, HauteurClient = 424;
constexpr int HauteurHaut = 92, LargeurPanel2 = 120, HauteurResultats = 24, HauteurBande = 40;
constexpr int Marge = 8, LargeurBouton = 96, LargeurBoutonOuvrir = 200, HauteurBouton = 25;
constexpr int LargeurModifie = 115, LargeurTaille = 70;
constexpr int TailleImage = 16;

IPtr<IPersistanceParametresApplicatif> ParametresApplication()
{
  IPtr<IListePersistanceParametresApplicatif> LListe = TSingletonDictionnaireExtensions::Get<IListePersistanceParametresApplicatif>(true);
  if (!LListe)
    return {};
  return LListe->Get(NDS_Application);
}

// The drive of the current folder: the root of the console's machine.
std::string LecteurCourant()
{
  // For a current folder such as "/home/x", root_path gives "/"; if the current folder cannot be
  // read, the separator is returned instead.
  std::error_code e;
  const fs::path LCourant = fs::current_path(e);
  return e ? std::string(1, CSeparateur) : LCourant.root_path().string();
}

// A text made of blanks becomes empty. Once a first non-blank is found, find_last_not_of finds one
// too, so the length cannot wrap.
std::string Rogner(const std::string& ATexte)
{
  const size_t d = ATexte.find_first_not_of(" \t");
  if (d == std::string::npos)
    return {};
  return ATexte.substr(d, ATexte.find_last_not_of(" \t") - d + 1);
}

std::string AvecSeparateur(const std::string& ADossier)
{
  return !ADossier.empty() && ADossier.back() == CSeparateur ? ADossier : ADossier + CSeparateur;
}
}  // namespace

TRechercheFichiers::TRechercheFichiers(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

// Covers a dialog destroyed without an earlier FormDestroy; the guard in that method makes a
// second run do nothing.
TRechercheFichiers::~TRechercheFichiers() { FormDestroy(); }

void TRechercheFichiers::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("RechercheFichiers");
  SetBorderStyle(bsSizeable);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  SetConstraints({D(100), D(100), 0, 0});
  SetCaption(RechercheFichiers_RS_Titre.Texte());
  EtapeParcours = [] { Application->ProcessMessages(); };

  TVnSkinPanel* LHaut = CreerPanneauNu(this, this, "PanelHaut", alTop);
  LHaut->SetHeight(D(HauteurHaut));
  FPanel2 = CreerPanneauNu(this, LHaut, "Panel2", alRight);
  FPanel2->SetWidth(D(LargeurPanel2));
  FBtnRechercher = Creer<TVnButton>(this);
  FBtnRechercher->SetName("BtnRechercher");
  FBtnRechercher->SetCaption(RechercheFichiers_RS_BoutonRechercher.Texte());
  FBtnRechercher->SetParent(FPanel2);
  FBtnRechercher->SetDefault(true);
  FBtnRechercher->OnClick = TNotifyEvent(this, &TRechercheFichiers::BtnRechercherClick);
  FBtnArreter = Creer<TVnButton>(this);
  FBtnArreter->SetName("BtnArreter");
  FBtnArreter->SetCaption(RechercheFichiers_RS_Arreter.Texte());
  FBtnArreter->SetParent(FPanel2);
  FBtnArreter->OnClick = TNotifyEvent(this, &TRechercheFichiers::BtnArreterClick);

  FGBFichierExtension = Creer<TVnGroupBox>(this);
  FGBFichierExtension->SetName("GBFichierExtension");
  FGBFichierExtension->SetCaption(RechercheFichiers_RS_Rechercher.Texte());
  FGBFichierExtension->SetAlignWithMargins(true);
  FGBFichierExtension->Margins().Definir(D(Marge), D(Marge) / 2, 0, 0);
  FGBFichierExtension->SetAlign(alClient);
  FGBFichierExtension->SetParent(LHaut);
  const auto LLabel = [this](const char* ANom, const std::string& ACaption) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetCaption(ACaption);
    l->SetAutoSize(true);
    l->SetParent(FGBFichierExtension);
    return l;
  };
  FLabelNom = LLabel("LabelNom", RechercheFichiers_RS_Nom.Texte());
  FLabelDans = LLabel("LabelDans", RechercheFichiers_RS_Dans.Texte());
  const auto LCombo = [this](const char* ANom, void (TRechercheFichiers::*AChange)(TObject*)) {
    auto* c = Creer<TVnComboBox>(this);
    c->SetName(ANom);
    c->SetStyle(csDropDown);
    c->SetParent(FGBFichierExtension);
    c->OnChange = TNotifyEvent(this, AChange);
    return c;
  };
  FComboRech = LCombo("ComboRech", &TRechercheFichiers::ComboRechChange);
  FComboPath = LCombo("ComboPath", &TRechercheFichiers::ComboPathChange);
  FBtnModifier = Creer<TVnButton>(this);
  FBtnModifier->SetName("BtnModifier");
  FBtnModifier->SetCaption("...");
  FBtnModifier->SetParent(FGBFichierExtension);
  FBtnModifier->OnClick = TNotifyEvent(this, &TRechercheFichiers::BtnModifierClick);

  TVnSkinPanel* LResultats = CreerPanneauNu(this, this, "PanelResultats", alTop);
  LResultats->SetHeight(D(HauteurResultats));
  FLabelResultat = Creer<TVnLabel>(this);
  FLabelResultat->SetName("LabelResultat");
  FLabelResultat->SetCaption(RechercheFichiers_RS_Resultats.Texte());
  FLabelResultat->SetBounds(D(Marge), D(5), D(70), D(16));
  FLabelResultat->SetParent(LResultats);
  FPanelTrouve = Creer<TVnLabel>(this);
  FPanelTrouve->SetName("PanelTrouve");
  FPanelTrouve->SetBounds(D(Marge) + D(76), D(5), D(480), D(16));
  FPanelTrouve->SetAnchors({akLeft, akTop, akRight});
  FPanelTrouve->SetParent(LResultats);

  (void)OrdonnerControlesAlignes({LHaut, LResultats});

  FPanelBoutons = CreerPanneauBoutons(this, this, D(HauteurBande), D(Marge));
  FBtnAnnuler = AjouterBoutonDialogue(this, FPanelBoutons, "BtnAnnuler", RechercheFichiers_RS_Annuler.Texte(), D(LargeurBouton), D(Marge));
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->SetCancel(true);
  FBtnOuvrirFichier = AjouterBoutonDialogue(this, FPanelBoutons, "BtnOuvrirFichier", RechercheFichiers_RS_OuvrirFichier.Texte(),
                                            D(LargeurBoutonOuvrir), D(Marge));
  FBtnOuvrirFichier->SetEnabled(false);
  FBtnOuvrirFichier->OnClick = TNotifyEvent(this, &TRechercheFichiers::BtnOuvrirFichierClick);

  FListeRecherche = Creer<TVnListView>(this);
  FListeRecherche->SetName("ListeRecherche");
  FListeRecherche->SetAlignWithMargins(true);
  FListeRecherche->Margins().Definir(D(Marge), 0, D(Marge), 0);
  FListeRecherche->SetAlign(alClient);
  FListeRecherche->SetViewStyle(vsReport);
  FListeRecherche->SetReadOnly(true);
  FListeRecherche->SetRowSelect(true);
  FListeRecherche->SetHideSelection(false);
  FListeRecherche->SetParent(this);
  // Added in the order of TypeColonneRechercheFichiers: the widths below use its values as
  // indexes, and a click on a title casts the position back to it.
  for (const std::string& LTitre : {RechercheFichiers_RS_ColonneNom.Texte(), RechercheFichiers_RS_ColonneDossier.Texte(),
                                    RechercheFichiers_RS_ColonneTaille.Texte(), RechercheFichiers_RS_ColonneModifie.Texte()})
    FListeRecherche->Columns().Add(LTitre, D(100));
  FListeRecherche->Columns()[crfNom].Width = D(180);
  FListeRecherche->Columns()[crfDossier].Width = D(200);
  FListeRecherche->Columns()[crfTaille].Alignment = taRightJustify;
  FImages = Creer<TImageList>(this);
  FImages->SetSize(TailleImage, TailleImage);
  FListeRecherche->SetSmallImages(FImages);
  FListeRecherche->OnSelectItem = TLVSelectItemEvent(this, &TRechercheFichiers::ListeRechercheChange);
  FListeRecherche->OnClick = TNotifyEvent(this, &TRechercheFichiers::ListeRechercheClick);
  FListeRecherche->OnDblClick = TNotifyEvent(this, &TRechercheFichiers::BtnOuvrirFichierClick);
  FListeRecherche->OnColumnClick = TLVColumnClickEvent(this, &TRechercheFichiers::ListeRechercheColumnClick);
  FListeRecherche->OnKeyDown = TKeyEvent(this, &TRechercheFichiers::ListeRechercheKeyDown);

  // Attached once the controls exist, because PlacerControles uses the buttons, labels and list
  // without testing them.
  OnResize = TNotifyEvent(this, &TRechercheFichiers::VnSkinFormArrondieResize);
  OnActivate = TNotifyEvent(this, &TRechercheFichiers::VnSkinFormArrondieResize);

  // The resize handler is already attached and may run while the stored bounds are applied; it
  // does not memorise anything until the window is visible.
  FStockage = std::make_unique<TStockageParametresRechercherBases>(ParametresApplication());
  FStockage->InitialiserDimensions(this);
  (void)FStockage->AjouterRepertoire(LecteurCourant(), true);
  RemplirComboPath();
  FBtnArreter->SetEnabled(false);
  PlacerControles();
}

void TRechercheFichiers::Preparer(const std::vector<std::string>& AExtensions, const IPtr<IActionFichierTrouve>& AAction,
                                  const IPtr<IGUIChoixRepertoire>& AChoixRepertoire)
{
  FExtensions = AExtensions;
  FAction = AAction;
  FChoixRepertoire = AChoixRepertoire;
  int LSelection = 0;
  // Needs the storage, so the form must be built first. If the remembered filter is not among the
  // entries, the first one is selected, and storing the box's text just below replaces the
  // remembered filter.
  FComboRech->SetItems(RemplirExtensions(AExtensions, FStockage->Extensions(), LSelection));
  FComboRech->SetItemIndex(LSelection);
  FStockage->SetExtensions(FComboRech->GetText());
  MettreAJourBtnRechercher();
}

TModalResult TRechercheFichiers::Rechercher(const std::vector<std::string>& AExtensions, const IPtr<IActionFichierTrouve>& AAction,
                                            const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                                            const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, const std::string& ACaption)
{
  TObjetPossede<TRechercheFichiers> LFiche(Creer<TRechercheFichiers>(Application));
  LFiche->Preparer(AExtensions, AAction, AChoixRepertoire);
  if (!ACaption.empty())
    LFiche->SetCaption(ACaption);
  // The user is at work in the dialog, even while the walk takes long.
  if (AVerrouillage)
    AVerrouillage->ActiverSurveillance(false);
  TModalResult LResultat = mrNone;
  try {
    // Surveillance is off during the modal loop, so both ways out switch it back on; an exception
    // is then passed on to the caller.
    LResultat = LFiche->ShowModal();
  } catch (...) {
    if (AVerrouillage)
      AVerrouillage->ActiverSurveillance(true);
    throw;
  }
  if (AVerrouillage)
    AVerrouillage->ActiverSurveillance(true);
  return LResultat;
}

void TRechercheFichiers::FormDestroy()
{
  if (FDetruite || !FStockage)
    return;
  // Set before the rest, because LancerRecherche reads it after the walk and then leaves the
  // controls alone. Both stops are used: FArret for the dialog, Arreter for the walk under way.
  FDetruite = true;
  FArret = true;
  if (FParcours)
    FParcours->Arreter();
  FStockage->MemoriserDimensions(this);
  try {
    FStockage->SauverSiNecessaire();
  } catch (const std::exception&) {
    // Settings that cannot be written are lost, the dialog closes all the same.
  }
  FResultats = nullptr;
}

void TRechercheFichiers::RemplirComboPath()
{
  FComboPath->SetItems(FStockage->HistoRepertoires());
  FComboPath->SetItemIndex(FStockage->HistoRepertoires().empty() ? -1 : 0);
  FRacine = Rogner(FComboPath->GetText());
}

// The folder goes to the head of the history. The box is refilled when that changed the list,
// entry 0 then being the new root; for a folder already in front, the box keeps its text.
void TRechercheFichiers::ChangerRacine(const std::string& ARacine)
{
  FRacine = ARacine;
  if (FStockage->AjouterRepertoire(FRacine, false)) {
    FComboPath->SetItems(FStockage->HistoRepertoires());
    FComboPath->SetItemIndex(0);
  }
  MettreAJourBtnRechercher();
}

// The search needs a filter and an existing folder. With the error-code form of is_directory, a
// path that cannot be examined counts as no folder instead of throwing.
void TRechercheFichiers::MettreAJourBtnRechercher()
{
  std::error_code e;
  const std::string LDossier = Rogner(FComboPath->GetText());
  FBtnRechercher->SetEnabled(!Rogner(FComboRech->GetText()).empty() && !LDossier.empty() && fs::is_directory(LDossier, e));
}

void TRechercheFichiers::ComboRechChange(TObject*)
{
  FStockage->SetExtensions(FComboRech->GetText());
  // The selected row was accepted under the previous filter, so opening is withdrawn until a row
  // is selected again.
  FBtnOuvrirFichier->SetEnabled(false);
  MettreAJourBtnRechercher();
}

void TRechercheFichiers::ComboPathChange(TObject*) { ChangerRacine(Rogner(FComboPath->GetText())); }

void TRechercheFichiers::BtnModifierClick(TObject*)
{
  if (!FChoixRepertoire)
    return;
  std::string LDossier = FRacine;
  if (!FChoixRepertoire->ChoisirRepertoire(LDossier, false, RechercheFichiers_RS_RechercherDans.Texte(),
                                           RechercheFichiers_RS_Valider.Texte()))
    return;
  ChangerRacine(LDossier);
  // ChangerRacine does not touch the box for a folder already first in the history, so entry 0 is
  // selected here in both cases and FRacine is read back from it.
  FComboPath->SetItemIndex(0);
  FRacine = Rogner(FComboPath->GetText());
  MettreAJourBtnRechercher();
}

void TRechercheFichiers::BtnRechercherClick(TObject*)
{
  if (!FBtnRechercher->GetEnabled())
    return;
  LancerRecherche(AvecSeparateur(FRacine));
}

void TRechercheFichiers::LancerRecherche(const std::string& ARacine)
{
  FPanelTrouve->SetCaption("");
  // Messages are handled during the walk, so clicks get through: controls that could start a
  // second walk or change the filter are blocked until it ends.
  for (TControl* c : std::initializer_list<TControl*>{FComboRech, FComboPath, FBtnModifier, FBtnAnnuler, FBtnOuvrirFichier, FBtnRechercher})
    c->SetEnabled(false);
  FBtnArreter->SetEnabled(true);
  FResultats = IPtr<TXiLigne>(Creer<TXiLigne>());
  // Emptied along with the list, since entry n must be the article number of row n.
  FNumerosLignes.clear();
  FListeRecherche->Items().Clear();
  FNbFichiers = 0;
  FStockage->SauverSiNecessaire();
  // A stop left over from the last search, or from a click on a row, would end this one at its
  // first step.
  FArret = false;
  // The dialog may be closed from the main loop the walk lets run: it is kept until the walk ends.
  TParcoursDossiers LParcours(
    FComboRech->GetText(), [this](const std::string& ADossier, const std::string& ANom) { AjouterUnFichierALaListe(ADossier, ANom); },
    [this, &LParcours] {
      if (EtapeParcours)
        EtapeParcours();
      // The flag is passed on after the messages were handled, so a stop requested during this
      // step takes effect in the same step.
      if (FArret)
        LParcours.Arreter();
      AfficherCompteurs(false);
    });
  FParcours = &LParcours;
  LParcours.ParcourirDossier(ARacine);
  // LParcours dies with this function, so the pointer is cleared as soon as the walk returns. A
  // null FParcours also allows rows to be opened and deleted again, and makes AfficherCompteurs
  // read FDossiersParcourus, which is filled before the last display.
  FParcours = nullptr;
  if (FDetruite)
    return;
  for (TControl* c : std::initializer_list<TControl*>{FBtnAnnuler, FBtnRechercher, FComboRech, FComboPath, FBtnModifier})
    c->SetEnabled(true);
  FBtnArreter->SetEnabled(false);
  MettreAJourBtnRechercher();
  FDossiersParcourus = LParcours.GetNbDossiers();
  AfficherCompteurs(LParcours.GetArrete());
}

void TRechercheFichiers::AfficherCompteurs(bool AStoppee)
{
  const int32_t LDossiers = FParcours ? FParcours->GetNbDossiers() : FDossiersParcourus;
  FPanelTrouve->SetCaption(
    Format("%d %s %d %s",
           {FNbFichiers, RechercheFichiers_RS_FichiersTrouvesSur.Texte(), LDossiers,
            AStoppee ? RechercheFichiers_RS_DossiersParcourusStoppee.Texte() : RechercheFichiers_RS_DossiersParcourus.Texte()}));
}

void TRechercheFichiers::AjouterUnFichierALaListe(const std::string& ADossier, const std::string& ANom)
{
  // Size and date start at 0 and stay so if stat fails, for instance because the file was removed
  // meanwhile; the file is listed all the same.
  TypeLigne L{ANom, ADossier, 0, 0};
  struct stat LInfo
  {};
  if (::stat((ADossier + ANom).c_str(), &LInfo) == 0) {
    L.Taille = static_cast<int64_t>(LInfo.st_size);
    L.DateModif = DateModification(LInfo);
  }
  ++FNbFichiers;
  const uint32_t LNumero = FResultats->AjouterArticle(L);
  // While files arrive the list keeps itself in name order.
  // After the equal names already there, found by halves: a search may list many thousands.
  int LBas = 0, LHaut = FListeRecherche->Items().Count();
  // Finds the first row after the names equal to ANom. With a, b, b, c and a new B: the middle row
  // 2 is b, so LBas becomes 3; row 3 is c, so LHaut becomes 3 and B goes in at 3.
  while (LBas < LHaut) {
    const int LMilieu = (LBas + LHaut) / 2;
    if (Comparaison(&ComparerTexteSansCasse, FListeRecherche->Items()[LMilieu].Caption, ANom) <= 0)
      LBas = LMilieu + 1;
    else
      LHaut = LMilieu;
  }
  const int LRang = LBas;
  TListItem& LItem = FListeRecherche->Items().Insert(LRang, ANom);
  LItem.SubItems = {ADossier, TailleEnChaine(L.Taille), FormatDateTime("c", L.DateModif)};
  LItem.ImageIndex = IndexImage(ANom);
  // Same rank as in the list, to keep the link between row and article that deletion relies on.
  FNumerosLignes.insert(FNumerosLignes.begin() + LRang, LNumero);
  AfficherCompteurs(false);
}

// One picture per glyph, drawn on first use and then found in FIndexImages, so files of the same
// kind share an image.
int32_t TRechercheFichiers::IndexImage(const std::string& ANom)
{
  const TypeCodeChar LGlyphe = GlypheFichier(ANom);
  if (const auto it = FIndexImages.find(LGlyphe); it != FIndexImages.end())
    return it->second;
  TBitmap LImage(TailleImage, TailleImage);
  DessinerInfoChar(LImage.Canvas(), Rect(0, 0, TailleImage, TailleImage),
                   TypeInfoChar::CreateBasic(LGlyphe, CouleurGlyphe(LGlyphe), efsNormal, rNormal), taCenter, taVerticalCenter, clNone);
  const int32_t LIndex = FImages->Add(LImage);
  FIndexImages.emplace(LGlyphe, LIndex);
  return LIndex;
}

// Raises the flag and returns: the walk ends when the step that handled this click goes on.
void TRechercheFichiers::BtnArreterClick(TObject*)
{
  FBtnOuvrirFichier->SetEnabled(false);
  FArret = true;
}

void TRechercheFichiers::ListeRechercheClick(TObject*)
{
  // Selecting a row also ends a running search. Opening is allowed once FParcours is null, so a
  // row chosen during the walk must be clicked again afterwards.
  FArret = true;
  const TListItem* LItem = FListeRecherche->Selected();
  if (LItem)
    FBtnOuvrirFichier->SetEnabled(!FParcours && FichierCorrespondAuFiltre(LItem->Caption, FComboRech->GetText()));
}

void TRechercheFichiers::ListeRechercheChange(TObject* ASender, TListItem*, bool ASelectionne)
{
  if (ASelectionne)
    ListeRechercheClick(ASender);
}

void TRechercheFichiers::ListeRechercheColumnClick(TObject*, TListColumn* AColonne)
{
  for (int c = 0; c < FListeRecherche->Columns().Count(); ++c)
    if (&FListeRecherche->Columns()[c] == AColonne)
      Trier(static_cast<TypeColonneRechercheFichiers>(c));
}

void TRechercheFichiers::Trier(TypeColonneRechercheFichiers AColonne)
{
  FBtnOuvrirFichier->SetEnabled(false);
  if (!FResultats)
    return;
  FListeRecherche->Items().BeginUpdate();
  FListeRecherche->Items().Clear();
  // The list is refilled from the result table in the order of the chosen index. A second click on
  // the same title gives the same order, not the reverse.
  FNumerosLignes = FResultats->NumerosDansOrdre(AColonne);
  for (uint32_t n : FNumerosLignes) {
    TypeLigne L;
    if (!FResultats->LireArticle(n, L))
      continue;
    TListItem& LItem = FListeRecherche->Items().Add(L.Nom);
    LItem.SubItems = {L.Dossier, TailleEnChaine(L.Taille), FormatDateTime("c", L.DateModif)};
    LItem.ImageIndex = IndexImage(L.Nom);
  }
  FListeRecherche->Items().EndUpdate();
}

void TRechercheFichiers::ListeRechercheKeyDown(TObject*, WPARAM& AKey, TShiftState)
{
  const int LRang = FListeRecherche->GetItemIndex();
  // Refused while a walk runs: arriving files shift the rows, and LRang is used again after the
  // confirmation, which waits for the user.
  if (AKey != VK_DELETE || LRang < 0 || FParcours)
    return;
  AKey = 0;
  const TListItem& LItem = FListeRecherche->Items()[LRang];
  const std::string LChemin = LItem.SubItems[0] + LItem.Caption;
  if (DemanderConfirmation(RechercheFichiers_RS_ConfirmerSuppression.Texte() + "\r\n" + LChemin, RechercheFichiers_RS_Titre.Texte()) !=
      mrYes)
    return;
  std::error_code e;
  // remove answers false without an error when nothing exists at the path; ENOENT then supplies
  // the reason that e lacks.
  if (!fs::remove(LChemin, e) || e) {
    // The line stays: the file is still there.
    const std::string LRaison = e ? e.message() : std::string(std::strerror(ENOENT));
    (void)AfficherAvertissementAvecTitre(Format(RechercheFichiers_RS_SuppressionImpossible_SS, {LChemin, LRaison}),
                                         RechercheFichiers_RS_Titre.Texte());
    return;
  }
  // Read before FNumerosLignes is shortened. The table, the numbers and the visible list must lose
  // the same entry, or later rows would point at the wrong articles.
  const uint32_t LNumero = FNumerosLignes[static_cast<size_t>(LRang)];
  (void)FResultats->SupprimerArticle(LNumero);
  FNumerosLignes.erase(FNumerosLignes.begin() + LRang);
  FListeRecherche->Items().Delete(LRang);
  FBtnOuvrirFichier->SetEnabled(false);
}

void TRechercheFichiers::BtnOuvrirFichierClick(TObject*)
{
  const TListItem* LItem = FListeRecherche->Selected();
  // A double click on the list comes here too, whatever the button's state, so that state is
  // tested: a row refused by the filter cannot be opened this way.
  if (!FBtnOuvrirFichier->GetEnabled() || !LItem || !FAction)
    return;
  // Success closes the dialog with mrOk, which Rechercher returns; a failure keeps it open, with
  // its results, for another choice.
  if (FAction->ExecuterAction(LItem->SubItems[0] + LItem->Caption))
    SetModalResult(mrOk);
  else
    (void)AfficherInformation(RechercheFichiers_RS_OuvertureImpossible.Texte(), RechercheFichiers_RS_Titre.Texte());
}

void TRechercheFichiers::VnSkinFormArrondieResize(TObject*)
{
  PlacerControles();
  // The visibility test keeps the sizes passed through during construction from replacing the
  // stored ones.
  if (FStockage && !FDetruite && GetVisible())
    FStockage->MemoriserDimensions(this);
}

void TRechercheFichiers::PlacerControles()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  // The search buttons 13 pixels from their panel's right edge.
  FBtnRechercher->SetBounds(FPanel2->GetWidth() - D(13) - D(LargeurBouton), D(12), D(LargeurBouton), D(HauteurBouton));
  FBtnArreter->SetBounds(FBtnRechercher->GetLeft(), D(12) + D(HauteurBouton) + D(6), D(LargeurBouton), D(HauteurBouton));
  // Both combo boxes after the wider label.
  const int LGauche = D(Marge) + std::max(FLabelNom->GetWidth(), FLabelDans->GetWidth()) + D(3);
  const int LLargeur = FGBFichierExtension->ClientWidth();
  FLabelNom->SetLeft(D(Marge));
  FLabelNom->SetTop(D(24));
  FLabelDans->SetLeft(D(Marge));
  FLabelDans->SetTop(D(54));
  // The floor of 40 keeps the box usable in a narrow window, where the subtraction could go
  // negative.
  FComboRech->SetBounds(LGauche, D(20), std::max(D(40), LLargeur - LGauche - D(5)), D(22));
  FBtnModifier->SetBounds(LLargeur - D(5) - D(26), D(50), D(26), D(22));
  // Uses the browse button's position, which therefore has to be set first. In a group 400 wide at
  // 100 %, the button starts at 400 - 5 - 26 = 369 and the box ends 3 pixels before it, at 366.
  FComboPath->SetBounds(LGauche, D(50), std::max(D(40), FBtnModifier->GetLeft() - LGauche - D(3)), D(22));
  // "Modifié" and "Taille" keep their widths, the two others share the rest as they did.
  TListColumns& C = FListeRecherche->Columns();
  const int LReste = std::max(0, FListeRecherche->ClientWidth() - D(LargeurModifie) - D(LargeurTaille) - D(4));
  // At least 1, because it is the divisor of the next line.
  const int LAvant = std::max(1, C[crfNom].Width + C[crfDossier].Width);
  // The share is kept in thousandths of the present widths. In a list 600 wide at 100 %, 600 - 115
  // - 70 - 4 = 411 are left; with columns of 180 and 200, 180000 / 380 = 473 and 411 * 473 / 1000
  // = 194 for the name. The folder takes the remainder, 217, so rounding loses no pixel.
  const int LMillemes = C[crfNom].Width * 1000 / LAvant;
  C[crfModifie].Width = D(LargeurModifie);
  C[crfTaille].Width = D(LargeurTaille);
  C[crfNom].Width = LReste * LMillemes / 1000;
  C[crfDossier].Width = LReste - C[crfNom].Width;
  FListeRecherche->Invalidate();
}
