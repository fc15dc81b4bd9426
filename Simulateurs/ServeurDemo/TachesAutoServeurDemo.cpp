/*
 * Reads, checks and writes the two JSON documents of the data folder, the import settings and the
 * exports, and serves both to connected users through a remote service. A text becomes a struct
 * through strict helpers that throw on a wrong type or range, and the readers turn each failure
 * into one serialisable exception naming the document. The service keeps no copy of either: a call
 * that needs settings loads the document again. A change is made on that loaded struct, checked,
 * then written back whole with a journal line. The connection check comes before any document is
 * loaded, and the file is written last, so a refused change leaves the stored document as it was.
 */
#include "Simulateurs/ServeurDemo/TachesAutoServeurDemo.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <algorithm>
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
#include "Simulateurs/ServeurDemo/BaseFichierDemo.h"
#include "Simulateurs/ServeurDemo/FichiersBaseServeurDemo.h"
#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

using json = nlohmann::json;

namespace
{
std::string CheminDocument(const std::string& ADossier) { return (std::filesystem::path(ADossier) / NomFichierTachesAuto).string(); }

// Accepts integers as well as decimals, so a date written 0 reads as 0.0; a text such as "0.25" is
// refused rather than converted.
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

// AMax is included. The parser marks only integers without sign as unsigned, so -1 and 1.0 are
// both refused. Callers pass the last enumerator as AMax, and the check comes before their cast: a
// number beyond the enumeration never becomes an enum value.
uint64_t Entier(const json& AValeur, uint64_t AMax)
{
  if (!AValeur.is_number_unsigned() || AValeur.get<uint64_t>() > AMax)
    throw Exception("entier hors limites");
  return AValeur.get<uint64_t>();
}

// Whether a timetable client works on the server: its application names the timetable product.
bool ClientKltConnecte(TServeurDemo& AServeur)
{
  // The application name is put in lower case first, so "KLT" and "Klt" both match, anywhere in
  // the name. Users of another kind than GAI_Client are ignored whatever their application.
  for (const TConnecteDemo& C : AServeur.Etat().Connectes)
    if (C.Genre == GAI_Client && MinusculesInvariantes(C.Application).find("klt") != std::string::npos)
      return true;
  return false;
}

std::string TexteFrequence(const TypeParametresLectureAutoKlt& P)
{
  // Called only once the frequency is known not to be FA_Aucune; the default branch would
  // otherwise describe a switched-off import as running every 5 minutes.
  switch (P.FrequenceDActivation) {
    case FA_Jour: return Format(TachesAutoServeurDemo_RS_TousLesJours_S, {TCustomTime::FormatHeure(P.HeureImport)});
    case FA_NHeure: return Format(TachesAutoServeurDemo_RS_ToutesLesHeures_D, {static_cast<int32_t>(P.IntervalleDImport)});
    default: return TachesAutoServeurDemo_RS_Toutes5Minutes.Texte();
  }
}
}  // namespace

