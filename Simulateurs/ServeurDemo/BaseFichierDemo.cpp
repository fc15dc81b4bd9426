#include "Simulateurs/ServeurDemo/BaseFichierDemo.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Fondation/Zip.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/FichierSecret.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/EtatServeurDemo.h"
#include "Simulateurs/ServeurDemo/MessagerieServeurDemo.h"

using nlohmann::json;

namespace
{
// The first line of a secured archive; the enciphered zip follows it.
constexpr std::string_view CEnteteArchiveSecurisee = "ARCHIVE-SECURISEE-DEMO-BREVANE\n";
constexpr size_t CTailleCle = 32;

[[noreturn]] void RefuserBase(const std::string& ANom, const std::string& ARaison)
{
  throw EExceptionGestionFichierADistance(Format(BaseFichierDemo_RS_PasUneBase_SS, {ANom, ARaison}),
                                          BaseFichierDemo_RS_OuvertureImpossible.Texte());
}

template <class T>
T Entier(const json& AValeur, T AMin = std::numeric_limits<T>::min(), T AMax = std::numeric_limits<T>::max())
{
  if (!AValeur.is_number_integer())
    throw Exception("nombre entier attendu");
  if (AValeur.is_number_unsigned()
        ? AValeur.get<uint64_t>() > static_cast<uint64_t>(AMax)
        : (AValeur.get<int64_t>() < static_cast<int64_t>(AMin) || AValeur.get<int64_t>() > static_cast<int64_t>(AMax)))
    throw Exception("nombre hors limites");
  return static_cast<T>(AValeur.get<int64_t>());
}

double Reel(const json& AValeur)
{
  if (!AValeur.is_number())
    throw Exception("nombre attendu");
  return AValeur.get<double>();
}

bool Booleen(const json& AValeur)
{
  if (!AValeur.is_boolean())
    throw Exception("booléen attendu");
  return AValeur.get<bool>();
}

std::string Texte(const json& AValeur)
{
  if (!AValeur.is_string())
    throw Exception("texte attendu");
  return AValeur.get<std::string>();
}

const json& Tableau(const json& AValeur)
{
  if (!AValeur.is_array())
    throw Exception("liste attendue");
  return AValeur;
}

json GrilleEnJson(const TypeParametresGrilleNouvelleBase& G)
{
  return {{"joursOuvres", G.JoursOuvres},
          {"premierJour", G.PremierJourSemaine},
          {"placesParSequence", G.PlacesParSequence},
          {"sequencesParJour", G.SequencesParJour},
          {"dureeSequence", G.DureeSequence},
          {"modeGrilles", static_cast<int>(G.GrillesKltEnCycle)},
          {"joursParCycle", G.NbJoursOuvresParcycle},
          {"seuilFeries", G.SeuilFeriesAMasquer}};
}

TypeParametresGrilleNouvelleBase GrilleDeJson(const json& J)
{
  TypeParametresGrilleNouvelleBase G;
  const json& LJours = Tableau(J.at("joursOuvres"));
  if (LJours.size() != G.JoursOuvres.size())
    throw Exception("sept jours attendus");
  for (size_t i = 0; i < G.JoursOuvres.size(); ++i)
    G.JoursOuvres[i] = Booleen(LJours[i]);
  G.PremierJourSemaine = Entier<uint32_t>(J.at("premierJour"));
  G.PlacesParSequence = Entier<uint32_t>(J.at("placesParSequence"));
  G.SequencesParJour = Entier<uint32_t>(J.at("sequencesParJour"));
  G.DureeSequence = Reel(J.at("dureeSequence"));
  G.GrillesKltEnCycle = static_cast<TypeModeGrillesKlt>(Entier<int>(J.at("modeGrilles"), TMG_CycleHebdomadaire, TMG_CycleSansFeries));
  G.NbJoursOuvresParcycle = Entier<uint32_t>(J.at("joursParCycle"));
  G.SeuilFeriesAMasquer = Entier<int32_t>(J.at("seuilFeries"));
  return G;
}

json OptionsArchivageEnJson(const TypeOptionsArchivage& AOptions)
{
  json LListe = json::array();
  for (int i = TypeOptionsArchivage::Min; i <= TypeOptionsArchivage::Max; ++i)
    if (AOptions.Contient(static_cast<TypeOptionArchivage>(i)))
      LListe.push_back(i);
  return LListe;
}

TypeOptionsArchivage OptionsArchivageDeJson(const json& AListe)
{
  TypeOptionsArchivage LOptions;
  for (const json& LValeur : Tableau(AListe))
    LOptions.Inclure(static_cast<TypeOptionArchivage>(Entier<int>(LValeur, TypeOptionsArchivage::Min, TypeOptionsArchivage::Max)));
  return LOptions;
}

json BaseEnJson(const TBaseFichierDemo& B)
{
  json LHistorique = json::array();
  for (const TEventBase& E : B.Historique)
    LHistorique.push_back({{"automatique", E.OperationAutomatique},
                           {"application", E.StrApplicationInfo},
                           {"date", E.StrDate},
                           {"libelle", E.StrLibelle},
                           {"produit", static_cast<int>(E.Produit)},
                           {"genre", static_cast<int>(E.Genre)}});
  const TypeParametresSauvegarde& S = B.Sauvegarde;
  const TypeParametresArchivage& A = B.Archivage;
  return {{"format", FormatBaseDemo},
          {"version", B.Version.EnChaine()},
          {"etablissement", {{"nom", B.NomEtablissement}, {"rne", B.RneEtablissement}}},
          {"commentaire", B.Commentaire},
          {"historique", LHistorique},
          {"quantites", B.Quantites},
          {"grille", GrilleEnJson(B.Grille)},
          {"sauvegarde",
           {{"active", S.SauvegardeActive},
            {"frequence", S.FrequenceSauvegarde},
            {"repertoire", S.RepertoireSauvegarde},
            {"compteur", S.CompteurDerniereSauvegarde},
            {"derniere", S.DateDerniereSauvegarde}}},
          {"archivage",
           {{"actif", A.ArchivageActif},
            {"options", OptionsArchivageEnJson(A.OptionsArchivage)},
            {"heure", A.HeureArchivage},
            {"max", A.NombreArchivesMax},
            {"repertoire", A.RepertoireArchivage},
            {"prochain", A.DateProchainArchivage},
            {"photo", A.AvecPhoto},
            {"docJoint", A.AvecDocJoint},
            {"lettre", A.AvecLettreEnvoyee}}}};
}

TBaseFichierDemo BaseDeJson(const json& J)
{
  if (!J.is_object())
    throw Exception("document attendu");
  if (Entier<int32_t>(J.at("format")) != FormatBaseDemo)
    throw Exception("disposition inconnue");
  TBaseFichierDemo B;
  if (!TypeVersion::TryDepuisChaine(Texte(J.at("version")), B.Version) || B.Version.Numeros.empty())
    throw Exception("version invalide");
  const json& LEtablissement = J.at("etablissement");
  B.NomEtablissement = Texte(LEtablissement.at("nom"));
  B.RneEtablissement = Texte(LEtablissement.at("rne"));
  B.Commentaire = Texte(J.at("commentaire"));
  for (const json& E : Tableau(J.at("historique")))
    B.Historique.push_back({Booleen(E.at("automatique")), Texte(E.at("application")), Texte(E.at("date")), Texte(E.at("libelle")),
                            static_cast<TypeProduitVarneth>(Entier<uint8_t>(E.at("produit"))),
                            static_cast<TypeGenreApplicationVarne>(Entier<uint8_t>(E.at("genre")))});
  const json& LQuantites = Tableau(J.at("quantites"));
  if (LQuantites.size() != B.Quantites.size())
    throw Exception("36 quantités attendues");
  for (size_t i = 0; i < B.Quantites.size(); ++i)
    B.Quantites[i] = Entier<int32_t>(LQuantites[i], 0);
  B.Grille = GrilleDeJson(J.at("grille"));
  const json& S = J.at("sauvegarde");
  B.Sauvegarde.SauvegardeActive = Booleen(S.at("active"));
  B.Sauvegarde.FrequenceSauvegarde = Entier<int32_t>(S.at("frequence"));
  B.Sauvegarde.RepertoireSauvegarde = Texte(S.at("repertoire"));
  B.Sauvegarde.CompteurDerniereSauvegarde = Entier<int32_t>(S.at("compteur"));
  B.Sauvegarde.DateDerniereSauvegarde = Reel(S.at("derniere"));
  const json& A = J.at("archivage");
  B.Archivage.ArchivageActif = Booleen(A.at("actif"));
  B.Archivage.OptionsArchivage = OptionsArchivageDeJson(A.at("options"));
  B.Archivage.HeureArchivage = Reel(A.at("heure"));
  B.Archivage.NombreArchivesMax = Entier<int32_t>(A.at("max"));
  B.Archivage.RepertoireArchivage = Texte(A.at("repertoire"));
  B.Archivage.DateProchainArchivage = Reel(A.at("prochain"));
  B.Archivage.AvecPhoto = Booleen(A.at("photo"));
  B.Archivage.AvecDocJoint = Booleen(A.at("docJoint"));
  B.Archivage.AvecLettreEnvoyee = Booleen(A.at("lettre"));
  return B;
}

std::string DateLocaleEnTexte()
{
  std::time_t LMaintenant = std::time(nullptr);
  std::tm LLocale{};
  localtime_r(&LMaintenant, &LLocale);
  char LTampon[32];
  std::strftime(LTampon, sizeof LTampon, "%d/%m/%Y %H:%M", &LLocale);
  return LTampon;
}

[[noreturn]] void RefuserArchive(const std::string& ANom, const std::string& ARaison)
{
  throw EExceptionGestionFichierADistance(Format(BaseFichierDemo_RS_ArchiveIllisible_SS, {ANom, ARaison}),
                                          BaseFichierDemo_RS_OuvertureImpossible.Texte());
}
}  // namespace

