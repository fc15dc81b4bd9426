/*
 * Shows the disks, shares and folders of a server as a tree, with a file list and a name field in
 * file mode, and reports the chosen path through a callback. DefinirService must come before Init,
 * which loads the filters, builds the tree and goes to the initial path. Every server call goes
 * through Appeler, which blocks until the status arrives; the value callbacks are read after that.
 * Selecting a node fills the list, and node, row and typed name all end in Signaler.
 * FDossierCourant links the three: it is empty or ends with a backslash, so a name can be appended
 * directly.
 */
#include "CommunProduits/Affichage/Selections/FrameExplorateurADistance.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnSplitter.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Serialisation/CallbackAvecAttente.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Menus.h"

namespace
{

std::string Minuscules(const std::string& A) { return MinusculesLocaleUtilisateur(A); }

// Paths and names are compared without regard to case, in the user's locale, so "D:\Exports" and
// "d:\exports" are the same folder.
bool MemeTexte(const std::string& A, const std::string& B) { return Minuscules(A) == Minuscules(B); }

// The length is tested first, so a text shorter than the prefix answers false. An empty prefix
// matches any text.
bool CommencePar(const std::string& ATexte, const std::string& ADebut)
{
  return ATexte.size() >= ADebut.size() && Minuscules(ATexte.substr(0, ADebut.size())) == Minuscules(ADebut);
}

// Keeps the answer of one operation until the status has come.
template <class I, class T>
class TRappelValeur : public TObjetInterfacable, public I
{
  using TSoi = TRappelValeur<I, T>;
  // The alias is needed because the comma in TRappelValeur<I, T> would be read by the macro as a
  // separator between two arguments.
  VN_CLASSE(TSoi, TObjetInterfacable, I)
public:
  void Invoke(const T& AValeur) override { FValeur = AValeur; }
  // Holds an empty value until Invoke runs, so a caller that gets no answer reads an empty list or
  // record and not garbage.
  T FValeur{};
};

// Not an instance of the template above: this Invoke takes its bool by value, so the template's
// const reference signature would not override it.
class TRappelAcces : public TObjetInterfacable, public ICallbackAccesChemin
{
  VN_CLASSE(TRappelAcces, TObjetInterfacable, ICallbackAccesChemin)
public:
  void Invoke(bool AEstAccessible) override { FValeur = AEstAccessible; }
  // Starts at false, so a path counts as inaccessible unless the server has said otherwise.
  bool FValeur = false;
};

using TRappelInfos = TRappelValeur<ICallbackInfoServeur, TypeInfosServeur>;
using TRappelPartages = TRappelValeur<ICallbackPartageMemorises, TDisqueOuPartageDynArray>;
using TRappelRepertoires = TRappelValeur<ICallbackListeRepertoire, std::vector<std::string>>;
using TRappelEntrees = TRappelValeur<ICallbackListeRepertoiresEtFichiers, TFichierOuRepertoireDynArray>;

// The masks of a filter string ("*.xml", ".xml" or "*") matched against a file name.
bool MasqueCorrespond(const std::string& AMasque, const std::string& ANom)
{
  std::string LMasque = AMasque;
  if (!LMasque.empty() && LMasque[0] == '*')
    LMasque.erase(0, 1);
  // "*" leaves an empty mask and "*.*" leaves ".*": both accept every name, even one without an
  // extension.
  if (LMasque.empty() || LMasque == ".*")
    return true;
  return ANom.size() >= LMasque.size() && MemeTexte(ANom.substr(ANom.size() - LMasque.size()), LMasque);
}

// The skinned input box: an edit as the body of a dialog, asked again while refused.
bool SaisieTexteParDefaut(const std::string& ATitre, const std::string& AInvite, std::string& AValeur,
                          const std::function<std::string(const std::string&)>& AValider)
{
  for (;;) {
    // The edit has no owner and a new one is made at each round, so it is freed by hand below,
    // after the dialog that shows it.
    auto* LEdit = Creer<TVnEdit>(nullptr);
    LEdit->SetTexteIndicatif(AInvite);
    LEdit->SetText(AValeur);
    auto* LBoite =
      TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(FicheProprietaireParDefaut(), {VnBCancel, VnBOK}, ATitre, LEdit);
    const bool LValide = LBoite->ShowModal() == mrOk;
    // The text is read before the controls are freed.
    const std::string LTexte = LEdit->GetText();
    LBoite->Free();
    LEdit->Free();
    if (!LValide)
      return false;
    // An empty message means accepted; without a validation function any text is accepted, the
    // empty one included.
    const std::string LErreur = AValider ? AValider(LTexte) : std::string();
    if (LErreur.empty()) {
      AValeur = LTexte;
      return true;
    }
    AfficherAvertissement(LErreur);
    // The refused text becomes the next round's starting value, so the user corrects it instead of
    // typing it again.
    AValeur = LTexte;
  }
}

}  // namespace

// Returns an empty string for a valid name, else the message to show, as SaisieTexteParDefaut
// expects of its validation function. An empty name gets the same message as a forbidden
// character.
std::string ErreurNomDossier(const std::string& ANom)
{
  // These two names mean the folder itself and its parent, so they cannot name a new folder.
  const bool LPoints = ANom == "." || ANom == "..";
  // The cast matters where char is signed: the bytes of an accented letter would be negative,
  // hence below 0x20, and the name would be refused.
  const bool LControle = std::any_of(ANom.begin(), ANom.end(), [](char C) { return static_cast<unsigned char>(C) < 0x20 || C == 0x7F; });
  const bool LInterdit = ANom.find_first_of(CaracteresInterditsNomDossier) != std::string::npos;
  if (!LPoints && !LControle && !LInterdit && !ANom.empty())
    return {};
  return Format(FrameExplorateurADistance_RS_CaracteresInterdits_S, {CaracteresInterditsNomDossier});
}

// Returns the "\\server\share" head of a universal path without a trailing backslash, or an empty
// string. "\\srv\data\x" gives "\\srv\data"; "D:\x" gives nothing.
std::string PartieDePartage(const std::string& AChemin)
{
  // Five characters is the shortest possible share, as in "\\a\b".
  if (AChemin.size() < 5 || AChemin.compare(0, 2, "\\\\") != 0)
    return {};
  const size_t LFinServeur = AChemin.find('\\', 2);
  // No backslash after the server means no share was given; one at position 2 means the server
  // name is empty.
  if (LFinServeur == std::string::npos || LFinServeur == 2)
    return {};
  const size_t LFinPartage = AChemin.find('\\', LFinServeur + 1);
  // When no further backslash exists the search gives npos, and substr then takes the whole path.
  const std::string LPartage = AChemin.substr(0, LFinPartage);
  // The share name must have at least one character. For "\\srv\" the separator is at 5 and the
  // text is 6 long, so 6 <= 6 refuses it.
  if (LPartage.size() <= LFinServeur + 1)
    return {};
  return LPartage;
}

// True for the share itself, with or without one trailing backslash; a folder below it, such as
// "\\srv\data\x", is refused.
bool EstCheminPartage(const std::string& AChemin)
{
  const std::string LPartage = PartieDePartage(AChemin);
  return !LPartage.empty() && (AChemin == LPartage || AChemin == LPartage + "\\");
}

// Keeps the trailing backslash: "D:\Exports\bilan.xml" gives "D:\Exports\". A path that already
// ends with one is returned unchanged, and a bare name gives an empty string. Joined to
// NomCheminServeur of the same path, it gives the path back.
std::string DossierCheminServeur(const std::string& AChemin)
{
  const size_t LPos = AChemin.find_last_of('\\');
  return LPos == std::string::npos ? std::string() : AChemin.substr(0, LPos + 1);
}

// The part after the last backslash: empty for "D:\Exports\", and the whole text when there is no
// backslash.
std::string NomCheminServeur(const std::string& AChemin)
{
  const size_t LPos = AChemin.find_last_of('\\');
  return LPos == std::string::npos ? AChemin : AChemin.substr(LPos + 1);
}

// Can be applied twice without harm. An empty path stays empty, so a root node, which has no path,
// does not turn into "\".
std::string AvecBarreServeur(const std::string& AChemin) { return AChemin.empty() || AChemin.back() == '\\' ? AChemin : AChemin + "\\"; }