TypeParametresLectureAutoKlt LireTachesAuto(const std::string& ATexte, const std::string& ANom)
{
  // With exceptions turned off, a syntax error gives a discarded value instead of throwing. It is
  // tested inside the try, so broken JSON ends in the same message as a missing or wrong field.
  const json D = json::parse(ATexte, nullptr, false);
  TypeParametresLectureAutoKlt P;
  try {
    if (D.is_discarded() || !D.is_object())
      throw Exception("document invalide");
    // Each field is required: at() throws on an absent key, and the first catch below turns that
    // into the refusal naming ANom.
    P.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(Entier(D.at("frequence"), FA_Permanente));
    P.HeureImport = Nombre(D.at("heure"));
    // Here 0 is accepted, since the interval counts only for FA_NHeure; the lower limit of 1 is
    // applied when such a frequency is set through the service.
    P.IntervalleDImport = static_cast<uint32_t>(Entier(D.at("intervalle"), 12));
    if (!D.at("repertoire").is_string())
      throw Exception("dossier invalide");
    P.RepertoireDeLecture = D.at("repertoire").get<std::string>();
    const json& LDates = D.at("datesGeneration");
    // The array must have exactly as many entries as the struct holds, which keeps the index of
    // the loop below valid on both sides.
    if (!LDates.is_array() || LDates.size() != P.DateGenerationKlt.size())
      throw Exception("dates de génération invalides");
    for (size_t i = 0; i < P.DateGenerationKlt.size(); ++i)
      P.DateGenerationKlt[i] = Nombre(LDates[i]);
    // One bit per message, bit i standing for enumerator i: 5 is binary 101 and switches on
    // messages 0 and 2. The limit 0xFFFF matches the 16 turns of the loop, so 65536 is refused
    // instead of losing its bit silently.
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
  // Reverse of the reading loop: messages 0 and 2 give 1 | 4 = 5. A message numbered 16 or more
  // would need both loops and the reader's limit widened together.
  uint32_t LAlertes = 0;
  for (int i = 0; i < 16; ++i)
    if (P.MessagesDAlerte.Contient(static_cast<TypeMessageAlerteImportAutoKlt>(i)))
      LAlertes |= 1u << i;
  // The keys must stay the same as those LireTachesAuto asks for, as it refuses a document lacking
  // one. Enumerations are written as their numbers, so renumbering an enumerator changes the
  // meaning of stored documents. The library sorts object keys, so the order here does not show in
  // the text.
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
  // The full path also serves as the document's name in error messages. Only an absent document
  // gives the defaults; one that exists but cannot be understood throws, so damaged settings are
  // not mistaken for an import that is off.
  const std::string LChemin = CheminDocument(ADossier);
  if (!std::filesystem::exists(LChemin))
    return {};
  const std::vector<uint8_t> LOctets = LireFichier(LChemin);
  return LireTachesAuto(std::string(LOctets.begin(), LOctets.end()), LChemin);
}

namespace
{
// Indexed by TypeReponseSocleDemo, for reading as for writing: "nonAutorise" is at index 1, the
// value of RSD_NonAutorise. A new answer must be added at the same position in both.
const char* const NomsReponsesSocle[] = {"autorise", "nonAutorise", "echecCommunication"};

std::string Chaine(const json& AValeur)
{
  if (!AValeur.is_string())
    throw Exception("texte attendu");
  return AValeur.get<std::string>();
}

// Packs the set into one number, bit i for enumerator i: a set holding only enumerator 4 gives 16.
// The 1 is widened to 64 bits before the shift, as an int could not reach the upper filters.
uint64_t BitsFiltres(const TypeFiltresImportExport& AFiltres)
{
  uint64_t b = 0;
  for (int i = 0; i < 64; ++i)
    if (AFiltres.Contient(static_cast<TypeFiltreImportExport>(i)))
      b |= uint64_t(1) << i;
  return b;
}

// Undoes BitsFiltres: 16 has only bit 4 set and gives back the set holding enumerator 4.
TypeFiltresImportExport FiltresDeBits(uint64_t ABits)
{
  TypeFiltresImportExport f;
  for (int i = 0; i < 64; ++i)
    if (ABits & (uint64_t(1) << i))
      f.Inclure(static_cast<TypeFiltreImportExport>(i));
  return f;
}

// Its number 1 equals the default of TExportsAutoDemo::Principal, so without a document the main
// establishment is found and its RNE can be returned.
TEtablissementExportDemo EtablissementDemonstration()
{
  return {1, BaseFichierDemo_RS_EtablissementDemonstration.Texte(), "0750001A", "", ""};
}
}  // namespace

// Same scheme as LireTachesAuto: parse without throwing, check each field while filling X, and let
// both catches build the refusal. X is returned only when the whole document was accepted, never
// half filled.
TExportsAutoDemo LireExportsAuto(const std::string& ATexte, const std::string& ANom)
{
  const json D = json::parse(ATexte, nullptr, false);
  TExportsAutoDemo X;
  try {
    if (D.is_discarded() || !D.is_object())
      throw Exception("document invalide");
    X.Principal = static_cast<uint32_t>(Entier(D.at("principal"), UINT32_MAX));
    X.GestionSite = Booleen(D.at("gestionSite"));
    X.GestionEleves = Booleen(D.at("gestionEleves"));
    const std::string LReponse = Chaine(D.at("reponseSocle"));
    // The position found in the table is the enum value: "echecCommunication" is third, so LPos
    // minus the beginning is 2, RSD_EchecCommunication. The end must be tested first, or an
    // unknown word would be cast to 3, which is no answer.
    const auto LPos = std::find(std::begin(NomsReponsesSocle), std::end(NomsReponsesSocle), LReponse);
    if (LPos == std::end(NomsReponsesSocle))
      throw Exception("réponse de la plateforme inconnue");
    X.ReponseSocle = static_cast<TypeReponseSocleDemo>(LPos - std::begin(NomsReponsesSocle));
    // The one optional field at the top level: absent, it counts as false. When present it must
    // still be a boolean, and 0 or "false" is refused.
    X.Heberge = D.contains("heberge") && Booleen(D.at("heberge"));
    for (const json& e : D.at("etablissements")) {
      X.Etablissements.push_back({static_cast<uint32_t>(Entier(e.at("numero"), UINT32_MAX)), Chaine(e.at("nom")), Chaine(e.at("rne")),
                                  Chaine(e.at("hebergement")), Chaine(e.at("chemin"))});
    }
    // An empty list is refused because most operations start by finding an establishment; the
    // default one is supplied only when the document itself is absent.
    if (X.Etablissements.empty())
      throw Exception("aucun établissement");
    for (const json& d : D.at("declencheurs")) {
      TDeclencheurExportDemo t;
      t.Etablissement = static_cast<uint32_t>(Entier(d.at("etablissement"), UINT32_MAX));
      // Kinds and frequencies are limited by the last enumerator of their type. Adding one at the
      // end of an enumeration means changing the limit here, and for kinds also in the exports
      // loop and in VerifierGenre.
      t.Genre = static_cast<TypeExportGenre>(Entier(d.at("genre"), EG_ImportSSO));
      t.Sujet = Chaine(d.at("sujet"));
      t.Declencheur.Actif = Booleen(d.at("actif"));
      t.Declencheur.Frequence = static_cast<TypeFrequenceImportExport>(Entier(d.at("frequence"), FE_IntervalleRegulier));
      t.Declencheur.DateOuHeure = Nombre(d.at("dateOuHeure"));
      t.Declencheur.Intervalle = static_cast<int32_t>(Entier(d.at("intervalle"), INT32_MAX));
      t.Declencheur.IDServiceExecution = Chaine(d.at("service"));
      t.Declencheur.DeclenchementForce = Booleen(d.at("force"));
      X.Declencheurs.push_back(std::move(t));
    }
    for (const json& x : D.at("exports")) {
      TExportDemo t;
      t.Etablissement = static_cast<uint32_t>(Entier(x.at("etablissement"), UINT32_MAX));
      t.Genre = static_cast<TypeExportGenre>(Entier(x.at("genre"), EG_ImportSSO));
      TypeExportationNewPourENT& E = t.Export;
      // The number is stored once per export in the document and copied here, so the record and
      // its key cannot disagree after a read.
      E.NumeroEtablissement = t.Etablissement;
      E.Partenaire = Chaine(x.at("partenaire"));
      E.Automatique = Booleen(x.at("automatique"));
      E.ExportActif = Booleen(x.at("actif"));
      E.TousEtabsEnsembles = Booleen(x.at("tousEnsemble"));
      E.Destination = static_cast<TypeExportDestination>(Entier(x.at("destination"), ED_VoirEtabPrincipal));
      E.Chemin = Chaine(x.at("chemin"));
      E.URL = Chaine(x.at("url"));
      // The limit lets every 64-bit mask through; the call still refuses a negative or decimal
      // value.
      E.GenreFiltres = FiltresDeBits(Entier(x.at("filtres"), UINT64_MAX));
      E.FiltreSurDateModif = Nombre(x.at("dateModif"));
      E.FiltreSurPeriodeDebut = Nombre(x.at("debut"));
      E.FiltreSurPeriodeFin = Nombre(x.at("fin"));
      X.Exports.push_back(std::move(t));
    }
  } catch (const json::exception& E) {
    throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_ExportsIllisibles_SS, {ANom, std::string(E.what())}));
  } catch (const Exception& E) {
    throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_ExportsIllisibles_SS, {ANom, E.Message}));
  }
  return X;
}

