/*
 * Holds the catalogue of the update service's journal events and turns an event into XML
 * attributes, back again, and into a worded message. Each catalogue row gives a class name, the
 * typed attributes that are saved, and the candidate texts with their conditions and arguments.
 * Values are read and written by attribute name; the row fixes how each is converted, and the
 * message is worded from the first text whose conditions hold. The rows are checked at compile
 * time against each other and the declared count. Classes have to be declared before events can be
 * created by class name; a journal entry that cannot be recreated falls back to its stored text.
 */
#include "AdminServeur/Machine/EvenementsSvcMaj.h"

#include <utility>

#include "AdminServeur/Machine/ClassesRetirables.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Parametres/SauvegardeurXML.h"
#include "Plateforme/Systeme/Unicode.h"

// Thrown by Indice; the first argument is the class name of the kind, the second the attribute
// that was asked for.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_AttributInconnu_SS, "Erreur interne : l'événement %s n'a pas d'attribut %s.");

VN_RESOURCESTRING(EvenementsSvcMaj_RS_EvenementDemarrage, "Démarrage de Mise à jour automatique.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_FermetureSMAJ, "Fermeture du service de mise à jour.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_PerteConnexionInternet, "Pas de connexion internet.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ConnexionInternet, "Connexion internet établie.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ChangProx, "Modification des paramètres de proxy http.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_DegradationProtocole, "Échec de la communication en HTTPS, repli vers HTTP.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_EnregistrementProduit, "%s – Mise à jour automatique : premier référencement.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_EnregNouvInstProduit, "%s – Mise à jour automatique : nouveau référencement.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_EnregMajProd, "%s – Mise à jour automatique : mise à jour du référencement.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ChangementOptionDes, "%s – Désactivation de la mise à jour automatique.");
// The hours go in as a number and the minutes as a ready-made two-digit text, hence "%d:%s": a
// horaire of 605 gives "10:05".
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ChangementOptionFixe, "%s – Activation de la mise à jour silencieuse à %d:%s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ChangementOptionActivation, "%s – Activation de la mise à jour automatique.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_MeilleureVersion, "%s – Vérification de la version disponible : version %s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_VersionExacte, "%s – La version %s a été trouvée.");
// The indexes reverse the order: argument 0 is the version and argument 1 the product, although
// the product is printed first. The row in CGenres must keep passing them as version, then
// product.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_NouvelleVersion_SS, "%1:s – La nouvelle version %0:s est disponible.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_TraceInfo, "Le produit %s a interrogé le serveur de téléchargement. La réponse est : %s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_SOAPServeur, "%s – Erreur SOAP : %s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_DebutTelechargement, "%0:s – Démarrage du téléchargement de la mise à jour (%1:s).");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_FinTelechargement, "%s – Téléchargement de la mise à jour réussi.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurTelechargement, "%s – Echec du téléchargement de la mise à jour : %s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurTeleIna, "Erreur inattendue lors du téléchargement de %s. Message d'erreur : %s");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ServeurOccupeMaj,
                  "%s : Serveur surchargé - Le téléchargement a été différé car il n'est pas prioritaire.");
// The places are filled in order by product, drive and free space; the last one is a V::Entier
// attribute, which GetMessage passes as a number, as "%d" needs.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_PlaceDisponibleInsuffisante_SSD,
                  "%s : Téléchargement annulé - La place disponible sur le lecteur %s est insuffisante (%d Mo restant)");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_FichierNonSigne, "%s : Le fichier reçu n'est pas correctement signé.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_TypeMimeInvalid, "%s – Type MIME Invalide : %s  - Contenu de la réponse : %s");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_RangeAbsent, "Téléchargement par range impossible, le header Content-Range est absent");
// Needs the step number as argument 0, ahead of the file and the error; the event uses this text
// when its "erreur" attribute is not empty.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_EchecUtilisationCache_SSD, "Echec étape %0:d utilisation du cache téléchargement de %1:s (%2:s)");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ReussiteUtilisationCache_S, "Réussite utilisation du cache téléchargement de %0:s");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ReussiteTelechargement_SS, "Téléchargement réussi de %s vers %s");
// Chosen for a language download when natureevenement is 1 and codehttp is not empty. The same
// failure without an HTTP code takes the shorter text that follows, so the row for this one has to
// be tried first.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_EchecTelechargement_SSS, "Echec téléchargement de %s. Message d'erreur : %s (code %s)");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_EchecTelechargement_SS, "Echec téléchargement de %s. Message d'erreur : %s");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ExceptionTelechargement_S,
                  "Erreur inattendue lors du téléchargement de langues supplémentaires. Message d'erreur : %s");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_EffacTele, "Le fichier d'installation suivant a été supprimé : %s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_Nettoyage, "Suppression de l'installation : %s.");
// The status is kept as text, hence "%s"; the next text takes a V::Entier code and needs "%d".
// Changing the type of an attribute in its row means changing the place in its text too.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurHttp, "Erreur Téléchargement. Erreur http %s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurConnectivite, "Connexion internet impossible. Erreur http %d.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurConnectiviteV2, "Connexion internet impossible. Erreur http \"%s\"");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_DemInstallation, "%0:s – Demande d'installation via le produit %1:s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_DemInstallationReEntrante,
                  "%0:s – Annulation demande d'installation via le produit %1:s (installation déjà en cours).");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_InstChang,
                  "%s – Installation annulée : lors de la demande d'installation le produit n'était pas dans la version actuelle.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_RefusArret, "%s - Refus d'installation pour raisons produits : %s dans le chemin %s");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_DemandeArretApp, "%s – Demande d'arrêt de l'application.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_DebutInstallation, "%s – Installation de la mise à jour dans : %s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_FinInstallation, "%0:s – Mise à jour réussie dans : %1:s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurImpFromInstallShield, "Erreur lors de l'installation : Erreur %d.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurPreFromeInstallShield, "Erreur du programme d'installation : %s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurInstCreatProc, "Erreur lors de la création du processus de l'installation : %d.");
