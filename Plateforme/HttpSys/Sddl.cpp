/*
 * Turns SDDL text into a descriptor, and SIDs into normalised text or account names, by table
 * lookup. LireSddl walks the text part by part; its helpers cut what they have read off a shared
 * view of the remainder, so the next one starts where the last stopped. The accounts of owner,
 * group and entries all go through SidDeTexte, which gives an alias and its long form the same
 * text. The first refusal ends the reading with an error.
 */
#include "Plateforme/HttpSys/Sddl.h"

#include <cctype>
#include <charconv>

namespace
{
struct TAlias
{
  const char* Alias;
  const char* Sid;
};

// Aliases are matched in exact case. WD is an account here and a right in CDroits, AU an account
// here and an entry type in CTypesEntrees, so the field a code comes from decides which table is
// searched.
const TAlias CAliasSid[] = {
  {"WD", "S-1-1-0"},      {"CO", "S-1-3-0"},      {"CG", "S-1-3-1"},      {"NU", "S-1-5-2"},      {"IU", "S-1-5-4"},
  {"SU", "S-1-5-6"},      {"AN", "S-1-5-7"},      {"ED", "S-1-5-9"},      {"PS", "S-1-5-10"},     {"AU", "S-1-5-11"},
  {"RC", "S-1-5-12"},     {"SY", "S-1-5-18"},     {"LS", "S-1-5-19"},     {"NS", "S-1-5-20"},     {"BA", "S-1-5-32-544"},
  {"BU", "S-1-5-32-545"}, {"BG", "S-1-5-32-546"}, {"PU", "S-1-5-32-547"}, {"AO", "S-1-5-32-548"}, {"SO", "S-1-5-32-549"},
  {"PO", "S-1-5-32-550"}, {"BO", "S-1-5-32-551"}, {"RE", "S-1-5-32-552"}, {"RU", "S-1-5-32-554"}, {"RD", "S-1-5-32-555"},
  {"NO", "S-1-5-32-556"}, {"MU", "S-1-5-32-558"}, {"LU", "S-1-5-32-559"}, {"IS", "S-1-5-32-568"}, {"CY", "S-1-5-32-569"},
  {"ER", "S-1-5-32-573"},
};

struct TNomCompte
{
  const char* Sid;
  const char* Domaine;
  const char* Nom;
};

// The names of a French system.
const TNomCompte CNomsComptes[] = {
  {"S-1-1-0", "", "Tout le monde"},
  {"S-1-3-0", "", "CREATEUR PROPRIETAIRE"},
  {"S-1-3-1", "", "GROUPE CREATEUR"},
  {"S-1-5-2", "AUTORITE NT", "RESEAU"},
  {"S-1-5-4", "AUTORITE NT", "INTERACTIF"},
  {"S-1-5-6", "AUTORITE NT", "SERVICE"},
  {"S-1-5-7", "AUTORITE NT", "ANONYMOUS LOGON"},
  {"S-1-5-10", "AUTORITE NT", "SELF"},
  {"S-1-5-11", "AUTORITE NT", "Utilisateurs authentifiés"},
  {"S-1-5-18", "AUTORITE NT", "Système"},
  {"S-1-5-19", "AUTORITE NT", "SERVICE LOCAL"},
  {"S-1-5-20", "AUTORITE NT", "SERVICE RÉSEAU"},
  {"S-1-5-32-544", "BUILTIN", "Administrateurs"},
  {"S-1-5-32-545", "BUILTIN", "Utilisateurs"},
  {"S-1-5-32-546", "BUILTIN", "Invités"},
  {"S-1-5-32-547", "BUILTIN", "Utilisateurs avec pouvoir"},
  {"S-1-5-32-551", "BUILTIN", "Opérateurs de sauvegarde"},
  {"S-1-5-32-555", "BUILTIN", "Utilisateurs du Bureau à distance"},
  {"S-1-5-32-568", "BUILTIN", "IIS_IUSRS"},
};

struct TDroit
{
  const char* Code;
  uint32_t Masque;
};

const TDroit CDroits[] = {
  {"GA", 0x10000000}, {"GR", 0x80000000}, {"GW", 0x40000000}, {"GX", 0x20000000}, {"RC", 0x00020000},
  {"SD", 0x00010000}, {"WD", 0x00040000}, {"WO", 0x00080000}, {"RP", 0x00000010}, {"WP", 0x00000020},
  {"CC", 0x00000001}, {"DC", 0x00000002}, {"LC", 0x00000004}, {"SW", 0x00000008}, {"LO", 0x00000080},
  {"DT", 0x00000040}, {"CR", 0x00000100}, {"FA", 0x001F01FF}, {"FR", 0x00120089}, {"FW", 0x00120116},
  {"FX", 0x001200A0}, {"KA", 0x000F003F}, {"KR", 0x00020019}, {"KW", 0x00020006}, {"KX", 0x00020019},
};

struct TTypeEntree
{
  const char* Code;
  uint8_t Type;
};

// Types other than A and D are accepted too and keep their number, so code that grants or denies
// on an entry has to look at Type.
const TTypeEntree CTypesEntrees[] = {
  {"A", 0},  {"D", 1},   {"AU", 2},  {"AL", 3},  {"OA", 5},  {"OD", 6},  {"OU", 7},  {"OL", 8},
  {"XA", 9}, {"XD", 10}, {"ZA", 11}, {"XU", 13}, {"ML", 17}, {"RA", 18}, {"SP", 19},
};

// FA is 0x80 here but 0x001F01FF among the rights. The values together stay within one byte, which
// LireDrapeauxEntree relies on.
const TDroit CDrapeauxEntrees[] = {
  {"CI", 0x02}, {"OI", 0x01}, {"NP", 0x04}, {"IO", 0x08}, {"ID", 0x10}, {"SA", 0x40}, {"FA", 0x80},
};

bool Decimal(std::string_view ATexte, uint64_t& AValeur)
{
  // Nineteen digits always fit in 64 bits, so longer numbers are refused before conversion.
  // from_chars takes no sign for an unsigned value, and the check of the end pointer refuses
  // trailing characters, as in "32x".
  if (ATexte.empty() || ATexte.size() > 19)
    return false;
  auto [p, e] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur, 10);
  return e == std::errc() && p == ATexte.data() + ATexte.size();
}

