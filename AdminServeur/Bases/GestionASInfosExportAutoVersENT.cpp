/*
 * Reads and changes one managed server's automated export settings by forwarding each request to
 * that server's service, with the export kind given at creation unless a method takes its own.
 * Creation must succeed first, since it loads the base facts, product mode and partner list that
 * later calls reuse. A change to an establishment's record reads it whole, replaces the relevant
 * fields and sends it back. Writes turn an exception into false and keep its message in
 * FMotifRefus, which the next write overwrites; most plain reads let the exception through, while
 * a few queries answer with a fallback value.
 */
#include "AdminServeur/Bases/GestionASInfosExportAutoVersENT.h"

#include "AdminServeur/Bases/UtilitaireCP_CryptageExportKltVersENT.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"

namespace
{
// For these kinds the folder is SocleENT.Chemin rather than PathExport, and GetTousEtabsEnsembles
// looks the record up under the active socle instead of CSujetClientServeur.
bool EstGenreSocle(TypeExportGenre AGenre) { return AGenre == EG_ExportENT || AGenre == EG_SocleENTPayant; }
}  // namespace

TInfosExportKltVersENTAS::TInfosExportKltVersENTAS(TGestionServeurAdministre* AServeur, TypeExportGenre AGenre, bool AEstVersionHebergee)
    : TObjetInterfacable(true), FServeur(AServeur), FGenre(AGenre)
{
  // The principal establishment's number and RNE are answered from this copy for the object's
  // whole life, so a change made on the server afterwards is not seen here.
  FInfosBase = Service()->LireInfosBasePourExportAuto();
  IPtr<IInformationApplication> LIdentite = FServeur->GetInformationApplication();
  // Without the server's own information, the expected application decides the product; if that is
  // null too, PVN_BREVANE is assumed. Any product other than PVN_KLT also gets a Brevane mode.
  if (!LIdentite)
    LIdentite = FServeur->GetApplicationServeurAttendue();
  const TypeProduitVarneth LProduit = LIdentite ? LIdentite->GetProduit() : PVN_BREVANE;
  if (LProduit == PVN_KLT)
    FModeProduit = AEstVersionHebergee ? mpeKltHeberge : mpeKlt;
  else
    FModeProduit = AEstVersionHebergee ? mpeBrevaneHeberge : mpeBrevane;
  FPartenaires = PartenairesDuProduit(LProduit);
}

IPtr<IServiceASParametresTacheAuto> TInfosExportKltVersENTAS::Service() { return FServeur->GetService<IServiceASParametresTacheAuto>(); }

TypeDeclencheurTacheAuto TInfosExportKltVersENTAS::LireDeclencheur(uint32_t AEtablissement, const std::string& ASujet)
{
  return Service()->LireDeclencheurAuto(AEtablissement, FGenre, ASujet);
}

bool TInfosExportKltVersENTAS::ModifierDeclencheur(uint32_t AEtablissement, const std::string& ASujet,
                                                   const TypeDeclencheurTacheAuto& AInfo)
{
  // Cleared before the attempt so that an old message cannot be taken for the result of this
  // write.
  FMotifRefus.clear();
  try {
    Service()->ModifierDeclencheurAuto(AEtablissement, FGenre, ASujet, AInfo);
    return true;
  } catch (const std::exception& E) {
    FMotifRefus = E.what();
    return false;
  }
}

TypeExportationNewPourENT TInfosExportKltVersENTAS::LireExportEtablissement(uint32_t AEtablissement, const std::string& APartenaire)
{
  return Service()->LireInfosEtablissementBaseNumero(AEtablissement, FGenre, APartenaire).SocleENT;
}

bool TInfosExportKltVersENTAS::EcrireExport(uint32_t AEtablissement, const std::string& APartenaire,
                                            const TypeExportationNewPourENT& AExport)
{
  // This read stays outside the try: its failure reaches the caller as an exception, not as false.
  // Starting from the stored record keeps the fields other than SocleENT, such as PathExport and
  // Hebergement, as they were.
  TypeInfoEtablissementPourExportAuto LInfo = Service()->LireInfosEtablissementBaseNumero(AEtablissement, FGenre, APartenaire);
  LInfo.SocleENT = AExport;
  FMotifRefus.clear();
  try {
    // The service can also answer false without raising; FMotifRefus is then empty, so a refusal
    // does not guarantee a message.
    return Service()->ModifierInfosEtablissementBaseNumero(AEtablissement, FGenre, LInfo);
  } catch (const std::exception& E) {
    FMotifRefus = E.what();
    return false;
  }
}

