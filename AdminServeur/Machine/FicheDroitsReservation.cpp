/*
 * Reads the SDDL text of a URL reservation into one row per account with two rights, shows the
 * rows as check boxes and writes them back as SDDL. EditerDroitsReservation chains the steps:
 * LireDroitsReservation parses, the form displays, Droits collects the boxes and
 * EcrireDroitsReservation rebuilds the text. Entries that do not fit the two boxes travel beside
 * the rows as ready-made text. Rows and boxes are matched by index from parsing to writing.
 */
#include "AdminServeur/Machine/FicheDroitsReservation.h"

#include <algorithm>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "Plateforme/HttpSys/Sddl.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The accounts a reservation is usually given to, offered even when the descriptor has none.
constexpr const char* ComptesProposes[] = {"WD", "AU", "BU", "BA", "NS", "LS", "SY"};
// A descriptor using other bits than this right and the next one is not editable here:
// LireDroitsReservation keeps such an entry as text.
constexpr uint32_t DroitEcouter = CDroitGeneriqueExecution;
constexpr uint32_t DroitDeleguer = CDroitGeneriqueEcriture;
constexpr int Marge = 12;
constexpr int LargeurCompte = 300;
constexpr int LargeurCase = 90;
constexpr int HauteurLigne = 24;
constexpr int LargeurBouton = 90;

// Falls back to the SID text when the account has no known name, so a row is never left without a
// label by a failed lookup.
std::string NomCompte(const std::string& ASid)
{
  std::string LDomaine, LNom;
  if (!NomCompteDeSid(ASid, LDomaine, LNom))
    return ASid;
  return LDomaine.empty() ? LNom : LDomaine + "\\" + LNom;
}

// Concatenates the two-letter generic rights in a fixed order, so read plus execute gives "GRGX".
// One bit outside the four generic rights turns the whole mask into hexadecimal, as mixing both
// notations would lose it. An empty mask gives "0x0".
std::string TexteMasque(uint32_t AMasque)
{
  if (AMasque == CDroitGeneriqueTout)
    return "GA";
  std::string LTexte;
  if (AMasque & CDroitGeneriqueLecture)
    LTexte += "GR";
  if (AMasque & CDroitGeneriqueEcriture)
    LTexte += "GW";
  if (AMasque & CDroitGeneriqueExecution)
    LTexte += "GX";
  if (AMasque & CDroitGeneriqueTout)
    LTexte += "GA";
  const uint32_t LReste = AMasque & ~(CDroitGeneriqueLecture | CDroitGeneriqueEcriture | CDroitGeneriqueExecution | CDroitGeneriqueTout);
  if (LReste != 0 || LTexte.empty())
    return Format("0x%x", {static_cast<int64_t>(AMasque)});
  return LTexte;
}

// Joins the letters of the flags that are set, in table order: 0x03 gives "OICI", and 0 gives an
// empty field.
std::string TexteDrapeaux(uint8_t ADrapeaux)
{
  static const std::pair<uint8_t, const char*> CDrapeaux[] = {{0x01, "OI"}, {0x02, "CI"}, {0x04, "NP"}, {0x08, "IO"}, {0x10, "ID"}};
  std::string LTexte;
  for (const auto& [LBit, LNom] : CDrapeaux)
    if (ADrapeaux & LBit)
      LTexte += LNom;
  return LTexte;
}

// Rebuilds one entry from its parsed form. A refusal of execute to BU without flags gives
// "(D;;GX;;;BU)"; the two object fields between rights and account are left empty.
std::string TexteEntree(const TypeEntreeSddl& E, const std::string& ACompte)
{
  return "(" + std::string(E.Type == CTypeEntreeRefus ? "D" : "A") + ";" + TexteDrapeaux(E.Drapeaux) + ";" + TexteMasque(E.Masque) + ";;;" +
    ACompte + ")";
}

std::string DrapeauxDacl(const std::string& ASddl)
{
  // Takes what stands between "D:" and the first parenthesis. In "D:AI(A;;GX;;;BU)" the start is 0
  // and the parenthesis is at 4, so two characters are taken from position 2: "AI".
  const size_t LDebut = ASddl.find("D:");
  if (LDebut == std::string::npos)
    return {};
  const size_t LFin = ASddl.find('(', LDebut);
  return ASddl.substr(LDebut + 2, (LFin == std::string::npos ? ASddl.size() : LFin) - LDebut - 2);
}
}  // namespace

