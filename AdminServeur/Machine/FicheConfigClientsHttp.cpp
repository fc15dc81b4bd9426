/*
 * Lets the user choose how HTTP clients find their proxy, test that choice and adopt a better one.
 * The dialog writes each change straight to the shared IConfigClientsHttp and redraws itself from
 * it when its subscription reports a change, so there is nothing to save on closing. The pop-up
 * lists follow one pattern: a content object on the stack supplies the rows and turns edits,
 * deletions and validation into calls on the configuration, while a TVnSelec window runs modally
 * over it. Tests run under a progress window that is hidden before their results are shown.
 */
#include "AdminServeur/Machine/FicheConfigClientsHttp.h"
#include "AdminServeur/Machine/FicheConfigClientsHttpEssais.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Fondation/FluxTexte.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "AdminServeur/Machine/ConfigAdminWindows.h"
#include "AdminServeur/Machine/FrameConfigAdminWindows.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// A function-local static, created at first use and kept for the whole process. While it holds no
// function, OuvrirTracesAutoProxy opens the file through the shell.
std::function<void(const std::string&)>& OuvertureFichierTraces()
{
  static std::function<void(const std::string&)> GOuverture;
  return GOuverture;
}

// A length before DPI scaling; CreerFenetreResultats adapts it to the window.
constexpr int CLargeurBoutonMeilleureConfig = 230;

// Gives the name under which the image cache knows the picture of a state. The switch has no
// default, so a compiler that warns about unhandled enumerators can point out a new state; a value
// that no case lists gives an empty name.
const char* NomImageEtat(TypeEtatTestConfigClientsHttp AEtat)
{
  switch (AEtat) {
    case etcErreurComm: return "CocheCroixRouge";
    case etcAuthProxyNecessaire: return "VerrouJaune";
    case etcErreurServeur: return "CocheGrise";
    case etcSucces: return "CocheVerte";
  }
  return "";
}

// The proxy is escaped because the result goes into the HTML of a proposal.
std::string ProxyOuAucun(const std::string& AProxy)
{
  return AProxy.empty() ? FicheConfigClientsHttp_RS_PasDeProxy.Texte() : EchapperXml(AProxy, false);
}

// Centred on the form that opens it.
void CentrerSurProprietaire(TVnSelec* ASelec)
{
  // Without a Screen or an active form, the window keeps the position it was created with.
  if (TCustomForm* LActive = Screen ? Screen->GetActiveForm() : nullptr) {
    ASelec->SetPopupParent(LActive);
    ASelec->SetPosition(poOwnerFormCenter);
  }
}
}  // namespace

// Tests for equality, not inclusion: a further key in the state, such as Alt, makes it false. The
// results list uses it to lift its locks and to open the trace, and btnTesterClick to skip the
// test of the current configuration.
bool ShiftCtrlSeuls() { return EtatTouches() == TShiftState{ssShift, ssCtrl}; }

// Passing an empty function restores opening through the shell.
void DefinirOuvertureFichierTraces(std::function<void(const std::string&)> AOuverture) { OuvertureFichierTraces() = std::move(AOuverture); }

// ---- Results -----------------------------------------------------------------------------------

TContenuSelecResultat::TContenuSelecResultat(IPtr<IConfigClientsHttp> AConfig, TypeTabResultatsTestsConfigClientsHttp AResultats)
    : TContenuSelec(false), FConfig(std::move(AConfig)), FResultats(std::move(AResultats))
{
  // Filled once here, then indexed by state in GetTexteCellule.
  LibellesEtatsTestsConfigClientsHttp(FLibellesEtats);
}

// FAdresses is what gives a row number its meaning: row n is FAdresses[n] until the next load, and
// the other methods check their row against it before going back to the configuration with an
// address.
bool TContenuSelecResultat::ChargerLignes(TListeSelec*, TypeLignesSelec&, TypeLignesSelec&, int32_t& ANombreLignes, bool)
{
  // Read again at every load: an edit changes the configuration's list, not this copy.
  FAdresses = FConfig->GetTabUrlTest();
  ANombreLignes = static_cast<int32_t>(FAdresses.size());
  return false;
}

// Looks a row's result up by address, not by position: the results date from the test, while the
// list may have been edited since. An address without a result gives null, and its cells stay
// empty. The pointer refers into FResultats, so it must not outlive this object.
const TypeResultatTestConfigClientsHttp* TContenuSelecResultat::Resultat(int32_t ALigne) const
{
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FAdresses.size()))
    return nullptr;
  TypeResultatTestConfigClientsHttp LResultat;
  if (!TryGetResultatDeUrlTest(FResultats, FAdresses[static_cast<size_t>(ALigne)], LResultat))
    return nullptr;
  // The lookup hands back a copy in a local variable, whose address cannot be returned; the loop
  // finds the equal element in FResultats instead.
  for (const TypeResultatTestConfigClientsHttp& R : FResultats)
    if (R == LResultat)
      return &R;
  return nullptr;
}

std::string TContenuSelecResultat::GetTexteCellule(TListeSelec*, int32_t AColonne, int32_t ALigne)
{
  // The address comes from FAdresses and needs no result, so a row added after the test still
  // shows its address beside empty cells.
  if (AColonne == ColonneUrl)
    return ALigne >= 0 && ALigne < static_cast<int32_t>(FAdresses.size()) ? FAdresses[static_cast<size_t>(ALigne)] : std::string();
  const TypeResultatTestConfigClientsHttp* R = Resultat(ALigne);
  if (!R)
    return {};
  switch (AColonne) {
    case ColonneEtat: return FLibellesEtats[R->Etat];
    case ColonneInfoCompl: return R->InfoCompl;
    case ColonneProxy: return R->Proxy;
    default: return {};
  }
}

TVnPngImage* TContenuSelecResultat::GetImageCellule(TListeSelec*, int32_t AColonne, int32_t ALigne,
                                                    TypeOptionsAffichageImageCellule& AOptions)
{
  // The search for a result is skipped for the columns that have no image.
  const TypeResultatTestConfigClientsHttp* R = AColonne == ColonneEtat ? Resultat(ALigne) : nullptr;
  if (!R)
    return nullptr;
  AOptions.HAlign = taLeftJustify;
  return ImageEnCache(NomImageEtat(R->Etat));
}

std::string TContenuSelecResultat::GetTitreColonne(TListeSelec*, int32_t AColonne, TypeLigneTitre)
{
  switch (AColonne) {
    case ColonneUrl: return Type_ResultatTestConfigClientsHttp_RS_DescUrlTestConfigClientsHttp.Texte();
    case ColonneEtat: return Type_ResultatTestConfigClientsHttp_RS_DescEtatTestConfigClientsHttp.Texte();
    case ColonneInfoCompl: return Type_ResultatTestConfigClientsHttp_RS_DescInfoComplTestConfigClientsHttp.Texte();
    case ColonneProxy: return Type_ResultatTestConfigClientsHttp_RS_DescProxyTestConfigClientsHttp.Texte();
    default: return {};
  }
}

// A row outside the list is not locked. Shift+Ctrl lifts the lock of the others too, which lets an
// address that UrlTestModifiable refuses pass AutoriserSuppression. Editing gains nothing from it,
// since EditerCellule takes the same keys for the trace before it looks at the lock.
bool TContenuSelecResultat::EstLigneVerrouillee(int32_t ALigne)
{
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FAdresses.size()) || ShiftCtrlSeuls())
    return false;
  return !FConfig->UrlTestModifiable(FAdresses[static_cast<size_t>(ALigne)]);
}

bool TContenuSelecResultat::EstCelluleVerrouillee(TListeSelec*, int32_t, int32_t ALigne) { return EstLigneVerrouillee(ALigne); }

bool TContenuSelecResultat::AutoriserSuppression(TListeSelec* AListe, const TypeLignesSelec& ALignes, std::string& AMessage)
{
  if (!TContenuSelec::AutoriserSuppression(AListe, ALignes, AMessage))
    return false;
  // One locked row refuses the whole selection, so a deletion is never done for a part of it.
  for (int32_t l : ALignes)
    if (EstLigneVerrouillee(l))
      return false;
  return true;
}

