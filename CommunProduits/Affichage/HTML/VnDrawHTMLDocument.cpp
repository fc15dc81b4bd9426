// The document: construction and reset, its colours, and the parser that turns an HTML string
// into the tree (tokenizer, opening and closing rules, text cleaning, table repair).
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include <unicode/uchar.h>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/EntiteHtml.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr const char* PoliceParDefaut = "Arial";
constexpr int32_t TaillePoliceParDefaut = 8;
constexpr double DPIReference = 96.0;

TJeuxCouleurs JeuCouleursParDefaut()
{
  for (const TJeuxCouleurs& LJeu : ListeJeuxCouleurs())
    if (LJeu.Nom == NomJeuCouleursNeutre)
      return LJeu;
  return {};
}

bool EstBloc(const THtmlContent* AHC) { return dynamic_cast<const THtmlBlock*>(AHC) != nullptr; }

const THtmlInLine* EnLigne(const THtmlContent* AHC) { return dynamic_cast<const THtmlInLine*>(AHC); }

bool EstDeGenre(const THtmlContent* AHC, TypeHtmlInLine AGenre)
{
  const THtmlInLine* L = EnLigne(AHC);
  return L && L->InLineType() == AGenre;
}
}  // namespace

// ---- The parser ------------------------------------------------------------------------------

// One pass over the source. It keeps the nodes still open, in document order, so that the
// searches of the last open container or of the last open node of a kind do not walk the whole
// flat list again for every tag.
class TAnalyseurHtml
{
public:
  explicit TAnalyseurHtml(THtmlDocument& ADocument) : FDocument(ADocument), FSource(ADocument.FHTMLString) {}

  void Analyser();

private:
  // The last open block, else the document.
  THtmlContent* DernierBlocOuvert() const
  {
    for (auto it = FOuverts.rbegin(); it != FOuverts.rend(); ++it)
      if (EstBloc(*it))
        return *it;
    return &FDocument;
  }
  // The last open node that may hold children (neither a text nor an input), else the document.
  THtmlContent* ConteneurCourant() const
  {
    for (auto it = FOuverts.rbegin(); it != FOuverts.rend(); ++it)
      if (!EstDeGenre(*it, hiText) && !EstDeGenre(*it, hiInput))
        return *it;
    return &FDocument;
  }
  void Ouvrir(std::string_view ANom, size_t ADebutAttributs, size_t AFinAttributs);
  void Fermer(std::string_view ANom);
  void AjouterTexte(std::string_view ATexte);
  void Retenir(THtmlContent* AHC)
  {
    if (AHC->State() == opened)
      FOuverts.push_back(AHC);
  }

  THtmlDocument& FDocument;
  const std::string& FSource;
  std::vector<THtmlContent*> FOuverts;  // weak
};

void TAnalyseurHtml::Ouvrir(std::string_view ANom, size_t ADebutAttributs, size_t AFinAttributs)
{
  std::string LNom = MinusculesNomHtml(ANom);
  THtmlContent* LNoeud = nullptr;
  TypeHtmlBlock LBloc;
  TypeHtmlInLine LEnLigne;
  if (THtmlBlock::FindBlockTag(LNom, LBloc)) {
    // An open inline never receives a block: it goes to the nearest open block.
    THtmlContent* LConteneur = DernierBlocOuvert();
    if (LConteneur->Depth() >= ProfondeurMaxHtml)
      return;
    LNoeud = static_cast<THtmlBlock*>(LConteneur)->AddBlockChild(LBloc);
  } else if (THtmlBlock::FindInLineTag(LNom, LEnLigne)) {
    THtmlContent* LConteneur = ConteneurCourant();
    if (LConteneur->Depth() >= ProfondeurMaxHtml)
      return;
    LNoeud = LConteneur->AddInlineChild(LEnLigne);  // none for a tag inside a text area
  }
  if (!LNoeud)
    return;
  Retenir(LNoeud);
  ParseTagAttributes(LNoeud, std::string_view(FSource).substr(ADebutAttributs, AFinAttributs - ADebutAttributs));
}

