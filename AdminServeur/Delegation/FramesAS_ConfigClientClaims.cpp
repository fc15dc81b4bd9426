/*
 * Lets an administrator pick which identity-provider claim feeds each user attribute, in one frame
 * for SAML and one for WS-Federation. ConstruireFrame creates the controls, Charger fills them
 * from the parameters and Resultat reads the outcome back, so they must run in that order. Both
 * frames rely on TClaimsDelegation, which writes a claim into a read-only edit and runs the choice
 * pop-up. The hint of that edit is the real storage of the chosen URI: the pop-up changes it,
 * Resultat returns it, and an empty hint means that the attribute is not read. In the
 * WS-Federation frame the hint of the group row also decides whether the group values can be
 * edited.
 */
#include "AdminServeur/Delegation/FramesAS_ConfigClientClaims.h"

#include <algorithm>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Selections/SaisieStd.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Geometry at 96 dpi.
constexpr int Marge = 6;
constexpr int HauteurEdit = 21;
constexpr int LargeurBouton = 26;
// Row i of the group box starts at 24 + 26 * i, so row 0 is at 24 and row 2 at 76. The fixed rows
// above the box follow the same scheme, with 8 and 28.
constexpr int HautLigneGroupe = 24;
constexpr int PasLigneGroupe = 26;
constexpr int HautLigneFixe = 8;
constexpr int PasLigneFixe = 28;

// The choice pop-up: modal and resizable, plain list.
const TypeOptionsSelec OptionsChoixClaim{cSelecModale, cSelecResizeable};

// Indexed by attribute number, so the order must match TypeAttributUtilisateurWsFed. An entry left
// out at the end would be a null pointer, which ConstruireFrame dereferences: a new attribute
// needs an entry here and in NomsLignes. Pointers are kept so that the text is fetched when the
// frame is built, not during static initialisation.
const std::array<const TChaineRessource*, NombreAttributsUtilisateurWsFed> LibellesAttributs = {
  &FramesAS_ConfigClientClaims_RS_IdentifiantUnique, &FramesAS_ConfigClientClaims_RS_Nom,        &FramesAS_ConfigClientClaims_RS_Prenom,
  &FramesAS_ConfigClientClaims_RS_DateDeNaissance,   &FramesAS_ConfigClientClaims_RS_CodePostal, &FramesAS_ConfigClientClaims_RS_Groupe};
const std::array<const char*, NombreAttributsUtilisateurWsFed> NomsLignes = {"IdentifiantUnique", "Nom",        "Prenom",
                                                                             "DateDeNaissance",   "CodePostal", "Groupe"};

TVnEdit* EditClaim(TComponent* AOwner, TWinControl* AParent, const std::string& ANom)
{
  auto* e = Creer<TVnEdit>(AOwner);
  e->SetName(ANom);
  // Typing is blocked because the text is only a description. A typed value would leave the hint,
  // and so the result, unchanged.
  e->SetReadOnly(true);
  e->SetParent(AParent);
  // Starts the edit in the "not read" state, so Resultat gives an empty URI for it until a claim
  // is loaded or chosen.
  TClaimsDelegation::Afficher(e, nullptr);
  return e;
}

TVnButton* BoutonParcourir(TComponent* AOwner, TWinControl* AParent, const std::string& ANom, intptr_t ATag)
{
  auto* b = Creer<TVnButton>(AOwner);
  b->SetName(ANom);
  b->SetAutoSize(false);
  b->SetCaption("...");
  b->SetTag(ATag);
  b->SetParent(AParent);
  return b;
}

TVnLabel* CreerLibelle(TComponent* AOwner, TWinControl* AParent, const std::string& ANom, const std::string& ACaption)
{
  auto* l = Creer<TVnLabel>(AOwner);
  l->SetName(ANom);
  l->SetCaption(ACaption);
  l->SetParent(AParent);
  return l;
}

// The width of the label column: the widest caption, but never so wide that the edit beside it
// gets less than the minimum in AEspace.
int LargeurColonneLibelles(const std::vector<TVnLabel*>& ALibelles, int AEspace, int AMinimumEdit)
{
  int LLargeur = 0;
  for (TVnLabel* l : ALibelles) {
    // Auto-sizing makes the label take the width of its caption, which is then measured. Disposer
    // turns it off again before it imposes the common column width.
    l->SetAutoSize(true);
    LLargeur = std::max(LLargeur, l->GetWidth());
  }
  // With a space of 512 and a minimum of 100, a widest caption of 450 is cut to 412. The outer max
  // covers a space smaller than the minimum: 80 - 100 would give -20, and the column becomes 0.
  return std::max(0, std::min(LLargeur, AEspace - AMinimumEdit));
}
}  // namespace