void TContenuSelecResultat::SupprimerLignes(TListeSelec*, const TypeLignesSelec& ALignes)
{
  // Row numbers are turned into addresses first and removed in a single call, so a list that
  // shrinks or reloads meanwhile cannot shift the rows still to be handled.
  std::vector<std::string> LAdresses;
  for (int32_t l : ALignes)
    if (l >= 0 && l < static_cast<int32_t>(FAdresses.size()))
      LAdresses.push_back(FAdresses[static_cast<size_t>(l)]);
  FConfig->SupprimerTabUrlTest(LAdresses);
}

// Returns false, and writes no file, when the row has no result or its test left no trace.
bool TContenuSelecResultat::OuvrirTracesAutoProxy(int32_t ALigne)
{
  const TypeResultatTestConfigClientsHttp* R = Resultat(ALigne);
  if (!R || R->TracesAutoProxy.empty())
    return false;
  // The path is the same for every row, so a new trace takes the place of the last one opened.
  const std::string LChemin = DossierTemporaire() + CNomFichierTracesAutoProxy;
  EcrireFichierTexteAtomique(LChemin, R->TracesAutoProxy, TEncoding::UTF8());
  if (OuvertureFichierTraces())
    OuvertureFichierTraces()(LChemin);
  else
    (void)LancerViaShell(LChemin, {}, "", "open", false, SW_SHOWNORMAL, true);
  return true;
}

// Blank text is refused silently, a malformed address with a message. The text is trimmed first,
// so spaces around an address are neither refused nor stored. A row outside the list, such as the
// -1 that EditerCellule passes for a new line, adds the address; a row of the list is renamed.
// True means that the configuration was called.
bool TContenuSelecResultat::AppliquerSaisie(int32_t ALigne, const std::string& ATexte)
{
  const std::string LUrl(Trim(ATexte));
  if (LUrl.empty())
    return false;
  TypeUrlDecomposee LDecomposee;
  if (!LDecomposee.TrySetUrlComplete(LUrl)) {
    AfficherInformation(Format(FicheConfigClientsHttp_RS_UrlMalFormee_S.Texte(), {LUrl}), "");
    return false;
  }
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FAdresses.size()))
    FConfig->AjouterUrlTest(LUrl);
  else
    FConfig->RenommerUrlTest(FAdresses[static_cast<size_t>(ALigne)], LUrl);
  return true;
}

bool TContenuSelecResultat::EditerCellule(TListeSelec* AListe, TypeModeEditionSelec AMode, int32_t AColonne, int32_t& ALigne)
{
  // The other columns hold what the test found and cannot be typed over.
  if (AColonne != ColonneUrl)
    return false;
  // The mode decides before the row number: in cEditSelecNouveau a new address is entered even if
  // ALigne still names a row.
  const bool LExistante = AMode != cEditSelecNouveau && ALigne >= 0;
  // The hidden way to the automatic-proxy trace: the address itself is never changed then.
  if (LExistante && ShiftCtrlSeuls()) {
    (void)OuvrirTracesAutoProxy(ALigne);
    // False whether or not a trace was opened, because the cell itself was not edited.
    return false;
  }
  if (LExistante && EstLigneVerrouillee(ALigne))
    return false;
  // The in-place editor needs the list's grid; without a list or a grid there is no editing.
  TVarneListe* LGrille = AListe ? AListe->Grille() : nullptr;
  if (!LGrille)
    return false;
  std::string LTexte = LExistante ? FAdresses[static_cast<size_t>(ALigne)] : std::string();
  TypeToucheDeValidation LTouche{};
  if (!EditerTexteCelluleSurPlace(LGrille, LGrille->GetRectEdition(), CLongueurMaxUrlTest, 0, nullptr, LTouche, LTexte))
    return false;
  return AppliquerSaisie(LExistante ? ALigne : -1, LTexte);
}

// ---- Proposals ---------------------------------------------------------------------------------

TContenuSelecProposition::TContenuSelecProposition(IPtr<IConfigClientsHttp> AConfig,
                                                   TypeTabPropositionsModifConfigClientsHttp APropositions)
    : TContenuSelec(false), FConfig(std::move(AConfig)), FPropositions(std::move(APropositions))
{
  // The HTML of the proposals is built once, in the same order as FPropositions: row n of the
  // window is element n of both vectors, which AppliquerLigne relies on.
  for (const TypePropositionModifConfigClientsHttp& P : FPropositions)
    FTextes.push_back(TexteProposition(P));
}

// Builds the HTML of one proposal: a bold title, then what the kind needs. Addresses, proxies and
// exceptions are escaped, so a character such as & or < in them is shown as text and cannot break
// the markup. A kind that no case lists gives an empty text.
std::string TContenuSelecProposition::TexteProposition(const TypePropositionModifConfigClientsHttp& P)
{
  switch (P.GenreConfigProxy) {
    case gcpConfigSysteme: return "<b>" + EchapperXml(FicheConfigClientsHttp_RS_ConfigSysteme.Texte(), false) + "</b>";
    case gcpConfigVarne: {
      std::string LExceptions;
      // Joined first and escaped as a whole afterwards: the exceptions "a" and "b" become "a, b",
      // and an empty list is replaced by the resource text.
      for (const std::string& e : P.TabExceptionsProxiesVarne)
        LExceptions += (LExceptions.empty() ? "" : ", ") + e;
      LExceptions = LExceptions.empty() ? FicheConfigClientsHttp_RS_AucunServeur.Texte() : EchapperXml(LExceptions, false);
      return "<b>" + EchapperXml(FicheConfigClientsHttp_RS_ConfigVarne.Texte(), false) + "</b><br/><table><tr><td>" +
        EchapperXml(FicheConfigClientsHttp_RS_PourHttp.Texte(), false) + "</td><td>" + ProxyOuAucun(P.ProxyHttpVarne) +
        "</td></tr><tr><td>" + EchapperXml(FicheConfigClientsHttp_RS_PourHttps.Texte(), false) + "</td><td>" +
        ProxyOuAucun(P.ProxyHttpsVarne) + "</td></tr><tr><td>" + EchapperXml(FicheConfigClientsHttp_RS_Exceptions.Texte(), false) +
        " :</td><td>" + LExceptions + "</td></tr></table>";
    }
    case gcpUrlConfig:
      return "<b>" + EchapperXml(FicheConfigClientsHttp_RS_UrlConfig.Texte(), false) + "</b><br/>" + EchapperXml(P.UrlConfigProxies, false);
    case gcpWpad: return "<b>" + EchapperXml(FicheConfigClientsHttp_RS_Wpad.Texte(), false) + "</b>";
  }
  return {};
}

// The first proposal is ticked in advance, so validating at once applies it. An empty list ticks
// nothing.
bool TContenuSelecProposition::ChargerLignes(TListeSelec*, TypeLignesSelec& ACochees, TypeLignesSelec&, int32_t& ANombreLignes, bool)
{
  ANombreLignes = static_cast<int32_t>(FTextes.size());
  if (ANombreLignes > 0)
    ACochees = TypeLignesSelec{0};
  return false;
}

std::string TContenuSelecProposition::GetTexteCellule(TListeSelec*, int32_t, int32_t ALigne)
{
  return ALigne >= 0 && ALigne < static_cast<int32_t>(FTextes.size()) ? FTextes[static_cast<size_t>(ALigne)] : std::string();
}

bool TContenuSelecProposition::GetOptionsAffichageCellule(TListeSelec*, int32_t, int32_t, TypeOptionsAffichageCellule& AOptions)
{
  // TexteProposition returns markup, which would otherwise appear with its tags.
  AOptions.AfficherHtml(false);
  return true;
}

bool TContenuSelecProposition::AppliquerLigne(int32_t ALigne)
{
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FPropositions.size()))
    return false;
  FConfig->AppliquerPropositionModifConfig(FPropositions[static_cast<size_t>(ALigne)]);
  return true;
}

// Ticked rows come before selected ones, and only the first row is applied: with row 2 ticked and
// row 0 selected, proposal 2 is applied. AListe is used when nothing is ticked, so it must not be
// null then. With neither a ticked nor a selected row the validation is refused.
bool TContenuSelecProposition::Valider(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec&)
{
  const TypeLignesSelec LLignes = ACochees.Length() > 0 ? ACochees : AListe->GetLignesSelectionnees();
  return LLignes.Length() > 0 && AppliquerLigne(LLignes[0]);
}