// Codes of two letters of the table one after the other ("GAGR"), their values or-ed.
template <size_t N>
bool LireCodes(std::string_view ATexte, const TDroit (&ATable)[N], uint32_t& AValeur)
{
  // An empty text succeeds with 0, which is how an empty flags field passes. "GAGR" gives
  // 0x10000000 | 0x80000000 = 0x90000000; a code given twice changes nothing.
  AValeur = 0;
  if (ATexte.size() % 2 != 0)
    return false;
  for (size_t i = 0; i < ATexte.size(); i += 2) {
    const TDroit* LTrouve = nullptr;
    for (const TDroit& D : ATable)
      if (ATexte.substr(i, 2) == D.Code)
        LTrouve = &D;
    if (!LTrouve)
      return false;
    AValeur |= LTrouve->Masque;
  }
  return true;
}

// Codes of two letters one after the other ("GAGR"), or a number ("0x10000000", "268435456").
bool LireMasque(std::string_view ATexte, uint32_t& AMasque)
{
  AMasque = 0;
  if (ATexte.empty())
    return true;
  // No code begins with a digit, so the first character tells a number from codes. from_chars does
  // not accept the 0x prefix, which is removed first; "0x" alone is read in base 10, stops at the
  // x and is refused.
  if (std::isdigit(static_cast<unsigned char>(ATexte.front()))) {
    int LBase = 10;
    if (ATexte.size() > 2 && ATexte[0] == '0' && (ATexte[1] == 'x' || ATexte[1] == 'X')) {
      ATexte.remove_prefix(2);
      LBase = 16;
    }
    auto [p, e] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AMasque, LBase);
    return e == std::errc() && p == ATexte.data() + ATexte.size();
  }
  return LireCodes(ATexte, CDroits, AMasque);
}

bool LireDrapeauxEntree(std::string_view ATexte, uint8_t& ADrapeaux)
{
  uint32_t LDrapeaux = 0;
  bool LOk = LireCodes(ATexte, CDrapeauxEntrees, LDrapeaux);
  ADrapeaux = static_cast<uint8_t>(LDrapeaux);
  return LOk;
}

// "(type;flags;rights;object;inherited object;account)"; the two object GUIDs must be empty.
bool LireEntree(std::string_view ATexte, TypeEntreeSddl& AEntree)
{
  std::string_view LChamps[6];
  // Exactly five semicolons are needed: one too few or one too many refuses the entry.
  // "A;;GX;;;WD" gives A, empty, GX, empty, empty, WD.
  for (int i = 0; i < 6; ++i) {
    size_t p = ATexte.find(';');
    if ((p == std::string_view::npos) != (i == 5))
      return false;
    LChamps[i] = ATexte.substr(0, p);
    ATexte.remove_prefix(p == std::string_view::npos ? ATexte.size() : p + 1);
  }
  bool LType = false;
  for (const TTypeEntree& T : CTypesEntrees)
    if (LChamps[0] == T.Code) {
      AEntree.Type = T.Type;
      LType = true;
    }
  if (!LType || !LireDrapeauxEntree(LChamps[1], AEntree.Drapeaux) || !LireMasque(LChamps[2], AEntree.Masque) || !LChamps[3].empty() ||
      !LChamps[4].empty())
    return false;
  AEntree.Sid = SidDeTexte(LChamps[5]);
  return !AEntree.Sid.empty();
}