// The event also carries a "timeOut" attribute, which is saved in the XML but not shown in this
// text.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurTimeOut, "L'installation a échoué : délai dépassé.");
VN_RESOURCESTRING(
  EvenementsSvcMaj_RS_DossierInaccessible_SS,
  "Le produit %0:s ne peut pas être mis à jour car le service de mise à jour ne parvient pas à écrire dans le dossier %1:s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_EchecInstallationMajeure_SS, "Echec installation %0:s (%1:s)");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_SuccesInstallationMajeure_SS, "Succès installation de %0:s (%1:s)");
// Last of the three texts of a major installation: it applies when both "erreur" and
// "chemininstall" are empty. An error takes precedence over a path if both are filled.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_DebutInstallationMajeure_S, "Demande d'installation de la nouvelle version majeure %0:s");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_KillProcessus, "%s – Arrêt du processus suite à un échec de fermeture.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_EchecKillProcessus, "%s – L'arrêt du processus a échoué : %d.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_RelanProcessus, "Relancement du processus %s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_PathProcessus, "%s – Impossible de faire un open process.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_StopServiceNT, "Arrêt du service Windows : %s.");
// Shared by two outcomes of a restart, success and a slow start; the second place receives another
// resource string that tells them apart.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_RelanServiceNT, "Relancement du service Windows %s : %s");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_OperationServiceReussie, "Opération effectuée avec succès");
// Used for a failed restart whose raisonarret is not 0; with 0 the next text is used instead, with
// "raison inconnue" in its second place.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_DemarrageRefuse_SD, "Relancement du service Windows %s impossible (raison %d)");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_OperationServiceImpossible_S, "Echec du relancement du service Windows %s (%s)");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_RaisonInconnue, "raison inconnue");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_OperationServiceRetarde, "L'opération tarde à être effectuée.");
// One text serves the three stop statuses; what changes is the second argument: the unknown
// reason, the exception's message or the notice of a slow operation.
VN_RESOURCESTRING(EvenementsSvcMaj_RS_EchecServiceNT, "Echec de l'arrêt du service Windows %s : %s");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurConnexion, "%s – Impossible de communiquer avec la mise à jour automatique.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurNamePipe, "%0:s - processus : %1:s.");
VN_RESOURCESTRING(EvenementsSvcMaj_RS_ErreurNamePipeMess, "Erreur de communication : %s.");

namespace
{
using V = TypeValeurSvcMaj;

// What selects a text: every condition of the text holds.
enum class TypeTestSvcMaj : uint8_t {
  Aucun,  // no condition
  Vide,
  NonVide,
  // Vrai and Faux, like Egal and Different, look at the number of the attribute, whereas Vide and
  // NonVide look at its text. A test has to suit the type of the attribute, since reading from XML
  // fills just one of the two.
  Vrai,
  Faux,
  Egal,
  Different,
};

// One test on one attribute of the event. A default-built condition tests nothing and holds, which
// lets a text leave its unused places empty.
struct TypeConditionSvcMaj
{
  TypeTestSvcMaj Test = TypeTestSvcMaj::Aucun;
  // Null when Test is Aucun, so the test has to be looked at before this name is used.
  const char* Attribut = nullptr;
  // Compared by Egal and Different; the other tests ignore it.
  int64_t Valeur = 0;
};

enum class TypeArgumentSvcMaj : uint8_t {
  Aucun,
  Valeur,  // the attribute's value
  Chaine,  // another resource string, in the user's language
  Heures,  // a time in minutes: its hours
  MinutesDeuxChiffres,  // its minutes, two digits
};

// Describes how one place of a text is filled. Attribut is set for the kinds that read the event,
// Chaine for the one that inserts another resource string; the other pointer stays null.
struct TypeArgumentTexteSvcMaj
{
  TypeArgumentSvcMaj Genre = TypeArgumentSvcMaj::Aucun;
  const char* Attribut = nullptr;
  // Kept as a pointer to the resource, whose text is fetched when the message is worded and not
  // when the catalogue is built.
  const TChaineRessource* Chaine = nullptr;
};

// One candidate wording: its conditions, its format string and the arguments for it.
struct TypeTexteSvcMaj
{
  // Both have to hold, and unset ones do. A text with no condition therefore matches whatever the
  // values are and must be the last of its kind, or those after it would never be reached.
  std::array<TypeConditionSvcMaj, 2> Si{};
  // Null marks the end of the list of texts: GetMessage stops at the first one it meets, so a row
  // may not leave a gap.
  const TChaineRessource* Chaine = nullptr;
  // Filled from the front, since GetMessage stops at the first Aucun. The position here is the
  // argument index used by places such as "%1:s". Allowing a fourth argument also means enlarging
  // LTextes and the final switch in GetMessage.
  std::array<TypeArgumentTexteSvcMaj, 3> Avec{};
};

// One row of the catalogue. Its position is the number of the kind, shared by CDescriptions,
// FGenre and the TGenreEvenementSvcMaj<I> that gets declared, so inserting or moving a row shifts
// the numbers after it.
struct TypeGenreSvcMaj
{
  const char* Classe;
  // Filled without gaps, because the first null name ends the list. This order is also the order
  // of FValeurs and of the attributes written to the XML.
  std::array<TypeAttributSvcMaj, MaxAttributsSvcMaj> Attributs{};
  std::array<TypeTexteSvcMaj, 5> Textes{};
};

// Serves for texts and numbers alike; GetMessage looks up the type of the attribute in the row to
// decide which form to pass.
constexpr TypeArgumentTexteSvcMaj A(const char* AAttribut) { return {TypeArgumentSvcMaj::Valeur, AAttribut, nullptr}; }
// Takes a resource by reference and keeps its address, which is a constant expression for a global
// object; this is what allows it in the constexpr catalogue.
constexpr TypeArgumentTexteSvcMaj C(const TChaineRessource& AChaine) { return {TypeArgumentSvcMaj::Chaine, nullptr, &AChaine}; }
// AValeur matters for Egal and Different, so the other tests leave it out.
constexpr TypeConditionSvcMaj Si(TypeTestSvcMaj ATest, const char* AAttribut, int64_t AValeur = 0) { return {ATest, AAttribut, AValeur}; }
using T = TypeTestSvcMaj;

// clang-format off
// The update service's kinds, in the order it declares them. Texts are tried in their order; a
// kind whose values select none words an empty text.
constexpr TypeGenreSvcMaj CGenres[] = {
  // Service life and connectivity.
  {"TEvenementDemarrage", {}, {{{{}, &EvenementsSvcMaj_RS_EvenementDemarrage}}}},
  {"TEvenementFermeture", {}, {{{{}, &EvenementsSvcMaj_RS_FermetureSMAJ}}}},
  {"TEvenementPertInter", {}, {{{{}, &EvenementsSvcMaj_RS_PerteConnexionInternet}}}},
  {"TEvenementInterOK", {}, {{{{}, &EvenementsSvcMaj_RS_ConnexionInternet}}}},
  {"TEvenementChangProx", {}, {{{{}, &EvenementsSvcMaj_RS_ChangProx}}}},
  {"TEvenementDegradationProtocole", {}, {{{{}, &EvenementsSvcMaj_RS_DegradationProtocole}}}},
  // Product registration and options.
  {"TEvenementEnreProd", {{{"produit", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_EnregistrementProduit, {A("produit")}}}}},
  {"TEvenementEnreNouvInstProd", {{{"produit", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_EnregNouvInstProduit, {A("produit")}}}}},
  {"TEvenementEnreMajProd", {{{"produit", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_EnregMajProd, {A("produit")}}}}},
  {"TEvenementChangOpt",
   {{{"produit", V::Texte}, {"majAuto", V::Booleen}, {"heureFixe", V::Booleen}, {"horaire", V::Cardinal}}},
   {{{{Si(T::Faux, "majAuto")}, &EvenementsSvcMaj_RS_ChangementOptionDes, {A("produit")}},
     {{Si(T::Vrai, "heureFixe")}, &EvenementsSvcMaj_RS_ChangementOptionFixe,
      {A("produit"), {TypeArgumentSvcMaj::Heures, "horaire"}, {TypeArgumentSvcMaj::MinutesDeuxChiffres, "horaire"}}},
     {{}, &EvenementsSvcMaj_RS_ChangementOptionActivation, {A("produit")}}}}},
  // Version search.
  {"TEvenementMeillVers", {{{"version", V::Texte}, {"produit", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_MeilleureVersion, {A("produit"), A("version")}}}}},
  {"TEvenementVersionExacte", {{{"version", V::Texte}, {"produit", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_VersionExacte, {A("produit"), A("version")}}}}},
  {"TEvenementNouvelleVersion", {{{"produit", V::Texte}, {"version", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_NouvelleVersion_SS, {A("version"), A("produit")}}}}},
  // The product first: its place in the text is the first.
  {"TEvenementTraceInfo", {{{"produit", V::Texte}, {"version", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_TraceInfo, {A("produit"), A("version")}}}}},
  {"TEvenementErrSoapServeur", {{{"message", V::Texte}, {"produit", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_SOAPServeur, {A("produit"), A("message")}}}}},
  // Download.
  {"TEvenementDebTel", {{{"produit", V::Texte}, {"url", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_DebutTelechargement, {A("produit"), A("url")}}}}},
  {"TEvenementFinTele", {{{"produit", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_FinTelechargement, {A("produit")}}}}},
  {"TEvenementErrTele", {{{"produit", V::Texte}, {"message", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_ErreurTelechargement, {A("produit"), A("message")}}}}},
  {"TEvenementErreurTeleIna", {{{"StringErreur", V::Texte}, {"CheminExe", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_ErreurTeleIna, {A("CheminExe"), A("StringErreur")}}}}},
  {"TEvenementServeurOccupe", {{{"produit", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_ServeurOccupeMaj, {A("produit")}}}}},
  {"TEvenementPlaceDisponibleInsuffisante", {{{"produit", V::Texte}, {"placelibre", V::Entier}, {"lecteur", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_PlaceDisponibleInsuffisante_SSD, {A("produit"), A("lecteur"), A("placelibre")}}}}},
  {"TEvenementFichierNonSigne", {{{"produit", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_FichierNonSigne, {A("produit")}}}}},
  {"TEvenementTypeMimeInvalid", {{{"produit", V::Texte}, {"typeMime", V::Texte}, {"message", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_TypeMimeInvalid, {A("produit"), A("typeMime"), A("message")}}}}},
  {"TEvenementRangeAbsent", {}, {{{{}, &EvenementsSvcMaj_RS_RangeAbsent}}}},
  {"TEvenementUtilisationCacheTelechargement", {{{"exeinstallation", V::Texte}, {"erreur", V::Texte}, {"etape", V::Entier}}},
   {{{{Si(T::NonVide, "erreur")}, &EvenementsSvcMaj_RS_EchecUtilisationCache_SSD, {A("etape"), A("exeinstallation"), A("erreur")}},
     {{}, &EvenementsSvcMaj_RS_ReussiteUtilisationCache_S, {A("exeinstallation")}}}}},
  {"TEvenementTelechargementLangue",
   {{{"natureevenement", V::Entier}, {"codehttp", V::Texte}, {"chaineerreur", V::Texte}, {"url", V::Texte}, {"fichier", V::Texte}}},
   {{{{Si(T::Egal, "natureevenement", 0)}, &EvenementsSvcMaj_RS_ReussiteTelechargement_SS, {A("url"), A("fichier")}},
     {{Si(T::Egal, "natureevenement", 1), Si(T::NonVide, "codehttp")}, &EvenementsSvcMaj_RS_EchecTelechargement_SSS,
      {A("url"), A("chaineerreur"), A("codehttp")}},
     {{Si(T::Egal, "natureevenement", 1)}, &EvenementsSvcMaj_RS_EchecTelechargement_SS, {A("url"), A("chaineerreur")}},
     {{Si(T::Egal, "natureevenement", 2)}, &EvenementsSvcMaj_RS_ExceptionTelechargement_S, {A("chaineerreur")}}}}},
  {"TEvenementEffacTele", {{{"chemin", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_EffacTele, {A("chemin")}}}}},
  {"TEvenementClean", {{{"produit", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_Nettoyage, {A("produit")}}}}},
  // HTTP errors.
  {"TEvenementErrHttp", {{{"status", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_ErreurHttp, {A("status")}}}}},
  {"TEvenementErrConnecWinHttp", {{{"codeErreur", V::Entier}}}, {{{{}, &EvenementsSvcMaj_RS_ErreurConnectivite, {A("codeErreur")}}}}},
  {"TEvenementErrConnecWinHttpV2", {{{"messageerreurhttp", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_ErreurConnectiviteV2, {A("messageerreurhttp")}}}}},
  // Installation.
  {"TEvenementDemInst", {{{"produit", V::Texte}, {"chemin", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_DemInstallation, {A("produit"), A("chemin")}}}}},
  {"TEvenementDemInstReEntrante", {{{"produit", V::Texte}, {"chemin", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_DemInstallationReEntrante, {A("produit"), A("chemin")}}}}},
  {"TEvenementInstChang", {{{"produit", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_InstChang, {A("produit")}}}}},
  {"TEvenementRefusArret", {{{"produit", V::Texte}, {"message", V::Texte}, {"chemin", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_RefusArret, {A("produit"), A("message"), A("chemin")}}}}},
  {"TEvenementArretApp", {{{"nomApplication", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_DemandeArretApp, {A("nomApplication")}}}}},
  {"TEvenementDebutInst", {{{"produitTelecharge", V::Texte}, {"cheminInstalle", V::Texte}, {"param", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_DebutInstallation, {A("produitTelecharge"), A("cheminInstalle")}}}}},
  {"TEvenementFinInstallation", {{{"produit", V::Texte}, {"chemin", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_FinInstallation, {A("produit"), A("chemin")}}}}},
  {"TEvenementErrImp", {{{"erreurProc", V::Cardinal}}}, {{{{}, &EvenementsSvcMaj_RS_ErreurImpFromInstallShield, {A("erreurProc")}}}}},
  {"TEvenementErrPre", {{{"stringErreur", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_ErreurPreFromeInstallShield, {A("stringErreur")}}}}},
  {"TEvenementErrInstCreatProc", {{{"cardinalErreur", V::Cardinal}}},
   {{{{}, &EvenementsSvcMaj_RS_ErreurInstCreatProc, {A("cardinalErreur")}}}}},
  {"TEvenementTimeOut", {{{"timeOut", V::Cardinal}}}, {{{{}, &EvenementsSvcMaj_RS_ErreurTimeOut}}}},
  {"TEvenementDossierInaccessible", {{{"produit", V::Texte}, {"dossier", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_DossierInaccessible_SS, {A("produit"), A("dossier")}}}}},
  {"TEvenementInstallationMajeure", {{{"produitmajeur", V::Texte}, {"erreur", V::Texte}, {"chemininstall", V::Texte}}},
   {{{{Si(T::NonVide, "erreur")}, &EvenementsSvcMaj_RS_EchecInstallationMajeure_SS, {A("produitmajeur"), A("erreur")}},
     {{Si(T::NonVide, "chemininstall")}, &EvenementsSvcMaj_RS_SuccesInstallationMajeure_SS, {A("produitmajeur"), A("chemininstall")}},
     {{}, &EvenementsSvcMaj_RS_DebutInstallationMajeure_S, {A("produitmajeur")}}}}},
  // Processes and Windows services.
  {"TEvenementKillProc", {{{"processus", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_KillProcessus, {A("processus")}}}}},
  {"TEvenementEchecKillProc", {{{"processus", V::Texte}, {"exitCode", V::CardinalOuZero}}},
   {{{{}, &EvenementsSvcMaj_RS_EchecKillProcessus, {A("processus"), A("exitCode")}}}}},
  {"TEvenementRelanProc", {{{"processus", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_RelanProcessus, {A("processus")}}}}},
  {"TEvenementPathProcessus", {{{"processus", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_PathProcessus, {A("processus")}}}}},
  {"TEvenementStopNT", {{{"servNT", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_StopServiceNT, {A("servNT")}}}}},
  {"TEvenementRelServNT",
   {{{"servNT", V::Texte}, {"message", V::Texte}, {"statut", V::StatutRelancement}, {"raisonarret", V::Cardinal}}},
   {{{{Si(T::Egal, "statut", SRSW_Succes)}, &EvenementsSvcMaj_RS_RelanServiceNT,
      {A("servNT"), C(EvenementsSvcMaj_RS_OperationServiceReussie)}},
     {{Si(T::Egal, "statut", SRSW_Echec), Si(T::Different, "raisonarret", 0)}, &EvenementsSvcMaj_RS_DemarrageRefuse_SD,
      {A("servNT"), A("raisonarret")}},
     {{Si(T::Egal, "statut", SRSW_Echec)}, &EvenementsSvcMaj_RS_OperationServiceImpossible_S,
      {A("servNT"), C(EvenementsSvcMaj_RS_RaisonInconnue)}},
     {{Si(T::Egal, "statut", SRSW_Exception)}, &EvenementsSvcMaj_RS_OperationServiceImpossible_S, {A("servNT"), A("message")}},
     {{Si(T::Egal, "statut", SRSW_DemarrageLongEnCours)}, &EvenementsSvcMaj_RS_RelanServiceNT,
      {A("servNT"), C(EvenementsSvcMaj_RS_OperationServiceRetarde)}}}}},
  {"TEvenementEchecServiceNT", {{{"servNT", V::Texte}, {"message", V::Texte}, {"statut", V::StatutEchecArret}}},
   {{{{Si(T::Egal, "statut", SEASW_Echec)}, &EvenementsSvcMaj_RS_EchecServiceNT, {A("servNT"), C(EvenementsSvcMaj_RS_RaisonInconnue)}},
     {{Si(T::Egal, "statut", SEASW_Exception)}, &EvenementsSvcMaj_RS_EchecServiceNT, {A("servNT"), A("message")}},
     {{Si(T::Egal, "statut", SEASW_ArretLongEnCours)}, &EvenementsSvcMaj_RS_EchecServiceNT,
      {A("servNT"), C(EvenementsSvcMaj_RS_OperationServiceRetarde)}}}}},
  // Communication between the products and the service.
  {"TEvenementErrConnex", {{{"produit", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_ErreurConnexion, {A("produit")}}}}},
  {"TEvenementErrNamedPipe", {{{"produit", V::Texte}, {"processInfo", V::Texte}}},
   {{{{}, &EvenementsSvcMaj_RS_ErreurNamePipe, {A("produit"), A("processInfo")}}}}},
  {"TEvenementErrNamedPipeMess", {{{"message", V::Texte}}}, {{{{}, &EvenementsSvcMaj_RS_ErreurNamePipeMess, {A("message")}}}}},
};
// clang-format on

constexpr bool MemeNom(const char* A, const char* B)
{
  // A null name equals nothing, not even another null.
  if (!A || !B)
    return false;
  // Stops at the first difference or at the end of A. The comparison that follows then holds only
  // when both names end together: "ab" against "abc" stops on the terminator against 'c' and gives
  // false.
  for (; *A && *A == *B; ++A, ++B) {}
  return *A == *B;
}

constexpr size_t NombreAttributs(const TypeGenreSvcMaj& AGenre)
{
  // Counts up to the first null name. The size test comes first, so a row that uses every place
  // does not read past the array.
  size_t N = 0;
  while (N < AGenre.Attributs.size() && AGenre.Attributs[N].Nom)
    ++N;
  return N;
}

constexpr bool EstAttribut(const TypeGenreSvcMaj& AGenre, const char* ANom)
{
  for (size_t i = 0; i < NombreAttributs(AGenre); ++i)
    if (MemeNom(AGenre.Attributs[i].Nom, ANom))
      return true;
  return false;
}

// Every name that a text or a condition uses is an attribute of its kind, and no class name is
// used twice: a typing error in a row stops the build.
constexpr bool CatalogueCoherent()
{
  // Runs wholly at compile time, through the static_assert below. It checks names only: the match
  // between an attribute's type, the tests made on it and the places of a text is left to whoever
  // edits the row.
  for (size_t g = 0; g < std::size(CGenres); ++g) {
    const TypeGenreSvcMaj& LGenre = CGenres[g];
    // Each row is compared with those before it, which covers every pair once.
    for (size_t h = 0; h < g; ++h)
      if (MemeNom(CGenres[h].Classe, LGenre.Classe))
        return false;
    for (const TypeTexteSvcMaj& LTexte : LGenre.Textes) {
      for (const TypeConditionSvcMaj& LSi : LTexte.Si)
        if (LSi.Test != TypeTestSvcMaj::Aucun && !EstAttribut(LGenre, LSi.Attribut))
          return false;
      // Arguments built by C name no attribute and have nothing to check here.
      for (const TypeArgumentTexteSvcMaj& LAvec : LTexte.Avec)
        if (LAvec.Attribut && !EstAttribut(LGenre, LAvec.Attribut))
          return false;
    }
  }
  return true;
}
// Adding or removing a row requires changing the count in the header as well. The same count sizes
// CDescriptions and decides how many classes are declared.
static_assert(std::size(CGenres) == NombreGenresEvenementsSvcMaj);
static_assert(CatalogueCoherent(), "a text names an attribute that its kind does not have");
// TEvenementErrConnecWinHttp has its own constructor, which sets "codeErreur". This pins its kind
// number to the right row, so moving that row stops the build instead of binding the class to
// another kind's attributes.
static_assert(MemeNom(CGenres[GenreErrConnecWinHttp].Classe, "TEvenementErrConnecWinHttp"));

// The part of the catalogue that other code gets through DescriptionGenreSvcMaj: class name,
// attributes and their count, without the texts. The count is worked out once here, so that later
// loops need not look for the end of the list.
const std::array<TypeDescriptionGenreSvcMaj, NombreGenresEvenementsSvcMaj> CDescriptions = [] {
  std::array<TypeDescriptionGenreSvcMaj, NombreGenresEvenementsSvcMaj> LDescriptions{};
  for (size_t g = 0; g < std::size(CGenres); ++g)
    LDescriptions[g] = {CGenres[g].Classe, CGenres[g].Attributs, NombreAttributs(CGenres[g])};
  return LDescriptions;
}();

// To be called for the two status types alone: whatever is not StatutRelancement gets the names of
// the failed stop statuses.
const TTypeInfo* TypeEnumeration(TypeValeurSvcMaj AType)
{
  return AType == V::StatutRelancement ? TypeInfo<TypeStatutRelancementServiceWindows>() : TypeInfo<TypeStatutEchecArretServiceWindows>();
}

// A name of the enumeration, case ignored (the names are ASCII); the out-of-range value else.
uint8_t LireEnumeration(TypeValeurSvcMaj AType, const std::string& ANom)
{
  const std::vector<std::string>& LNoms = TypeEnumeration(AType)->NomsValeurs;
  std::string LCherche = MajusculesInvariantes(ANom);
  // The position of the name is taken as the value, so this relies on names listed from value 0
  // upwards without gaps.
  for (size_t i = 0; i < LNoms.size(); ++i)
    if (MajusculesInvariantes(LNoms[i]) == LCherche)
      return static_cast<uint8_t>(i);
  return ValeurEnumerationSvcMajInconnue;
}

std::string EcrireEnumeration(TypeValeurSvcMaj AType, int64_t AValeur)
{
  const std::vector<std::string>& LNoms = TypeEnumeration(AType)->NomsValeurs;
  // The sign is tested before the cast, since a negative number would turn into a huge index. A
  // value without a name, including the one LireEnumeration gives for an unknown name, is written
  // as an empty text.
  return AValeur >= 0 && static_cast<size_t>(AValeur) < LNoms.size() ? LNoms[static_cast<size_t>(AValeur)] : std::string();
}

// The service writes unsigned values from 0 to 4294967295; a negative value of 32 bits is read as
// the same bits, as a reader that took the signed form would.
bool LireCardinal(const std::string& ATexte, int64_t& AValeur)
{
  int64_t LValeur;
  // The parse uses 64 bits so that both ranges fit: "4294967295" is accepted, "4294967296"
  // refused. On failure AValeur is left untouched, and the caller has to decide what to store.
  if (!TryStrToInt64(ATexte, LValeur) || LValeur < INT32_MIN || LValeur > UINT32_MAX)
    return false;
  // Folds negative numbers into the unsigned range: "-1" becomes 4294967295, while values from 0
  // up are unchanged.
  AValeur = static_cast<uint32_t>(LValeur);
  return true;
}

bool LireBooleen(const std::string& ATexte, int64_t& AValeur)
{
  std::string LMajuscules = MajusculesInvariantes(ATexte);
  int32_t LNombre;
  // Accepts the words in any case, then falls back to a number, of which 0 is false and the rest
  // true: "2" reads as true. Writing gives "True" or "False" back, so a numeric form is not
  // preserved.
  if (LMajuscules == "TRUE" || LMajuscules == "FALSE")
    AValeur = LMajuscules == "TRUE";
  else if (TryStrToInt(ATexte, LNombre))
    AValeur = LNombre != 0;
  else
    return false;
  return true;
}

// Receives both forms of the attribute's value and lets the test pick the one it needs.
bool ConditionVraie(const TypeConditionSvcMaj& ASi, const std::string& ATexte, int64_t ANombre)
{
  switch (ASi.Test) {
    case T::Aucun: return true;
    case T::Vide: return ATexte.empty();
    case T::NonVide: return !ATexte.empty();
    case T::Vrai: return ANombre != 0;
    case T::Faux: return ANombre == 0;
    case T::Egal: return ANombre == ASi.Valeur;
    case T::Different: return ANombre != ASi.Valeur;
  }
  return false;
}

// Shared by declaration, completion of the meta information and retirement: the three functions
// that touch it must go on using this same object.
TInterrupteurClasses GGenresDeclares;

template <size_t... I>
void DeclarerGenres(std::index_sequence<I...>)
{
  (DeclarerClasse<TGenreEvenementSvcMaj<I>>(), ...);
}
}  // namespace

// Checks the number: one outside the catalogue throws std::out_of_range instead of reading beyond
// the array.
const TypeDescriptionGenreSvcMaj& DescriptionGenreSvcMaj(size_t AGenre) { return CDescriptions.at(AGenre); }

// Turns a name into the index shared by the row's attributes and FValeurs. The comparison is
// case-sensitive, and the bound keeps it away from the null names of unused places. The four
// accessors below go through it, so a wrong name throws for reads and writes alike.
size_t TEvenementSvcMaj::Indice(std::string_view AAttribut) const
{
  const TypeDescriptionGenreSvcMaj& LDescription = Description();
  for (size_t i = 0; i < LDescription.NombreAttributs; ++i)
    if (LDescription.Attributs[i].Nom == AAttribut)
      return i;
  throw EArgumentException(EvenementsSvcMaj_RS_AttributInconnu_SS, {LDescription.Classe, AAttribut});
}

std::string TEvenementSvcMaj::GetTexte(std::string_view AAttribut) const { return FValeurs[Indice(AAttribut)].Texte; }
int64_t TEvenementSvcMaj::GetNombre(std::string_view AAttribut) const { return FValeurs[Indice(AAttribut)].Nombre; }
// Sets the text alone and leaves the number as it was; SetNombre does the reverse. Neither looks
// at the declared type, so the caller has to pick the one that suits the attribute, or the value
// will not be saved.
void TEvenementSvcMaj::SetTexte(std::string_view AAttribut, std::string AValeur) { FValeurs[Indice(AAttribut)].Texte = std::move(AValeur); }
void TEvenementSvcMaj::SetNombre(std::string_view AAttribut, int64_t AValeur) { FValeurs[Indice(AAttribut)].Nombre = AValeur; }

// Writes every attribute of the kind, in row order, including those that no text shows.
void TEvenementSvcMaj::SerialiserDansXml(xmlNode* AElement)
{
  const TypeDescriptionGenreSvcMaj& LDescription = Description();
  for (size_t i = 0; i < LDescription.NombreAttributs; ++i) {
    const TypeAttributSvcMaj& LAttribut = LDescription.Attributs[i];
    const TValeur& LValeur = FValeurs[i];
    std::string LTexte;
    switch (LAttribut.Type) {
      case V::Texte: LTexte = LValeur.Texte; break;
      // Numbers are held in 64 bits but written in 32, signed or unsigned according to the type:
      // -1 is written "-1" as Entier and "4294967295" as Cardinal.
      case V::Entier: LTexte = std::to_string(static_cast<int32_t>(LValeur.Nombre)); break;
      case V::Cardinal:
      case V::CardinalOuZero: LTexte = std::to_string(static_cast<uint32_t>(LValeur.Nombre)); break;
      case V::Booleen: LTexte = LValeur.Nombre ? "True" : "False"; break;
      case V::StatutRelancement:
      case V::StatutEchecArret: LTexte = EcrireEnumeration(LAttribut.Type, LValeur.Nombre); break;
    }
    PoserAttribut(AElement, LAttribut.Nom, LTexte);
  }
}

// Fills the values in place, one attribute after another. When a value is refused with an
// exception, those before it have already been replaced, so the event is then only partly loaded.
void TEvenementSvcMaj::DeserialiserDepuisXml(const xmlNode* AElement)
{
  const TypeDescriptionGenreSvcMaj& LDescription = Description();
  for (size_t i = 0; i < LDescription.NombreAttributs; ++i) {
    const TypeAttributSvcMaj& LAttribut = LDescription.Attributs[i];
    std::string LTexte = ValeurAttribut(AElement, LAttribut.Nom);
    TValeur& LValeur = FValeurs[i];
    switch (LAttribut.Type) {
      case V::Texte: LValeur.Texte = std::move(LTexte); break;
      case V::Entier: LValeur.Nombre = StrToInt(LTexte); break;
      case V::Cardinal:
        if (!LireCardinal(LTexte, LValeur.Nombre))
          throw EConvertError(Chaine_RS_EntierIncorrect_S, {LTexte});
        break;
      // Unlike Cardinal, an unreadable text does not reject the event. The zero has to be stored
      // explicitly, because LireCardinal leaves its output untouched on failure. The exit code of
      // a process that could not be stopped is read this way.
      case V::CardinalOuZero:
        if (!LireCardinal(LTexte, LValeur.Nombre))
          LValeur.Nombre = 0;
        break;
      case V::Booleen:
        if (!LireBooleen(LTexte, LValeur.Nombre))
          throw EConvertError(SauvegardeurXML_RS_BooleenIncorrect_S, {LTexte});
        break;
      case V::StatutRelancement:
      // An unknown status name does not throw. It becomes the unknown value, and if no text of the
      // kind tests for that value the message comes out empty.
      case V::StatutEchecArret: LValeur.Nombre = LireEnumeration(LAttribut.Type, LTexte); break;
    }
  }
}

// Tries the texts in order and words the first that fits. For TEvenementTelechargementLangue with
// natureevenement 1 and codehttp "404", the first text fails on the 0 it expects and the second is
// used, with url, chaineerreur and codehttp. With an empty codehttp the third is used, and with
// natureevenement 3 none fits.
std::string TEvenementSvcMaj::GetMessage()
{
  const TypeGenreSvcMaj& LGenre = CGenres[FGenre];
  // Throws for an unknown name as Indice does, but the names coming from the catalogue have been
  // checked at compile time.
  auto LValeur = [&](const char* AAttribut) -> const TValeur& { return FValeurs[Indice(AAttribut)]; };
  for (const TypeTexteSvcMaj& LTexte : LGenre.Textes) {
    if (!LTexte.Chaine)
      break;
    bool LChoisi = true;
    for (const TypeConditionSvcMaj& LSi : LTexte.Si)
      if (LSi.Test != T::Aucun && !ConditionVraie(LSi, LValeur(LSi.Attribut).Texte, LValeur(LSi.Attribut).Nombre))
        LChoisi = false;
    if (!LChoisi)
      continue;
    // The arguments keep their texts alive until the text is formatted.
    std::array<std::string, 3> LTextes;
    std::vector<TArgFormat> LArguments;
    for (size_t i = 0; i < LTexte.Avec.size() && LTexte.Avec[i].Genre != TypeArgumentSvcMaj::Aucun; ++i) {
      const TypeArgumentTexteSvcMaj& LAvec = LTexte.Avec[i];
      // Handled before any value is looked up, because this kind of argument has no attribute
      // name.
      if (LAvec.Genre == TypeArgumentSvcMaj::Chaine) {
        LTextes[i] = LAvec.Chaine->Texte();
        LArguments.emplace_back(LTextes[i]);
        continue;
      }
      const TValeur& LSource = LValeur(LAvec.Attribut);
      // Unsigned values go to "%d" with their 32 bits, as signed ones.
      const int32_t LNombre = static_cast<int32_t>(static_cast<uint32_t>(LSource.Nombre));
      // The time is cut by whole division and remainder: 485 minutes give 8 here and "05" in the
      // branch below, shown as "8:05".
      if (LAvec.Genre == TypeArgumentSvcMaj::Heures)
        LArguments.emplace_back(static_cast<int32_t>(static_cast<uint32_t>(LSource.Nombre) / 60));
      else if (LAvec.Genre == TypeArgumentSvcMaj::MinutesDeuxChiffres) {
        const uint32_t LMinutes = static_cast<uint32_t>(LSource.Nombre) % 60;
        LTextes[i] = (LMinutes < 10 ? "0" : "") + std::to_string(LMinutes);
        LArguments.emplace_back(LTextes[i]);
      } else if (Description().Attributs[Indice(LAvec.Attribut)].Type == V::Texte)
        LArguments.emplace_back(LSource.Texte);
      else
        LArguments.emplace_back(LNombre);
    }
    // Each call passes a braced list, whose length is fixed in the source, hence one case for each
    // count. The default stands for three, the most that Avec can hold.
    switch (LArguments.size()) {
      case 0: return Format(*LTexte.Chaine, {});
      case 1: return Format(*LTexte.Chaine, {LArguments[0]});
      case 2: return Format(*LTexte.Chaine, {LArguments[0], LArguments[1]});
      default: return Format(*LTexte.Chaine, {LArguments[0], LArguments[1], LArguments[2]});
    }
  }
  // Reached when no text fits the values; an empty message is a normal result here, not an error.
  return {};
}

// Relies on the row of its kind having a "codeErreur" attribute; renaming it there makes this
// constructor throw at run time.
TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp(int32_t ACodeErreur) { SetNombre("codeErreur", ACodeErreur); }

void TEvenementSvcMaj::CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
{
  GGenresDeclares.Completer(AClasse, AMetaInfo);
}

// The switch is turned on before the first class is declared; keep that order.
// RetirerEvenementsSvcMaj turns the same switch off.
void DeclarerEvenementsSvcMaj()
{
  GGenresDeclares.Activer();
  DeclarerGenres(std::make_index_sequence<NombreGenresEvenementsSvcMaj>());
}

void RetirerEvenementsSvcMaj() { GGenresDeclares.Desactiver(); }

IPtr<TEvenementSvcMaj> CreerEvenementSvcMaj(std::string_view AClasse)
{
  // Declared outside the inner block so that the new object outlives the lock.
  IPtr<IInterface> LObjet;
  {
    // Covers the lookup and the creation together. LClasse and LInstanciateur are declared after
    // it and so are released before it, on the early returns too.
    TVerrouMetaInfo LVerrou;
    IPtr<IMetaInfoClasse> LClasse = Comme<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(std::string(AClasse)));
    // Refuses an unknown name and also a declared class that is not a journal event, before
    // anything is instantiated.
    if (!LClasse || !LClasse->GetClasse() || !LClasse->GetClasse()->ChercherEntreeInterface(IEvenementJournal::IID))
      return nullptr;
    IPtr<IInstanciateur> LInstanciateur = Comme<IInstanciateur>(LClasse);
    if (!LInstanciateur)
      return nullptr;
    LObjet = LInstanciateur->InstancierInterface();
  }
  // The cast gives null for a journal event that is not a TEvenementSvcMaj, so callers must test
  // the result even when the class exists. LObjet still holds the object while the returned
  // pointer is built.
  return IPtr<TEvenementSvcMaj>(dynamic_cast<TEvenementSvcMaj*>(Comme<IEvenementJournal>(LObjet).get()));
}

std::string TexteEvenementSvcMaj(const xmlNode* AEvenement)
{
  // The stored MESSAGE is used when no event can be recreated. An event that is recreated but has
  // no fitting text gives an empty string, without falling back to it.
  if (IPtr<IEvenementJournal> LEvenement = RecreerEvenementJournal(AEvenement))
    return LEvenement->GetMessage();
  return TexteElementFils(AEvenement, "MESSAGE");
}