TypeParametresGrilleNouvelleBase GrilleParDefautDemo()
{
  TypeParametresGrilleNouvelleBase G;
  G.JoursOuvres = {true, true, true, true, true, false, false};
  G.PremierJourSemaine = 2;
  G.PlacesParSequence = 2;
  G.SequencesParJour = 8;
  G.DureeSequence = 1.0 / 24;
  G.GrillesKltEnCycle = TMG_CycleHebdomadaire;
  G.NbJoursOuvresParcycle = 5;
  return G;
}

TEventBase OperationServeurDemo(const std::string& ALibelle, bool AAutomatique)
{
  TEventBase E;
  E.OperationAutomatique = AAutomatique;
  E.StrApplicationInfo = "Serveur de démonstration";
  E.StrDate = DateLocaleEnTexte();
  E.StrLibelle = ALibelle;
  E.Produit = PVN_BREVANE;
  E.Genre = GAI_ServeurDonnees;
  return E;
}

TBaseFichierDemo BaseVideDemo(const TypeParametresGrilleNouvelleBase& AGrille, const TypeVersion& AVersion,
                              const std::string& ANomEtablissement, const std::string& ARne)
{
  TBaseFichierDemo B;
  B.NomEtablissement = ANomEtablissement.empty() ? BaseFichierDemo_RS_EtablissementDemonstration.Texte() : ANomEtablissement;
  B.RneEtablissement = ARne;
  B.Version = AVersion;
  B.Grille = AGrille;
  B.Historique.push_back(OperationServeurDemo("Création de la base"));
  B.Sauvegarde.FrequenceSauvegarde = 1;
  B.Archivage.NombreArchivesMax = 7;
  return B;
}