// ---- The windows -------------------------------------------------------------------------------

TVnSelecAvecMeilleureConfiguration* CreerFenetreResultats(const std::string& ATitre, bool AAvecProxyUtilise, bool AProposerMeilleureConfig)
{
  // The caller owns the window that is returned; AfficherResultats holds it in a TObjetPossede.
  auto* LSelec = Creer<TVnSelecAvecMeilleureConfiguration>(ATitre, static_cast<TControl*>(nullptr));
  CentrerSurProprietaire(LSelec);
  TListeSelec* LListe = LSelec->Liste();
  using C = TContenuSelecResultat;
  // Columns and widths are paired by position, so an entry added to one vector needs its
  // counterpart in the other, as is done for the proxy column.
  std::vector<int32_t> LColonnes{C::ColonneUrl, C::ColonneEtat, C::ColonneInfoCompl};
  std::vector<int32_t> LLargeurs{-300, -70, -130};
  if (AAvecProxyUtilise) {
    LColonnes.push_back(C::ColonneProxy);
    LLargeurs.push_back(-200);
  }
  LListe->SetNombreLignesFixes(1);
  LListe->DefinirColonnes(LColonnes, LLargeurs);
  LListe->DefinirEnsemblesColonnes({C::ColonneUrl}, {C::ColonneUrl});
  LListe->FLibelleNouveauCourt = FicheConfigClientsHttp_RS_AjouterUrlTest.Texte();
  LListe->FLibelleNouveauLong = FicheConfigClientsHttp_RS_AjouterUrlTest.Texte();
  LListe->SetAvecBoutonExportCSV(true);
  if (AProposerMeilleureConfig) {
    // Its caption is longer than the pop-up's usual button.
    LSelec->BoutonCustom()->SetWidth(LSelec->AdapterAuDPI(CLargeurBoutonMeilleureConfig));
    LSelec->DefinirBoutonCustom(FicheConfigClientsHttp_RS_ChercherMeilleureConfig.Texte(), [LSelec](const TRect&) {
      // The request is recorded before the window is given its result. That result is a plain
      // cancellation, so the recorded request is what tells AfficherResultats that the user wants
      // a search.
      LSelec->DemanderMeilleureConfiguration();
      LSelec->DefinirResultat(cResultatSelecAnnule);
      return 0;
    });
  }
  return LSelec;
}

TypeOptionsListeSelec OptionsListeResultats()
{
  return {cSelecAvecLigneNouveau, cSelecAvecMultiSelection, cSelecSupprSansInfoFantome, cSelecEditableDoubleClic};
}

bool AfficherResultats(const IPtr<IConfigClientsHttp>& AConfig, const std::string& ATitre,
                       const TypeTabResultatsTestsConfigClientsHttp& AResultats, bool AAvecProxyUtilise, bool AProposerMeilleureConfig)
{
  // Declared before the window, so it is destroyed after it: the list works on this content
  // through a pointer. The return value of Executer is not needed, since edits have already gone
  // to the configuration; the function returns whether the user asked for a better configuration.
  TContenuSelecResultat LContenu(AConfig, AResultats);
  TObjetPossede<TVnSelecAvecMeilleureConfiguration> LSelec(CreerFenetreResultats(ATitre, AAvecProxyUtilise, AProposerMeilleureConfig));
  (void)LSelec->Executer(&LContenu, {cSelecModale, cSelecAvecBoutonFermer, cSelecResizeable}, OptionsListeResultats());
  return LSelec->ChercherMeilleureConfiguration();
}

TVnSelec* CreerFenetrePropositions()
{
  auto* LSelec = Creer<TVnSelec>(FicheConfigClientsHttp_RS_ModificationsSuggerees.Texte(), static_cast<TControl*>(nullptr));
  CentrerSurProprietaire(LSelec);
  LSelec->Liste()->DefinirColonnes({0}, {-500});
  return LSelec;
}

void AfficherPropositions(const IPtr<IConfigClientsHttp>& AConfig, const TypeTabPropositionsModifConfigClientsHttp& APropositions)
{
  // Declared before the window for the same reason as in AfficherResultats. The chosen proposal is
  // applied by the content's Valider, so there is nothing to do after Executer.
  TContenuSelecProposition LContenu(AConfig, APropositions);
  TObjetPossede<TVnSelec> LSelec(CreerFenetrePropositions());
  (void)LSelec->Executer(&LContenu, {cSelecModale}, {cSelecAdapterHauteurLignes});
}

namespace
{
// The progress window shows during the operation only: the windows that follow are the user's.
template <class F>
auto SousProgression(const IPtr<IProgression>& AProgression, F AOperation)
{
  // Without a progress window the operation simply runs.
  if (!AProgression)
    return AOperation();
  AProgression->Afficher();
  try {
    // The operation must return a value: it is held here while the window is hidden, then handed
    // to the caller.
    auto LResultat = AOperation();
    AProgression->Masquer();
    return LResultat;
  } catch (...) {
    // Hidden on failure too, or the window would stay on screen while the caller deals with the
    // exception.
    AProgression->Masquer();
    throw;
  }
}
}  // namespace

// AShiftCtrl skips the test of the current configuration and goes directly to the search.
// Otherwise the search needs two things: a failure among the results and the user's request for it
// in the results window. Both long operations run under AProgression, which may be null.
void TesterConfigEtProposer(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente, bool AShiftCtrl,
                            const IPtr<IProgression>& AProgression)
{
  bool LChercher = AShiftCtrl;
  if (!AShiftCtrl) {
    const TypeTabResultatsTestsConfigClientsHttp LResultats =
      SousProgression(AProgression, [&] { return AConfig->TesterConfig(AAttente); });
    // Used twice: it decides whether the results window offers the search at all, and then
    // confirms the answer. With no failure the results are shown and the function ends there.
    const bool LEchec = ContientEchec(LResultats);
    LChercher = AfficherResultats(AConfig, FicheConfigClientsHttp_RS_TestConfigCourante.Texte(), LResultats, true, LEchec) && LEchec;
  }
  if (!LChercher)
    return;
  const TypeTabPropositionsModifConfigClientsHttp LPropositions =
    SousProgression(AProgression, [&] { return AConfig->RechercherAutresConfigs(AAttente); });
  // A search that finds nothing ends with a warning in place of an empty list.
  if (LPropositions.empty())
    AfficherAvertissement(FicheConfigClientsHttp_RS_AucuneMeilleureConfig.Texte());
  else
    AfficherPropositions(AConfig, LPropositions);
}

// ---- The choosers ------------------------------------------------------------------------------