std::string ExportsAutoEnTexte(const TExportsAutoDemo& X)
{
  // Created as arrays so that an empty list is written as [] and not as null.
  json LEtablissements = json::array(), LDeclencheurs = json::array(), LExports = json::array();
  for (const TEtablissementExportDemo& e : X.Etablissements)
    LEtablissements.push_back({{"numero", e.Numero}, {"nom", e.Nom}, {"rne", e.Rne}, {"hebergement", e.Hebergement}, {"chemin", e.Chemin}});
  for (const TDeclencheurExportDemo& t : X.Declencheurs) {
    const TypeDeclencheurTacheAuto& d = t.Declencheur;
    LDeclencheurs.push_back({{"etablissement", t.Etablissement},
                             {"genre", static_cast<int>(t.Genre)},
                             {"sujet", t.Sujet},
                             {"actif", d.Actif},
                             {"frequence", static_cast<int>(d.Frequence)},
                             {"dateOuHeure", d.DateOuHeure},
                             {"intervalle", d.Intervalle},
                             {"service", d.IDServiceExecution},
                             {"force", d.DeclenchementForce}});
  }
  for (const TExportDemo& t : X.Exports) {
    const TypeExportationNewPourENT& E = t.Export;
    // Must carry each key the exports loop of LireExportsAuto asks for. Export.NumeroEtablissement
    // is left out, as the reader rebuilds it from "etablissement".
    LExports.push_back({{"etablissement", t.Etablissement},
                        {"genre", static_cast<int>(t.Genre)},
                        {"partenaire", E.Partenaire},
                        {"automatique", E.Automatique},
                        {"actif", E.ExportActif},
                        {"tousEnsemble", E.TousEtabsEnsembles},
                        {"destination", static_cast<int>(E.Destination)},
                        {"chemin", E.Chemin},
                        {"url", E.URL},
                        {"filtres", BitsFiltres(E.GenreFiltres)},
                        {"dateModif", E.FiltreSurDateModif},
                        {"debut", E.FiltreSurPeriodeDebut},
                        {"fin", E.FiltreSurPeriodeFin}});
  }
  // The answer is written as its name, so unlike the kinds and frequencies it can be read without
  // knowing the enum's numbers.
  return json{{"principal", X.Principal},
              {"gestionSite", X.GestionSite},
              {"gestionEleves", X.GestionEleves},
              {"reponseSocle", NomsReponsesSocle[X.ReponseSocle]},
              {"heberge", X.Heberge},
              {"etablissements", LEtablissements},
              {"declencheurs", LDeclencheurs},
              {"exports", LExports}}  // A name that is not UTF-8 is kept readable rather than failing the write.
           .dump(1, '\t', false, json::error_handler_t::replace) +
    "\n";
}