// Turns a mount table (source, mount point, type on each line) into universal paths. "//srv/data
// /mnt/d cifs" gives "\\srv\data" mounted on "/mnt/d". Lines of other types, or without a usable
// share, are skipped.
std::vector<TypePartageMonte> LirePartagesMontes(const std::string& AContenuTableMontages)
{
  // The table escapes blanks in octal (\040); the universal path keeps them as blanks.
  auto LDesechapper = [](const std::string& A) {
    std::string LTexte;
    for (size_t I = 0; I < A.size(); ++I) {
      // Three digits must follow the backslash, which I + 3 < size ensures; otherwise the
      // backslash is copied as it is.
      if (A[I] == '\\' && I + 3 < A.size() + 0 && std::isdigit(static_cast<unsigned char>(A[I + 1])) &&
          std::isdigit(static_cast<unsigned char>(A[I + 2])) && std::isdigit(static_cast<unsigned char>(A[I + 3]))) {
        // For "\040" the octal value is 4 * 8 = 32, the blank. The loop's own step then passes the
        // last digit.
        LTexte += static_cast<char>(std::stoi(A.substr(I + 1, 3), nullptr, 8));
        I += 3;
      } else
        LTexte += A[I];
    }
    return LTexte;
  };
  std::vector<TypePartageMonte> LPartages;
  std::istringstream LFlux(AContenuTableMontages);
  std::string LLigne;
  while (std::getline(LFlux, LLigne)) {
    std::istringstream LChamps(LLigne);
    std::string LSource, LPoint, LType;
    // The line is split on blanks first and unescaped afterwards: the other way round, a share
    // with a blank in its name would fall into two fields.
    if (!(LChamps >> LSource >> LPoint >> LType))
      continue;
    LSource = LDesechapper(LSource);
    std::string LUniversel;
    if (LType == "cifs" || LType == "smb3" || LType == "smbfs") {
      if (LSource.rfind("//", 0) != 0)
        continue;
      LUniversel = LSource;
      std::replace(LUniversel.begin(), LUniversel.end(), '/', '\\');
    } else if (LType == "nfs" || LType == "nfs4") {
      // An NFS source is "server:/path": "srv:/export/docs" becomes "\\srv\export\docs", so the
      // first folder of the export stands as the share. A source with an empty server name is
      // skipped.
      const size_t LDeuxPoints = LSource.find(":/");
      if (LDeuxPoints == std::string::npos || LDeuxPoints == 0)
        continue;
      std::string LExport = LSource.substr(LDeuxPoints + 2);
      std::replace(LExport.begin(), LExport.end(), '/', '\\');
      LUniversel = "\\\\" + LSource.substr(0, LDeuxPoints) + "\\" + LExport;
    } else
      continue;
    // Trailing separators go, but the two leading backslashes are kept. "srv:/" is thereby reduced
    // to "\\srv", which the next test refuses for want of a share.
    while (LUniversel.size() > 2 && LUniversel.back() == '\\')
      LUniversel.pop_back();
    if (PartieDePartage(LUniversel).empty())
      continue;
    LPartages.push_back({LUniversel, LDesechapper(LPoint)});
  }
  return LPartages;
}

namespace
{
struct TTypeExtension
{
  const char* Nom;
  TypeCodeChar Glyphe;
};

// The keys are in lower case and include the dot, so a lookup must lower the extension first, as
// both callers do. The table is built once, at the first call.
const std::map<std::string, TTypeExtension>& TypesExtensions()
{
  static const std::map<std::string, TTypeExtension> LTable = {
    {".txt", {"Document texte", C_icon_file_text_alt}},
    {".xml", {"Document XML", C_icon_fichier_web}},
    {".csv", {"Fichier CSV", C_icon_fichier_excel}},
    {".htm", {"Document HTML", C_icon_fichier_web}},
    {".html", {"Document HTML", C_icon_fichier_web}},
    {".pdf", {"Document PDF", C_icon_pdf}},
    {".zip", {"Archive ZIP", C_icon_fichier_zip}},
    {".log", {"Journal", C_icon_file_text_alt}},
    {".json", {"Fichier JSON", C_icon_fichier_web}},
    {".ini", {"Paramètres de configuration", C_icon_cog}},
    {".exe", {"Application", C_icon_cog}},
    {".dll", {"Extension de l'application", C_icon_cogs}},
    {".png", {"Image PNG", C_icon_fichier_image}},
    {".jpg", {"Image JPEG", C_icon_fichier_image}},
    {".jpeg", {"Image JPEG", C_icon_fichier_image}},
    {".bmp", {"Image bitmap", C_icon_fichier_image}},
    {".doc", {"Document Word", C_icon_fichier_word}},
    {".docx", {"Document Word", C_icon_fichier_word}},
    {".xls", {"Feuille Excel", C_icon_fichier_excel}},
    {".xlsx", {"Feuille Excel", C_icon_fichier_excel}},
    {".bak", {"Fichier de sauvegarde", C_icon_archive}},
    {".sql", {"Script SQL", C_icon_administrateur_base}},
  };
  return LTable;
}
}  // namespace

// The type shown in the list: the table's name for a known extension, else a generic text with the
// extension in capitals, so ".abc" passes "ABC" to the format.
std::string NomTypeExtension(const std::string& AExtension)
{
  // Also protects substr(1) below, which needs at least one character.
  if (AExtension.empty() || AExtension == ".")
    return FrameExplorateurADistance_RS_Fichier.Texte();
  const auto LTrouve = TypesExtensions().find(Minuscules(AExtension));
  if (LTrouve != TypesExtensions().end())
    return LTrouve->second.Nom;
  std::string LMajuscules = AExtension.substr(1);
  // The conversion to unsigned char is required by toupper, whose behaviour is undefined for
  // negative values.
  for (char& C : LMajuscules)
    C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  return Format(FrameExplorateurADistance_RS_Fichier_S, {LMajuscules});
}

TypeCodeChar GlypheExtension(const std::string& AExtension)
{
  const auto LTrouve = TypesExtensions().find(Minuscules(AExtension));
  return LTrouve != TypesExtensions().end() ? LTrouve->second.Glyphe : C_icon_file_alt;
}

// ---------------------------------------------------------------------------------------------

namespace
{
// Icon-font pictures of the node kinds, by kind: disk, network drive, folder, server, network,
// network drive.
const TypeCodeChar GlyphesNoeuds[] = {C_icon_hdd, C_icon_share, C_icon_folder_close, C_icon_sitemap, C_icon_globe, C_icon_share};

// The list's pictures are the icon font's glyphs drawn once at the size of a small icon, in the
// colours the file kinds are known by.
constexpr int TailleImageListe = 16;

// TColor keeps its bytes in the order blue, green, red: 0x0030A8E0 is red E0, green A8, blue 30.
// Written as a web colour the same digits would give another tint.
TColor CouleurGlyphe(TypeCodeChar AGlyphe)
{
  switch (AGlyphe) {
    case C_icon_folder_close: return static_cast<TColor>(0x0030A8E0);  // amber
    case C_icon_pdf: return static_cast<TColor>(0x002828C0);
    case C_icon_fichier_word: return static_cast<TColor>(0x00A05828);
    case C_icon_fichier_excel:
    case C_icon_fichier_zip: return static_cast<TColor>(0x00387830);
    default: return static_cast<TColor>(0x00706050);  // slate
  }
}
}  // namespace