void TAnalyseurHtml::Fermer(std::string_view ANom)
{
  if (FDocument.FFlatChildNodes.empty())
    return;
  std::string LNom = MinusculesNomHtml(ANom);
  TypeHtmlBlock LBloc;
  TypeHtmlInLine LEnLigne;
  bool LEstBloc = THtmlBlock::FindBlockTag(LNom, LBloc);
  if (!LEstBloc && !THtmlBlock::FindInLineTag(LNom, LEnLigne))
    return;
  auto LTrouve = std::find_if(FOuverts.rbegin(), FOuverts.rend(), [&](THtmlContent* AHC) {
    if (LEstBloc)
      return THtmlDocument::TestBlockType(AHC, {LBloc});
    return THtmlDocument::TestInLineType(AHC, {LEnLigne});
  });
  if (LTrouve == FOuverts.rend())
    return;
  // Everything still open inside the node closes with it, and nothing else.
  THtmlContent* LFerme = *LTrouve;
  LFerme->CloseRecursive();
  size_t LIndex = static_cast<size_t>(FOuverts.rend() - LTrouve) - 1;
  auto LEstDedans = [LFerme](const THtmlContent* AHC) {
    for (const THtmlContent* A = AHC; A; A = A->Parent())
      if (A == LFerme)
        return true;
    return false;
  };
  FOuverts.erase(std::remove_if(FOuverts.begin() + static_cast<std::ptrdiff_t>(LIndex), FOuverts.end(), LEstDedans), FOuverts.end());
}

void TAnalyseurHtml::AjouterTexte(std::string_view ABrut)
{
  THtmlContent* LConteneur = ConteneurCourant();
  std::string LTexte(ABrut);
  if (EstDeGenre(LConteneur, hiInput) || EstDeGenre(LConteneur, hiTextArea)) {
    SupprimerCaracteres(LTexte, "\t\n");
  } else if (EstDeGenre(LConteneur, hiPre)) {
    SupprimerCaracteres(LTexte, "\n");  // the carriage returns stay: they end the lines
  } else {
    if (Trim(LTexte).empty())
      return;
    SupprimerCaracteres(LTexte, "\t\n\r");
    std::string LReduit;
    LReduit.reserve(LTexte.size());
    for (char c : LTexte)
      if (c != ' ' || LReduit.empty() || LReduit.back() != ' ')
        LReduit += c;
    LTexte = std::move(LReduit);
  }
  if (LTexte.empty())
    return;
  // An entity that does not decode stays as written: outside text is never lost for it.
  std::string LDecode = DecoderEntites(LTexte, *FDocument.FEntitesHtml, false, true);
  if (EstDeGenre(LConteneur, hiOption)) {
    static_cast<THtmlInLine*>(LConteneur)->FClearText += LDecode;
    return;
  }
  THtmlInLine* LNoeud = LConteneur->AddInlineChild(hiText);
  if (LNoeud)
    LNoeud->FClearText = std::move(LDecode);
}

