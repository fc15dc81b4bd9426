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
#include "Plateforme/Vcl/Forms.h"

namespace
{
std::function<void(const std::string&)>& OuvertureFichierTraces()
{
  static std::function<void(const std::string&)> GOuverture;
  return GOuverture;
}

constexpr int CLargeurBoutonMeilleureConfig = 230;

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

std::string ProxyOuAucun(const std::string& AProxy)
{
  return AProxy.empty() ? FicheConfigClientsHttp_RS_PasDeProxy.Texte() : EchapperXml(AProxy, false);
}

// Centred on the form that opens it.
void CentrerSurProprietaire(TVnSelec* ASelec)
{
  if (TCustomForm* LActive = Screen ? Screen->GetActiveForm() : nullptr) {
    ASelec->SetPopupParent(LActive);
    ASelec->SetPosition(poOwnerFormCenter);
  }
}
}  // namespace

bool ShiftCtrlSeuls() { return EtatTouches() == TShiftState{ssShift, ssCtrl}; }

void DefinirOuvertureFichierTraces(std::function<void(const std::string&)> AOuverture) { OuvertureFichierTraces() = std::move(AOuverture); }

// ---- Results -----------------------------------------------------------------------------------

TContenuSelecResultat::TContenuSelecResultat(IPtr<IConfigClientsHttp> AConfig, TypeTabResultatsTestsConfigClientsHttp AResultats)
    : TContenuSelec(false), FConfig(std::move(AConfig)), FResultats(std::move(AResultats))
{
  LibellesEtatsTestsConfigClientsHttp(FLibellesEtats);
}

bool TContenuSelecResultat::ChargerLignes(TListeSelec*, TypeLignesSelec&, TypeLignesSelec&, int32_t& ANombreLignes, bool)
{
  // Read again at every load: an edit changes the configuration's list, not this copy.
  FAdresses = FConfig->GetTabUrlTest();
  ANombreLignes = static_cast<int32_t>(FAdresses.size());
  return false;
}

const TypeResultatTestConfigClientsHttp* TContenuSelecResultat::Resultat(int32_t ALigne) const
{
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FAdresses.size()))
    return nullptr;
  TypeResultatTestConfigClientsHttp LResultat;
  if (!TryGetResultatDeUrlTest(FResultats, FAdresses[static_cast<size_t>(ALigne)], LResultat))
    return nullptr;
  for (const TypeResultatTestConfigClientsHttp& R : FResultats)
    if (R == LResultat)
      return &R;
  return nullptr;
}

std::string TContenuSelecResultat::GetTexteCellule(TListeSelec*, int32_t AColonne, int32_t ALigne)
{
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
  for (int32_t l : ALignes)
    if (EstLigneVerrouillee(l))
      return false;
  return true;
}

void TContenuSelecResultat::SupprimerLignes(TListeSelec*, const TypeLignesSelec& ALignes)
{
  std::vector<std::string> LAdresses;
  for (int32_t l : ALignes)
    if (l >= 0 && l < static_cast<int32_t>(FAdresses.size()))
      LAdresses.push_back(FAdresses[static_cast<size_t>(l)]);
  FConfig->SupprimerTabUrlTest(LAdresses);
}

bool TContenuSelecResultat::OuvrirTracesAutoProxy(int32_t ALigne)
{
  const TypeResultatTestConfigClientsHttp* R = Resultat(ALigne);
  if (!R || R->TracesAutoProxy.empty())
    return false;
  const std::string LChemin = DossierTemporaire() + CNomFichierTracesAutoProxy;
  EcrireFichierTexteAtomique(LChemin, R->TracesAutoProxy, TEncoding::UTF8());
  if (OuvertureFichierTraces())
    OuvertureFichierTraces()(LChemin);
  else
    (void)LancerViaShell(LChemin, {}, "", "open", false, SW_SHOWNORMAL, true);
  return true;
}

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
  if (AColonne != ColonneUrl)
    return false;
  const bool LExistante = AMode != cEditSelecNouveau && ALigne >= 0;
  // The hidden way to the automatic-proxy trace: the address itself is never changed then.
  if (LExistante && ShiftCtrlSeuls()) {
    (void)OuvrirTracesAutoProxy(ALigne);
    return false;
  }
  if (LExistante && EstLigneVerrouillee(ALigne))
    return false;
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
  for (const TypePropositionModifConfigClientsHttp& P : FPropositions)
    FTextes.push_back(TexteProposition(P));
}

std::string TContenuSelecProposition::TexteProposition(const TypePropositionModifConfigClientsHttp& P)
{
  switch (P.GenreConfigProxy) {
    case gcpConfigSysteme: return "<b>" + EchapperXml(FicheConfigClientsHttp_RS_ConfigSysteme.Texte(), false) + "</b>";
    case gcpConfigVarne: {
      std::string LExceptions;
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

bool TContenuSelecProposition::Valider(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec&)
{
  const TypeLignesSelec LLignes = ACochees.Length() > 0 ? ACochees : AListe->GetLignesSelectionnees();
  return LLignes.Length() > 0 && AppliquerLigne(LLignes[0]);
}

// ---- The windows -------------------------------------------------------------------------------

TVnSelecAvecMeilleureConfiguration* CreerFenetreResultats(const std::string& ATitre, bool AAvecProxyUtilise, bool AProposerMeilleureConfig)
{
  auto* LSelec = Creer<TVnSelecAvecMeilleureConfiguration>(ATitre, static_cast<TControl*>(nullptr));
  CentrerSurProprietaire(LSelec);
  TListeSelec* LListe = LSelec->Liste();
  using C = TContenuSelecResultat;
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
  TContenuSelecProposition LContenu(AConfig, APropositions);
  TObjetPossede<TVnSelec> LSelec(CreerFenetrePropositions());
  (void)LSelec->Executer(&LContenu, {cSelecModale}, {cSelecAdapterHauteurLignes});
}

void TesterConfigEtProposer(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente, bool AShiftCtrl)
{
  bool LChercher = AShiftCtrl;
  if (!AShiftCtrl) {
    const TypeTabResultatsTestsConfigClientsHttp LResultats = AConfig->TesterConfig(AAttente);
    const bool LEchec = ContientEchec(LResultats);
    LChercher = AfficherResultats(AConfig, FicheConfigClientsHttp_RS_TestConfigCourante.Texte(), LResultats, true, LEchec) && LEchec;
  }
  if (!LChercher)
    return;
  const TypeTabPropositionsModifConfigClientsHttp LPropositions = AConfig->RechercherAutresConfigs(AAttente);
  if (LPropositions.empty())
    AfficherAvertissement(FicheConfigClientsHttp_RS_AucuneMeilleureConfig.Texte());
  else
    AfficherPropositions(AConfig, LPropositions);
}