// What LireListe refuses.
enum class TypeRefusListe { Aucun, Indicateurs, Entree };

// The flags and entries after "D:" or "S:", up to the next part; on a refusal AFautif is the
// flags or the entry refused.
TypeRefusListe LireListe(std::string_view& AReste, bool& ANulle, std::vector<TypeEntreeSddl>* AEntrees, std::string_view& AFautif)
{
  ANulle = false;
  size_t LFinDrapeaux = AReste.find('(');
  std::string_view LDrapeaux = AReste.substr(0, LFinDrapeaux);
  // Flags stop at the next part ("G:", "S:") when no entry follows.
  size_t LPartie = LDrapeaux.find(':');
  if (LPartie != std::string_view::npos) {
    // With no letter before the colon, LPartie - 1 would wrap to npos and take the whole text as
    // flags.
    if (LPartie == 0) {
      AFautif = LDrapeaux;
      return TypeRefusListe::Indicateurs;
    }
    // The letter before the colon belongs to the next part: in "AIG:BA" the colon is at 3, so the
    // flags are "AI" and "G:BA" stays in AReste.
    LDrapeaux = LDrapeaux.substr(0, LPartie - 1);
  }
  AFautif = LDrapeaux;
  AReste.remove_prefix(LDrapeaux.size());
  while (!LDrapeaux.empty()) {
    if (LDrapeaux.substr(0, 17) == "NO_ACCESS_CONTROL") {
      ANulle = true;
      LDrapeaux.remove_prefix(17);
    } else if (LDrapeaux.substr(0, 2) == "AI" || LDrapeaux.substr(0, 2) == "AR")
      LDrapeaux.remove_prefix(2);
    else if (LDrapeaux.front() == 'P')
      LDrapeaux.remove_prefix(1);
    else
      return TypeRefusListe::Indicateurs;
  }
  // The list ends at the first character that is not an opening parenthesis; LireSddl then
  // requires a new part there, so stray text after an entry is refused.
  while (!AReste.empty() && AReste.front() == '(') {
    size_t LFin = AReste.find(')');
    TypeEntreeSddl LEntree;
    if (LFin == std::string_view::npos || !LireEntree(AReste.substr(1, LFin - 1), LEntree)) {
      AFautif = AReste.substr(0, LFin == std::string_view::npos ? LFin : LFin + 1);
      return TypeRefusListe::Entree;
    }
    // With a null AEntrees the entries are checked just as strictly but not kept: the SACL is read
    // this way.
    if (AEntrees)
      AEntrees->push_back(std::move(LEntree));
    AReste.remove_prefix(LFin + 1);
  }
  return TypeRefusListe::Aucun;
}

// Only a part letter followed by a colon ends the account, since the same letters occur inside
// aliases. "BAG:SYD:" stops at the G at index 2, returns "BA" and leaves "G:SYD:". An empty result
// is refused by the caller.
std::string_view LireSidPartie(std::string_view& AReste)
{
  size_t LFin = 0;
  // A SID text or a two-letter alias, up to the next "X:" part.
  while (LFin < AReste.size() &&
         !(LFin + 1 < AReste.size() && AReste[LFin + 1] == ':' &&
           (AReste[LFin] == 'D' || AReste[LFin] == 'G' || AReste[LFin] == 'S' || AReste[LFin] == 'O')))
    ++LFin;
  std::string_view LSid = AReste.substr(0, LFin);
  AReste.remove_prefix(LFin);
  return LSid;
}
}  // namespace