namespace
{
// Case is ignored by comparing upper-cased copies: "Proxy:80" and "PROXY:80" are the same entry.
// The choosers use this to find their ticked rows again.
bool MemeTexte(const std::string& A, const std::string& B) { return MajusculesInvariantes(A) == MajusculesInvariantes(B); }

bool Contient(const std::vector<std::string>& ATab, const std::string& ATexte)
{
  return std::any_of(ATab.begin(), ATab.end(), [&](const std::string& e) { return MemeTexte(e, ATexte); });
}

// {"a", "b"} gives "a, b". An empty list gives an empty text, and the edit then shows the
// indicative text set in ApresCreation.
std::string Joindre(const std::vector<std::string>& ATab)
{
  std::string LTexte;
  for (const std::string& e : ATab)
    LTexte += (LTexte.empty() ? "" : ", ") + e;
  return LTexte;
}

// The test of one entry under a progress window, then its results.
void TesterSousProgression(const IPtr<IConfigClientsHttp>& AConfig, const std::string& ATitre, bool AAvecProxyUtilise,
                           const std::function<TypeTabResultatsTestsConfigClientsHttp()>& ATest)
{
  // The progress window bears the same title as the results that follow it. Those results are
  // shown without the search button, so the answer of AfficherResultats has no use here.
  const TypeTabResultatsTestsConfigClientsHttp LResultats = SousProgression(CreerProgressionPatience({}, ATitre), ATest);
  (void)AfficherResultats(AConfig, ATitre, LResultats, AAvecProxyUtilise, false);
}

TObjetPossede<TVnSelec> CreerChoix(const std::string& ATitre)
{
  TObjetPossede<TVnSelec> LSelec(Creer<TVnSelec>(ATitre, static_cast<TControl*>(nullptr)));
  CentrerSurProprietaire(LSelec.get());
  LSelec->Liste()->DefinirColonnes({0}, {-320});
  return LSelec;
}

// The chooser's "Tester": with exactly one line chosen.
void DefinirBoutonTester(TVnSelec* ASelec, TContenuSelecConnus& AContenu, std::function<void(const std::string&)> ATester)
{
  // The handler keeps AContenu by reference and can run as long as the window is open, so the
  // content must outlive the window. ATester is copied, but whatever it captured by reference has
  // to live as long too.
  ASelec->DefinirBoutonCustom(FicheConfigClientsHttp_RS_BoutonTester.Texte(), [ASelec, &AContenu, ATester](const TRect&) {
    const std::vector<std::string> LChoix = AContenu.Textes(ASelec->Liste()->GetLignesSelectionnees());
    // With no row or with several rows selected, the button does nothing.
    if (LChoix.size() == 1)
      ATester(LChoix.front());
    return 0;
  });
}

TypeOptionsListeSelec OptionsListeConnus(bool AAvecCoches)
{
  TypeOptionsListeSelec LOptions{cSelecAvecLigneNouveau, cSelecEditableDoubleClic, cSelecSupprSansInfoFantome};
  // Tick boxes are for the chooser that accepts several entries; the proxy and address choosers
  // pass false and work with the selected row.
  if (AAvecCoches)
    LOptions.Inclure(cSelecAvecCheck);
  return LOptions;
}
}  // namespace

// The common part of the lists of known entries. It keeps the rows in FLignes and the current
// choice in FChoix, and does the editing, locking and validation; the derived contents say which
// entries are known and what adding, renaming, removing or choosing one does to the configuration.
TContenuSelecConnus::TContenuSelecConnus(IPtr<IConfigClientsHttp> AConfig, bool AAvecLigneVide)
    : TContenuSelec(false), FConfig(std::move(AConfig)), FAvecLigneVide(AAvecLigneVide)
{}

bool TContenuSelecConnus::ChargerLignes(TListeSelec*, TypeLignesSelec& ACochees, TypeLignesSelec&, int32_t& ANombreLignes, bool)
{
  // The configuration's choice is read at the first load only. Later loads keep FChoix, so an
  // entry that AppliquerSaisie has just made the choice is ticked after the reload, even though it
  // has not been validated yet.
  if (!FChoixLu) {
    FChoix = ChoixCourant();
    FChoixLu = true;
  }
  FLignes.clear();
  // The blank entry takes row 0 and the known entries then start at row 1.
  if (FAvecLigneVide)
    FLignes.emplace_back();
  for (const std::string& e : Connus())
    FLignes.push_back(e);
  std::vector<int32_t> LChoisies;
  // A single choice ticks the first match and no other, even if two rows differ only by case. An
  // empty current choice matches the blank row: {""} ticks row 0 when the list has one.
  for (size_t i = 0; i < FLignes.size(); ++i)
    if (Contient(FChoix, FLignes[i]) && (ChoixMultiple() || LChoisies.empty()))
      LChoisies.push_back(static_cast<int32_t>(i));
  ACochees = TypeLignesSelec(std::move(LChoisies));
  ANombreLignes = static_cast<int32_t>(FLignes.size());
  return false;
}

// Rows outside the list are dropped, so the result can be shorter than ALignes; callers must not
// pair the two by position.
std::vector<std::string> TContenuSelecConnus::Textes(const TypeLignesSelec& ALignes) const
{
  std::vector<std::string> LTextes;
  for (int32_t l : ALignes)
    if (l >= 0 && l < static_cast<int32_t>(FLignes.size()))
      LTextes.push_back(FLignes[static_cast<size_t>(l)]);
  return LTextes;
}

std::string TContenuSelecConnus::GetTexteCellule(TListeSelec*, int32_t, int32_t ALigne)
{
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size()))
    return {};
  const std::string& LTexte = FLignes[static_cast<size_t>(ALigne)];
  // Only the display changes: FLignes keeps the empty text, and that is what Choisir receives when
  // the row is chosen.
  return LTexte.empty() && FAvecLigneVide ? FicheConfigClientsHttp_RS_PasDeProxy.Texte() : LTexte;
}

bool TContenuSelecConnus::EstLigneVerrouillee(int32_t ALigne)
{
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size()))
    return false;
  const std::string& LTexte = FLignes[static_cast<size_t>(ALigne)];
  // The blank row is locked without asking Modifiable: it can be chosen, but neither renamed nor
  // deleted.
  return LTexte.empty() || !Modifiable(LTexte);
}

bool TContenuSelecConnus::EstCelluleVerrouillee(TListeSelec*, int32_t, int32_t ALigne) { return EstLigneVerrouillee(ALigne); }

bool TContenuSelecConnus::AutoriserSuppression(TListeSelec* AListe, const TypeLignesSelec& ALignes, std::string& AMessage)
{
  if (!TContenuSelec::AutoriserSuppression(AListe, ALignes, AMessage))
    return false;
  // As in the results list, one locked row refuses the whole deletion.
  for (int32_t l : ALignes)
    if (EstLigneVerrouillee(l))
      return false;
  return true;
}

void TContenuSelecConnus::SupprimerLignes(TListeSelec*, const TypeLignesSelec& ALignes)
{
  std::vector<std::string> LEntrees;
  // The blank row is left out here as well, and Supprimer is not called when nothing remains.
  for (const std::string& e : Textes(ALignes))
    if (!e.empty())
      LEntrees.push_back(e);
  if (LEntrees.empty())
    return;
  Supprimer(LEntrees);
}

bool TContenuSelecConnus::AppliquerSaisie(int32_t ALigne, const std::string& ATexte)
{
  const std::string LEntree(Trim(ATexte));
  // Verifier may show a message, so it is asked only once the text is known not to be blank, and
  // it sees the trimmed text that will be stored.
  if (LEntree.empty() || !Verifier(LEntree))
    return false;
  const bool LNouvelle = ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size());
  // The former text is copied because it is still needed after the renaming, to take it out of
  // FChoix.
  const std::string LAvant = LNouvelle ? std::string() : FLignes[static_cast<size_t>(ALigne)];
  if (LNouvelle)
    Ajouter(LEntree);
  else
    Renommer(LAvant, LEntree);
  // The entered text becomes the choice: with the others when several are ticked.
  if (!ChoixMultiple())
    FChoix = {LEntree};
  else {
    // With {a, b} chosen, renaming b to c gives {a, c}. A new entry removes nothing and is added
    // to the choice. An edited row that was not chosen becomes chosen, and the test below avoids a
    // second copy of an entry that differs only by case.
    std::erase_if(FChoix, [&](const std::string& e) { return !LNouvelle && MemeTexte(e, LAvant); });
    if (!Contient(FChoix, LEntree))
      FChoix.push_back(LEntree);
  }
  return true;
}

bool TContenuSelecConnus::EditerCellule(TListeSelec* AListe, TypeModeEditionSelec AMode, int32_t AColonne, int32_t& ALigne)
{
  if (AColonne != 0)
    return false;
  // Same rule as in the results list: the mode counts before the row number, and a new entry
  // reaches AppliquerSaisie as row -1.
  const bool LExistante = AMode != cEditSelecNouveau && ALigne >= 0;
  if (LExistante && EstLigneVerrouillee(ALigne))
    return false;
  TVarneListe* LGrille = AListe ? AListe->Grille() : nullptr;
  if (!LGrille)
    return false;
  std::string LTexte = LExistante ? FLignes[static_cast<size_t>(ALigne)] : std::string();
  TypeToucheDeValidation LTouche{};
  if (!EditerTexteCelluleSurPlace(LGrille, LGrille->GetRectEdition(), CLongueurMaxUrlTest, 0, nullptr, LTouche, LTexte))
    return false;
  return AppliquerSaisie(LExistante ? ALigne : -1, LTexte);
}