TypeDroitsReservation LireDroitsReservation(const std::string& ASddl)
{
  TResultatLecture<TypeDescripteurSddl> LLu = LireSddl(ASddl);
  if (!LLu)
    throw Exception(Format(FicheDroitsReservation_RS_DescripteurIllisible_S.Texte(), {LLu.Message()}));
  TypeDroitsReservation R;
  R.DrapeauxDacl = DrapeauxDacl(ASddl);
  // Runs parallel to R.Comptes: the same index is the same account in both. Each addition to one
  // must be made to the other, since positions found here index the accounts.
  std::vector<std::string> LSids;
  for (const char* LAlias : ComptesProposes) {
    R.Comptes.push_back({LAlias, NomCompte(SidDeTexte(LAlias))});
    LSids.push_back(SidDeTexte(LAlias));
  }
  for (const TypeEntreeSddl& E : LLu.Valeur().Entrees) {
    // Only plain grants of the two rights are the editor's; everything else stays as written.
    const bool LOffert =
      E.Type == CTypeEntreeAutorisation && E.Drapeaux == 0 && E.Masque != 0 && (E.Masque & ~(DroitEcouter | DroitDeleguer)) == 0;
    // Accounts are compared by SID, because the proposed ones are known by alias while a parsed
    // entry carries its SID.
    auto LIt = std::find(LSids.begin(), LSids.end(), E.Sid);
    if (!LOffert) {
      // A proposed account is written back with its alias, another one with its SID.
      const std::string LCompte = LIt == LSids.end() ? E.Sid : R.Comptes[static_cast<size_t>(LIt - LSids.begin())].Alias;
      R.EntreesConservees += TexteEntree(E, LCompte);
      continue;
    }
    if (LIt == LSids.end()) {
      // An account met for the first time gets its own row after the proposed ones, with the SID
      // standing in as alias for the writing.
      R.Comptes.push_back({E.Sid, NomCompte(E.Sid)});
      LSids.push_back(E.Sid);
      // The additions may have moved the vector's storage, so the iterator is taken again before
      // it serves to compute an index.
      LIt = LSids.end() - 1;
    }
    TypeDroitsCompteReservation& C = R.Comptes[static_cast<size_t>(LIt - LSids.begin())];
    // Several grants to one account add up: "(A;;GX;;;BU)(A;;GW;;;BU)" ticks both boxes of BU and
    // is later written as the single entry "(A;;GXGW;;;BU)".
    C.Ecouter = C.Ecouter || (E.Masque & DroitEcouter) != 0;
    C.Deleguer = C.Deleguer || (E.Masque & DroitDeleguer) != 0;
  }
  return R;
}

std::string EcrireDroitsReservation(const TypeDroitsReservation& ADroits)
{
  std::string LTexte = "D:" + ADroits.DrapeauxDacl;
  for (const TypeDroitsCompteReservation& C : ADroits.Comptes) {
    // An account without a right gets no entry, which is how the proposed accounts left unticked
    // stay out of the descriptor.
    if (!C.Ecouter && !C.Deleguer)
      continue;
    LTexte += "(A;;" + std::string(C.Ecouter ? "GX" : "") + (C.Deleguer ? "GW" : "") + ";;;" + C.Alias + ")";
  }
  return LTexte + ADroits.EntreesConservees;
}

TFicheDroitsReservation::TFicheDroitsReservation(TComponent* AOwner, const std::string& APrefixe, TypeDroitsReservation ADroits)
    : TVnSkinForm(AOwner, 1), FPrefixe(APrefixe), FDroits(std::move(ADroits))
{}