std::string SidDeTexte(std::string_view ATexte)
{
  for (const TAlias& A : CAliasSid)
    if (ATexte == A.Alias)
      return A.Sid;
  // S-1-<authority>-<sub>...: at most 15 sub-authorities of 32 bits.
  if (ATexte.size() < 5 || (ATexte.substr(0, 4) != "S-1-" && ATexte.substr(0, 4) != "s-1-"))
    return {};
  // The text is rebuilt from the numbers, so "s-1-05-0018" becomes "S-1-5-18" and can be compared
  // with the tables.
  std::string LRes = "S-1";
  std::string_view LReste = ATexte.substr(4);
  int LParties = 0;
  while (true) {
    size_t p = LReste.find('-');
    uint64_t LValeur = 0;
    // The first number is the authority, up to 48 bits; the following ones have 32. A trailing
    // dash leaves an empty number, which Decimal refuses.
    if (!Decimal(LReste.substr(0, p), LValeur) || LValeur > (LParties == 0 ? 0xFFFFFFFFFFFFull : 0xFFFFFFFFull))
      return {};
    LRes += '-';
    LRes += std::to_string(LValeur);
    if (++LParties > 16)
      return {};
    if (p == std::string_view::npos)
      break;
    LReste.remove_prefix(p + 1);
  }
  return LParties >= 1 ? LRes : std::string();
}

// Compares exactly, so an alias or a SID not yet normalised must go through SidDeTexte first.
// ADomaine and ANom are left untouched when the result is false.
bool NomCompteDeSid(std::string_view ASid, std::string& ADomaine, std::string& ANom)
{
  for (const TNomCompte& C : CNomsComptes)
    if (ASid == C.Sid) {
      ADomaine = C.Domaine;
      ANom = C.Nom;
      return true;
    }
  return false;
}

TResultatLecture<TypeDescripteurSddl> LireSddl(std::string_view ATexte)
{
  using TResultat = TResultatLecture<TypeDescripteurSddl>;
  const std::string LTexte(ATexte);
  const auto LRefus = [&](const TChaineRessource& AMessage, std::string_view AFautif) {
    return TResultat::Echec(ESddlInvalide(AMessage, {LTexte, std::string(AFautif)}));
  };
  TypeDescripteurSddl LDescripteur;
  std::string_view LReste = ATexte;
  bool LSaclLue = false;
  if (LReste.empty())
    return TResultat::Echec(ESddlInvalide(Sddl_RS_Vide.Texte()));
  // Parts may come in any order, each at most once. Every turn removes at least the letter and the
  // colon, so the loop ends.
  while (!LReste.empty()) {
    const std::string_view LDebutPartie = LReste;
    if (LReste.size() < 2 || LReste[1] != ':')
      return LRefus(Sddl_RS_PartieInconnue_SS, LDebutPartie);
    char LPartie = LReste[0];
    LReste.remove_prefix(2);
    std::string_view LFautif;
    TypeRefusListe LRefusListe = TypeRefusListe::Aucun;
    switch (LPartie) {
      case 'O':
      case 'G': {
        std::string& LCible = LPartie == 'O' ? LDescripteur.Proprietaire : LDescripteur.Groupe;
        // An account already read is never empty, since an empty one is refused below; a non-empty
        // target therefore means a second O: or G:.
        if (!LCible.empty())
          return LRefus(Sddl_RS_PartieEnDouble_SS, LDebutPartie.substr(0, 1));
        std::string_view LSid = LireSidPartie(LReste);
        LCible = SidDeTexte(LSid);
        if (LCible.empty())
          return LRefus(Sddl_RS_CompteInconnu_SS, LSid);
        break;
      }
      case 'D':
        if (LDescripteur.DaclPresente)
          return LRefus(Sddl_RS_PartieEnDouble_SS, LDebutPartie.substr(0, 1));
        // "D:" alone gives a present DACL without entries, which grants nothing, unlike the null
        // DACL of NO_ACCESS_CONTROL.
        LRefusListe = LireListe(LReste, LDescripteur.DaclNulle, &LDescripteur.Entrees, LFautif);
        LDescripteur.DaclPresente = true;
        break;
      case 'S': {
        bool LNulle = false;
        if (LSaclLue)
          return LRefus(Sddl_RS_PartieEnDouble_SS, LDebutPartie.substr(0, 1));
        LRefusListe = LireListe(LReste, LNulle, nullptr, LFautif);
        LSaclLue = true;
        break;
      }
      default: return LRefus(Sddl_RS_PartieInconnue_SS, LDebutPartie);
    }
    if (LRefusListe == TypeRefusListe::Indicateurs)
      return LRefus(Sddl_RS_IndicateursInconnus_SS, LFautif);
    if (LRefusListe == TypeRefusListe::Entree)
      return LRefus(Sddl_RS_EntreeInvalide_SS, LFautif);
  }
  // A null DACL has no entries.
  if (LDescripteur.DaclNulle && !LDescripteur.Entrees.empty())
    return TResultat::Echec(ESddlInvalide(Sddl_RS_DaclNulleAvecEntrees_S, {LTexte}));
  return LDescripteur;
}