// A single choice takes the ticked rows, failing that the selected ones, and is refused when there
// are neither. A multiple choice accepts having nothing ticked and then passes an empty list to
// Choisir.
bool TContenuSelecConnus::Valider(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec&)
{
  TypeLignesSelec LLignes = ACochees;
  if (!ChoixMultiple() && LLignes.Length() == 0 && AListe)
    LLignes = AListe->GetLignesSelectionnees();
  if (!ChoixMultiple() && LLignes.Length() == 0)
    return false;
  std::vector<std::string> LEntrees = Textes(LLignes);
  // A single choice hands over exactly one entry, the first.
  if (!ChoixMultiple())
    LEntrees.resize(1);
  Choisir(LEntrees);
  return true;
}

std::vector<std::string> TContenuSelecProxy::ChoixCourant()
{
  // A list of one text, even when no proxy is set: the empty text is a choice in itself and
  // matches the blank row in ChargerLignes.
  return {FHttps ? FConfig->GetProxyHttpsVarne() : FConfig->GetProxyHttpVarne()};
}

// An empty entry is passed on as it is, which leaves that side without a proxy. FHttps must select
// the same side here as in ChoixCourant, or the ticked row would not be the one that validation
// replaces.
void TContenuSelecProxy::Choisir(const std::vector<std::string>& AEntrees)
{
  const std::string LProxy = AEntrees.empty() ? std::string() : AEntrees.front();
  if (FHttps)
    FConfig->SetProxyHttpsVarne(LProxy);
  else
    FConfig->SetProxyHttpVarne(LProxy);
}

void TContenuSelecUrlConfig::Choisir(const std::vector<std::string>& AEntrees)
{
  // Unlike a proxy, the address has no empty choice: an empty list leaves the configuration as it
  // was.
  if (!AEntrees.empty())
    FConfig->SetUrlConfigProxies(AEntrees.front());
}

// Parses the address just to learn whether it is well formed; the decomposed parts are dropped.
// The user sees the message here, and AppliquerSaisie then gives up the entry.
bool TContenuSelecUrlConfig::Verifier(const std::string& AEntree)
{
  TypeUrlDecomposee LDecomposee;
  if (LDecomposee.TrySetUrlComplete(AEntree))
    return true;
  AfficherInformation(Format(FicheConfigClientsHttp_RS_UrlMalFormee_S.Texte(), {AEntree}), "");
  return false;
}

bool TContenuSelecInfoAuth::ChargerLignes(TListeSelec*, TypeLignesSelec&, TypeLignesSelec&, int32_t& ANombreLignes, bool)
{
  // While FProxies is empty, row 0 is not a proxy but a message, so the methods below test for the
  // empty list before they treat a row as real.
  FProxies = FConfig->GetTabProxiesAvecInfoAuth();
  // The empty list keeps one line: the text that says so.
  ANombreLignes = std::max<int32_t>(1, static_cast<int32_t>(FProxies.size()));
  return false;
}

std::string TContenuSelecInfoAuth::GetTexteCellule(TListeSelec*, int32_t, int32_t ALigne)
{
  if (FProxies.empty())
    return FicheConfigClientsHttp_RS_AucunInfoAuth.Texte();
  return ALigne >= 0 && ALigne < static_cast<int32_t>(FProxies.size()) ? FProxies[static_cast<size_t>(ALigne)] : std::string();
}

std::string TContenuSelecInfoAuth::GetTitreColonne(TListeSelec*, int32_t, TypeLigneTitre)
{
  return FicheConfigClientsHttp_RS_ProxiesAvecInfoAuth.Texte();
}

bool TContenuSelecInfoAuth::GetOptionsAffichageCellule(TListeSelec*, int32_t, int32_t, TypeOptionsAffichageCellule& AOptions)
{
  // Grey italics set the message apart from real proxies, whose display options are left
  // untouched.
  if (!FProxies.empty())
    return false;
  AOptions.FontColor = clGrayText;
  AOptions.FontStyles = TFontStyles{fsItalic};
  return true;
}

bool TContenuSelecInfoAuth::AutoriserSuppression(TListeSelec* AListe, const TypeLignesSelec& ALignes, std::string& AMessage)
{
  // The message row can be selected, but testing FProxies first keeps it from being deleted.
  return !FProxies.empty() && ALignes.Length() > 0 && TContenuSelec::AutoriserSuppression(AListe, ALignes, AMessage);
}

void TContenuSelecInfoAuth::SupprimerLignes(TListeSelec*, const TypeLignesSelec& ALignes)
{
  std::vector<std::string> LProxies;
  for (int32_t l : ALignes)
    if (l >= 0 && l < static_cast<int32_t>(FProxies.size()))
      LProxies.push_back(FProxies[static_cast<size_t>(l)]);
  // The configuration is not called when no row named a proxy.
  if (!LProxies.empty())
    FConfig->SupprimerInfoAuthDeProxies(LProxies);
}

// An empty AProxy is a valid request: it tests a direct connection, under a title of its own. The
// results leave out the proxy column, since this test uses the one proxy named in the title.
void TesterProxyConnu(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente, const std::string& AProxy)
{
  const std::string LTitre =
    AProxy.empty() ? FicheConfigClientsHttp_RS_TestSansProxy.Texte() : Format(FicheConfigClientsHttp_RS_TestProxy_S.Texte(), {AProxy});
  TesterSousProgression(AConfig, LTitre, false, [&] { return AConfig->TesterProxy(AProxy, AAttente); });
}

void TesterUrlConfigConnue(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente, const std::string& AUrl)
{
  // The proxy column is shown here: a configuration address can lead to a different proxy for each
  // tested address.
  TesterSousProgression(AConfig, Format(FicheConfigClientsHttp_RS_TestUrlConfig_S.Texte(), {AUrl}), true,
                        [&] { return AConfig->TesterUrlConfig(AUrl, AAttente); });
}

void ChoisirProxyConnu(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente, bool AHttps)
{
  // The content comes before the window because the list and the "Tester" handler both refer to
  // it. The lambda captures the arguments by reference, which holds because Executer is modal and
  // returns before they go.
  TContenuSelecProxy LContenu(AConfig, AHttps);
  TObjetPossede<TVnSelec> LSelec = CreerChoix(FicheConfigClientsHttp_RS_ServeursProxy.Texte());
  DefinirBoutonTester(LSelec.get(), LContenu, [&](const std::string& AProxy) { TesterProxyConnu(AConfig, AAttente, AProxy); });
  (void)LSelec->Executer(&LContenu, {cSelecModale}, OptionsListeConnus(false));
}

void ChoisirExceptionsConnues(const IPtr<IConfigClientsHttp>& AConfig)
{
  TContenuSelecException LContenu(AConfig);
  // This chooser has tick boxes and no "Tester" button: an exception names a server reached
  // without the proxy, not something to test by itself.
  TObjetPossede<TVnSelec> LSelec = CreerChoix(FicheConfigClientsHttp_RS_Exceptions.Texte());
  (void)LSelec->Executer(&LContenu, {cSelecModale}, OptionsListeConnus(true));
}

void ChoisirUrlConfigConnue(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente)
{
  TContenuSelecUrlConfig LContenu(AConfig);
  TObjetPossede<TVnSelec> LSelec = CreerChoix(FicheConfigClientsHttp_RS_AdressesConfig.Texte());
  DefinirBoutonTester(LSelec.get(), LContenu, [&](const std::string& AUrl) { TesterUrlConfigConnue(AConfig, AAttente, AUrl); });
  (void)LSelec->Executer(&LContenu, {cSelecModale}, OptionsListeConnus(false));
}

// ---- The dialog --------------------------------------------------------------------------------

// The dialog's subscription: the configuration holds it, not the form, which may go first.
class TAbonneFicheConfigClientsHttp : public TObjetInterfacable, public IAbonneChangementConfigClientsHttp
{
  VN_CLASSE(TAbonneFicheConfigClientsHttp, TObjetInterfacable, IAbonneChangementConfigClientsHttp)
public:
  explicit TAbonneFicheConfigClientsHttp(TFicheConfigClientsHttp* AFiche) : FFiche(AFiche) {}
  void SurChangementConfig() override
  {
    if (FFiche)
      FFiche->SurChangementConfig();
  }
  // Cuts the link to the form. The configuration may still hold a reference and notify this object
  // later; SurChangementConfig then finds null and does nothing.
  void Oublier() { FFiche = nullptr; }

private:
  // Not owned; null once the form has begun its destruction.
  TFicheConfigClientsHttp* FFiche;
};