// Builds the controls once, all owned by the frame, which frees them. What depends on the options
// (columns, visibility, read-only name) is left to Init, so the frame can be set up again with
// other options.
TFrameExplorateurADistance::TFrameExplorateurADistance(TComponent* AOwner) : TVnCustomFrame(AOwner), FSaisieTexte(SaisieTexteParDefaut)
{
  SetName("FrameExplorateurADistance");
  SetWidth(700);
  SetHeight(420);
  FPanelHaut = Creer<TVnSkinPanel>(this);
  FPanelHaut->SetParent(this);
  FPanelHaut->SetAlign(alClient);

  FTVExplorateur = Creer<TVnTreeviewListe>(this);
  FTVExplorateur->SetParent(FPanelHaut);
  FTVExplorateur->SetAlign(alLeft);
  FTVExplorateur->SetWidth(GetWidth() / 3);
  // The product is cut to a whole number: a default height of 21 would give 25, not 25.2.
  FTVExplorateur->SetDefaultRowHeight(static_cast<int32_t>(FTVExplorateur->DefaultRowHeight() * 1.2));
  // The order of the glyphs must follow the values of TypeNoeudExplorateur, since each node uses
  // its kind as its image index.
  for (TypeCodeChar LCode : GlyphesNoeuds) {
    FTVExplorateur->ListeGlyphes().push_back(TypeInfoChar::CreateBasic(LCode, clNone, efsNormal, rNormal));
  }
  FTVExplorateur->OnNodeChange = TProcNodeEvent(this, &TFrameExplorateurADistance::ArbreNodeChange);
  FTVExplorateur->OnNodeExpanding = TProcAcceptNodeEvent(this, &TFrameExplorateurADistance::ArbreNodeExpanding);
  FTVExplorateur->OnContextPopup = TContextPopupEvent(this, &TFrameExplorateurADistance::ArbreContextPopup);

  FSplitter = Creer<TVnSplitter>(this);
  FSplitter->SetParent(FPanelHaut);
  FSplitter->SetAlign(alLeft);
  // Controls with the same alignment are laid out by position, so the splitter is put just right
  // of the tree to end up between tree and list.
  FSplitter->SetLeft(FTVExplorateur->GetWidth() + 1);

  FPanelVueFichiers = Creer<TVnSkinPanel>(this);
  FPanelVueFichiers->SetParent(FPanelHaut);
  FPanelVueFichiers->SetAlign(alClient);
  FListView = Creer<TVnListView>(this);
  FListView->SetParent(FPanelVueFichiers);
  FListView->SetAlign(alClient);
  FListView->OnSelectItem = TLVSelectItemEvent(this, &TFrameExplorateurADistance::ListeSelectItem);
  FListView->OnDblClick = TNotifyEvent(this, &TFrameExplorateurADistance::ListeDblClick);
  FListView->OnColumnClick = TLVColumnClickEvent(this, &TFrameExplorateurADistance::ListeColumnClick);
  // The image list must exist before IndexImage is first called, since that method adds to it. The
  // folder picture is drawn right away and reused from then on.
  FImageListSmall = Creer<TImageList>(this);
  FImageListSmall->SetSize(TailleImageListe, TailleImageListe);
  FListView->SetSmallImages(FImageListSmall);
  (void)IndexImage(C_icon_folder_close);

  FPanelBas = Creer<TVnSkinPanel>(this);
  FPanelBas->SetParent(this);
  FPanelBas->SetAlign(alBottom);
  FPanelBas->SetHeight(32);
  FLabelNomFichier = Creer<TVnLabel>(this);
  FLabelNomFichier->SetParent(FPanelBas);
  FLabelNomFichier->SetBounds(6, 8, 100, 18);
  FLabelNomFichier->SetCaption(FrameExplorateurADistance_RS_NomFichier.Texte());
  FPanelBasDroit = Creer<TVnSkinPanel>(this);
  FPanelBasDroit->SetParent(FPanelBas);
  FPanelBasDroit->SetAlign(alRight);
  FPanelBasDroit->SetWidth(220);
  FCBFiltres = Creer<TVnComboBox>(this);
  FCBFiltres->SetParent(FPanelBasDroit);
  FCBFiltres->SetBounds(0, 4, 214, 22);
  FCBFiltres->SetStyle(csDropDownList);
  FCBFiltres->OnChange = TNotifyEvent(this, &TFrameExplorateurADistance::CBFiltresChange);
  FEditNomFichier = Creer<TVnEdit>(this);
  FEditNomFichier->SetParent(FPanelBas);
  FEditNomFichier->SetBounds(110, 4, 300, 22);
  // Leaving the field moves the tree to the typed path, while a key press of Enter only reports
  // the path.
  FEditNomFichier->OnExit = TNotifyEvent(this, &TFrameExplorateurADistance::EditNomFichierExit);
  FEditNomFichier->OnKeyDown = TKeyEvent(this, &TFrameExplorateurADistance::EditNomFichierKeyDown);

  // Left empty here: ArbreContextPopup fills it again at each opening, according to the selected
  // node.
  FPopupMenu = Creer<TPopupMenu>(this);
}

TFrameExplorateurADistance::~TFrameExplorateurADistance() = default;

// Replaces the third of the frame's own width set by the constructor (700 / 3 = 233) with a third
// of the parent's. A null parent, on detaching, leaves the width alone; the tree is tested too,
// since it may not be made yet.
void TFrameExplorateurADistance::SetParent(TWinControl* AParent)
{
  TVnCustomFrame::SetParent(AParent);
  if (AParent != nullptr && FTVExplorateur != nullptr)
    FTVExplorateur->SetWidth(AParent->ClientWidth() / 3);
}

// Draws a glyph the first time it is asked for and answers from FIndexImages afterwards. The
// indices stay valid because pictures are added to the list and not removed.
int32_t TFrameExplorateurADistance::IndexImage(TypeCodeChar AGlyphe)
{
  const auto LTrouve = FIndexImages.find(AGlyphe);
  if (LTrouve != FIndexImages.end())
    return LTrouve->second;
  // A new bitmap is transparent: only the glyph's ink is drawn over the row.
  TBitmap LImage(TailleImageListe, TailleImageListe);
  DessinerInfoChar(LImage.Canvas(), Rect(0, 0, TailleImageListe, TailleImageListe),
                   TypeInfoChar::CreateBasic(AGlyphe, CouleurGlyphe(AGlyphe), efsNormal, rNormal), taCenter, taVerticalCenter, clNone);
  const int32_t LIndex = FImageListSmall->Add(LImage);
  FIndexImages.emplace(AGlyphe, LIndex);
  return LIndex;
}

void TFrameExplorateurADistance::DefinirService(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ACible)
{
  FService = AService;
  FCible = ACible;
}

// Makes an asynchronous service call behave as a blocking one: AAppel starts the operation with a
// status callback, then Attendre waits for that status for up to FDelaiAttente. AAppel runs before
// this method returns, so the lambdas may capture locals by reference. A failure reaches the
// caller as an exception, so a result is read only after a normal return.
void TFrameExplorateurADistance::Appeler(const std::function<void(const IPtr<ICallbackStatutOperation>&)>& AAppel)
{
  if (!FService)
    throw Exception(CallbackAvecAttente_RS_Timeout.Texte());
  IPtr<ICallbackStatutOperationResult> LStatut = CreerCallbackAvecAttente();
  AAppel(IPtr<ICallbackStatutOperation>(LStatut.get()));
  LStatut->Attendre(FAttente, nullptr, FDelaiAttente);
}

void TFrameExplorateurADistance::AfficherErreur(const std::exception& AErreur) { AfficherAvertissement(AErreur.what()); }

// The callback is optional. An empty path tells the host that nothing usable is chosen.
void TFrameExplorateurADistance::Signaler(const std::string& AChemin, bool ADoubleClic)
{
  if (FSelection)
    FSelection(AChemin, ADoubleClic);
}