// Lays the rows out from top to bottom with Y as the running position, and adds one box per
// account to FEcouter and FDeleguer. Droits relies on that order.
void TFicheDroitsReservation::ConstruireFiche()
{
  // Scales a design length to the form's resolution; the lengths below go through it so that the
  // columns and rows stay aligned with each other.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheDroitsReservation");
  SetCaption(Format(FicheDroitsReservation_RS_Titre_S.Texte(), {FPrefixe}));
  SetPosition(poOwnerFormCenter);
  const auto LLibelle = [&](const std::string& ANom, const std::string& ACaption, int X, int Y, int W) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetAutoSize(false);
    l->SetBounds(X, Y, W, D(HauteurLigne));
    l->SetCaption(ACaption);
    l->SetParent(this);
    return l;
  };
  int Y = D(Marge);
  (void)LLibelle("LabelIntroduction", FicheDroitsReservation_RS_Introduction.Texte(), D(Marge), Y, D(LargeurCompte + 2 * LargeurCase));
  Y += D(HauteurLigne) + D(4);
  const int XEcouter = D(Marge + LargeurCompte), XDeleguer = XEcouter + D(LargeurCase);
  (void)LLibelle("LabelCompte", FicheDroitsReservation_RS_Compte.Texte(), D(Marge), Y, D(LargeurCompte));
  (void)LLibelle("LabelEcouter", FicheDroitsReservation_RS_Ecouter.Texte(), XEcouter, Y, D(LargeurCase));
  (void)LLibelle("LabelDeleguer", FicheDroitsReservation_RS_Deleguer.Texte(), XDeleguer, Y, D(LargeurCase));
  Y += D(HauteurLigne);
  for (size_t i = 0; i < FDroits.Comptes.size(); ++i, Y += D(HauteurLigne)) {
    const TypeDroitsCompteReservation& C = FDroits.Comptes[i];
    (void)LLibelle("LabelCompte" + std::to_string(i), C.Nom, D(Marge), Y, D(LargeurCompte));
    const auto LCase = [&](const std::string& ANom, int X, bool ACoche) {
      auto* c = Creer<TVnCheckBox>(this);
      c->SetName(ANom + std::to_string(i));
      c->SetCaption("");
      c->SetBounds(X + D(30), Y + D(2), D(20), D(20));
      c->SetChecked(ACoche);
      c->SetParent(this);
      return c;
    };
    FEcouter.push_back(LCase("CaseEcouter", XEcouter, C.Ecouter));
    FDeleguer.push_back(LCase("CaseDeleguer", XDeleguer, C.Deleguer));
  }
  auto* LPanel = Creer<TVnSkinPanel>(this);
  LPanel->SetName("PanelBoutons");
  LPanel->SetCaption("");
  LPanel->SetBevelOuter(bvNone);
  LPanel->SetHeight(D(26));
  LPanel->SetAlignWithMargins(true);
  LPanel->Margins().Definir(D(Marge), 0, D(Marge), D(Marge));
  LPanel->SetAlign(alBottom);
  LPanel->SetParent(this);
  const auto LBouton = [&](const char* ANom, TModalResult AResultat, const std::string& ACaption) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetCaption(ACaption);
    b->SetWidth(D(LargeurBouton));
    b->SetModalResult(AResultat);
    b->SetAlignWithMargins(true);
    b->Margins().Definir(D(3), 0, 0, 0);
    b->SetAlign(alRight);
    b->SetParent(LPanel);
    return b;
  };
  (void)LBouton("BtnAnnuler", mrCancel, VnBoiteDeDialogue_RS_Annuler.Texte());
  LBouton("BtnValider", mrOk, VnBoiteDeDialogue_RS_Valider.Texte())->SetDefault(true);
  // Y is now the bottom of the last row. Unscaled, seven accounts give 12 + 28 + 24 + 7 * 24 =
  // 232, and the margins and button panel bring the height to 282. The width is 504.
  SetClientSize(D(Marge + LargeurCompte + 2 * LargeurCase + Marge), Y + D(Marge) + D(26) + D(Marge));
}

// Starts from a copy of the rights received, so names, flags and kept entries come through
// unchanged and only the two booleans are taken from the boxes. The boxes must have been built
// first.
TypeDroitsReservation TFicheDroitsReservation::Droits() const
{
  TypeDroitsReservation R = FDroits;
  for (size_t i = 0; i < R.Comptes.size(); ++i) {
    R.Comptes[i].Ecouter = FEcouter[i]->GetChecked();
    R.Comptes[i].Deleguer = FDeleguer[i]->GetChecked();
  }
  return R;
}

bool EditerDroitsReservation(TComponent* AOwner, const std::string& APrefixe, std::string& ASddl)
{
  // The descriptor is parsed before the form exists, so an unreadable one raises out of this
  // function with no dialog shown and ASddl untouched.
  TObjetPossede<TFicheDroitsReservation> LFiche = CreerPossede<TFicheDroitsReservation>(AOwner, APrefixe, LireDroitsReservation(ASddl));
  if (LFiche->ShowModal() != mrOk)
    return false;
  const std::string LNouveau = EcrireDroitsReservation(LFiche->Droits());
  // Compares texts, so validating without effect on the descriptor's text is reported like a
  // cancellation and spares the caller a rewrite.
  if (LNouveau == ASddl)
    return false;
  ASddl = LNouveau;
  return true;
}