namespace
{
// At 96 DPI.
constexpr int LargeurDialogue = 620;
constexpr int MargeDialogue = 8;
constexpr int RetraitFiche = 28;
// The left edge of the edits, not the width of a label: a label starts at the indent and gets 190
// - 28 = 162.
constexpr int LargeurLibelleFiche = 190;
constexpr int HauteurLigneFiche = 26;
constexpr int LargeurBoutonPoints = 26;
}  // namespace

// ARechercher makes the dialog start a search for a better configuration as soon as it is shown,
// through VnSkinFormShow and TraiterRechercheDifferee.
TFicheConfigClientsHttp::TFicheConfigClientsHttp(TComponent* AOwner, IPtr<IConfigClientsHttp> AConfig, IPtr<IAttente> AAttente,
                                                 bool ARechercher)
    : TVnSkinForm(AOwner), FConfig(std::move(AConfig)), FAttente(std::move(AAttente)), FRechercher(ARechercher)
{}

TFicheConfigClientsHttp::~TFicheConfigClientsHttp() = default;

// Cuts everything that can call back into the form while it is still whole. The subscriber forgets
// the form before it is withdrawn, so a notification arriving in between does nothing, and the
// base class comes last.
void TFicheConfigClientsHttp::BeforeDestruction()
{
  if (FAbonne) {
    FAbonne->Oublier();
    if (FConfig)
      FConfig->Desabonner(IPtr<IAbonneChangementConfigClientsHttp>(FAbonne.get()));
    FAbonne = nullptr;
  }
  // The window's handler holds this form's pointer. Once the window is destroyed, a search message
  // still in the queue can no longer reach the form.
  if (FFenetreMessages)
    DestroyWindow(FFenetreMessages);
  FFenetreMessages = 0;
  TVnSkinForm::BeforeDestruction();
}

namespace
{
using F = TFicheConfigClientsHttp;
using TClic = void (TFicheConfigClientsHttp::*)(TObject*);

// The controls of the dialog placed from the top, one row after the other (96 DPI lengths).
class TPlacementFiche
{
public:
  explicit TPlacementFiche(TFicheConfigClientsHttp& AFiche) : FFiche(AFiche) {}
  // Lengths are added up at 96 DPI and scaled only when given to a control, so rounding does not
  // build up from row to row. At 144 DPI a Y of 30 is placed at 45.
  int D(int v) const { return ::AdapterAuDPI(v, FFiche.GetCurrentPPI()); }
  // The top of the current row. Titre and Radio move it on by themselves; Bouton, Edit and Ligne
  // leave it alone so that several controls can share a row, and the caller then adds the row's
  // height.
  int Y = 0;

  TVnPanelTitre* Titre(const char* ANom, const std::string& ATexte)
  {
    auto* t = Creer<TVnPanelTitre>(&FFiche);
    t->SetName(ANom);
    t->SetNiveauTitre(TT_Secondaire);
    t->SetCaption(ATexte);
    t->SetBounds(0, D(Y), D(LargeurDialogue), D(24));
    t->SetParent(&FFiche);
    Y += 30;
    return t;
  }
  TVnRadioButton* Radio(const char* ANom, const std::string& ATexte, TClic AClic)
  {
    auto* r = Creer<TVnRadioButton>(&FFiche);
    r->SetName(ANom);
    r->SetCaption(ATexte);
    r->SetBounds(D(MargeDialogue), D(Y), D(LargeurDialogue - 2 * MargeDialogue), D(20));
    r->SetParent(&FFiche);
    r->OnClick = TNotifyEvent(&FFiche, AClic);
    Y += 24;
    return r;
  }
  TVnButton* Bouton(const char* ANom, const std::string& ATexte, int X, int AY, int ALargeur, TClic AClic)
  {
    auto* b = Creer<TVnButton>(&FFiche);
    b->SetName(ANom);
    // Turned off before the caption and the bounds are set, so that the text does not change the
    // width asked for.
    b->SetAutoSize(false);
    b->SetCaption(ATexte);
    b->SetBounds(D(X), D(AY), D(ALargeur), D(HauteurLigneFiche - 2));
    b->SetParent(&FFiche);
    b->OnClick = TNotifyEvent(&FFiche, AClic);
    return b;
  }
  TVnEdit* Edit(const char* ANom, int X, int ALargeur)
  {
    auto* e = Creer<TVnEdit>(&FFiche);
    e->SetName(ANom);
    // Values are never typed here: they come from the configuration, and the choosers change them
    // there.
    e->SetReadOnly(true);
    e->SetBounds(D(X), D(Y), D(ALargeur), D(HauteurLigneFiche - 4));
    e->SetParent(&FFiche);
    return e;
  }
  // The "..." button of a chooser at the right of the row, also opened by a double click on its edit.
  TVnButton* BoutonPoints(const char* ANom, TVnEdit* AEdit, TClic AClic)
  {
    AEdit->OnDblClick = TNotifyEvent(&FFiche, AClic);
    // One unit above the edit: the button is 24 high and the edit 22, so the two are centred on
    // each other.
    return Bouton(ANom, "...", LargeurDialogue - MargeDialogue - LargeurBoutonPoints, Y - 1, LargeurBoutonPoints, AClic);
  }
  // A label and its read-only edit, narrower when a chooser follows.
  TVnEdit* Ligne(const char* ANomLibelle, TVnLabel*& ALibelle, const char* ANomEdit, const std::string& ATexte, bool AAvecChoix)
  {
    ALibelle = Creer<TVnLabel>(&FFiche);
    ALibelle->SetName(ANomLibelle);
    ALibelle->SetCaption(ATexte);
    ALibelle->SetBounds(D(RetraitFiche), D(Y + 3), D(LargeurLibelleFiche - RetraitFiche), D(20));
    ALibelle->SetParent(&FFiche);
    // With a chooser the edit is 620 - 190 - 8 - 30 = 392 wide and ends at 582, leaving 4 before
    // the button at 586. Without one it is 422 wide and ends at the right margin, 612.
    return Edit(ANomEdit, LargeurLibelleFiche,
                LargeurDialogue - LargeurLibelleFiche - MargeDialogue - (AAvecChoix ? LargeurBoutonPoints + 4 : 0));
  }

private:
  TFicheConfigClientsHttp& FFiche;
};

// Lays out one group for each of the four kinds of proxy configuration. The system's values have
// no chooser, since they are only shown; the gcpConfigVarne values and the configuration address
// each have one. The button under the second group copies its values to the system.
void ConstruireChoixProxy(TFicheConfigClientsHttp& f, TPlacementFiche& P)
{
  const std::string LExceptions = Format(FicheConfigClientsHttp_RS_DeuxPoints_S.Texte(), {FicheConfigClientsHttp_RS_Exceptions.Texte()});
  const std::string LPourHttp = FicheConfigClientsHttp_RS_PourHttp.Texte(), LPourHttps = FicheConfigClientsHttp_RS_PourHttps.Texte();
  f.ptChoixProxy = P.Titre("ptChoixProxy", FicheConfigClientsHttp_RS_ChoixProxy.Texte());
  f.rbConfigSysteme = P.Radio("rbConfigSysteme", FicheConfigClientsHttp_RS_ConfigSysteme.Texte(), &F::rbConfigSystemeClick);
  f.edProxyHttpSysteme = P.Ligne("lbProxyHttpSysteme", f.lbProxyHttpSysteme, "edProxyHttpSysteme", LPourHttp, false);
  P.Y += HauteurLigneFiche;
  f.edProxyHttpsSysteme = P.Ligne("lbProxyHttpsSysteme", f.lbProxyHttpsSysteme, "edProxyHttpsSysteme", LPourHttps, false);
  P.Y += HauteurLigneFiche;
  f.edTabExceptionsProxiesSysteme =
    P.Ligne("lbTabExceptionsProxiesSysteme", f.lbTabExceptionsProxiesSysteme, "edTabExceptionsProxiesSysteme", LExceptions, false);
  P.Y += HauteurLigneFiche + 6;

  f.rbConfigVarne = P.Radio("rbConfigVarne", FicheConfigClientsHttp_RS_ConfigVarne.Texte(), &F::rbConfigVarneClick);
  f.edProxyHttpVarne = P.Ligne("lbProxyHttpVarne", f.lbProxyHttpVarne, "edProxyHttpVarne", LPourHttp, true);
  f.btnProxyHttpVarne = P.BoutonPoints("btnProxyHttpVarne", f.edProxyHttpVarne, &F::btnProxyHttpVarneClick);
  P.Y += HauteurLigneFiche;
  f.edProxyHttpsVarne = P.Ligne("lbProxyHttpsVarne", f.lbProxyHttpsVarne, "edProxyHttpsVarne", LPourHttps, true);
  f.btnProxyHttpsVarne = P.BoutonPoints("btnProxyHttpsVarne", f.edProxyHttpsVarne, &F::btnProxyHttpsVarneClick);
  P.Y += HauteurLigneFiche;
  f.edTabExceptionsProxiesVarne =
    P.Ligne("lbTabExceptionsProxiesVarne", f.lbTabExceptionsProxiesVarne, "edTabExceptionsProxiesVarne", LExceptions, true);
  f.btnTabExceptionsProxiesVarne =
    P.BoutonPoints("btnTabExceptionsProxiesVarne", f.edTabExceptionsProxiesVarne, &F::btnTabExceptionsProxiesVarneClick);
  P.Y += HauteurLigneFiche;
  f.btnCopierConfigVarneVersConfigSysteme =
    P.Bouton("btnCopierConfigVarneVersConfigSysteme", FicheConfigClientsHttp_RS_CopierVersSysteme.Texte(), LargeurLibelleFiche, P.Y + 2,
             LargeurDialogue - LargeurLibelleFiche - MargeDialogue, &F::btnCopierConfigVarneVersConfigSystemeClick);
  P.Y += HauteurLigneFiche + 10;

  f.rbUrlConfigProxies = P.Radio("rbUrlConfigProxies", FicheConfigClientsHttp_RS_UrlConfig.Texte(), &F::rbUrlConfigProxiesClick);
  f.edUrlConfigProxies =
    P.Edit("edUrlConfigProxies", RetraitFiche, LargeurDialogue - RetraitFiche - MargeDialogue - LargeurBoutonPoints - 4);
  f.btnUrlConfigProxies = P.BoutonPoints("btnUrlConfigProxies", f.edUrlConfigProxies, &F::btnUrlConfigProxiesClick);
  P.Y += HauteurLigneFiche + 4;
  f.rbWpad = P.Radio("rbWpad", FicheConfigClientsHttp_RS_Wpad.Texte(), &F::rbWpadClick);
  P.Y += 8;
}

void ConstruireAuthentificationEtTls(TFicheConfigClientsHttp& f, TPlacementFiche& P)
{
  f.ptAuthentification = P.Titre("ptAuthentification", FicheConfigClientsHttp_RS_Authentification.Texte());
  // Created without content; SurChangementConfig gives it FContenuInfoAuth, which does not exist
  // yet at this point.
  f.lstProxiesAvecInfoAuth = TListeSelec::CreateIntegree(&f, nullptr);
  f.lstProxiesAvecInfoAuth->SetName("lstProxiesAvecInfoAuth");
  // Four rows under the column's title.
  constexpr int LHauteurListe = 5 * 20 + 8;
  f.lstProxiesAvecInfoAuth->SetBounds(P.D(MargeDialogue), P.D(P.Y), P.D(LargeurDialogue - 2 * MargeDialogue), P.D(LHauteurListe));
  f.lstProxiesAvecInfoAuth->SetParent(&f);
  P.Y += LHauteurListe + 8;

  f.ptAnciennesVersionsTLS = P.Titre("ptAnciennesVersionsTLS", FicheConfigClientsHttp_RS_SecuriteHttps.Texte());
  f.cbAnciennesVersionsTLS = Creer<TVnCheckBox>(&f);
  f.cbAnciennesVersionsTLS->SetName("cbAnciennesVersionsTLS");
  f.cbAnciennesVersionsTLS->SetCaption(FicheConfigClientsHttp_RS_AnciennesVersionsTLS.Texte());
  f.cbAnciennesVersionsTLS->SetBounds(P.D(MargeDialogue), P.D(P.Y), P.D(LargeurDialogue - 2 * MargeDialogue), P.D(20));
  f.cbAnciennesVersionsTLS->SetParent(&f);
  f.cbAnciennesVersionsTLS->OnClick = TNotifyEvent(&f, &F::cbAnciennesVersionsTLSClick);
  P.Y += 34;
}
}  // namespace

