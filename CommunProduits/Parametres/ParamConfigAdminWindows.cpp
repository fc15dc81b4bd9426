/*
 * Turns a Windows administration request into a single line of text and back. The conversion
 * operator writes twenty items in a fixed order, a format label first, joined with semicolons and
 * a backslash as escape; DepuisTexte splits the line, checks the count and the label, then reads
 * each item from the same position. The two must change together, along with CNombreItems. A wrong
 * structure raises EParamConfigAdminWindows, whereas a malformed boolean or hexadecimal item
 * raises EConvertError.
 */
#include "CommunProduits/Parametres/ParamConfigAdminWindows.h"

#include <array>

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Hexadecimal.h"

namespace
{

constexpr std::string_view CEtiquette = "CAW3";
constexpr size_t CNombreItems = 20;
constexpr char32_t CSeparateur = U';';
constexpr char32_t CEchappement = U'\\';

// Indexed by the ordinal of TypeGenreActionServiceWindows in both directions, so the names must
// stay in the enumeration's order. They are also the words written in the text: changing one makes
// texts already written with it unreadable.
constexpr std::array<std::string_view, 7> CNomsActions{
  "GASW_Aucune",    "GASW_Creation", "GASW_CreationDemarrage", "GASW_Suppression", "GASW_SuppressionServicesWindowsVarne",
  "GASW_Demarrage", "GASW_Arret"};

// True is written as -1, which LireBooleen takes back like any other non-zero integer.
std::string TexteBooleen(bool AValeur) { return AValeur ? "-1" : "0"; }

// Folds only the letters A to Z, which is enough for the words True and False; bytes of accented
// characters must match exactly.
bool EgalSansCasse(std::string_view AA, std::string_view AB)
{
  if (AA.size() != AB.size())
    return false;
  for (size_t i = 0; i < AA.size(); ++i) {
    auto Min = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (Min(AA[i]) != Min(AB[i]))
      return false;
  }
  return true;
}

// An integer (0 is False, any other value True) or the words True and False.
bool LireBooleen(std::string_view ATexte)
{
  int64_t LValeur = 0;
  if (TryStrToInt64(ATexte, LValeur))
    return LValeur != 0;
  if (EgalSansCasse(ATexte, "True"))
    return true;
  if (EgalSansCasse(ATexte, "False"))
    return false;
  throw EConvertError(ParamConfigAdminWindows_RS_BooleenIncorrect_S, {std::string(ATexte)});
}

uint32_t LireHexadecimal(std::string_view ATexte)
{
  // Eight digits at most: a longer text would overflow rather than be refused.
  if (ATexte.empty() || ATexte.size() > 8)
    throw EConvertError(ParamConfigAdminWindows_RS_HexadecimalIncorrect_S, {std::string(ATexte)});
  // Each digit moves the previous ones up by four bits: "1F" gives 1 * 16 + 15 = 31. Eight digits
  // exactly fill the 32 bits.
  uint32_t LRes = 0;
  for (char c : ATexte) {
    int LChiffre = ValeurChiffreHexadecimal(c);
    if (LChiffre < 0)
      throw EConvertError(ParamConfigAdminWindows_RS_HexadecimalIncorrect_S, {std::string(ATexte)});
    LRes = LRes * 16 + static_cast<uint32_t>(LChiffre);
  }
  return LRes;
}

[[noreturn]] void LeverParametreIncorrect() { throw EParamConfigAdminWindows(std::string(ParamConfigAdminWindows_RS_ParametreIncorrect)); }

}  // namespace

// An ordinal beyond the table gives an empty text, which DepuisTexte then refuses because it
// matches no action name.
std::string NomActionServiceWindows(TypeGenreActionServiceWindows AAction)
{
  return AAction < CNomsActions.size() ? std::string(CNomsActions[AAction]) : std::string();
}

bool TypeParamConfigAdminWindows::operator==(const TypeParamConfigAdminWindows& AAutre) const
{
  return ModeSilencieux == AAutre.ModeSilencieux && SansMessageReussite == AAutre.SansMessageReussite && Affichages == AAutre.Affichages &&
    Titre == AAutre.Titre && SignalementSvcMiseAJour == AAutre.SignalementSvcMiseAJour && DossierConfig == AAutre.DossierConfig &&
    ChangerConfigHttpSysteme == AAutre.ChangerConfigHttpSysteme && UrlAReserver == AAutre.UrlAReserver &&
    FiltreReservations == AAutre.FiltreReservations && HotePourLiaisonSni == AAutre.HotePourLiaisonSni &&
    ServiceWindows == AAutre.ServiceWindows;
}