void TAnalyseurHtml::Analyser()
{
  const std::string& S = FSource;
  const size_t n = S.size();
  size_t LCurseur = 0, LDebutTexte = 0;
  auto LEstDebutBalise = [&](size_t p) {
    if (p + 1 >= n)
      return false;
    if (S[p + 1] == '/')
      return true;
    size_t i = p + 1;
    return u_isalpha(static_cast<UChar32>(LireCaractereUtf8(S, i))) != 0;
  };
  auto LLireJusqua = [&](size_t& p, std::string_view AFins) {
    size_t LDebut = p;
    while (p < n && AFins.find(S[p]) == std::string_view::npos)
      ++p;
    return p < n ? std::string_view(S).substr(LDebut, p - LDebut) : std::string_view();
  };
  auto LPasserFinBalise = [&](size_t& p) {
    p = S.find('>', p);
    p = p == std::string::npos ? n : p + 1;
  };
  while (LCurseur < n) {
    // A "<" that neither "/" nor a letter follows is ordinary text.
    size_t p = S.find('<', LCurseur);
    while (p != std::string::npos && !LEstDebutBalise(p))
      p = S.find('<', p + 1);
    if (p == std::string::npos)
      p = n;
    if (p > LDebutTexte)
      AjouterTexte(std::string_view(S).substr(LDebutTexte, p - LDebutTexte));
    if (p >= n)
      break;
    LCurseur = p + 1;
    if (S[LCurseur] == '/') {
      ++LCurseur;
      std::string_view LNom = LLireJusqua(LCurseur, " >");
      Fermer(LNom);
      LPasserFinBalise(LCurseur);
    } else {
      std::string_view LNom = LLireJusqua(LCurseur, " />");
      size_t LApresNom = LCurseur;
      LPasserFinBalise(LCurseur);
      Ouvrir(LNom, LApresNom, std::max(LApresNom, LCurseur));
    }
    LDebutTexte = LCurseur;
  }
}

// ---- THtmlDocument ---------------------------------------------------------------------------

THtmlDocument::THtmlDocument()
{
  FDocument = this;
  FEntitesHtml = &TEntitesHtmlParDefaut::GetEntitesHtml();
  FJeuCouleur = JeuCouleursParDefaut();
  FRoutinesDessin = RoutinesDuDocument();
  Reset();
}

THtmlDocument::~THtmlDocument()
{
  if (OnDestroy)
    OnDestroy(this);
  FFlatChildNodes.clear();
  ResetPages();
  FSuggestedCuts.clear();
}

std::string THtmlDocument::TypeToString() const { return "html"; }

void THtmlDocument::ViderNoeuds()
{
  FFlatChildNodes.clear();
  FChildNodes.clear();
  FCurrContent = nullptr;
  FCurrInline = nullptr;
  FCurrentUlOl = nullptr;
  FLastBlock = nullptr;
}

void THtmlDocument::Reset()
{
  FPrepareTime = FDrawingTime = std::chrono::nanoseconds(0);
  FLoaded = false;
  FTxtOverflowAttribute = toaEllipsis;
  FWhiteSpace = whsNormal;
  SetDefaultFont(PoliceParDefaut, TaillePoliceParDefaut, {});
  FHTMLString.clear();
  FPlainText.clear();
  FColors[fcsFont] = clWindowText;
  FPagesHeights.clear();
  FPageIndex = 0;
  ViderNoeuds();
  FVClEnabled = true;
  FOverrideFtClr = 0;
}

void THtmlDocument::SetDefaultFont(std::string_view AFontName, int32_t AFontSize, TFontStyles AFontStyles)
{
  FftName = AFontName;
  FftSize = AFontSize;
  FftStyles = AFontStyles;
}

void THtmlDocument::SetHTMLString(std::string_view AValue)
{
  Reset();
  FHTMLString = AValue;
}

void THtmlDocument::SetCouleursAuto(bool AValue)
{
  FCouleursAuto = AValue;
  Reset();
}

TObject* THtmlDocument::ObjetHote(int64_t ANumero) const
{
  std::shared_ptr<TObjetsHoteHtml> LObjets = FObjetsHote.lock();
  return LObjets ? LObjets->Objet(ANumero) : nullptr;
}

void THtmlDocument::UpdateFontRatio()
{
  if (FDrawOptions.Contient(doPrintMode) && FCanvas)
    FCnvsFontRatio = FCanvas->Font().GetPixelsPerInch() / DPIReference;
  else
    FCnvsFontRatio = DPICourant() / DPIReference;
}

