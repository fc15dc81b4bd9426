#include "Simulateurs/ServeurDemo/TachesAutoServeurDemo.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "CommunProduits/Fondation/Times.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Simulateurs/ServeurDemo/FichiersBaseServeurDemo.h"
#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

using json = nlohmann::json;

namespace
{
std::string CheminDocument(const std::string& ADossier) { return (std::filesystem::path(ADossier) / NomFichierTachesAuto).string(); }

double Nombre(const json& AValeur)
{
  // A number too large for a double reads as infinite, which no document can write back.
  if (!AValeur.is_number() || !std::isfinite(AValeur.get<double>()))
    throw Exception("nombre attendu");
  return AValeur.get<double>();
}

bool Booleen(const json& AValeur)
{
  if (!AValeur.is_boolean())
    throw Exception("booléen attendu");
  return AValeur.get<bool>();
}

uint64_t Entier(const json& AValeur, uint64_t AMax)
{
  if (!AValeur.is_number_unsigned() || AValeur.get<uint64_t>() > AMax)
    throw Exception("entier hors limites");
  return AValeur.get<uint64_t>();
}

// Whether a timetable client works on the server: its application names the timetable product.
bool ClientKltConnecte(TServeurDemo& AServeur)
{
  for (const TConnecteDemo& C : AServeur.Etat().Connectes)
    if (C.Genre == GAI_Client && MinusculesInvariantes(C.Application).find("klt") != std::string::npos)
      return true;
  return false;
}

std::string TexteFrequence(const TypeParametresLectureAutoKlt& P)
{
  switch (P.FrequenceDActivation) {
    case FA_Jour: return Format(TachesAutoServeurDemo_RS_TousLesJours_S, {TCustomTime::FormatHeure(P.HeureImport)});
    case FA_NHeure: return Format(TachesAutoServeurDemo_RS_ToutesLesHeures_D, {static_cast<int32_t>(P.IntervalleDImport)});
    default: return TachesAutoServeurDemo_RS_Toutes5Minutes.Texte();
  }
}
}  // namespace

TypeParametresLectureAutoKlt LireTachesAuto(const std::string& ATexte, const std::string& ANom)
{
  const json D = json::parse(ATexte, nullptr, false);
  TypeParametresLectureAutoKlt P;
  try {
    if (D.is_discarded() || !D.is_object())
      throw Exception("document invalide");
    P.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(Entier(D.at("frequence"), FA_Permanente));
    P.HeureImport = Nombre(D.at("heure"));
    P.IntervalleDImport = static_cast<uint32_t>(Entier(D.at("intervalle"), 12));
    if (!D.at("repertoire").is_string())
      throw Exception("dossier invalide");
    P.RepertoireDeLecture = D.at("repertoire").get<std::string>();
    const json& LDates = D.at("datesGeneration");
    if (!LDates.is_array() || LDates.size() != P.DateGenerationKlt.size())
      throw Exception("dates de génération invalides");
    for (size_t i = 0; i < P.DateGenerationKlt.size(); ++i)
      P.DateGenerationKlt[i] = Nombre(LDates[i]);
    const uint64_t LAlertes = Entier(D.at("alertes"), 0xFFFF);
    for (int i = 0; i < 16; ++i)
      if (LAlertes & (1u << i))
        P.MessagesDAlerte.Inclure(static_cast<TypeMessageAlerteImportAutoKlt>(i));
    P.DateTimeProchainImportAutoKlt = Nombre(D.at("prochain"));
    P.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(Entier(D.at("source"), TI_QX));
    P.IgnorerGAEV = Booleen(D.at("ignorerGAEV"));
    P.ForcerAffectationRessources = Booleen(D.at("forcerAffectation"));
    P.MisEnPause = Booleen(D.at("enPause"));
  } catch (const json::exception& E) {
    throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_DocumentIllisible_SS, {ANom, std::string(E.what())}));
  } catch (const Exception& E) {
    throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_DocumentIllisible_SS, {ANom, E.Message}));
  }
  return P;
}

std::string TachesAutoEnTexte(const TypeParametresLectureAutoKlt& P)
{
  uint32_t LAlertes = 0;
  for (int i = 0; i < 16; ++i)
    if (P.MessagesDAlerte.Contient(static_cast<TypeMessageAlerteImportAutoKlt>(i)))
      LAlertes |= 1u << i;
  return json{{"frequence", static_cast<int>(P.FrequenceDActivation)},
              {"heure", P.HeureImport},
              {"intervalle", P.IntervalleDImport},
              {"repertoire", P.RepertoireDeLecture},
              {"datesGeneration", P.DateGenerationKlt},
              {"alertes", LAlertes},
              {"prochain", P.DateTimeProchainImportAutoKlt},
              {"source", static_cast<int>(P.ImportAutomatiqueDe)},
              {"ignorerGAEV", P.IgnorerGAEV},
              {"forcerAffectation", P.ForcerAffectationRessources},
              {"enPause", P.MisEnPause}}
           .dump(1, '\t') +
    "\n";
}

TypeParametresLectureAutoKlt ChargerTachesAuto(const std::string& ADossier)
{
  const std::string LChemin = CheminDocument(ADossier);
  if (!std::filesystem::exists(LChemin))
    return {};
  const std::vector<uint8_t> LOctets = LireFichier(LChemin);
  return LireTachesAuto(std::string(LOctets.begin(), LOctets.end()), LChemin);
}