// May be called again: filters, columns and tree are all rebuilt. Errors in the filters leave as
// exceptions, while server errors are shown to the user and Init returns normally.
void TFrameExplorateurADistance::Init(const std::string& ACheminInitial, TOptionsExplorateur AOptions,
                                      const TypeDefinitionsFiltre& AFiltres, TSelectionCheminEvent ASelection,
                                      const IPtr<IAttente>& AAttente)
{
  FSelection = std::move(ASelection);
  FAttente = AAttente;
  FOptions = AOptions;
  FFiltres.clear();
  FClesFiltres.clear();
  FCBFiltres->SetItems({});

  // Filters first: a repeated extension is refused before anything reaches the server.
  std::map<std::string, TInfosFiltre> LFiltres;
  // LCles and LEntrees grow together, so a combo box index is also the index of its key in
  // FClesFiltres; FiltresCourants and CBFiltresChange rely on this.
  std::vector<std::string> LCles;
  std::vector<std::string> LEntrees;
  int32_t LSelection = -1;
  // Each key may appear once. The work is done on local tables, so a refused duplicate leaves the
  // members cleared above empty rather than half filled.
  auto LAjouter = [&](const std::string& ACle, const std::string& AEntree, bool ATous) {
    if (!LFiltres.emplace(ACle, TInfosFiltre{static_cast<int32_t>(LEntrees.size()), ATous, -1, {}}).second)
      throw EListError("Duplicates not allowed");
    LCles.push_back(ACle);
    LEntrees.push_back(AEntree);
  };
  // When it exists, the filter for all files comes first, so it has index 0 and is the default
  // choice.
  TypeDefinitionFiltre LTous;
  if (AFiltres.TryContruireFiltreTous(LTous))
    LAjouter(LTous.Extension, LTous.Titre, true);
  for (int32_t I = 0; I < AFiltres.NombreFiltres(); ++I) {
    const TypeDefinitionFiltre& LFiltre = AFiltres.Get(I);
    LAjouter(LFiltre.Extension, Format(FrameExplorateurADistance_RS_Filtre_SS, {LFiltre.Titre, LFiltre.Extension}), false);
    // The first filter that fits the initial path wins. With the all-files entry, ".csv" and
    // ".xml" in that order, "D:\Exports\bilan.xml" selects 3 - 1 = 2.
    if (LSelection < 0 && MasqueCorrespond("*" + LFiltre.Extension, ACheminInitial))
      LSelection = static_cast<int32_t>(LEntrees.size()) - 1;
  }
  FFiltres = std::move(LFiltres);
  FClesFiltres = std::move(LCles);
  for (const std::string& LEntree : LEntrees)
    FCBFiltres->AddItem(LEntree);
  if (!LEntrees.empty())
    FCBFiltres->SetItemIndex(LSelection < 0 ? 0 : LSelection);

  const bool LAvecFichiers = FOptions.Contient(eoAvecFichiers);
  FPanelVueFichiers->SetVisible(LAvecFichiers);
  FPanelBas->SetVisible(LAvecFichiers);
  FSplitter->SetVisible(LAvecFichiers);
  if (LAvecFichiers) {
    // The field takes what the filter panel leaves, but at least 40. For a client width of 700:
    // 700 - 220 - 20 - 110 = 350.
    FEditNomFichier->SetWidth(std::max(40, FPanelBas->ClientWidth() - FPanelBasDroit->GetWidth() - 20 - FEditNomFichier->GetLeft()));
    FEditNomFichier->SetReadOnly(!FOptions.Contient(eoNomFichierModifiable));
    FListView->Columns().Clear();
    FListView->Columns().Add(FrameExplorateurADistance_RS_ColNom.Texte(), 300);
    FListView->Columns().Add(FrameExplorateurADistance_RS_ColDate.Texte(), 200);
    FListView->Columns().Add(FrameExplorateurADistance_RS_ColType.Texte(), 200);
    FListView->Columns().Add(FrameExplorateurADistance_RS_ColTaille.Texte(), 100);
    FTVExplorateur->SetAlign(alLeft);
  } else
    FTVExplorateur->SetAlign(alClient);

  try {
    auto LInfos = IPtr<TRappelInfos>(Creer<TRappelInfos>());
    Appeler([&](const IPtr<ICallbackStatutOperation>& AStatut) {
      FService->GetInfosServeur(FCible, IPtr<ICallbackInfoServeur>(LInfos.get()), AStatut);
    });
    // The tree must be filled before AllerA, which looks for its node from the three roots.
    RemplirArbre(LInfos->FValeur);

    // Asks the server whether a path is accessible, as a file or as a folder. An exception leaves
    // the lambda and ends the whole start in the catch below.
    auto LTester = [&](const std::string& AChemin, bool AFichier) {
      auto LAcces = IPtr<TRappelAcces>(Creer<TRappelAcces>());
      Appeler([&](const IPtr<ICallbackStatutOperation>& AStatut) {
        FService->TestAccesChemin(FCible, AChemin, AFichier, false, IPtr<ICallbackAccesChemin>(LAcces.get()), AStatut);
      });
      return LAcces->FValeur;
    };
    const std::string LDossier = DossierCheminServeur(ACheminInitial);
    // Three cases: the path exists and is opened; in file mode only its folder exists, as when
    // saving a new "bilan.xml", so the folder is opened and the name kept; otherwise the first
    // disk is shown.
    if (!ACheminInitial.empty() && LTester(ACheminInitial, LAvecFichiers)) {
      // The name is set before AllerA because selecting the node runs ArbreNodeChange, which
      // reports the folder joined to this field's text.
      if (LAvecFichiers)
        FEditNomFichier->SetText(NomCheminServeur(ACheminInitial));
      FDossierCourant = LAvecFichiers ? LDossier : AvecBarreServeur(ACheminInitial);
      AllerA(ACheminInitial);
    } else if (LAvecFichiers && !LDossier.empty() && LTester(LDossier, false)) {
      FEditNomFichier->SetText(NomCheminServeur(ACheminInitial));
      FDossierCourant = LDossier;
      AllerA(LDossier);
    } else {
      if (!LInfos->FValeur.DisquesLocaux.empty()) {
        FDossierCourant = AvecBarreServeur(LInfos->FValeur.DisquesLocaux.front().Chemin);
        AllerA(FDossierCourant);
      }
      // Opening the roots here is not the user asking for a share.
      FInitialisation = true;
      // A root number of 0 means that the root was not created.
      for (uint32_t LRacine : {FRacineDisques, FRacinePartagesVus, FRacineAutresPartages})
        if (LRacine != 0)
          FTVExplorateur->DeployerNoeud(LRacine, false);
      FInitialisation = false;
    }
  } catch (const std::exception& E) {
    // A lost connection or a time-out must not look like an empty server.
    FInitialisation = false;
    AfficherErreur(E);
  }
}

// Rebuilds the tree from the server's answer and the local mount table. In each node, IdString is
// the path (empty for a root), CustomSortIndex the kind, and Tag tells whether the children are
// known.
void TFrameExplorateurADistance::RemplirArbre(const TypeInfosServeur& AInfos)
{
  FTVExplorateur->Vider();
  // The rows go before FItemsData: their Data fields point into the objects it owns.
  FListView->Items().Clear();
  FItemsData.clear();
  FRacineDisques = FRacinePartagesVus = FRacineAutresPartages = 0;
  // While this is set, expanding the empty root of shares does not ask the user to declare one.
  FInitialisation = true;
  FTVExplorateur->DebutMiseAJour();
  // AFilsConnus becomes Tag 1, meaning nothing to fetch; Tag 0 makes the first expansion ask the
  // server. AAvecFils lets a node be expanded before its children are known.
  auto LNoeud = [](const std::string& ACaption, const std::string& AChemin, TypeNoeudExplorateur AGenre, bool AFilsConnus, bool AAvecFils) {
    TypeTreeNode LNoeud = DefaultTreeNode(ACaption, nullptr);
    LNoeud.IdString = AChemin;
    LNoeud.CustomSortIndex = AGenre;
    LNoeud.LeftImageIndex = {static_cast<int32_t>(AGenre)};
    LNoeud.HasChildren = AAvecFils;
    LNoeud.Tag = AFilsConnus ? 1 : 0;
    return LNoeud;
  };
  try {
    FRacineDisques = FTVExplorateur->AjouterNoeud(0,
                                                  LNoeud(Format(FrameExplorateurADistance_RS_DisquesLocaux_S, {AInfos.NomMachineServeur}),
                                                         {}, neRacineServeur, true, !AInfos.DisquesLocaux.empty()));
    // A disk without a path is marked as known, since there is no folder to ask the server about.
    for (const TypeDisqueOuPartage& LDisque : AInfos.DisquesLocaux)
      FTVExplorateur->AjouterNoeud(FRacineDisques, LNoeud(LDisque.Nom, LDisque.Chemin, neDisqueLocal, LDisque.Chemin.empty(), true));

    // A missing or unreadable mount table leaves the text empty, so no share is added and the
    // start goes on.
    std::ifstream LFichier(FFichierMontages);
    std::stringstream LContenu;
    if (LFichier)
      LContenu << LFichier.rdbuf();
    for (const TypePartageMonte& LPartage : LirePartagesMontes(LContenu.str())) {
      // This root is made with the first share found; without any, its number stays 0.
      if (FRacinePartagesVus == 0)
        FRacinePartagesVus = FTVExplorateur->AjouterNoeud(
          0, LNoeud(Format(FrameExplorateurADistance_RS_PartagesVus_S, {NomCompletMachine()}), {}, neRacineServeur, true, true));
      FTVExplorateur->AjouterNoeud(
        FRacinePartagesVus,
        LNoeud(Format(FrameExplorateurADistance_RS_PartageVu_SS, {LPartage.CheminUniversel, LPartage.PointDeMontage}),
               LPartage.CheminUniversel, neLecteurReseau, false, true));
    }

    // Made even without any share: expanding it while empty is one way to declare the first one.
    FRacineAutresPartages =
      FTVExplorateur->AjouterNoeud(0, LNoeud(FrameExplorateurADistance_RS_AutresPartages.Texte(), {}, neRacinePartages, true, true));
    for (const TypeDisqueOuPartage& LPartage : AInfos.PartagesMemorises)
      FTVExplorateur->AjouterNoeud(FRacineAutresPartages,
                                   LNoeud(LPartage.Chemin, LPartage.Chemin, nePartageMemorise, LPartage.Chemin.empty(), true));
  } catch (...) {
    // DebutMiseAJour needs its matching call on the error path too, before the exception goes on
    // to Init.
    FTVExplorateur->FinMiseAJour();
    FInitialisation = false;
    throw;
  }
  FTVExplorateur->FinMiseAJour();
  FInitialisation = false;
}