TypeParamConfigAdminWindows::operator std::string() const
{
  // Bit 0 stands for cawServeurHttp and bit 1 for cawServices, so both together give 3, written
  // "03". The explicit bits keep the text independent of how the set is stored.
  uint32_t LAffichages = (Affichages.Contient(cawServeurHttp) ? 1u : 0u) | (Affichages.Contient(cawServices) ? 2u : 0u);
  const TypeParamGestionServiceWindows& S = ServiceWindows;
  // The dependencies are joined on their own first, and the result becomes the last item of the
  // outer join. Its separators are thus escaped once more and do not add to the twenty items.
  return JoindreChainesEchappees({std::string(CEtiquette),
                                  TexteBooleen(ModeSilencieux),
                                  TexteBooleen(SansMessageReussite),
                                  Format("%.2X", {LAffichages}),
                                  Titre,
                                  TexteBooleen(SignalementSvcMiseAJour),
                                  DossierConfig,
                                  TexteBooleen(ChangerConfigHttpSysteme),
                                  UrlAReserver,
                                  FiltreReservations,
                                  HotePourLiaisonSni,
                                  NomActionServiceWindows(S.Action),
                                  S.NomApplication,
                                  S.Identifiant,
                                  S.Titre,
                                  S.Description,
                                  S.Executable,
                                  S.LigneDeCommande,
                                  S.CritereTitre,
                                  JoindreChainesEchappees(S.Dependances, CSeparateur, CEchappement)},
                                 CSeparateur, CEchappement);
}

TypeParamConfigAdminWindows TypeParamConfigAdminWindows::DepuisTexte(std::string_view ATexte)
{
  std::vector<std::string> LItems = SeparerChainesEchappees(ATexte, CSeparateur, CEchappement);
  // The count is tested before the label, and both before any other item is read, so the fixed
  // indexes below stay within the list.
  if (LItems.size() != CNombreItems || LItems[0] != CEtiquette)
    LeverParametreIncorrect();
  TypeParamConfigAdminWindows R;
  R.ModeSilencieux = LireBooleen(LItems[1]);
  R.SansMessageReussite = LireBooleen(LItems[2]);
  uint32_t LAffichages = LireHexadecimal(LItems[3]);
  // Only two bits have a meaning; a value such as 4 is refused rather than silently losing a
  // display.
  if (LAffichages > 3)
    LeverParametreIncorrect();
  if (LAffichages & 1u)
    R.Affichages.Inclure(cawServeurHttp);
  if (LAffichages & 2u)
    R.Affichages.Inclure(cawServices);
  R.Titre = LItems[4];
  R.SignalementSvcMiseAJour = LireBooleen(LItems[5]);
  R.DossierConfig = LItems[6];
  R.ChangerConfigHttpSysteme = LireBooleen(LItems[7]);
  R.UrlAReserver = LItems[8];
  R.FiltreReservations = LItems[9];
  R.HotePourLiaisonSni = LItems[10];
  size_t LAction = 0;
  // The comparison is exact, case included. Reaching the end of the table means an unknown name;
  // otherwise the index found is the action's ordinal, for example 3 for GASW_Suppression.
  while (LAction < CNomsActions.size() && CNomsActions[LAction] != LItems[11])
    ++LAction;
  if (LAction == CNomsActions.size())
    LeverParametreIncorrect();
  TypeParamGestionServiceWindows& S = R.ServiceWindows;
  S.Action = static_cast<TypeGenreActionServiceWindows>(LAction);
  S.NomApplication = LItems[12];
  S.Identifiant = LItems[13];
  S.Titre = LItems[14];
  S.Description = LItems[15];
  S.Executable = LItems[16];
  S.LigneDeCommande = LItems[17];
  S.CritereTitre = LItems[18];
  // The first split has already removed the outer level of escaping, so this second one finds the
  // list as it was first joined.
  S.Dependances = SeparerChainesEchappees(LItems[19], CSeparateur, CEchappement);
  return R;
}