bool EstNumeroHebergementValide(const std::string& ANumero)
{
  // "A-12" passes; "-12", an empty text and a 33-character one do not. The empty test comes first,
  // since ANumero[0] is looked at last. The ranges are plain ASCII, so accented letters are
  // refused whatever the locale.
  if (ANumero.empty() || ANumero.size() > 32 || ANumero[0] == '-')
    return false;
  return std::all_of(ANumero.begin(), ANumero.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-'; });
}

TExportsAutoDemo ChargerExportsAuto(const std::string& ADossier)
{
  const std::string LChemin = (std::filesystem::path(ADossier) / NomFichierExportsAuto).string();
  // The default is built in memory and nothing is written: the document appears with the first
  // accepted change, which then stores the demonstration school too.
  if (!std::filesystem::exists(LChemin)) {
    TExportsAutoDemo X;
    X.Etablissements.push_back(EtablissementDemonstration());
    return X;
  }
  const std::vector<uint8_t> LOctets = LireFichier(LChemin);
  return LireExportsAuto(std::string(LOctets.begin(), LOctets.end()), LChemin);
}

namespace
{
// One service per interlocutor. Its public operations call VerifierConnecte, directly or through
// Connecte, before answering; a new operation must do so too, as nothing in the class does it on
// its behalf.
class TServiceTachesAutoDemo : public TServiceInvocable, public IServiceASParametresTacheAuto
{
  VN_CLASSE(TServiceTachesAutoDemo, TServiceInvocable, IServiceASParametresTacheAuto)
public:
  // Both pointers are dereferenced at once and must not be null. The base class receives the
  // interlocutor's list of proxies, which ties the service to that connection.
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
    // Worked out from the users connected at the moment of this call, so the same settings can
    // come back with a different flag later.
    ANecessiteConfirmationActivation = ClientKltConnecte(FServeur);
  }
  void ModifierParametresLectureAutoKlt(const TypeParametresLectureAutoKlt& AParametres, TypeImportAutomatique ALogicielEmetteur) override
  {
    VerifierConnecte();
    // The enumerations come from a remote caller and are checked before anything is loaded or
    // written, because LireTachesAuto would refuse the document if they were out of range.
    if (AParametres.FrequenceDActivation > FA_Permanente || ALogicielEmetteur > TI_QX)
      throw EExceptionSerialisable(TachesAutoServeurDemo_RS_ReglageInvalide.Texte());
    // Starts from the stored settings and overlays the fields below, so a field not copied, such
    // as IgnorerGAEV, keeps its stored value whatever the caller sent.
    TypeParametresLectureAutoKlt P = ChargerTachesAuto(FServeur.Dossier());
    P.FrequenceDActivation = AParametres.FrequenceDActivation;
    P.HeureImport = AParametres.HeureImport;
    P.IntervalleDImport = AParametres.IntervalleDImport;
    P.DateTimeProchainImportAutoKlt = AParametres.DateTimeProchainImportAutoKlt;
    P.ForcerAffectationRessources = AParametres.ForcerAffectationRessources;
    P.RepertoireDeLecture = AParametres.RepertoireDeLecture;
    // The source comes from the separate argument; the one inside AParametres is not used.
    P.ImportAutomatiqueDe = ALogicielEmetteur;
    // What the server keeps (dates, alerts, pause) stays its own.
    std::string LEvenement = TachesAutoServeurDemo_RS_JournalDesactive.Texte();
    if (P.FrequenceDActivation != FA_Aucune) {
      // An hourly import with 0 or 13 is refused here. The folder too is checked only when the
      // import is being switched on or kept on, so it can still be switched off after its folder
      // has disappeared.
      if (P.FrequenceDActivation == FA_NHeure && (P.IntervalleDImport < 1 || P.IntervalleDImport > 12))
        throw EExceptionSerialisable(TachesAutoServeurDemo_RS_IntervalleInvalide.Texte());
      // The path is replaced by the resolved one before the journal text is built, so the document
      // and the journal name the same folder.
      P.RepertoireDeLecture = DossierLisible(P.RepertoireDeLecture);
      LEvenement = Format(TachesAutoServeurDemo_RS_JournalActive_SS, {TexteFrequence(P), P.RepertoireDeLecture});
    }
    EcrireFichierJournalise(FServeur, NomFichierTachesAuto, TachesAutoEnTexte(P), CategorieJournalImportAuto, LEvenement);
  }

  TypeInfosBasePourExportAuto LireInfosBasePourExportAuto() override
  {
    VerifierConnecte();
    const TExportsAutoDemo X = ChargerExportsAuto(FServeur.Dossier());
    TypeInfosBasePourExportAuto LInfos{X.GestionSite, X.GestionEleves, X.Principal, {}};
    // Uses Trouver, which does not throw: a main number matching no establishment leaves the RNE
    // empty and the other information is still returned.
    if (const TEtablissementExportDemo* e = Trouver(X, X.Principal))
      LInfos.RNEEtablissementPrincipal = e->Rne;
    return LInfos;
  }
  TypeDeclencheurTacheAuto LireDeclencheurAuto(uint32_t AEtablissement, TypeExportGenre AGenre, const std::string& ASujet) override
  {
    VerifierConnecte();
    const TExportsAutoDemo X = ChargerExportsAuto(FServeur.Dossier());
    // Called for its refusal alone: an unknown establishment throws, whereas a known one without
    // such a trigger gets a default trigger below.
    Etablissement(X, AEtablissement);
    VerifierGenre(AGenre);
    for (const TDeclencheurExportDemo& t : X.Declencheurs)
      if (t.Etablissement == AEtablissement && t.Genre == AGenre && t.Sujet == ASujet)
        return t.Declencheur;
    return {};
  }
  void ModifierDeclencheurAuto(uint32_t AEtablissement, TypeExportGenre AGenre, const std::string& ASujet,
                               const TypeDeclencheurTacheAuto& AInfo) override
  {
    VerifierConnecte();
    TExportsAutoDemo X = ChargerExportsAuto(FServeur.Dossier());
    Etablissement(X, AEtablissement);
    VerifierGenre(AGenre);
    // JSON has no infinity or NaN; the library writes them as null, which Nombre would refuse at
    // the next load, making the whole document unreadable.
    if (!std::isfinite(AInfo.DateOuHeure))
      throw EExceptionSerialisable(TachesAutoServeurDemo_RS_DeclencheurInvalide.Texte());
    // Relies on the order of the enumerators: FE_HeureFixe and those after it need an interval of
    // at least 1. An inactive trigger may keep 0.
    if (AInfo.Actif && AInfo.Frequence >= FE_HeureFixe && AInfo.Intervalle < 1)
      throw EExceptionSerialisable(TachesAutoServeurDemo_RS_IntervalleExport.Texte());
    // A forced run is done at once, not kept.
    TypeDeclencheurTacheAuto LGarde = AInfo;
    LGarde.DeclenchementForce = false;
    // Establishment, kind and subject together are the key. Replacing the match in place keeps one
    // trigger per key and the order of the document; a new key goes to the end.
    auto LPos = std::find_if(X.Declencheurs.begin(), X.Declencheurs.end(), [&](const TDeclencheurExportDemo& t) {
      return t.Etablissement == AEtablissement && t.Genre == AGenre && t.Sujet == ASujet;
    });
    if (LPos == X.Declencheurs.end())
      X.Declencheurs.push_back({AEtablissement, AGenre, ASujet, LGarde});
    else
      LPos->Declencheur = LGarde;
    Ecrire(X,
           Format(TachesAutoServeurDemo_RS_JournalDeclencheur_DDS,
                  {static_cast<int64_t>(AEtablissement), static_cast<int32_t>(AGenre), ASujet}));
  }
  TypeInfoEtablissementPourExportAuto LireInfosEtablissementBaseNumero(uint32_t AEtablissement, TypeExportGenre AGenre,
                                                                       const std::string& APartenaire) override
  {
    VerifierConnecte();
    const TExportsAutoDemo X = ChargerExportsAuto(FServeur.Dossier());
    const TEtablissementExportDemo& e = Etablissement(X, AEtablissement);
    VerifierGenre(AGenre);
    TypeInfoEtablissementPourExportAuto LInfo;
    LInfo.Numero = e.Numero;
    // With the demonstration school this gives its name followed by " (0750001A)"; without RNE the
    // name stands alone, with no empty brackets.
    LInfo.NomEtRNE = e.Rne.empty() ? e.Nom : e.Nom + " (" + e.Rne + ")";
    LInfo.Hebergement = e.Hebergement;
    LInfo.PathExport = e.Chemin;
    // Prepares a blank export bearing the requested number and partner, for a partner not set up
    // yet. The loop replaces it whole when a stored export matches, so the two are never mixed.
    LInfo.SocleENT.NumeroEtablissement = e.Numero;
    LInfo.SocleENT.Partenaire = APartenaire;
    for (const TExportDemo& t : X.Exports)
      if (t.Etablissement == AEtablissement && t.Genre == AGenre && t.Export.Partenaire == APartenaire)
        LInfo.SocleENT = t.Export;
    return LInfo;
  }
  bool ModifierInfosEtablissementBaseNumero(uint32_t AEtablissement, TypeExportGenre AGenre,
                                            const TypeInfoEtablissementPourExportAuto& AInfo) override
  {
    VerifierConnecte();
    TExportsAutoDemo X = ChargerExportsAuto(FServeur.Dossier());
    // A reference into X, so the assignments further down change what will be written. Adding to
    // X.Exports does not invalidate it; adding to X.Etablissements could.
    TEtablissementExportDemo& e = Etablissement(X, AEtablissement);
    VerifierGenre(AGenre);
    const TypeExportationNewPourENT& E = AInfo.SocleENT;
    // The document could not hold a date that is no number.
    if (!std::isfinite(E.FiltreSurDateModif) || !std::isfinite(E.FiltreSurPeriodeDebut) || !std::isfinite(E.FiltreSurPeriodeFin))
      throw EExceptionSerialisable(TachesAutoServeurDemo_RS_ExportInvalide.Texte());
    // Must run before the two assignments below: it compares the new hosting number and folder
    // with those still in e, and would see no change afterwards.
    VerifierDestinations(X, e, AGenre, AInfo);
    e.Hebergement = AInfo.Hebergement;
    e.Chemin = AInfo.PathExport;
    // The name-only partner carries no export of its own.
    if (AInfo.SocleENT.Partenaire != "Aucun") {
      TExportDemo LExport{AEtablissement, AGenre, AInfo.SocleENT};
      // The establishment of the call wins over the number inside the caller's record, in line
      // with what the reader rebuilds.
      LExport.Export.NumeroEtablissement = AEtablissement;
      // At most one export is replaced for an establishment, kind and partner. Saving under
      // another partner name adds an export and leaves the former one in place.
      auto LPos = std::find_if(X.Exports.begin(), X.Exports.end(), [&](const TExportDemo& t) {
        return t.Etablissement == AEtablissement && t.Genre == AGenre && t.Export.Partenaire == AInfo.SocleENT.Partenaire;
      });
      if (LPos == X.Exports.end())
        X.Exports.push_back(std::move(LExport));
      else
        *LPos = std::move(LExport);
    }
    Ecrire(X,
           Format(TachesAutoServeurDemo_RS_JournalExport_DDS,
                  {static_cast<int64_t>(AEtablissement), static_cast<int32_t>(AGenre), AInfo.SocleENT.Partenaire}));
    // Refusals are thrown, so a caller that gets an answer gets true.
    return true;
  }
  // The record carries no field yet: there is nothing to keep.
  TypeInfoExportCasIdProduit LireInfoExportCasIdProduit() override { return Connecte(TypeInfoExportCasIdProduit{}); }
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit&) override { VerifierConnecte(); }
  std::vector<uint32_t> LireListeNumeroEtablissementsBase() override
  {
    VerifierConnecte();
    std::vector<uint32_t> LNumeros;
    // The loop binds to a member of the returned struct, which keeps the whole temporary alive
    // until the loop ends. An accessor function returning a reference would not.
    for (const TEtablissementExportDemo& e : ChargerExportsAuto(FServeur.Dossier()).Etablissements)
      LNumeros.push_back(e.Numero);
    return LNumeros;
  }
  // The platform is the partner of the first active export to a platform for that task.
  std::string RechercherSocleENTActif(const TypeExportTache& ATache) override
  {
    VerifierConnecte();
    for (const TExportDemo& t : ChargerExportsAuto(FServeur.Dossier()).Exports)
      if (EstExportTache(t, ATache) && t.Genre == EG_ExportENT && t.Export.ExportActif)
        return t.Export.Partenaire;
    // The same word that LireInformationSoclePourEtablissements and the saving of exports treat as
    // no platform.
    return "Aucun";
  }
  std::vector<std::string> RechercherAutresPartenaires(const TypeExportTache& ATache, bool AActifSeul) override
  {
    // Gathers partners over all establishments and the kinds other than EG_ExportENT. A partner
    // used by two schools is listed once, at the place of its first match.
    VerifierConnecte();
    std::vector<std::string> LPartenaires;
    for (const TExportDemo& t : ChargerExportsAuto(FServeur.Dossier()).Exports)
      if (EstExportTache(t, ATache) && t.Genre != EG_ExportENT && (!AActifSeul || t.Export.ExportActif) &&
          std::find(LPartenaires.begin(), LPartenaires.end(), t.Export.Partenaire) == LPartenaires.end())
        LPartenaires.push_back(t.Export.Partenaire);
    return LPartenaires;
  }
  TypeErreurExportENT LireInformationSoclePourEtablissements(const std::string& ASocle, const std::vector<uint32_t>& AEtablissements,
                                                             TypeInformationsSocleENT& AInfos, std::string& AMessage) override
  {
    // The outputs are cleared before the connection check, so even a refused call leaves no values
    // from an earlier one.
    AInfos = {};
    AMessage.clear();
    VerifierConnecte();
    const TExportsAutoDemo X = ChargerExportsAuto(FServeur.Dossier());
    if (ASocle.empty() || ASocle == "Aucun")
      return EEE_ENTAucun;
    // The tests go from the request to the platform: no platform chosen, then each school in turn,
    // then the answer. An unknown school throws, while a known one without RNE gives a return
    // code. An empty list passes.
    for (uint32_t n : AEtablissements)
      if (Etablissement(X, n).Rne.empty())
        return EEE_RNENonRenseigne;
    if (X.ReponseSocle == RSD_EchecCommunication) {
      AMessage = TachesAutoServeurDemo_RS_EchecSocle.Texte();
      return EEE_EchecCommunicationSweb;
    }
    // A platform that answers "nonAutorise" still returns EEE_OK: the refusal is in Autorisation,
    // and an error code means that no answer was obtained.
    AInfos.Autorisation = X.ReponseSocle == RSD_Autorise;
    AInfos.URLModifiable = true;
    AInfos.URLParDefaut = "https://" + MinusculesInvariantes(ASocle) + ".example.org/import";
    return EEE_OK;
  }
  bool ActivationExportPossible(std::string& ATitre, std::string& AMessage) override
  {
    // Both texts stay empty because activation is always possible for a connected user.
    ATitre.clear();
    AMessage.clear();
    return Connecte(true);
  }
  // The demonstration's bases are no customer's.
  bool EstUneBaseClient() override { return Connecte(false); }

private:
  static bool EstExportTache(const TExportDemo& t, TypeExportTache ATache)
  {
    // ETA_Aucune accepts each export. Otherwise both sides must agree: ETA_Automatique wants
    // Automatique true, another task wants it false.
    return ATache == ETA_Aucune || t.Export.Automatique == (ATache == ETA_Automatique);
  }
  // Returns null when the number is absent. The pointer aims into X and lasts only as long as that
  // list is neither changed nor destroyed.
  static const TEtablissementExportDemo* Trouver(const TExportsAutoDemo& X, uint32_t ANumero)
  {
    for (const TEtablissementExportDemo& e : X.Etablissements)
      if (e.Numero == ANumero)
        return &e;
    return nullptr;
  }
  static TEtablissementExportDemo& Etablissement(TExportsAutoDemo& X, uint32_t ANumero)
  {
    // The cast to const selects the other overload; without it this one would call itself forever.
    // Removing const afterwards is valid because X came in as modifiable.
    return const_cast<TEtablissementExportDemo&>(Etablissement(static_cast<const TExportsAutoDemo&>(X), ANumero));
  }
  static const TEtablissementExportDemo& Etablissement(const TExportsAutoDemo& X, uint32_t ANumero)
  {
    if (const TEtablissementExportDemo* e = Trouver(X, ANumero))
      return *e;
    throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_EtablissementInconnu_D, {static_cast<int64_t>(ANumero)}));
  }
  static void VerifierGenre(TypeExportGenre AGenre)
  {
    // The caller's value is compared with the same last enumerator as in LireExportsAuto, so a
    // kind accepted here does not go over the limit at the next load.
    if (AGenre > EG_ImportSSO)
      throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_GenreInconnu_D, {static_cast<int32_t>(AGenre)}));
  }
  // X must be the complete loaded struct with its change, as the document is rewritten whole and
  // anything missing from X would be lost.
  void Ecrire(const TExportsAutoDemo& X, const std::string& AEvenement)
  {
    EcrireFichierJournalise(FServeur, NomFichierExportsAuto, ExportsAutoEnTexte(X), CategorieJournalExportAuto, AEvenement);
  }
  void VerifierConnecte() const
  {
    // The identity is asked of the interlocutor at each call and not remembered, so a user who has
    // since disconnected is refused.
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }
  // For answers that need no document. The argument is evaluated before the check, so pass plain
  // values and not a call with effects.
  template <class T>
  T Connecte(T AValeur) const
  {
    VerifierConnecte();
    return AValeur;
  }
  // A new hosting number must be one; a folder the server is to write into must be a writable
  // folder of its data folder, and a hosted server writes into none.
  void VerifierDestinations(const TExportsAutoDemo& X, const TEtablissementExportDemo& e, TypeExportGenre AGenre,
                            const TypeInfoEtablissementPourExportAuto& AInfo) const
  {
    // Only a changed number is checked: one already stored, even if written by hand in another
    // form, does not prevent saving the rest. Emptying it is allowed.
    if (AInfo.Hebergement != e.Hebergement && !AInfo.Hebergement.empty() && !EstNumeroHebergementValide(AInfo.Hebergement))
      throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_HebergementInvalide_S, {AInfo.Hebergement}));
    std::vector<std::string> LDossiers;
    // An unchanged or emptied folder is not tested again, so a stored folder that has vanished
    // does not block other changes.
    if (AInfo.PathExport != e.Chemin && !AInfo.PathExport.empty())
      LDossiers.push_back(AInfo.PathExport);
    const TypeExportationNewPourENT& E = AInfo.SocleENT;
    // The copy for the school product keeps its folder, or its hosting number, apart.
    const bool LCopie = AGenre == EG_Brevane || AGenre == EG_BrevaneHeberge;
    // Unlike the folder above, this one is tested at each save, changed or not, as long as the
    // export is active and aims at a folder.
    if (!LCopie && E.ExportActif && E.Destination == ED_Chemin && !E.Chemin.empty())
      LDossiers.push_back(E.Chemin);
    for (const std::string& d : LDossiers) {
      // Reached only when there is a folder to write into, so a hosted server can still save a
      // hosting number or an address.
      if (X.Heberge)
        throw EExceptionSerialisable(TachesAutoServeurDemo_RS_HebergeSansDossier.Texte());
      DossierInscriptible(d);
    }
  }
  void DossierInscriptible(const std::string& ADossier) const
  {
    const std::string LDossier = CheminDossierConsole(FServeur, ADossier);
    std::error_code e;
    // The error_code form returns false instead of throwing. A missing folder, a plain file and an
    // unreachable path are all reported as ENOENT.
    if (!std::filesystem::is_directory(LDossier, e))
      throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_DossierExportInaccessible_SS, {ADossier, RaisonErreurFichier(ENOENT)}));
    // Creating a file in a folder needs the right to write and to go through it. access sets errno
    // on failure, which gives the reason shown.
    if (::access(LDossier.c_str(), W_OK | X_OK) != 0)
      throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_DossierExportInaccessible_SS, {ADossier, RaisonErreurFichier(errno)}));
  }
  // The folder as the server reads it, kept inside its data folder; refused with the reason.
  std::string DossierLisible(const std::string& ADossier) const
  {
    if (ADossier.empty())
      throw EExceptionSerialisable(TachesAutoServeurDemo_RS_DossierAbsent.Texte());
    // Refused before resolving when empty, with its own message, since an absent setting is not an
    // unreadable folder.
    const std::string LDossier = CheminDossierConsole(FServeur, ADossier);
    std::error_code e;
    if (!std::filesystem::is_directory(LDossier, e))
      throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_DossierIllisible_SS, {LDossier, RaisonErreurFichier(ENOENT)}));
    // Reading lists the folder's entries and execute allows opening them; either one alone would
    // not let the import read its files.
    if (::access(LDossier.c_str(), R_OK | X_OK) != 0)
      throw EExceptionSerialisable(Format(TachesAutoServeurDemo_RS_DossierIllisible_SS, {LDossier, RaisonErreurFichier(errno)}));
    return LDossier;
  }

  // A reference, not a copy: the folder and connected users are read from the live server at each
  // call.
  TServeurDemo& FServeur;
  TInterlocuteur* FInterlocuteur;  // weak
};
}  // namespace

// The pointer returned by Creer is not kept, so later code here has no handle on the service; it
// is reached through the interlocutor.
void ServirTachesAuto(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur) { Creer<TServiceTachesAutoDemo>(&AServeur, AInterlocuteur); }