// Fetches the subfolders of a node and adds them. Errors are shown here and not thrown, so callers
// continue; Tag then stays as it was, and a node at 0 is asked for again at its next expansion.
void TFrameExplorateurADistance::AjouterNoeudsFilsRepertoire(uint32_t ANumero)
{
  TypeTreeNode LPere = FTVExplorateur->GetNoeud(ANumero);
  try {
    auto LRappel = IPtr<TRappelRepertoires>(Creer<TRappelRepertoires>());
    Appeler([&](const IPtr<ICallbackStatutOperation>& AStatut) {
      FService->GetRepertoiresFils(FCible, LPere.IdString, FOptions.Contient(eoFichiersCaches),
                                   IPtr<ICallbackListeRepertoire>(LRappel.get()), AStatut);
    });
    const std::string LPrefixe = AvecBarreServeur(LPere.IdString);
    for (const std::string& LChemin : LRappel->FValeur) {
      // The caption is the path without its parent: under "D:\Exports", the path "D:\Exports\2023"
      // loses 11 characters and shows "2023". RenommerDossierDe uses this caption as the folder's
      // old name.
      TypeTreeNode LFils = DefaultTreeNode(CommencePar(LChemin, LPrefixe) ? LChemin.substr(LPrefixe.size()) : LChemin, nullptr);
      LFils.IdString = LChemin;
      LFils.CustomSortIndex = neDossier;
      LFils.LeftImageIndex = {static_cast<int32_t>(neDossier)};
      // Assumed until the folder is opened; the real answer then corrects it on the parent, below.
      LFils.HasChildren = true;
      LFils.Tag = LChemin.empty() ? 1 : 0;
      FTVExplorateur->AjouterNoeud(ANumero, LFils);
    }
    // The node is read again after the additions, so that the record written back includes its new
    // children.
    LPere = FTVExplorateur->GetNoeud(ANumero);
    LPere.Tag = 1;
    LPere.HasChildren = !LRappel->FValeur.empty();
    FTVExplorateur->ModifierNoeud(ANumero, LPere);
  } catch (const std::exception& E) {
    AfficherErreur(E);
    FTVExplorateur->Redessiner();
  }
}

// Adds the shares the server remembers under the given node. Unlike AjouterNoeudsFilsRepertoire it
// lets exceptions out, so RafraichirNoeud can end its update and pass them on. The caption is the
// full path, which is also what a selection after refresh looks for.
void TFrameExplorateurADistance::AjouterPartagesMemorises(uint32_t ANumero)
{
  auto LRappel = IPtr<TRappelPartages>(Creer<TRappelPartages>());
  Appeler([&](const IPtr<ICallbackStatutOperation>& AStatut) {
    FService->GetPartageMemorises(FCible, IPtr<ICallbackPartageMemorises>(LRappel.get()), AStatut);
  });
  for (const TypeDisqueOuPartage& LPartage : LRappel->FValeur) {
    TypeTreeNode LFils = DefaultTreeNode(LPartage.Chemin, nullptr);
    LFils.IdString = LPartage.Chemin;
    LFils.CustomSortIndex = nePartageMemorise;
    LFils.LeftImageIndex = {static_cast<int32_t>(nePartageMemorise)};
    LFils.HasChildren = true;
    LFils.Tag = LPartage.Chemin.empty() ? 1 : 0;
    FTVExplorateur->AjouterNoeud(ANumero, LFils);
  }
  TypeTreeNode LPere = FTVExplorateur->GetNoeud(ANumero);
  LPere.Tag = 1;
  LPere.HasChildren = !LRappel->FValeur.empty();
  FTVExplorateur->ModifierNoeud(ANumero, LPere);
}

// Loads children on demand, at the first expansion. A node with Tag 1 has nothing to load; if it
// is the empty root of shares and the user opened it, the click is taken as a wish to declare a
// share.
void TFrameExplorateurADistance::ArbreNodeExpanding(TObject* /*ASender*/, uint32_t ANumero, const TypeTreeNode& ANode, bool& /*AAccept*/)
{
  if (ANode.Tag == 1) {
    if (ANode.CustomSortIndex == neRacinePartages && ANode.NumerosFils.Count() == 0 && !FInitialisation)
      DeclarerPartage();
    return;
  }
  FTVExplorateur->DebutMiseAJour();
  // Errors are handled inside this call, so FinMiseAJour is reached after a failed request too.
  AjouterNoeudsFilsRepertoire(ANumero);
  FTVExplorateur->FinMiseAJour();
}

// Searches depth first and returns 0 when nothing fits. For "D:\Exports\2023" it enters "D:\",
// then "D:\Exports\", then finds the node; folders off that path are not entered, so they cost no
// server call.
uint32_t TFrameExplorateurADistance::TrouverNoeud(const std::string& AChemin, uint32_t ANoeudDepart)
{
  // Both sides are compared with a trailing backslash, otherwise "D:\Exp" would pass for a parent
  // of "D:\Exports".
  const std::string LCible = AvecBarreServeur(AChemin);
  std::vector<uint32_t> LFils;
  if (ANoeudDepart == 0) {
    // The order decides when a share is both mounted and remembered: the first root that holds it
    // wins.
    for (uint32_t LRacine : {FRacineDisques, FRacinePartagesVus, FRacineAutresPartages})
      if (LRacine != 0)
        LFils.push_back(LRacine);
  } else {
    TypeTreeNode LDepart = FTVExplorateur->GetNoeud(ANoeudDepart);
    // Unknown children are fetched on the way. If that fails the node simply has none, and the
    // search goes on elsewhere.
    if (LDepart.Tag != 1) {
      AjouterNoeudsFilsRepertoire(ANoeudDepart);
      LDepart = FTVExplorateur->GetNoeud(ANoeudDepart);
    }
    for (int32_t I = 0; I < LDepart.NumerosFils.Count(); ++I)
      LFils.push_back(LDepart.NumerosFils[I]);
  }
  for (uint32_t LNumero : LFils) {
    const TypeTreeNode LNoeud = FTVExplorateur->GetNoeud(LNumero);
    // A node without a path, such as a root, cannot be compared, so its children are searched
    // directly.
    if (LNoeud.IdString.empty()) {
      if (const uint32_t LTrouve = TrouverNoeud(AChemin, LNumero))
        return LTrouve;
      continue;
    }
    const std::string LChemin = AvecBarreServeur(LNoeud.IdString);
    if (MemeTexte(LChemin, LCible))
      return LNumero;
    if (CommencePar(LCible, LChemin))
      if (const uint32_t LTrouve = TrouverNoeud(AChemin, LNumero))
        return LTrouve;
  }
  return 0;
}

void TFrameExplorateurADistance::SelectionnerNoeudArbre(uint32_t ANumero)
{
  FTVExplorateur->RendreNoeudVisible(ANumero);
  FTVExplorateur->SelectionnerNoeud(ANumero);
}