std::string BaseDemoEnTexte(const TBaseFichierDemo& ABase)
{
  return std::string(EnteteBaseDemo) + "\n" + BaseEnJson(ABase).dump(1, '\t') + "\n";
}

TBaseFichierDemo LireBaseDemo(std::string_view AOctets, const std::string& ANom)
{
  const std::string_view LEntete = EnteteBaseDemo;
  if (AOctets.size() <= LEntete.size() || AOctets.substr(0, LEntete.size()) != LEntete || AOctets[LEntete.size()] != '\n')
    RefuserBase(ANom, "en-tête absent");
  json LDocument = json::parse(AOctets.substr(LEntete.size() + 1), nullptr, false);
  if (LDocument.is_discarded())
    RefuserBase(ANom, "document invalide");
  try {
    return BaseDeJson(LDocument);
  } catch (const json::exception&) {
    RefuserBase(ANom, "valeur absente ou d'un autre type");
  } catch (const Exception& E) {
    RefuserBase(ANom, E.Message);
  }
}

std::vector<uint8_t> LireFichierBaseDemo(const std::string& AChemin)
{
  const std::string LNom = std::filesystem::path(AChemin).filename().string();
  std::error_code LErreur;
  if (!std::filesystem::is_regular_file(AChemin, LErreur))
    throw EExceptionGestionFichierADistance(Format(BaseFichierDemo_RS_FichierIntrouvable_S, {AChemin}),
                                            BaseFichierDemo_RS_OuvertureImpossible.Texte());
  std::ifstream LFichier(AChemin, std::ios::binary);
  if (!LFichier)
    throw EExceptionGestionFichierADistance(Format(BaseFichierDemo_RS_LectureImpossible_SS, {AChemin, RaisonErreurFichier(errno)}),
                                            BaseFichierDemo_RS_OuvertureImpossible.Texte());
  std::vector<uint8_t> LOctets;
  char LTampon[65536];
  while (LFichier.read(LTampon, sizeof LTampon) || LFichier.gcount() > 0) {
    LOctets.insert(LOctets.end(), LTampon, LTampon + LFichier.gcount());
    if (LOctets.size() > TailleMaxFichierBaseDemo)
      RefuserBase(LNom, "fichier trop volumineux");
  }
  if (LFichier.bad())
    throw EExceptionGestionFichierADistance(Format(BaseFichierDemo_RS_LectureImpossible_SS, {AChemin, RaisonErreurFichier(EIO)}),
                                            BaseFichierDemo_RS_OuvertureImpossible.Texte());
  return LOctets;
}