TColor THtmlDocument::AutoColor(TColor AColor) const
{
  if (!FCouleursAuto)
    return AColor;
  bool LSombre = ModeSombreActif();
  bool LClair = FSelected || LSombre;
  switch (AColor) {
    case clRed: return LClair ? 0x918BF5 : 0x1E00DC;
    case clGreen: return LClair ? clMoneyGreen : clGreen;
    case clBlue: return LClair ? 0xFACE87 : clBlue;
    default: break;
  }
  if (FSelected)
    return clHighlightText;
  if (AColor == 0 || AColor == clNone || AColor == clWindowText)
    return LSombre ? clWhite : clWindowText;
  if (AColor == 0xD25214)
    return LSombre ? 0xEF8958 : 0xD25214;
  if (AColor == clGrayText)
    return DisabledFrameColor();
  return AColor;
}

TColor THtmlDocument::DefaultBackColor() const { return FCouleursAuto && ModeSombreActif() ? clBlack : clWhite; }

TColor THtmlDocument::DisabledFrameColor() const
{
  if (!FCouleursAuto)
    return clGray;
  return ModeSombreActif() ? PaletteGris[8] : PaletteGris[3];
}

TColor THtmlDocument::DisabledFontColor() const
{
  if (!FCouleursAuto)
    return clGrayText;
  return ModeSombreActif() ? clGray : CouleurPolice(false);
}

TColor THtmlDocument::DefaultTextColor() const { return FCouleursAuto && ModeSombreActif() ? clWhite : clBlack; }

bool THtmlDocument::TestBlockType(const THtmlContent* AHC, TypeHtmlsBlock ATypes)
{
  auto LBloc = dynamic_cast<const THtmlBlock*>(AHC);
  return LBloc && ATypes.Contient(LBloc->BlockType());
}

bool THtmlDocument::TestInLineType(const THtmlContent* AHC, TypeHtmlsInLine ATypes)
{
  auto LEnLigne = dynamic_cast<const THtmlInLine*>(AHC);
  return LEnLigne && ATypes.Contient(LEnLigne->InLineType());
}

void THtmlDocument::RetirerSousArbreDeListePlate(const THtmlContent* AHC)
{
  std::unordered_set<const THtmlContent*> LSousArbre;
  std::vector<const THtmlContent*> LAVoir{AHC};
  while (!LAVoir.empty()) {
    const THtmlContent* L = LAVoir.back();
    LAVoir.pop_back();
    LSousArbre.insert(L);
    for (const auto& LEnfant : L->FChildNodes)
      LAVoir.push_back(LEnfant.get());
  }
  std::erase_if(FFlatChildNodes, [&](const THtmlContent* L) { return LSousArbre.count(L) != 0; });
}

namespace
{
// Removes the text of declarations and comments: from "<!" to the first ">" after it. A "<!"
// that no ">" follows ends the removal; what follows stays. One pass, which gives what removing
// the first one again and again would (a removal may join a "<" and a "!").
std::string SansDeclarations(const std::string& ASource)
{
  if (ASource.find("<!") == std::string::npos)
    return ASource;
  std::string LRes;
  LRes.reserve(ASource.size());
  for (size_t i = 0; i < ASource.size(); ++i) {
    char c = ASource[i];
    if (c == '!' && !LRes.empty() && LRes.back() == '<') {
      size_t LFin = ASource.find('>', i + 1);
      if (LFin == std::string::npos) {
        LRes.append(ASource, i, std::string::npos);
        break;
      }
      LRes.pop_back();
      i = LFin;
      continue;
    }
    LRes += c;
  }
  return LRes;
}
}  // namespace

bool THtmlDocument::PrepareDocument()
{
  FPrepareTime = FDrawingTime = std::chrono::nanoseconds(0);
  ViderNoeuds();
  FWordsSelected = false;
  UpdateFontRatio();
  if (FHTMLString.empty())
    return false;
  if (OnBackgroundReady)
    FColors[fcsBkg] = clNone;
  auto LDebut = std::chrono::steady_clock::now();
  FDocument = this;
  try {
    FHTMLString = SansDeclarations(FHTMLString);
    FState = opened;
    TAnalyseurHtml(*this).Analyser();
  } catch (const std::exception&) {
    // the nodes made so far stay; the rest of the source is not read
  }
  ReparerTableaux();
  FState = closed;
  FPrepareTime = std::chrono::steady_clock::now() - LDebut;
  return !FFlatChildNodes.empty();
}