// Selects the node of a path and, in file mode, the row of its file. A path under a share not yet
// in the tree leads to a question before the share is declared; any other unknown path is ignored
// without a message.
void TFrameExplorateurADistance::AllerA(const std::string& AChemin)
{
  const bool LAvecFichiers = FOptions.Contient(eoAvecFichiers);
  // In folder mode the path itself must be selected: "D:\Exports" becomes "D:\Exports\", whose
  // folder part is itself. In file mode the part after the last backslash is a file name.
  const std::string LCible = LAvecFichiers ? AChemin : AvecBarreServeur(AChemin);
  const std::string LDossier = DossierCheminServeur(LCible);
  uint32_t LNoeud = TrouverNoeud(LDossier);
  if (LNoeud == 0) {
    const std::string LPartage = PartieDePartage(LCible);
    if (LPartage.empty())
      return;
    // Declaring a share is a lasting change on the server: only with the user's consent.
    if (DemanderConfirmation(Format(FrameExplorateurADistance_RS_DeclarerPartage_S, {LPartage}), {}) != mrYes) {
      // After a refusal the first local disk is selected instead, if there is one.
      const TypeTreeNode LRacine = FRacineDisques != 0 ? FTVExplorateur->GetNoeud(FRacineDisques) : TypeTreeNode{};
      if (LRacine.NumerosFils.Count() > 0) {
        const uint32_t LDisque = LRacine.NumerosFils[0];
        FDossierCourant = AvecBarreServeur(FTVExplorateur->GetNoeud(LDisque).IdString);
        SelectionnerNoeudArbre(LDisque);
      }
      return;
    }
    try {
      Appeler([&](const IPtr<ICallbackStatutOperation>& AStatut) { FService->EditerPartage(FCible, LPartage, true, AStatut); });
      // The refresh creates the node of the new share; without it the second search could not find
      // it.
      RafraichirNoeud(FRacineAutresPartages, LPartage);
    } catch (const std::exception& E) {
      AfficherErreur(E);
      return;
    }
    LNoeud = TrouverNoeud(LDossier);
    if (LNoeud == 0)
      return;
  }
  SelectionnerNoeudArbre(LNoeud);
  if (LAvecFichiers) {
    const std::string LNom = NomCheminServeur(LCible);
    // Selecting the node has just filled the list, so the file can be looked up now. The
    // comparison is exact, case included.
    for (int32_t I = 0; I < FListView->Items().Count(); ++I)
      if (!LNom.empty() && FListView->Items()[I].Caption == LNom) {
        FListView->SetItemIndex(I);
        break;
      }
    // Focus is given only where it can be taken: during Init the control may not be visible yet,
    // and forcing it would raise an error.
    if (FListView->CanFocus())
      FListView->SetFocus();
  } else if (FTVExplorateur->CanFocus())
    FTVExplorateur->SetFocus();
}

// Removes the children of a node, fetches them again and expands it; with a name, it then selects
// the child with that caption. The old child numbers are no longer valid afterwards. Number 0 is
// ignored.
void TFrameExplorateurADistance::RafraichirNoeud(uint32_t ANumero, const std::string& ANomASelectionner)
{
  if (ANumero == 0)
    return;
  FTVExplorateur->DebutMiseAJour();
  try {
    TypeTreeNode LNoeud = FTVExplorateur->GetNoeud(ANumero);
    if (LNoeud.NumerosFils.Count() > 0) {
      // The numbers are gathered into a separate array first, so the deletion does not work from a
      // list it is changing.
      TTableauCardinaux LFils;
      LFils.SetLength(LNoeud.NumerosFils.Count());
      for (int32_t I = 0; I < LNoeud.NumerosFils.Count(); ++I)
        LFils[I] = LNoeud.NumerosFils[I];
      FTVExplorateur->SupprimerNoeuds(LFils);
    }
    LNoeud = FTVExplorateur->GetNoeud(ANumero);
    if (LNoeud.CustomSortIndex == neRacinePartages)
      AjouterPartagesMemorises(ANumero);
    else if (LNoeud.CustomSortIndex != neRacineServeur) {
      // Marked as unknown first: if the server call fails, the next expansion asks again instead
      // of showing an empty folder.
      LNoeud.Tag = 0;
      FTVExplorateur->ModifierNoeud(ANumero, LNoeud);
      AjouterNoeudsFilsRepertoire(ANumero);
    }
    FTVExplorateur->DeployerNoeud(ANumero, false);
  } catch (...) {
    FTVExplorateur->FinMiseAJour();
    throw;
  }
  FTVExplorateur->FinMiseAJour();
  // Selected once the tree is settled, so that the selection event sees the new rows.
  if (!ANomASelectionner.empty()) {
    const TypeTreeNode LNoeud = FTVExplorateur->GetNoeud(ANumero);
    for (int32_t I = 0; I < LNoeud.NumerosFils.Count(); ++I)
      if (MemeTexte(FTVExplorateur->GetNoeud(LNoeud.NumerosFils[I]).Caption, ANomASelectionner)) {
        SelectionnerNoeudArbre(LNoeud.NumerosFils[I]);
        break;
      }
  }
}

// The commands allowed for each kind of node: only a folder can be renamed and only a remembered
// share removed. MenuClick recognises a command by its caption, so a new entry must be added in
// both methods.
std::vector<std::string> TFrameExplorateurADistance::ElementsMenu(uint32_t ANumero) const
{
  const TypeTreeNode LNoeud = FTVExplorateur->GetNoeud(ANumero);
  switch (LNoeud.CustomSortIndex) {
    case neRacinePartages: return {FrameExplorateurADistance_RS_DeclarerPartageMenu.Texte()};
    case neDisqueLocal:
    case neLecteurReseau:
      return {FrameExplorateurADistance_RS_CreerDossierMenu.Texte(), FrameExplorateurADistance_RS_RafraichirMenu.Texte()};
    case neDossier:
      return {FrameExplorateurADistance_RS_CreerDossierMenu.Texte(), FrameExplorateurADistance_RS_RenommerMenu.Texte(),
              FrameExplorateurADistance_RS_RafraichirMenu.Texte()};
    case nePartageMemorise:
      return {FrameExplorateurADistance_RS_CreerDossierMenu.Texte(), FrameExplorateurADistance_RS_SupprimerPartageMenu.Texte(),
              FrameExplorateurADistance_RS_RafraichirMenu.Texte()};
    default: return {};
  }
}

// The menu applies to the selected node, whatever lies under the pointer. AHandled is set only
// once a menu has been shown.
void TFrameExplorateurADistance::ArbreContextPopup(TObject* /*ASender*/, TPoint APos, bool& AHandled)
{
  const uint32_t LNumero = FTVExplorateur->GetNoeudSelectionne();
  if (LNumero == 0)
    return;
  const std::vector<std::string> LElements = ElementsMenu(LNumero);
  if (LElements.empty())
    return;
  FPopupMenu->Items()->Clear();
  for (const std::string& LCaption : LElements) {
    auto* LElement = Creer<TMenuItem>(FPopupMenu);
    LElement->SetCaption(LCaption);
    // The node number travels with the entry, so MenuClick acts on the node the menu was opened
    // for.
    LElement->SetTag(static_cast<intptr_t>(LNumero));
    LElement->OnClick = TNotifyEvent(this, &TFrameExplorateurADistance::MenuClick);
    FPopupMenu->Items()->Add(LElement);
  }
  const TPoint LEcran = FTVExplorateur->ClientToScreen(APos);
  FPopupMenu->Popup(LEcran.X, LEcran.Y);
  AHandled = true;
}

void TFrameExplorateurADistance::MenuClick(TObject* ASender)
{
  auto* LElement = dynamic_cast<TMenuItem*>(ASender);
  if (LElement == nullptr)
    return;
  const auto LNumero = static_cast<uint32_t>(LElement->GetTag());
  const std::string& LCaption = LElement->GetCaption();
  if (LCaption == FrameExplorateurADistance_RS_DeclarerPartageMenu.Texte())
    DeclarerPartage();
  else if (LCaption == FrameExplorateurADistance_RS_CreerDossierMenu.Texte())
    CreerDossierSous(LNumero);
  else if (LCaption == FrameExplorateurADistance_RS_RenommerMenu.Texte())
    RenommerDossierDe(LNumero);
  else if (LCaption == FrameExplorateurADistance_RS_SupprimerPartageMenu.Texte())
    SupprimerPartage(LNumero);
  else
    RafraichirNoeud(LNumero);
}

// The common path of the tree's changes: server call, then refresh of ANoeud, then selection. If
// the call fails the tree is left as it was, since the refresh is skipped.
void TFrameExplorateurADistance::ModifierPuisRafraichir(const std::function<void(const IPtr<ICallbackStatutOperation>&)>& AAppel,
                                                        uint32_t ANoeud, const std::string& ANomASelectionner)
{
  try {
    Appeler(AAppel);
    RafraichirNoeud(ANoeud, ANomASelectionner);
  } catch (const std::exception& E) {
    AfficherErreur(E);
  }
}

// False means cancelled, or that no input function is set. ANom comes in as the proposed text.
bool TFrameExplorateurADistance::SaisirNomDossier(const std::string& ATitre, std::string& ANom)
{
  return FSaisieTexte && FSaisieTexte(ATitre, FrameExplorateurADistance_RS_SaisirDossier.Texte(), ANom, ErreurNomDossier);
}