namespace
{
class TServiceTachesAutoDemo : public TServiceInvocable, public IServiceASParametresTacheAuto
{
  VN_CLASSE(TServiceTachesAutoDemo, TServiceInvocable, IServiceASParametresTacheAuto)
public:
  TServiceTachesAutoDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(*AServeur), FInterlocuteur(AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASParametresTacheAuto>(), 128, false, nullptr));
  }

  void GetParametresLectureAutoKlt(TypeParametresLectureAutoKlt& AParametres, bool& ANecessiteConfirmationActivation) override
  {
    VerifierConnecte();
    AParametres = ChargerTachesAuto(FServeur.Dossier());
    ANecessiteConfirmationActivation = ClientKltConnecte(FServeur);
  }
  void ModifierParametresLectureAutoKlt(const TypeParametresLectureAutoKlt& AParametres, TypeImportAutomatique ALogicielEmetteur) override
  {
    VerifierConnecte();
    if (AParametres.FrequenceDActivation > FA_Permanente || ALogicielEmetteur > TI_QX)
      throw EExceptionSerialisable(TachesAutoServeurDemo_RS_ReglageInvalide.Texte());
    TypeParametresLectureAutoKlt P = ChargerTachesAuto(FServeur.Dossier());
    P.FrequenceDActivation = AParametres.FrequenceDActivation;
    P.HeureImport = AParametres.HeureImport;
    P.IntervalleDImport = AParametres.IntervalleDImport;
    P.DateTimeProchainImportAutoKlt = AParametres.DateTimeProchainImportAutoKlt;
    P.ForcerAffectationRessources = AParametres.ForcerAffectationRessources;
    P.RepertoireDeLecture = AParametres.RepertoireDeLecture;
    P.ImportAutomatiqueDe = ALogicielEmetteur;
    // What the server keeps (dates, alerts, pause) stays its own.
    std::string LEvenement = TachesAutoServeurDemo_RS_JournalDesactive.Texte();
    if (P.FrequenceDActivation != FA_Aucune) {
      if (P.FrequenceDActivation == FA_NHeure && (P.IntervalleDImport < 1 || P.IntervalleDImport > 12))
        throw EExceptionSerialisable(TachesAutoServeurDemo_RS_IntervalleInvalide.Texte());
      P.RepertoireDeLecture = DossierLisible(P.RepertoireDeLecture);
      LEvenement = Format(TachesAutoServeurDemo_RS_JournalActive_SS, {TexteFrequence(P), P.RepertoireDeLecture});
    }
    EcrireFichierJournalise(FServeur, NomFichierTachesAuto, TachesAutoEnTexte(P), CategorieJournalImportAuto, LEvenement);
  }

  // The exports come later; until then their neutral answers.
  TypeInfosBasePourExportAuto LireInfosBasePourExportAuto() override { return Connecte(TypeInfosBasePourExportAuto{}); }
  TypeDeclencheurTacheAuto LireDeclencheurAuto(uint32_t, TypeExportGenre, const std::string&) override
  {
    return Connecte(TypeDeclencheurTacheAuto{});
  }
  void ModifierDeclencheurAuto(uint32_t, TypeExportGenre, const std::string&, const TypeDeclencheurTacheAuto&) override
  {
    VerifierConnecte();
  }
  TypeInfoEtablissementPourExportAuto LireInfosEtablissementBaseNumero(uint32_t, TypeExportGenre, const std::string&) override
  {
    return Connecte(TypeInfoEtablissementPourExportAuto{});
  }
  bool ModifierInfosEtablissementBaseNumero(uint32_t, TypeExportGenre, const TypeInfoEtablissementPourExportAuto&) override
  {
    return Connecte(false);
  }
  TypeInfoExportCasIdProduit LireInfoExportCasIdProduit() override { return Connecte(TypeInfoExportCasIdProduit{}); }
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit&) override { VerifierConnecte(); }
  std::vector<uint32_t> LireListeNumeroEtablissementsBase() override { return Connecte(std::vector<uint32_t>{}); }
  std::string RechercherSocleENTActif(const TypeExportTache&) override { return Connecte(std::string("Aucun")); }
  std::vector<std::string> RechercherAutresPartenaires(const TypeExportTache&, bool) override
  {
    return Connecte(std::vector<std::string>{});
  }
  TypeErreurExportENT LireInformationSoclePourEtablissements(const std::string&, const std::vector<uint32_t>&,
                                                             TypeInformationsSocleENT& AInfos, std::string& AMessage) override
  {
    AInfos = {};
    AMessage.clear();
    return Connecte(EEE_ENTAucun);
  }
  bool ActivationExportPossible(std::string& ATitre, std::string& AMessage) override
  {
    ATitre.clear();
    AMessage.clear();
    return Connecte(true);
  }
  // The demonstration's bases are no customer's.
  bool EstUneBaseClient() override { return Connecte(false); }

private:
  void VerifierConnecte() const
  {
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }
  template <class T>
  T Connecte(T AValeur) const
  {
    VerifierConnecte();
    return AValeur;
  }
  // The folder as the server reads it, kept inside its data folder; refused with the reason.
  std::string DossierLisible(const std::string& ADossier) const
  {
    if (ADossier.empty())
      throw EExceptionSerialisable(TachesAutoServeurDemo_RS_DossierAbsent.Texte());
    const std::string LDossier = CheminDossierConsole(FServeur, ADossier);
    std::error_code e;
    if (!std::filesystem::is_directory(LDossier, e))
      throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_DossierIllisible_SS, {LDossier, RaisonErreurFichier(ENOENT)}));
    if (::access(LDossier.c_str(), R_OK | X_OK) != 0)
      throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_DossierIllisible_SS, {LDossier, RaisonErreurFichier(errno)}));
    return LDossier;
  }

  TServeurDemo& FServeur;
  TInterlocuteur* FInterlocuteur;  // weak
};
}  // namespace

void ServirTachesAuto(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur) { Creer<TServiceTachesAutoDemo>(&AServeur, AInterlocuteur); }