void TFicheConfigClientsHttp::ConstruireFiche()
{
  SetName("FicheConfigClientsHttp");
  SetCaption(FicheConfigClientsHttp_RS_Caption.Texte());
  SetPosition(poOwnerFormCenter);
  SetBorderStyle(bsDialog);
  OnShow = TNotifyEvent(this, &TFicheConfigClientsHttp::VnSkinFormShow);
  TPlacementFiche P(*this);
  ConstruireChoixProxy(*this, P);
  ConstruireAuthentificationEtTls(*this, P);
  btnTester = P.Bouton("btnTester", FicheConfigClientsHttp_RS_Tester.Texte(), MargeDialogue, P.Y, 200, &F::btnTesterClick);
  btnFermer =
    P.Bouton("btnFermer", FicheConfigClientsHttp_RS_Fermer.Texte(), LargeurDialogue - MargeDialogue - 100, P.Y, 100, &F::btnFermerClick);
  // In the VCL a Cancel button also answers the Esc key.
  btnFermer->SetCancel(true);
  // Set last, because the height follows from where the rows ended: the last row's Y, plus 26 for
  // the buttons and 8 for the margin.
  SetClientSize(P.D(LargeurDialogue), P.D(P.Y + HauteurLigneFiche + MargeDialogue));
}

void TFicheConfigClientsHttp::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  for (TVnEdit* e : {edProxyHttpSysteme, edProxyHttpsSysteme, edProxyHttpVarne, edProxyHttpsVarne})
    e->SetTexteIndicatif(FicheConfigClientsHttp_RS_PasDeProxy.Texte());
  for (TVnEdit* e : {edTabExceptionsProxiesSysteme, edTabExceptionsProxiesVarne})
    e->SetTexteIndicatif(FicheConfigClientsHttp_RS_AucunServeur.Texte());
  edUrlConfigProxies->SetTexteIndicatif(FicheConfigClientsHttp_RS_AdresseADefinir.Texte());
  // Must exist before SurChangementConfig is called below, which hands it to the list.
  FContenuInfoAuth.reset(new TContenuSelecInfoAuth(FConfig));
  lstProxiesAvecInfoAuth->SetNombreLignesFixes(1);
  // The width of the list less 40, given as a negative number like the other column widths here:
  // 40 + 16 - 620 = -564, for a list 604 wide.
  lstProxiesAvecInfoAuth->DefinirColonnes({0}, {40 + 2 * MargeDialogue - LargeurDialogue});
  // The copy to the machine's default goes through an elevated process unless this one is.
  if (!EstProcessusEleve()) {
    FImagesBouclier = Creer<TImageList>(this);
    TBitmap LBouclier;
    // Add returns the index of the image, and the button uses index 0. If the icon cannot be
    // loaded or added, the button simply has no image.
    if (ChargerIconeBouclier(LBouclier) && FImagesBouclier->Add(LBouclier) == 0) {
      btnCopierConfigVarneVersConfigSysteme->SetImages(FImagesBouclier);
      btnCopierConfigVarneVersConfigSysteme->SetImageIndex(0);
    }
  }
  // A window of its own to receive the message posted by VnSkinFormShow. The handler captures this
  // form, which is why BeforeDestruction destroys the window.
  FFenetreMessages = AllouerFenetreMessages(
    [this](HWND, UINT AMessage, WPARAM, LPARAM) -> LRESULT {
      if (AMessage == MessageRechercheMeilleureConfig)
        TraiterRechercheDifferee();
      return 0;
    },
    "TFicheConfigClientsHttp");
  // The configuration is checked and drawn before the form subscribes, so a change found by this
  // check does not cause a second drawing through the subscription.
  FConfig->VerifierChangementConfig(true);
  SurChangementConfig();
  // The form keeps its own reference beside the configuration's, so that BeforeDestruction can
  // still call Oublier.
  FAbonne = IPtr<TAbonneFicheConfigClientsHttp>(Creer<TAbonneFicheConfigClientsHttp>(this));
  FConfig->Abonner(IPtr<IAbonneChangementConfigClientsHttp>(FAbonne.get()));
}