// ---- The claims of a load --------------------------------------------------------------------------

void TClaimsDelegation::Charger(const std::vector<TypeClaim>& AClaims)
{
  // Everything is rebuilt, so a second load replaces the first. Pointers obtained earlier from
  // Trouver or Claims no longer hold after this.
  FClaims.clear();
  // Element 0 must be present in both arrays even when there are no claims, because Choisir skips
  // it by position when "not read" is not offered.
  FUris = {std::string()};
  FDescriptions = {FramesAS_ConfigClientClaims_RS_NePasLire.Texte()};
  for (const TypeClaim& C : AClaims) {
    FClaims.push_back({C.Uri, C.Description});
    FUris.push_back(C.Uri);
    FDescriptions.push_back(C.Description);
  }
}

void TClaimsDelegation::Afficher(TVnEdit* AEdit, const TClaim* AClaim)
{
  AEdit->SetText(AClaim ? AClaim->FDescription : FramesAS_ConfigClientClaims_RS_NePasLire.Texte());
  // The hint is data as well as a tooltip: Choisir, both Resultat methods and
  // ActiverSelonRecherche read the URI from it. Changing what is stored here changes what gets
  // saved.
  AEdit->SetHint(AClaim ? AClaim->FUri : std::string());
  AEdit->SetShowHint(AClaim != nullptr);
}

const TClaimsDelegation::TClaim* TClaimsDelegation::Trouver(const std::string& AUri) const
{
  // The comparison is case-sensitive, unlike the preselection in Choisir. With duplicate URIs the
  // first claim wins, and the pointer returned refers to an element of FClaims.
  for (const TClaim& C : FClaims)
    if (C.FUri == AUri)
      return &C;
  return nullptr;
}

bool TClaimsDelegation::Choisir(TVnEdit* AEdit, const std::string& ALibelle, bool AAvecNePasLire) const
{
  // Both arrays are cut at the same place, so one index serves for both. For claims A and B the
  // lists hold "not read", A, B, or just A, B; index 1 therefore means A in the first case and B
  // in the second. Charger must have run before, as skipping element 0 requires that it exists.
  const size_t LDebut = AAvecNePasLire ? 0 : 1;
  const std::vector<std::string> LUris(FUris.begin() + static_cast<std::ptrdiff_t>(LDebut), FUris.end());
  const std::vector<std::string> LDescriptions(FDescriptions.begin() + static_cast<std::ptrdiff_t>(LDebut), FDescriptions.end());
  int32_t LDefaut = -1;
  // The current URI is looked up without regard to case, only to preselect a line. An empty hint
  // matches the "not read" line when it is offered; when nothing matches, LDefaut stays at -1.
  const std::string LActuelle = MinusculesInvariantes(AEdit->GetHint());
  for (size_t i = 0; i < LUris.size() && LDefaut < 0; ++i)
    if (MinusculesInvariantes(LUris[i]) == LActuelle)
      LDefaut = static_cast<int32_t>(i);
  const int32_t LChoix = TSaisieStd::SaisirEnumeration(Format(FramesAS_ConfigClientClaims_RS_ChoixRevendication_S, {ALibelle}),
                                                       LDescriptions, LUris, {}, {}, LDefaut, -1, OptionsChoixClaim, {}, TRect{}, nullptr);
  // An index outside the list counts as no choice, and leaving here keeps the text and hint of the
  // edit as they were.
  if (LChoix < 0 || LChoix >= static_cast<int32_t>(LUris.size()))
    return false;
  const TClaim LClaim{LUris[static_cast<size_t>(LChoix)], LDescriptions[static_cast<size_t>(LChoix)]};
  // "Not read" is shown as such, without a hint.
  Afficher(AEdit, LClaim.FUri.empty() ? nullptr : &LClaim);
  return true;
}

// ---- SAML ------------------------------------------------------------------------------------------------