TBaseFichierDemo ChargerBaseDemo(const std::string& AChemin)
{
  std::vector<uint8_t> LOctets = LireFichierBaseDemo(AChemin);
  return LireBaseDemo(std::string_view(reinterpret_cast<const char*>(LOctets.data()), LOctets.size()),
                      std::filesystem::path(AChemin).filename().string());
}

void EnregistrerBaseDemo(const std::string& AChemin, const TBaseFichierDemo& ABase)
{
  if (int LErreur = EssayerEcrireFichierAtomique(AChemin, BaseDemoEnTexte(ABase), 0600))
    throw EExceptionGestionFichierADistance(Format(BaseFichierDemo_RS_EcritureImpossible_SS, {AChemin, RaisonErreurFichier(LErreur)}),
                                            BaseFichierDemo_RS_EnregistrementImpossible.Texte());
}

std::string TracesConversionBaseDemo(const TypeVersion& ADe, const TypeVersion& AVers)
{
  // 2024.1 and 2024.1.0 are the same version: the missing numbers count as 0.
  const size_t LTaille = std::max(ADe.Numeros.size(), AVers.Numeros.size());
  if (TypeVersion::Comparer(TypeVersion(ADe, static_cast<int32_t>(LTaille), true),
                            TypeVersion(AVers, static_cast<int32_t>(LTaille), true)) >= 0)
    return {};
  return Format(BaseFichierDemo_RS_TraceConversion_SS, {ADe.EnChaine(), AVers.EnChaine()});
}