bool TInfosExportKltVersENTAS::ModifierExportEtablissement(uint32_t AEtablissement, const TypeExportationNewPourENT& AExport)
{
  return EcrireExport(AEtablissement, AExport.Partenaire, AExport);
}

std::vector<uint32_t> TInfosExportKltVersENTAS::GetNumerosEtablissements() { return Service()->LireListeNumeroEtablissementsBase(); }

std::string TInfosExportKltVersENTAS::GetNomEtablissement(uint32_t AEtablissement)
{
  // Only the name is kept from the record, so it is requested under CSocleEntAucun instead of a
  // particular partner.
  return Service()->LireInfosEtablissementBaseNumero(AEtablissement, FGenre, CSocleEntAucun).NomEtRNE;
}

// True needs an active client-server trigger on the principal establishment and at least one
// hosting value that counts. The principal's always counts; another establishment's counts only if
// its own record is not set to TousEtabsEnsembles. For example, with an empty value on the
// principal and a filled one on a second establishment, the answer is true if the second has
// TousEtabsEnsembles false, and false otherwise.
bool TInfosExportKltVersENTAS::EstExportHebergeActif()
{
  if (!LireDeclencheurClientServeur(GetNumeroEtablissementPrincipal()).Actif)
    return false;
  for (uint32_t LEtablissement : GetNumerosEtablissements()) {
    const TypeInfoEtablissementPourExportAuto L = Service()->LireInfosEtablissementBaseNumero(LEtablissement, FGenre, CSocleEntAucun);
    if ((LEtablissement == GetNumeroEtablissementPrincipal() || !L.SocleENT.TousEtabsEnsembles) && !L.Hebergement.empty())
      return true;
  }
  return false;
}

bool TInfosExportKltVersENTAS::ActivationExportPossible(std::string& ATitre, std::string& AMessage)
{
  try {
    return Service()->ActivationExportPossible(ATitre, AMessage);
  } catch (const std::exception&) {
    // The call may have filled the texts before failing; emptying them gives the caller a plain
    // false with nothing to display.
    ATitre.clear();
    AMessage.clear();
    return false;
  }
}

TypeErreurExportENT TInfosExportKltVersENTAS::LireInformationSocle(const std::string& ASocle, TypeInformationsSocleENT& AInfos,
                                                                   std::string& AMessage)
{
  const TypeErreurExportENT LErreur =
    Service()->LireInformationSoclePourEtablissements(ASocle, GetNumerosEtablissements(), AInfos, AMessage);
  // A successful reading without authorisation becomes EEE_ENTNonAutorise, so EEE_OK means both
  // read and authorised. Other errors pass unchanged.
  return LErreur == EEE_OK && !AInfos.Autorisation ? EEE_ENTNonAutorise : LErreur;
}

IPtr<IGUIChoixRepertoire> TInfosExportKltVersENTAS::GetChoixRepertoire() { return FServeur->CreerChoixRepertoireServeur(false, {}); }

bool TInfosExportKltVersENTAS::EstUneBaseClient()
{
  try {
    return Service()->EstUneBaseClient();
  } catch (const std::exception&) {
    // Unknown: the data is treated as a customer's, which asks the user before it leaves.
    return true;
  }
}

TypeDeclencheurTacheAuto TInfosExportKltVersENTAS::LireDeclencheurClientServeur(uint32_t AEtablissement)
{
  return LireDeclencheur(AEtablissement, CSujetClientServeur);
}

bool TInfosExportKltVersENTAS::ModifierDeclencheurClientServeur(uint32_t AEtablissement, const TypeDeclencheurTacheAuto& AInfo)
{
  return ModifierDeclencheur(AEtablissement, CSujetClientServeur, AInfo);
}

TypeExportationNewPourENT TInfosExportKltVersENTAS::LireExportClientServeur(uint32_t AEtablissement)
{
  return LireExportEtablissement(AEtablissement, CSujetClientServeur);
}