void TFrameASConfigClientSaml::ConstruireFrame()
{
  SetName("FrameASConfigClientSaml");
  const int LPpi = GetCurrentPPI();
  SetBounds(0, 0, ::AdapterAuDPI(556, LPpi), ::AdapterAuDPI(24, LPpi));
  FlblIdentifiantUnique = CreerLibelle(this, this, "lblIdentifiantUnique", FramesAS_ConfigClientClaims_RS_IdentifiantUnique);
  FlblIdentifiantUnique->SetBounds(0, ::AdapterAuDPI(4, LPpi), ::AdapterAuDPI(120, LPpi), ::AdapterAuDPI(16, LPpi));
  FedtClaimIdentifiantUnique = EditClaim(this, this, "edtClaimIdentifiantUnique");
  // At 96 dpi the edit is 556 - 128 - 26 - 6 = 396 wide and ends at 524. That leaves the margin of
  // 6 before the button, which starts at 530. The anchors then let the edit absorb a change of
  // width while the button follows the right side.
  FedtClaimIdentifiantUnique->SetBounds(::AdapterAuDPI(128, LPpi), 0, ::AdapterAuDPI(556 - 128 - LargeurBouton - Marge, LPpi),
                                        ::AdapterAuDPI(HauteurEdit, LPpi));
  FedtClaimIdentifiantUnique->SetAnchors({akLeft, akTop, akRight});
  FBtnParcourirIdentifiant = BoutonParcourir(this, this, "BtnParcourirIdentifiant", 0);
  FBtnParcourirIdentifiant->SetBounds(::AdapterAuDPI(556 - LargeurBouton, LPpi), 0, ::AdapterAuDPI(LargeurBouton, LPpi),
                                      ::AdapterAuDPI(HauteurEdit, LPpi));
  FBtnParcourirIdentifiant->SetAnchors({akTop, akRight});
  FBtnParcourirIdentifiant->OnClick = TNotifyEvent(this, &TFrameASConfigClientSaml::BtnParcourirClick);
}

void TFrameASConfigClientSaml::Charger(const std::vector<TypeClaim>& AClaims, const std::string& AUriIdentifiantUnique)
{
  FUriIdentifiantUnique = AUriIdentifiantUnique;
  // Resets the row first, so a URI that matches no loaded claim shows "not read" instead of the
  // claim of an earlier load.
  TClaimsDelegation::Afficher(FedtClaimIdentifiantUnique, nullptr);
  FClaims.Charger(AClaims);
  // The last claim of that URI is the one shown.
  for (const TClaimsDelegation::TClaim& C : FClaims.Claims())
    if (C.FUri == FUriIdentifiantUnique)
      TClaimsDelegation::Afficher(FedtClaimIdentifiantUnique, &C);
}

// Reads the edit and not FUriIdentifiantUnique, which keeps the URI given to Charger and does not
// follow the user's choice.
std::string TFrameASConfigClientSaml::Resultat() const { return FedtClaimIdentifiantUnique->GetHint(); }

// The result of Choisir can be ignored because it has already updated the edit, and nothing else
// in this frame depends on the choice.
void TFrameASConfigClientSaml::BtnParcourirClick(TObject*)
{
  // The unique identifier must be read: "not read" is not offered.
  (void)FClaims.Choisir(FedtClaimIdentifiantUnique, FlblIdentifiantUnique->GetCaption(), false);
}

// ---- WS-Federation ---------------------------------------------------------------------------------------

TFrameASConfigClientWsFed::TFrameASConfigClientWsFed(TComponent* AOwner, std::vector<TypeProfilUtilisateur> AProfils,
                                                     std::vector<std::string> ALibelles)
    : TVnSkinFrame(AOwner), FProfils(std::move(AProfils)), FLibellesProfils(std::move(ALibelles))
{}

int TFrameASConfigClientWsFed::D(int AValeur) { return ::AdapterAuDPI(AValeur, GetCurrentPPI()); }