void TFicheConfigClientsHttp::AfficherEdit(TVnEdit* AEdit, const std::string& ATexte, bool AActif)
{
  AEdit->SetText(ATexte);
  // The background tells whether the value counts for the current kind of configuration; the edit
  // stays read-only either way.
  AEdit->SetColor(CouleurFondSaisie(!AActif));
}

// Redraws every value from the configuration, first from ApresCreation and then at each
// notification. FDessin is set meanwhile because setting Checked can raise OnClick: without it the
// drawing would write back to the configuration, which could notify the form again.
void TFicheConfigClientsHttp::SurChangementConfig()
{
  ++FNombreDessins;
  FDessin = true;
  const TypeGenreConfigProxyClientsHttp LGenre = FConfig->GetGenreConfigProxy();
  rbConfigSysteme->SetChecked(LGenre == gcpConfigSysteme);
  rbConfigVarne->SetChecked(LGenre == gcpConfigVarne);
  rbUrlConfigProxies->SetChecked(LGenre == gcpUrlConfig);
  rbWpad->SetChecked(LGenre == gcpWpad);

  AfficherEdit(edProxyHttpSysteme, FConfig->GetProxyHttpSysteme(), false);
  AfficherEdit(edProxyHttpsSysteme, FConfig->GetProxyHttpsSysteme(), false);
  AfficherEdit(edTabExceptionsProxiesSysteme, Joindre(FConfig->GetTabExceptionsProxiesSysteme()), false);

  // In the other kinds these values stay visible on an inactive background, with their choosers
  // disabled, so the user still sees what would apply on switching back.
  const bool LVarne = LGenre == gcpConfigVarne;
  AfficherEdit(edProxyHttpVarne, FConfig->GetProxyHttpVarne(), LVarne);
  AfficherEdit(edProxyHttpsVarne, FConfig->GetProxyHttpsVarne(), LVarne);
  AfficherEdit(edTabExceptionsProxiesVarne, Joindre(FConfig->GetTabExceptionsProxiesVarne()), LVarne);
  for (TVnButton* b : {btnProxyHttpVarne, btnProxyHttpsVarne, btnTabExceptionsProxiesVarne})
    b->SetEnabled(LVarne);

  AfficherEdit(edUrlConfigProxies, FConfig->GetUrlConfigProxies(), LGenre == gcpUrlConfig);
  btnUrlConfigProxies->SetEnabled(LGenre == gcpUrlConfig);

  const bool LTlsSysteme = FConfig->GetUtiliserVersionsTLSDuSysteme();
  cbAnciennesVersionsTLS->SetEnabled(!LTlsSysteme);
  // When the system's TLS versions are used, the box is disabled and shown unticked, whatever the
  // stored setting. The setting itself is not changed, as FDessin stops the click handler.
  cbAnciennesVersionsTLS->SetChecked(!LTlsSysteme && FConfig->GetAnciennesVersionsTLS());

  (void)lstProxiesAvecInfoAuth->SetContenu(FContenuInfoAuth.get(),
                                           {cSelecAvecMultiSelection, cSelecSupprPoubelle, cSelecSupprSansInfoFantome});
  // From here on a click counts as the user's.
  FDessin = false;
}

// Shared by the four radio buttons. The choice goes to the configuration, and the rest of the
// dialog follows when SurChangementConfig is notified.
void TFicheConfigClientsHttp::ChoisirGenre(TypeGenreConfigProxyClientsHttp AGenre)
{
  if (!FDessin)
    FConfig->SetGenreConfigProxy(AGenre);
}

void TFicheConfigClientsHttp::rbConfigSystemeClick(TObject*) { ChoisirGenre(gcpConfigSysteme); }
void TFicheConfigClientsHttp::rbConfigVarneClick(TObject*) { ChoisirGenre(gcpConfigVarne); }
void TFicheConfigClientsHttp::rbUrlConfigProxiesClick(TObject*) { ChoisirGenre(gcpUrlConfig); }
void TFicheConfigClientsHttp::rbWpadClick(TObject*) { ChoisirGenre(gcpWpad); }

// AGenre is 0 for HTTP and 1 for HTTPS; it is not a TypeGenreConfigProxyClientsHttp.
void TFicheConfigClientsHttp::ChoisirProxy(int32_t AGenre)
{
  // Tested again although the button is disabled in the other kinds: a double click on the edit
  // calls the same handler, and the edit is not disabled.
  if (rbConfigVarne->GetChecked())
    ChoisirProxyConnu(FConfig, FAttente, AGenre == 1);
}

void TFicheConfigClientsHttp::btnProxyHttpVarneClick(TObject*) { ChoisirProxy(0); }
void TFicheConfigClientsHttp::btnProxyHttpsVarneClick(TObject*) { ChoisirProxy(1); }

void TFicheConfigClientsHttp::btnTabExceptionsProxiesVarneClick(TObject*)
{
  if (rbConfigVarne->GetChecked())
    ChoisirExceptionsConnues(FConfig);
}

void TFicheConfigClientsHttp::btnUrlConfigProxiesClick(TObject*)
{
  // Needed for the double click on the edit, as in ChoisirProxy.
  if (rbUrlConfigProxies->GetChecked())
    ChoisirUrlConfigConnue(FConfig, FAttente);
}

// The dialog does not write the system's configuration itself: it opens the machine configuration
// screen with that one change requested. The sessions come from the configuration object if it
// offers the interface; otherwise an empty reference is passed.
void TFicheConfigClientsHttp::btnCopierConfigVarneVersConfigSystemeClick(TObject*)
{
  TypeParamConfigAdminWindows LParam;
  LParam.ChangerConfigHttpSysteme = true;
  IPtr<ISessionsClientsHttp> LSessions;
  (void)Supports<ISessionsClientsHttp>(FConfig, LSessions);
  OuvrirConfigAdminWindows(this, LParam, LSessions);
}

void TFicheConfigClientsHttp::cbAnciennesVersionsTLSClick(TObject*)
{
  // SurChangementConfig ticks this box too, and only a change made by the user may be written.
  if (!FDessin)
    FConfig->SetAnciennesVersionsTLS(cbAnciennesVersionsTLS->GetChecked());
}

void TFicheConfigClientsHttp::btnTesterClick(TObject*)
{
  // Shift+Ctrl is read at the moment of the click, and goes directly to the search without testing
  // the current configuration.
  TesterConfigEtProposer(FConfig, FAttente, ShiftCtrlSeuls(),
                         CreerProgressionPatience({}, FicheConfigClientsHttp_RS_TestConfigCourante.Texte()));
}

// Ends the modal loop. There is nothing to save or undo, since changes reached the configuration
// as they were made.
void TFicheConfigClientsHttp::btnFermerClick(TObject*) { SetModalResult(mrClose); }

void TFicheConfigClientsHttp::VnSkinFormShow(TObject*)
{
  // Posted, not called: the search opens modal windows, and running it here would hold up the
  // display of the form. The message is handled later, by TraiterRechercheDifferee.
  if (FRechercher && FFenetreMessages)
    PostMessage(FFenetreMessages, MessageRechercheMeilleureConfig, 0, 0);
}

void TFicheConfigClientsHttp::TraiterRechercheDifferee()
{
  // Lets the form finish painting before the long search. The user may also close it during this
  // call, so its state is tested afterwards and the search is dropped if the form is closing or
  // hidden.
  Application->ProcessMessages();
  if (GetModalResult() != mrNone || !GetVisible())
    return;
  // True stands for Shift+Ctrl: the current configuration is not tested first.
  TesterConfigEtProposer(FConfig, FAttente, true, CreerProgressionPatience({}, FicheConfigClientsHttp_RS_ChercherMeilleureConfig.Texte()));
}