namespace
{
bool MalPlaceDansTableau(const THtmlContent* AHC)
{
  const THtmlContent* LParent = AHC->Parent();
  return (THtmlDocument::TestBlockType(LParent, {hbTable}) && !THtmlDocument::TestBlockType(AHC, {hbTr, hbCaption})) ||
    (THtmlDocument::TestBlockType(LParent, {hbTr}) && !THtmlDocument::TestBlockType(AHC, {hbTd, hbTh}));
}
}  // namespace

void THtmlDocument::ReparerTableaux()
{
  // What EjectTableNode does node after node, in document order, with the moves of the lists
  // made once at the end: outside text can misplace any number of nodes, and moving them one at
  // a time in the flat list and among their siblings would cost their number squared. The
  // decisions read the tree as the earlier moves left it (a node's ancestors come before it).
  std::unordered_set<const THtmlContent*> LRetires;  // dropped, with their subtrees
  std::unordered_set<const THtmlContent*> LDeplaces;
  std::unordered_map<const THtmlContent*, std::vector<THtmlContent*>> LAvant;  // moved just before a table, in order
  std::vector<THtmlContent*> LAnciensParents, LNouveauxParents;
  for (THtmlContent* LNoeud : FFlatChildNodes) {
    if (LNoeud->FParent && LRetires.count(LNoeud->FParent)) {
      LRetires.insert(LNoeud);
      continue;
    }
    if (!MalPlaceDansTableau(LNoeud))
      continue;
    THtmlContent* LParent = LNoeud->FParent;
    LAnciensParents.push_back(LParent);
    THtmlContent* LTable = LParent->FParent;
    while (LTable && !TestBlockType(LTable, {hbTable}))
      LTable = LTable->FParent;
    if (!LTable || !LTable->FParent) {
      LRetires.insert(LNoeud);
      continue;
    }
    LDeplaces.insert(LNoeud);
    LAvant[LTable].push_back(LNoeud);
    LNoeud->FParent = LTable->FParent;
    LNoeud->FParentBlock = nullptr;
    LNouveauxParents.push_back(LTable->FParent);
  }
  if (LAnciensParents.empty())
    return;
  // The children leave their old parents (the dropped ones are freed at the end)...
  std::unordered_map<const THtmlContent*, std::unique_ptr<THtmlContent>> LSortis;
  std::unordered_set<const THtmlContent*> LVides;
  for (THtmlContent* LParent : LAnciensParents) {
    if (!LVides.insert(LParent).second)
      continue;
    TListeNoeuds& LEnfants = LParent->FChildNodes;
    for (auto& LEnfant : LEnfants)
      if (LDeplaces.count(LEnfant.get()) || LRetires.count(LEnfant.get()))
        LSortis.emplace(LEnfant.get(), std::move(LEnfant));
    std::erase(LEnfants, nullptr);
  }
  // ...and the moved ones come in just before their table, those moved before them first.
  auto LPlacer = [&](auto&& ASoi, TListeNoeuds& AListe, std::unique_ptr<THtmlContent> ANoeud) -> void {
    if (auto it = LAvant.find(ANoeud.get()); it != LAvant.end())
      for (THtmlContent* LDeplace : it->second)
        ASoi(ASoi, AListe, std::move(LSortis.at(LDeplace)));
    AListe.push_back(std::move(ANoeud));
  };
  std::unordered_set<const THtmlContent*> LRefaits;
  for (THtmlContent* LParent : LNouveauxParents) {
    if (!LRefaits.insert(LParent).second)
      continue;
    TListeNoeuds LAnciens = std::move(LParent->FChildNodes);
    LParent->FChildNodes.clear();
    for (auto& LEnfant : LAnciens)
      LPlacer(LPlacer, LParent->FChildNodes, std::move(LEnfant));
  }
  std::vector<THtmlContent*> LListe;
  LListe.reserve(FFlatChildNodes.size());
  auto LEmettre = [&](auto&& ASoi, THtmlContent* ANoeud) -> void {
    if (auto it = LAvant.find(ANoeud); it != LAvant.end())
      for (THtmlContent* LDeplace : it->second)
        ASoi(ASoi, LDeplace);
    LListe.push_back(ANoeud);
  };
  for (THtmlContent* LNoeud : FFlatChildNodes)
    if (!LRetires.count(LNoeud) && !LDeplaces.count(LNoeud))
      LEmettre(LEmettre, LNoeud);
  FFlatChildNodes = std::move(LListe);
}