void TFrameASConfigClientWsFed::ConstruireFrame()
{
  SetName("FrameASConfigClientWsFed");
  SetBounds(0, 0, D(562), D(381));
  TSizeConstraints LContraintes = GetConstraints();
  // Only the minimum height is changed; the other constraints are read and written back as they
  // were.
  LContraintes.MinHeight = D(381);
  SetConstraints(LContraintes);
  for (size_t a = 0; a < NombreAttributsUtilisateurWsFed; ++a) {
    FLibelles[a] = CreerLibelle(this, this, std::string("lbl") + NomsLignes[a], LibellesAttributs[a]->Texte());
    FEdits[a] = EditClaim(this, this, std::string("edtClaim") + NomsLignes[a]);
    FBoutons[a] =
      BoutonParcourir(this, this, std::string("BtnParcourir") + (a == 0 ? "Identifiant" : NomsLignes[a]), static_cast<intptr_t>(a));
    FBoutons[a]->OnClick = TNotifyEvent(this, &TFrameASConfigClientWsFed::BtnParcourirClick);
  }
  FchkRechercheParIdentite = Creer<TVnCheckBox>(this);
  FchkRechercheParIdentite->SetName("chkRechercheParIdentite");
  FchkRechercheParIdentite->SetCaption(FramesAS_ConfigClientClaims_RS_RechercheParIdentite);
  FchkRechercheParIdentite->SetParent(this);
  FchkRechercheParIdentite->OnClick = TNotifyEvent(this, &TFrameASConfigClientWsFed::chkRechercheParIdentiteClick);
  FgrpGroupes = Creer<TVnGroupBox>(this);
  FgrpGroupes->SetName("grpGroupes");
  FgrpGroupes->SetCaption(
    Format(FramesAS_ConfigClientClaims_RS_PersonnalisationGroupes_S, {FramesAS_ConfigClientClaims_RS_Groupe.Texte()}));
  FgrpGroupes->SetParent(this);
  for (size_t i = 0; i < FProfils.size(); ++i) {
    // A missing label falls back to the standard one: with three profiles and two labels, the row
    // at index 2 uses LibelleProfilUtilisateur.
    const std::string LLibelle = i < FLibellesProfils.size() ? FLibellesProfils[i] : LibelleProfilUtilisateur(FProfils[i]);
    TVnLabel* l =
      CreerLibelle(this, FgrpGroupes, NomValeurDelegation(FProfils[i]), Format(FramesAS_ConfigClientClaims_RS_LibelleProfil_S, {LLibelle}));
    l->SetAlignment(taRightJustify);
    FLibellesGroupes.push_back(l);
    auto* e = Creer<TVnEdit>(this);
    e->SetName(std::string("edtGroupe") + std::to_string(i));
    // The tag holds the profile value and not the row number, since FiltresGroupes is indexed by
    // profile. If row 0 shows the profile of value 4, Charger and Resultat use filter 4.
    e->SetTag(static_cast<intptr_t>(FProfils[i]));
    e->SetTabOrder(static_cast<int>(i));
    e->SetParent(FgrpGroupes);
    FEditsGroupes.push_back(e);
  }
  // The layout measures the labels and places every control, so it must come after their creation.
  // The enabling that follows finds empty hints, which keeps the group box disabled until a load.
  Disposer();
  ActiverSelonRecherche();
}

void TFrameASConfigClientWsFed::Disposer()
{
  const int LLargeur = GetWidth();
  // Fixed rows: label, edit, browse button; the check box between the first and the second.
  const int LEspaceFixe = LLargeur - 2 * D(Marge) - D(LargeurBouton) - 2 * D(Marge);
  const int LColonne = LargeurColonneLibelles({FLibelles.begin(), FLibelles.end()}, LEspaceFixe, D(LargeurMinimaleEditClaim));
  int LHaut = D(HautLigneFixe);
  for (size_t a = 0; a < NombreAttributsUtilisateurWsFed; ++a) {
    FLibelles[a]->SetAutoSize(false);
    FLibelles[a]->SetBounds(D(Marge), LHaut + D(3), LColonne, D(16));
    const int LGaucheEdit = D(Marge) + LColonne + D(Marge);
    const int LGaucheBouton = LLargeur - D(Marge) - D(LargeurBouton);
    FEdits[a]->SetBounds(LGaucheEdit, LHaut, std::max(D(LargeurMinimaleEditClaim), LGaucheBouton - D(Marge) - LGaucheEdit), D(HauteurEdit));
    FEdits[a]->SetAnchors({akLeft, akTop, akRight});
    FBoutons[a]->SetBounds(LGaucheBouton, LHaut, D(LargeurBouton), D(HauteurEdit));
    FBoutons[a]->SetAnchors({akTop, akRight});
    LHaut += D(PasLigneFixe);
    // The check box takes a full row step of its own. The first attribute is at 8, the check box
    // at 36 and the next attribute at 64.
    if (a == auwfIdentifiantUnique) {
      FchkRechercheParIdentite->SetBounds(LGaucheEdit, LHaut, D(300), D(20));
      LHaut += D(PasLigneFixe);
    }
  }
  // The group box below, one row per profile.
  FgrpGroupes->SetBounds(D(Marge), LHaut, LLargeur - 2 * D(Marge), std::max(D(60), GetHeight() - LHaut - D(Marge)));
  FgrpGroupes->SetAnchors({akLeft, akTop, akRight, akBottom});
  const int LLargeurGroupe = FgrpGroupes->GetWidth();
  const int LColonneGroupe = LargeurColonneLibelles(FLibellesGroupes, LLargeurGroupe - 4 * D(Marge), D(LargeurMinimaleEditClaim));
  for (size_t i = 0; i < FLibellesGroupes.size(); ++i) {
    // The offset is summed before scaling, so rounding does not build up from one row to the next.
    const int LHautLigne = D(HautLigneGroupe + PasLigneGroupe * static_cast<int>(i));
    FLibellesGroupes[i]->SetAutoSize(false);
    FLibellesGroupes[i]->SetBounds(D(Marge), LHautLigne, LColonneGroupe, D(16));
    const int LGauche = D(Marge) + LColonneGroupe + D(Marge);
    FEditsGroupes[i]->SetBounds(LGauche, LHautLigne - D(3), std::max(D(LargeurMinimaleEditClaim), LLargeurGroupe - D(Marge) - LGauche),
                                D(HauteurEdit));
    FEditsGroupes[i]->SetAnchors({akLeft, akTop, akRight});
  }
}