void TFrameExplorateurADistance::CreerDossierSous(uint32_t ANumero)
{
  std::string LNom;
  if (!SaisirNomDossier(FrameExplorateurADistance_RS_CreerDossier.Texte(), LNom))
    return;
  const std::string LPere = FTVExplorateur->GetNoeud(ANumero).IdString;
  ModifierPuisRafraichir([&](const IPtr<ICallbackStatutOperation>& AStatut) { FService->CreerDossier(FCible, LPere, LNom, AStatut); },
                         ANumero, LNom);
}

void TFrameExplorateurADistance::RenommerDossierDe(uint32_t ANumero)
{
  const TypeTreeNode LNoeud = FTVExplorateur->GetNoeud(ANumero);
  std::string LNom = LNoeud.Caption;
  // An unchanged name sends nothing to the server. The comparison is exact, so a change of case
  // alone is still sent.
  if (!SaisirNomDossier(FrameExplorateurADistance_RS_RenommerDossier.Texte(), LNom) || LNom == LNoeud.Caption)
    return;
  ModifierPuisRafraichir(
    [&](const IPtr<ICallbackStatutOperation>& AStatut) {
      // The server receives the parent folder, the old name and the new one: for "D:\Exports\2023"
      // they are "D:\Exports\", "2023" and the text typed. The parent is refreshed, as the renamed
      // node itself is replaced.
      FService->RenommerDossier(FCible, DossierCheminServeur(LNoeud.IdString), LNoeud.Caption, LNom, AStatut);
    },
    LNoeud.NumeroPere, LNom);
}

void TFrameExplorateurADistance::DeclarerPartage()
{
  std::string LPartage;
  auto LValider = [](const std::string& A) {
    // Only a share root is accepted: "\\srv\data" passes, "\\srv\data\x" is asked again.
    return EstCheminPartage(A) ? std::string() : FrameExplorateurADistance_RS_PartageInvalide.Texte();
  };
  if (!FSaisieTexte ||
      !FSaisieTexte(FrameExplorateurADistance_RS_AjouterPartage.Texte(), FrameExplorateurADistance_RS_SaisirPartage.Texte(), LPartage,
                    LValider))
    return;
  ModifierPuisRafraichir([&](const IPtr<ICallbackStatutOperation>& AStatut) { FService->EditerPartage(FCible, LPartage, true, AStatut); },
                         FRacineAutresPartages, LPartage);
}

void TFrameExplorateurADistance::SupprimerPartage(uint32_t ANumero)
{
  const TypeTreeNode LNoeud = FTVExplorateur->GetNoeud(ANumero);
  // The same service call as for declaring a share, with false to remove it. The parent is
  // refreshed, since this node disappears.
  ModifierPuisRafraichir(
    [&](const IPtr<ICallbackStatutOperation>& AStatut) { FService->EditerPartage(FCible, LNoeud.IdString, false, AStatut); },
    LNoeud.NumeroPere);
}

void TFrameExplorateurADistance::ArbreNodeChange(TObject* /*ASender*/, uint32_t /*ANumero*/, const TypeTreeNode& ANode)
{
  if (FOptions.Contient(eoAvecFichiers)) {
    // For a root the path is empty, so the list is emptied and only the text of the name field is
    // reported.
    FDossierCourant = AvecBarreServeur(ANode.IdString);
    VisualiserFichiers(ANode.IdString.empty() ? std::string() : FDossierCourant);
    Signaler(FDossierCourant + FEditNomFichier->GetText(), false);
  } else
    Signaler(ANode.IdString, false);
}

// The masks of the chosen combo box entry, split at the semicolons: ".htm;.html" gives two. With
// no entry chosen the index is -1 and the result is empty.
std::vector<std::string> TFrameExplorateurADistance::FiltresCourants() const
{
  const int32_t LEntree = FCBFiltres->GetItemIndex();
  if (LEntree < 0 || LEntree >= static_cast<int32_t>(FClesFiltres.size()))
    return {};
  std::vector<std::string> LFiltres;
  std::istringstream LFlux(FClesFiltres[static_cast<size_t>(LEntree)]);
  std::string LFiltre;
  while (std::getline(LFlux, LFiltre, ';'))
    if (!LFiltre.empty())
      LFiltres.push_back(LFiltre);
  return LFiltres;
}

// Replaces the list with the content of ADossier, which must end with a backslash because
// RemplirListe appends the names to it. An empty folder name just clears the list.
void TFrameExplorateurADistance::VisualiserFichiers(const std::string& ADossier)
{
  FListView->Items().Clear();
  FItemsData.clear();
  if (ADossier.empty())
    return;
  try {
    auto LRappel = IPtr<TRappelEntrees>(Creer<TRappelEntrees>());
    const std::vector<std::string> LFiltres = FiltresCourants();
    Appeler([&](const IPtr<ICallbackStatutOperation>& AStatut) {
      FService->GetRepertoiresEtFichiers(FCible, ADossier, LFiltres, FOptions.Contient(eoFichiersCaches),
                                         IPtr<ICallbackListeRepertoiresEtFichiers>(LRappel.get()), AStatut);
    });
    RemplirListe(LRappel->FValeur, ADossier);
  } catch (const std::exception& E) {
    // The list keeps what it holds; the user learns why it is not the folder's content.
    AfficherErreur(E);
  }
}

void TFrameExplorateurADistance::RemplirListe(std::vector<TypeFichierOuRepertoire> AEntrees, const std::string& ADossier)
{
  FListView->Items().BeginUpdate();
  for (const TypeFichierOuRepertoire& LEntree : AEntrees) {
    std::string LType = FrameExplorateurADistance_RS_Dossier.Texte();
    int32_t LImage = IndexImage(C_icon_folder_close);
    if (LEntree.EstUnFichier) {
      const size_t LPoint = LEntree.Nom.find_last_of('.');
      // The extension keeps its dot and is in lower case, like the type table's keys:
      // "Archive.TAR.GZ" gives ".gz". A name without a dot gives an empty extension.
      const std::string LExtension = LPoint == std::string::npos ? std::string() : Minuscules(LEntree.Nom.substr(LPoint));
      auto LFiltre = FFiltres.find(LExtension);
      // FFiltres also serves as a cache of names and pictures by extension. An extension outside
      // the combo box is added with -1, and stays out of FClesFiltres, so the combo box indices do
      // not move.
      if (LFiltre == FFiltres.end())
        LFiltre = FFiltres.emplace(LExtension, TInfosFiltre{-1, false, -1, {}}).first;
      if (LFiltre->second.FIcon < 0 || LFiltre->second.FNomType.empty())
        LFiltre->second.InitInfos(IndexImage(GlypheExtension(LExtension)), NomTypeExtension(LExtension));
      LType = LFiltre->second.FNomType;
      LImage = LFiltre->second.FIcon;
    }
    // FItemsData owns the record and the row keeps a bare pointer to it. Moving the unique_ptr
    // into the vector does not move the record, so the pointer stays good until FItemsData is
    // cleared.
    auto LData = std::make_unique<TItemData>();
    LData->FEstRepertoire = !LEntree.EstUnFichier;
    LData->FChemin = ADossier + LEntree.Nom;
    LData->FDateModification = LEntree.DateModification;
    LData->FTaille = LEntree.Taille;
    TListItem& LItem = FListView->Items().Add(LEntree.Nom);
    LItem.Data = reinterpret_cast<intptr_t>(LData.get());
    LItem.ImageIndex = LImage;
    // The order must match the columns: date is column 1, type 2 and size 3, since AvantDans reads
    // sub-item FColonneTri - 1. A folder shows no size.
    LItem.SubItems = {FormatDateTime("c", LEntree.DateModification), LType,
                      LEntree.EstUnFichier ? TailleEnChaine(LEntree.Taille) : std::string()};
    FItemsData.push_back(std::move(LData));
  }
  Retrier();
  FListView->Items().EndUpdate();
}

// Returns null outside the list, including for the -1 of an absent selection. The pointer must not
// be kept across a refill of the list.
const TFrameExplorateurADistance::TItemData* TFrameExplorateurADistance::DonneesItem(int32_t AIndex) const
{
  if (AIndex < 0 || AIndex >= FListView->Items().Count())
    return nullptr;
  return reinterpret_cast<const TItemData*>(FListView->Items()[AIndex].Data);
}