bool THtmlDocument::EjectTableNode(THtmlContent* AHC)
{
  THtmlContent* LParent = AHC->FParent;
  if (!LParent)
    return false;
  auto& LFreres = LParent->FChildNodes;
  auto LPlace = std::find_if(LFreres.begin(), LFreres.end(), [AHC](const auto& L) { return L.get() == AHC; });
  if (LPlace == LFreres.end())
    return false;
  std::unique_ptr<THtmlContent> LNoeud = std::move(*LPlace);
  LFreres.erase(LPlace);
  AHC->FParent = nullptr;
  AHC->FParentBlock = nullptr;
  std::erase(FFlatChildNodes, AHC);

  THtmlContent* LTable = LParent->FParent;
  while (LTable && !TestBlockType(LTable, {hbTable}))
    LTable = LTable->FParent;
  if (!LTable || !LTable->FParent) {
    RetirerSousArbreDeListePlate(AHC);
    return false;  // LNoeud frees the node and its subtree
  }
  THtmlContent* LNouveauParent = LTable->FParent;
  auto& LEnfants = LNouveauParent->FChildNodes;
  auto LAvant = std::find_if(LEnfants.begin(), LEnfants.end(), [LTable](const auto& L) { return L.get() == LTable; });
  LEnfants.insert(LAvant, std::move(LNoeud));
  FFlatChildNodes.insert(std::find(FFlatChildNodes.begin(), FFlatChildNodes.end(), LTable), AHC);
  AHC->FParent = LNouveauParent;
  return true;
}

bool THtmlDocument::AppendDocument(std::string_view AHTML)
{
  if (FChildNodes.empty()) {
    FHTMLString = AHTML;
    return PrepareDocument();
  }
  auto LTemporaire = std::make_unique<THtmlDocument>();
  // The fragment reads its markup as this document would: the host's objects, its class
  // handler, its link look and its drawing routines.
  LTemporaire->FObjetsHote = FObjetsHote;
  LTemporaire->OnDecodeClass = OnDecodeClass;
  LTemporaire->FUrlType = FUrlType;
  LTemporaire->FRoutinesDessin = FRoutinesDessin;
  LTemporaire->FDrawOptions = FDrawOptions;
  LTemporaire->FCouleursAuto = FCouleursAuto;
  LTemporaire->SetHTMLString(AHTML);
  bool LRes = LTemporaire->PrepareDocument();
  if (!LRes)
    return false;
  for (auto& LNoeud : LTemporaire->FChildNodes)
    FChildNodes.push_back(std::move(LNoeud));
  LTemporaire->FChildNodes.clear();
  for (THtmlContent* LNoeud : LTemporaire->FFlatChildNodes) {
    LNoeud->FDocument = this;
    LNoeud->BindDrawFunc();
    if (LNoeud->FParent == LTemporaire.get()) {
      LNoeud->FParent = this;
      LNoeud->FParentBlock = nullptr;
    }
    FFlatChildNodes.push_back(LNoeud);
  }
  LTemporaire->FFlatChildNodes.clear();
  FHTMLString += AHTML;
  FPrepareTime += LTemporaire->FPrepareTime;
  return LRes;
}