void TFrameASConfigClientWsFed::Charger(const TypeParametresWsFed& AParametres)
{
  // The whole structure is kept because Resultat starts from it: fields that have no control here
  // come back as they were loaded.
  FParametres = AParametres;
  FClaims.Charger(FParametres.ParamAuthWsFed.Claims);
  // Set without its click: the enabling runs below, once the edits are filled.
  const TNotifyEvent LClic = FchkRechercheParIdentite->OnClick;
  FchkRechercheParIdentite->OnClick = nullptr;
  FchkRechercheParIdentite->SetChecked(FParametres.ParamAuthWsFed.RechercheParIdentite);
  FchkRechercheParIdentite->OnClick = LClic;
  for (size_t a = 0; a < NombreAttributsUtilisateurWsFed; ++a)
    TClaimsDelegation::Afficher(FEdits[a], FClaims.Trouver(FParametres.ParamAuthWsFed.NamespacesAttributs[a]));
  for (TVnEdit* e : FEditsGroupes)
    e->SetText(ValeursEnTexte(FParametres.ParamAuthWsFed.FiltresGroupes[static_cast<size_t>(e->GetTag())]));
  // Must come last, since the state of the group box depends on the hint that has just been
  // written for the group attribute.
  ActiverSelonRecherche();
}

TypeParametresWsFed TFrameASConfigClientWsFed::Resultat() const
{
  // Only what the frame shows is overwritten. Filters of profiles without a row keep their loaded
  // values, and disabled edits are read too, so unticking the search does not erase the claims
  // chosen for it.
  TypeParametresWsFed L = FParametres;
  L.ParamAuthWsFed.RechercheParIdentite = FchkRechercheParIdentite->GetChecked();
  for (size_t a = 0; a < NombreAttributsUtilisateurWsFed; ++a)
    L.ParamAuthWsFed.NamespacesAttributs[a] = FEdits[a]->GetHint();
  for (TVnEdit* e : FEditsGroupes)
    L.ParamAuthWsFed.FiltresGroupes[static_cast<size_t>(e->GetTag())] = TexteEnValeurs(e->GetText());
  return L;
}

void TFrameASConfigClientWsFed::ActiverSelonRecherche()
{
  const bool LRecherche = FchkRechercheParIdentite->GetChecked();
  // The loop starts after the unique identifier, whose row stays enabled whether or not the search
  // is ticked.
  for (size_t a = auwfNom; a < NombreAttributsUtilisateurWsFed; ++a) {
    FLibelles[a]->SetEnabled(LRecherche);
    FEdits[a]->SetEnabled(LRecherche);
    FBoutons[a]->SetEnabled(LRecherche);
  }
  // Group values have a use only if a group claim is read, so the box needs both the search and a
  // non-empty URI in the group row.
  FgrpGroupes->SetEnabled(LRecherche && !FEdits[auwfGroupe]->GetHint().empty());
}

void TFrameASConfigClientWsFed::chkRechercheParIdentiteClick(TObject*) { ActiverSelonRecherche(); }

void TFrameASConfigClientWsFed::BtnParcourirClick(TObject* ASender)
{
  auto* b = dynamic_cast<TVnButton*>(ASender);
  // The tag becomes an array index just below, so another kind of sender or a value out of range
  // is ignored.
  if (!b || b->GetTag() < 0 || b->GetTag() >= static_cast<intptr_t>(NombreAttributsUtilisateurWsFed))
    return;
  // In the condition below Choisir must stay on the left of the &&, so that the pop-up opens for
  // every row. Only an accepted choice for the group attribute can change the state of the group
  // box.
  const auto a = static_cast<size_t>(b->GetTag());
  // Only the unique identifier must be read.
  if (FClaims.Choisir(FEdits[a], FLibelles[a]->GetCaption(), a != auwfIdentifiantUnique) && a == auwfGroupe)
    ActiverSelonRecherche();
}