bool TInfosExportKltVersENTAS::ModifierExportClientServeur(uint32_t AEtablissement, const TypeExportationNewPourENT& AExport)
{
  return EcrireExport(AEtablissement, CSujetClientServeur, AExport);
}

bool TInfosExportKltVersENTAS::ModifierCheminOuHebergement(uint32_t AEtablissement, TypeExportGenre AGenre, const std::string& AValeur)
{
  // The record is read and written under EG_Brevane whatever FGenre is, because the hosted and
  // folder variants share it.
  TypeInfoEtablissementPourExportAuto LInfo = Service()->LireInfosEtablissementBaseNumero(AEtablissement, EG_Brevane, CSujetClientServeur);
  if (AGenre == EG_BrevaneHeberge) {
    LInfo.Hebergement = AValeur;
  } else if (EstGenreSocle(AGenre)) {
    // No screen writes these kinds; the value goes where its reading finds it, the export's folder.
    LInfo.SocleENT.Chemin = AValeur;
  } else {
    // A folder replaces the hosting: a leftover Hebergement would still make EstExportHebergeActif
    // count this establishment. Writing a hosting value, by contrast, leaves PathExport in place.
    LInfo.Hebergement.clear();
    LInfo.PathExport = AValeur;
  }
  FMotifRefus.clear();
  try {
    return Service()->ModifierInfosEtablissementBaseNumero(AEtablissement, EG_Brevane, LInfo);
  } catch (const std::exception& E) {
    FMotifRefus = E.what();
    return false;
  }
}

std::string TInfosExportKltVersENTAS::LireCheminOuHebergement(uint32_t AEtablissement, TypeExportGenre AGenre)
{
  // EG_BrevaneHeberge has no record of its own here: its value is the Hebergement field of the
  // EG_Brevane record, where ModifierCheminOuHebergement puts it.
  const TypeExportGenre LGenre = AGenre == EG_Brevane || AGenre == EG_BrevaneHeberge ? EG_Brevane : AGenre;
  const TypeInfoEtablissementPourExportAuto L = Service()->LireInfosEtablissementBaseNumero(AEtablissement, LGenre, CSujetClientServeur);
  if (AGenre == EG_BrevaneHeberge)
    return L.Hebergement;
  if (EstGenreSocle(AGenre))
    return L.SocleENT.Chemin;
  return L.PathExport;
}

std::string TInfosExportKltVersENTAS::RechercherSocleENTActif(TypeExportTache ATache)
{
  try {
    return Service()->RechercherSocleENTActif(ATache);
  } catch (const std::exception&) {
    // A failed search looks the same to the caller as finding no active socle;
    // GetTousEtabsEnsembles then goes on to read under CSocleEntAucun.
    return CSocleEntAucun;
  }
}

std::vector<std::string> TInfosExportKltVersENTAS::RechercherAutresPartenaires(TypeExportTache ATache, bool AActifSeul)
{
  try {
    return Service()->RechercherAutresPartenaires(ATache, AActifSeul);
  } catch (const std::exception&) {
    return {};
  }
}

bool TInfosExportKltVersENTAS::GetTousEtabsEnsembles(TypeExportGenre AGenre)
{
  // With zero or one establishment there is nothing to group, so the stored flag is not even read.
  if (GetNumerosEtablissements().size() <= 1)
    return false;
  const std::string LPartenaire = EstGenreSocle(AGenre) ? RechercherSocleENTActif(ETA_Automatique) : std::string(CSujetClientServeur);
  // The principal establishment's record speaks for the whole database, and it is read under
  // AGenre, not FGenre.
  return Service()->LireInfosEtablissementBaseNumero(GetNumeroEtablissementPrincipal(), AGenre, LPartenaire).SocleENT.TousEtabsEnsembles;
}

std::vector<std::string> TInfosExportKltVersENTAS::GetSoclesENTProposes()
{
  // The choice depends on the distribution country of the application information obtained here,
  // not on FServeur; without that information the list is empty.
  IPtr<IInformationApplication> LConsole = InformationApplication(true);
  return LConsole ? SoclesENTProposes(LConsole->GetPaysDistribution()) : std::vector<std::string>{};
}