std::vector<uint8_t> ArchiveZipDemo(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& AEntrees)
{
  TBytesStream LFlux;
  {
    TZipFile LZip;
    LZip.Open(&LFlux, zmWrite);
    for (const auto& [LNom, LOctets] : AEntrees)
      LZip.Add(LOctets, LNom, 8);
    LZip.Close();
  }
  return LFlux.Bytes();
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> EntreesArchiveZipDemo(const std::vector<uint8_t>& AZip, const std::string& ANom)
{
  std::vector<std::pair<std::string, std::vector<uint8_t>>> LEntrees;
  try {
    TBytesStream LFlux(AZip);
    TZipFile LZip;
    LZip.Open(&LFlux, zmRead);
    uint64_t LTotal = 0;
    for (int32_t i = 0; i < LZip.FileCount(); ++i) {
      std::unique_ptr<TStream> LEntree;
      TZipHeader LEntete;
      LZip.Read(i, LEntree, LEntete, true);
      std::vector<uint8_t> LOctets;
      uint8_t LTampon[65536];
      while (int64_t LLus = LEntree->Read(LTampon, sizeof LTampon)) {
        if (LLus < 0)
          break;
        LTotal += static_cast<uint64_t>(LLus);
        if (LTotal > TailleMaxFichierBaseDemo)
          RefuserArchive(ANom, "contenu trop volumineux");
        LOctets.insert(LOctets.end(), LTampon, LTampon + LLus);
      }
      LEntrees.emplace_back(LZip.GetFileName(i), std::move(LOctets));
    }
    LZip.Close();
  } catch (const EExceptionGestionFichierADistance&) {
    throw;
  } catch (const Exception& E) {
    RefuserArchive(ANom, E.Message);
  }
  return LEntrees;
}

std::vector<uint8_t> ArchiveSecuriseeDemo(const std::vector<uint8_t>& AZip, const std::vector<uint8_t>& ACle)
{
  std::vector<uint8_t> LOctets(CEnteteArchiveSecurisee.begin(), CEnteteArchiveSecurisee.end());
  // The cipher alone would let an altered block through as other bytes: the zip's digest goes
  // first, checked when it is read.
  std::vector<uint8_t> LClair = HacheSha256(AZip);
  LClair.insert(LClair.end(), AZip.begin(), AZip.end());
  std::vector<uint8_t> LChiffre = CreerChiffreurAesDepuisSecret(ACle)->Chiffrer(LClair);
  LOctets.insert(LOctets.end(), LChiffre.begin(), LChiffre.end());
  return LOctets;
}

bool EstArchiveSecuriseeDemo(const std::vector<uint8_t>& AOctets)
{
  return AOctets.size() >= CEnteteArchiveSecurisee.size() &&
    std::equal(CEnteteArchiveSecurisee.begin(), CEnteteArchiveSecurisee.end(), AOctets.begin());
}

std::vector<uint8_t> ZipDArchiveSecuriseeDemo(const std::vector<uint8_t>& AOctets, const std::vector<uint8_t>& ACle,
                                              const std::string& ANom)
{
  constexpr size_t CTailleEmpreinte = 32;
  std::vector<uint8_t> LClair;
  if (EstArchiveSecuriseeDemo(AOctets) &&
      CreerChiffreurAesDepuisSecret(ACle)->TryDechiffrer(
        std::vector<uint8_t>(AOctets.begin() + static_cast<std::ptrdiff_t>(CEnteteArchiveSecurisee.size()), AOctets.end()), LClair) &&
      LClair.size() >= CTailleEmpreinte) {
    std::vector<uint8_t> LZip(LClair.begin() + CTailleEmpreinte, LClair.end());
    if (std::equal(LClair.begin(), LClair.begin() + CTailleEmpreinte, HacheSha256(LZip).begin()))
      return LZip;
  }
  throw EExceptionGestionFichierADistance(Format(BaseFichierDemo_RS_PasUneArchiveSecurisee_S, {ANom}),
                                          BaseFichierDemo_RS_OuvertureImpossible.Texte());
}

std::vector<uint8_t> CleArchivesSecuriseesDemo(const std::string& ADossier)
{
  // The per-user key enciphers the archive key, as it does the mail settings' secrets.
  const std::vector<uint8_t> LCleUtilisateur = CleMessagerie();
  const std::string LFichier = (std::filesystem::path(ADossier) / NomFichierCleArchivesDemo).string();
  IPtr<IChiffreur> LChiffreur = CreerChiffreurAesDepuisSecret(LCleUtilisateur);
  if (std::optional<std::vector<uint8_t>> LChiffree = LireFichierSecret(LFichier)) {
    std::vector<uint8_t> LCle;
    if (!LChiffreur->TryDechiffrer(*LChiffree, LCle) || LCle.size() != CTailleCle)
      throw EExceptionSerialisable(Format(BaseFichierDemo_RS_CleIllisible_S, {LFichier}));
    return LCle;
  }
  std::vector<uint8_t> LCle(CTailleCle);
  GenererOctetsAleatoires(LCle.data(), LCle.size());
  std::vector<uint8_t> LChiffree = LChiffreur->Chiffrer(LCle);
  EcrireFichierServeurDemo(LFichier, NomFichierCleArchivesDemo,
                           std::string_view(reinterpret_cast<const char*>(LChiffree.data()), LChiffree.size()));
  return LCle;
}