// Tells whether A goes before B under the current column and direction. Folders are grouped apart
// from files: before them in ascending order and, as the whole result is reversed, after them in
// descending order.
bool TFrameExplorateurADistance::AvantDans(const TItemData& A, const std::string& ACaptionA, const std::vector<std::string>& ASousA,
                                           const TItemData& B, const std::string& ACaptionB, const std::vector<std::string>& ASousB) const
{
  int LOrdre = 0;
  if (A.FEstRepertoire != B.FEstRepertoire)
    LOrdre = A.FEstRepertoire ? -1 : 1;
  else
    switch (FColonneTri) {
      case 0: LOrdre = Minuscules(ACaptionA).compare(Minuscules(ACaptionB)); break;
      case 1: LOrdre = A.FDateModification < B.FDateModification ? -1 : (B.FDateModification < A.FDateModification ? 1 : 0); break;
      case 3:
        // The sizes themselves: their texts ("9 Ko", "10 Mo") do not sort as the numbers do.
        LOrdre = A.FTaille < B.FTaille ? -1 : (B.FTaille < A.FTaille ? 1 : 0);
        break;
      default: {
        // Column 2, the type, reads sub-item 1. A missing sub-item counts as an empty text.
        const size_t LIndice = static_cast<size_t>(FColonneTri - 1);
        const std::string LA = LIndice < ASousA.size() ? Minuscules(ASousA[LIndice]) : std::string();
        const std::string LB = LIndice < ASousB.size() ? Minuscules(ASousB[LIndice]) : std::string();
        LOrdre = LA.compare(LB);
      }
    }
  // Equal rows give false in both directions, as the sort requires; a mere negation of the
  // ascending answer would break that.
  return FTriCroissant ? LOrdre < 0 : LOrdre > 0;
}

// Sorts copies of the rows and fills the list again with them. The stable sort keeps the former
// order among equal rows.
void TFrameExplorateurADistance::Retrier()
{
  std::vector<TListItem> LItems;
  const TListItem* LSelection = FListView->Selected();
  // The selected row is remembered by its record's address: the row pointer itself does not
  // survive the Clear below, while the record does.
  const intptr_t LDataSelection = LSelection != nullptr ? LSelection->Data : 0;
  for (int32_t I = 0; I < FListView->Items().Count(); ++I)
    LItems.push_back(FListView->Items()[I]);
  std::stable_sort(LItems.begin(), LItems.end(), [this](const TListItem& A, const TListItem& B) {
    return AvantDans(*reinterpret_cast<const TItemData*>(A.Data), A.Caption, A.SubItems, *reinterpret_cast<const TItemData*>(B.Data),
                     B.Caption, B.SubItems);
  });
  FListView->Items().BeginUpdate();
  FListView->Items().Clear();
  int32_t LIndexSelection = -1;
  for (TListItem& LItem : LItems) {
    LItem.Selected = false;
    // Count is read before the row is added, so it is the index the row is about to take.
    if (LDataSelection != 0 && LItem.Data == LDataSelection)
      LIndexSelection = FListView->Items().Count();
    FListView->Items().Add() = LItem;
  }
  FListView->Items().EndUpdate();
  // A new order is no new choice: the chosen file stays chosen, where it went, without a
  // selection event.
  if (LIndexSelection >= 0) {
    FListView->Items()[LIndexSelection].Selected = true;
    FListView->SetItemIndex(LIndexSelection);
    FListView->MakeVisible(LIndexSelection);
  }
}

// A click on the current column reverses the order; a click on another one sorts by it and keeps
// the direction.
void TFrameExplorateurADistance::TrierParColonne(int32_t AColonne)
{
  if (AColonne == FColonneTri)
    FTriCroissant = !FTriCroissant;
  else
    FColonneTri = AColonne;
  Retrier();
}

void TFrameExplorateurADistance::ListeColumnClick(TObject* /*ASender*/, TListColumn* AColonne)
{
  for (int32_t I = 0; I < FListView->Columns().Count(); ++I)
    if (&FListView->Columns()[I] == AColonne) {
      TrierParColonne(I);
      return;
    }
}

// A file updates the current folder and the name field, then is reported. A folder or no row
// reports an empty path and leaves the typed name in place.
void TFrameExplorateurADistance::SelectionnerItem(int32_t AIndex)
{
  const TItemData* LData = DonneesItem(AIndex);
  if (LData != nullptr && !LData->FEstRepertoire) {
    FDossierCourant = DossierCheminServeur(LData->FChemin);
    FEditNomFichier->SetText(NomCheminServeur(LData->FChemin));
    Signaler(LData->FChemin, false);
  } else
    Signaler({}, false);
}

void TFrameExplorateurADistance::ListeSelectItem(TObject* /*ASender*/, TListItem* AItem, bool ASelected)
{
  // A row losing the selection is passed on as -1, which DonneesItem turns into null.
  SelectionnerItem(ASelected && AItem != nullptr ? FListView->Items().IndexOf(AItem) : -1);
}

void TFrameExplorateurADistance::DoubleClicItem(int32_t AIndex)
{
  const TItemData* LData = DonneesItem(AIndex);
  if (LData == nullptr)
    return;
  if (LData->FEstRepertoire) {
    // The backslash makes AllerA open this folder; without it "D:\Exports" would be read in file
    // mode as a file of "D:\". It also yields a new string, so clearing the rows on the way does
    // no harm.
    AllerA(AvecBarreServeur(LData->FChemin));
    return;
  }
  // A copy, so the path no longer depends on the row's record while the host reacts to the signal.
  const std::string LChemin = LData->FChemin;
  FEditNomFichier->SetText(NomCheminServeur(LChemin));
  FDossierCourant = DossierCheminServeur(LChemin);
  // The double click flag lets the host take this as the final choice and not just a selection.
  Signaler(LChemin, true);
}

void TFrameExplorateurADistance::ListeDblClick(TObject* /*ASender*/) { DoubleClicItem(FListView->GetItemIndex()); }

// Resolves the typed text and moves the tree there. Text with a backslash is taken as a full path,
// otherwise the current folder comes first: "bilan.xml" in "D:\Exports\" gives
// "D:\Exports\bilan.xml".
void TFrameExplorateurADistance::QuitterNomFichier()
{
  const std::string LTexte = FEditNomFichier->GetText();
  if (LTexte.empty())
    return;
  const bool LAvecDossier = LTexte.find('\\') != std::string::npos;
  const std::string LChemin = LAvecDossier ? LTexte : FDossierCourant + LTexte;
  AllerA(LChemin);
  // Set after AllerA, whose selection events may have put another name in the field; it also cuts
  // a typed full path down to its name.
  FEditNomFichier->SetText(NomCheminServeur(LChemin));
  Signaler(LChemin, false);
}

void TFrameExplorateurADistance::EditNomFichierExit(TObject* /*ASender*/) { QuitterNomFichier(); }

// Enter reports the path without moving the tree, with the same rule for the folder as
// QuitterNomFichier.
void TFrameExplorateurADistance::EditNomFichierKeyDown(TObject* /*ASender*/, WPARAM& AKey, TShiftState /*AShift*/)
{
  if (AKey != VK_RETURN)
    return;
  const std::string LTexte = FEditNomFichier->GetText();
  Signaler(LTexte.find('\\') != std::string::npos ? LTexte : FDossierCourant + LTexte, false);
}

void TFrameExplorateurADistance::CBFiltresChange(TObject* /*ASender*/)
{
  // The list is read again from the server, which applies the new filter.
  VisualiserFichiers(FDossierCourant);
  const int32_t LEntree = FCBFiltres->GetItemIndex();
  if (LEntree < 0 || LEntree >= static_cast<int32_t>(FClesFiltres.size()))
    return;
  // The key is sure to be there: Init puts each key in both tables, and until the next Init
  // FFiltres only grows.
  const TInfosFiltre& LInfos = FFiltres.at(FClesFiltres[static_cast<size_t>(LEntree)]);
  if (LInfos.FFiltreTous)
    return;
  std::string LNom = FEditNomFichier->GetText();
  if (LNom.empty())
    return;
  // Only the last extension is replaced: with ".csv" chosen, "bilan.2023.xml" becomes
  // "bilan.2023.csv", and a name without a dot just gains the extension.
  const size_t LPoint = LNom.find_last_of('.');
  if (LPoint != std::string::npos)
    LNom.erase(LPoint);
  FEditNomFichier->SetText(LNom + FClesFiltres[static_cast<size_t>(LEntree)]);
}
